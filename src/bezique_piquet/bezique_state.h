// Bezique's fields of `game`.
#pragma once

struct BeziqueState {};

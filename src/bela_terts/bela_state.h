// Bela's fields of `game`.
#pragma once

struct BelaState {};

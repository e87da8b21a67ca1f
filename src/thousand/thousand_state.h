// Thousand's fields of `game`.
#pragma once

struct ThousandState {};

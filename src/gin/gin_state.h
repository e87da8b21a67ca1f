// Gin Rummy's fields of `game`.
#pragma once

struct GinState {
  int gin_placeholder = 0;
};

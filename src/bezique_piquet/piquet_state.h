// Piquet's fields of `game`.
#pragma once

struct PiquetState {};

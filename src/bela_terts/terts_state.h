// Terts's fields of `game`.
#pragma once

struct TertsState {};

// Texas Hold'em and Omaha's fields of `game`.
#pragma once

struct HoldemState {};

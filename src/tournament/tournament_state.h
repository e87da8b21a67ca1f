// The poker tournaments' fields of `game`.
#pragma once

struct TournamentState {};

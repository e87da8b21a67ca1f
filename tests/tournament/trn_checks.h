// What must hold of the tournament record after every hand.
#pragma once
#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "state/game_state.h"
#include "tournament/tournament.h"

namespace trn_test {

inline long long record_chips(const GameState& g) {
  long long sum = 0;
  for (int e = 0; e < kTrnMaxEntrants; ++e) sum += g.trn_chips[e];
  return sum;
}

inline int holders(const GameState& g) {
  int n = 0;
  for (int e = 0; e < kTrnMaxEntrants; ++e) n += g.trn_chips[e] > 0;
  return n;
}

// Empty when the record is sound: every player with chips sits at a table in play under a
// name nobody else holds, the tables' counts add up to them, and (outside shootouts) no
// table is two players ahead of another.
inline std::string record_faults(const GameState& g) {
  std::ostringstream bad;
  std::set<std::string> names;
  const int places = g.trn_tables * g.trn_seats;
  for (int e = 0; e < kTrnMaxEntrants; ++e) {
    if (g.trn_chips[e] < 0) bad << "entrant " << e << " has " << g.trn_chips[e] << " chips; ";
    if (g.trn_chips[e] <= 0) continue;
    if (e >= places) bad << "entrant " << e << " beyond the tables; ";
    if (g.trn_names[e] == "  " || g.trn_names[e].empty()) bad << "entrant " << e << " unnamed; ";
    if (g.trn_names[e] != g.trn_name_buf[e]) bad << "entrant " << e << " names differ; ";
    if (!names.insert(g.trn_names[e]).second) bad << "name " << g.trn_names[e] << " twice; ";
  }
  int sum = 0, most = 0, fewest = 1 << 30;
  for (int t = 0; t < g.trn_tables; ++t) {
    int here = 0;
    for (int s = 0; s < g.trn_seats; ++s) here += g.trn_chips[t * g.trn_seats + s] > 0;
    if (here != g.trn_table_players[t])
      bad << "table " << t << " counts " << g.trn_table_players[t] << " for " << here << "; ";
    sum += g.trn_table_players[t];
    most = std::max(most, here);
    fewest = std::min(fewest, here);
  }
  if (sum != holders(g)) bad << "tables hold " << sum << " of " << holders(g) << "; ";
  if (g.trn_kind != TRN_SHOOTOUT && g.trn_tables > 0 && most - fewest > 1)
    bad << "tables of " << most << " and " << fewest << "; ";
  return bad.str();
}

} // namespace trn_test

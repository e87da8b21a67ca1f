/*
 * Keeps one list of names in two forms, pointers and fixed-width rows, with the rows derived from
 * the pointers so that an index means the same name in both. Both are constant-initialised, so
 * start-up code elsewhere can read them in any order.
 */
#include "table/name_pool.h"

namespace {

// Too many names do not compile; too few leave null entries, which stop make_rows at compile time.
constexpr const char* kNames[kNamePoolSize] = {
    "Pilot",   "Werner", "Hunter", "Velvet",  "Nika",    "Frode",   "Zod",     "Aaron",   "Maxim",
    "Manfred", "Ralf",   "Karina", "Kevin",   "Reiner",  "Harry",   "Lloyd",   "James",   "Robert",
    "Razor",   "Fisher", "Goran",  "Puma",    "Martin",  "Flower",  "Sarah",   "Harmony", "Zod",
    "Albina",  "Renata", "Star23", "Rocket",  "Rasmus",  "Shark",   "Spark",   "Tony",    "Eduard",
    "Karl",    "Adam",   "Agatha", "Petra",   "Quentin", "Stan",    "Alice",   "Trevor",  "Rachel",
    "Vincent", "Alfred", "Jacob",  "Tracy",   "Phil",    "Walter",  "Sue",     "Alan",    "Dora",
    "Herman",  "Sunny",  "Walker", "Dirk",    "Iggy",    "Stacy",   "Albert",  "Jasper",  "Boris",
    "Molly",   "Doug",   "Nelson", "Oliver",  "Jeffrey", "Oscar",   "Nancy",   "Dudley",  "Jessica",
    "Pamela",  "Neil",   "Jeremy", "Duncan",  "Elen",    "Lance",   "Malcolm", "Madlyn",  "Larry",
    "Laura",   "Layton", "Maggie", "Lee",     "Leo",     "Larisa",  "Amanda",  "Marilyn", "Marlon",
    "Marvin",  "Mason",  "Rose",   "Roxana",  "Rur",     "Rudy",    "Russel",  "Ryan",    "Scott",
    "Sharon",  "Simon",  "Lotar",  "Bernard", "Eddie",   "Fighter", "Eagle",   "Racer",   "Helmut",
    "Angela",  "Mutant",
};

// A function cannot return a bare array, so the struct carries it.
struct NameRows {
  char rows[kNamePoolSize][15];
};

constexpr NameRows make_rows() {
  NameRows t{};
  // Copying stops after 14 characters, so the zeroed last byte always ends the row: "Pilot" fills
  // bytes 0 to 4 and 5 to 14 stay zero.
  for (int i = 0; i < kNamePoolSize; ++i)
    for (int j = 0; j < 14 && kNames[i][j]; ++j) t.rows[i][j] = kNames[i][j];
  return t;
}

constexpr NameRows kRows = make_rows();

} // namespace

const char* const* const name_pool = kNames;
const char (*const name_table)[15] = kRows.rows;

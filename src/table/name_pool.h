// The computer players' names of the tournaments, built before the form exists.
#pragma once

inline constexpr int kNamePoolSize = 110;

// The names as texts; "Zod" stands twice (indexes 6 and 26).
extern const char* const* const name_pool;
// The same names as fixed 15-byte zero-terminated strings, in the same order.
extern const char (*const name_table)[15];

/*
 * Converts texts to tokens without blanks and back, and parses numbers strictly, so that a damaged
 * save is reported by a false result. On failure the decoder may leave part of the text in its
 * output, while the number parser leaves its output untouched.
 */
#include "poker/poker_save_text.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

// Cannot be confused with a real text, because a literal '~' is written as %7E.
constexpr const char* kEmptyText = "~";

// The unsigned type matters: bytes from 0x80 up pass unchanged instead of comparing as negative.
bool needs_escape(unsigned char c) {
  return c <= ' ' || c == '%' || c == '~' || c == 0x7f;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

} // namespace

std::string poker_encode_text(const char* text) {
  if (text[0] == '\0') return kEmptyText;
  std::string out;
  for (const char* p = text; *p; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (needs_escape(c)) {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

bool poker_decode_text(const std::string& token, std::string& out, size_t size) {
  out.clear();
  if (token == kEmptyText) return true;
  for (size_t i = 0; i < token.size(); ++i) {
    if (token[i] != '%') {
      out += token[i];
      continue;
    }
    if (i + 2 >= token.size()) return false;
    const int hi = hex_digit(token[i + 1]), lo = hex_digit(token[i + 2]);
    if (hi < 0 || lo < 0) return false;
    const char c = static_cast<char>(hi * 16 + lo);
    // A zero byte would end the text early once it is copied into a char buffer.
    if (c == '\0') return false;
    out += c;
    i += 2;
  }
  // Strictly less keeps room for the terminator: a 20 byte buffer takes at most 19 characters.
  return out.size() < size;
}

bool poker_parse_int(const std::string& token, int& value) {
  if (token.empty() || token.size() > 12) return false;
  char* end = nullptr;
  errno = 0;
  const long long x = std::strtoll(token.c_str(), &end, 10);
  if (end == token.c_str() || *end != '\0' || errno == ERANGE || x < INT_MIN || x > INT_MAX)
    return false;
  value = static_cast<int>(x);
  return true;
}

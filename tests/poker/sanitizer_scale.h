// How many rounds a long test runs: fewer under the sanitizers, which run it many times slower.
#pragma once

constexpr int sanitizer_scaled(int plain, int sanitized) {
#if defined(__SANITIZE_ADDRESS__)
  (void)plain;
  return sanitized;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  (void)plain;
  return sanitized;
#else
  (void)sanitized;
  return plain;
#endif
#else
  (void)sanitized;
  return plain;
#endif
}

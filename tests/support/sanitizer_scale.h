// How long a long test runs: fewer rounds under the sanitizers, which run it many times slower.
#pragma once

constexpr bool sanitized_build() {
#if defined(__SANITIZE_ADDRESS__)
  return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return true;
#else
  return false;
#endif
#else
  return false;
#endif
}

constexpr int sanitizer_scaled(int plain, int sanitized) {
  return sanitized_build() ? sanitized : plain;
}

// How far a text colour stands out from what lies under it, as the usual readability rule
// counts it: relative luminance, and the contrast ratio of two colours (1 to 21).
#pragma once
#include <algorithm>
#include <cmath>

inline double relative_luminance(int r, int g, int b) {
  auto linear = [](int v) {
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

template <class A, class B> double contrast_ratio(const A& a, const B& b) {
  const double x = relative_luminance(a.r, a.g, a.b), y = relative_luminance(b.r, b.g, b.b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

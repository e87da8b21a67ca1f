// Short synthesized sounds, one per table event: chimes for starts and wins, card snaps, chip
// clicks, soft knocks for the human's turn and a low buzz for refusals.
#include "generator.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

namespace {

constexpr double kTwoPi = 6.283185307179586;

class Mix {
public:
  explicit Mix(double seconds) : samples_(static_cast<size_t>(seconds * kSoundRate), 0.0f) {}

  // A tone with an exponential decay and a short attack; partials add brightness.
  void tone(double start, double length, double freq, double gain, double decay,
            std::initializer_list<double> partials = {1.0}) {
    for_span(start, length, [&](double t, size_t i) {
      const double env = std::min(1.0, t / 0.004) * std::exp(-t * decay);
      double v = 0;
      int k = 1;
      for (double a : partials) v += a * std::sin(kTwoPi * freq * k++ * t);
      samples_[i] += static_cast<float>(gain * env * v);
    });
  }

  // A frequency glide (for swishes and falls).
  void glide(double start, double length, double f0, double f1, double gain) {
    double phase = 0;
    for_span(start, length, [&](double t, size_t i) {
      const double f = f0 + (f1 - f0) * (t / length);
      phase += kTwoPi * f / kSoundRate;
      const double env = std::sin(M_PI * std::min(1.0, t / length));
      samples_[i] += static_cast<float>(gain * env * std::sin(phase));
    });
  }

  // Filtered noise burst: a card snap or a chip's rattle.
  void noise(double start, double length, double gain, double decay, double smooth) {
    double prev = 0;
    for_span(start, length, [&](double t, size_t i) {
      seed_ = seed_ * 1664525u + 1013904223u;
      const double white = static_cast<double>((seed_ >> 9) & 0x7fff) / 16383.5 - 1.0;
      prev = prev + (white - prev) * smooth;
      samples_[i] += static_cast<float>(gain * std::exp(-t * decay) * prev);
    });
  }

  std::vector<float> take() {
    // Keep every sound at the same comfortable peak, well clear of clipping.
    float peak = 0;
    for (float v : samples_) peak = std::max(peak, std::abs(v));
    if (peak > 0)
      for (float& v : samples_) v *= 0.8f / peak;
    // Gentle fade at the very end so nothing clicks.
    const size_t fade = std::min<size_t>(samples_.size(), kSoundRate / 200);
    for (size_t i = 0; i < fade; ++i)
      samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    return samples_;
  }

private:
  template <typename F> void for_span(double start, double length, F f) {
    const auto first = static_cast<size_t>(start * kSoundRate);
    const auto count = static_cast<size_t>(length * kSoundRate);
    for (size_t n = 0; n < count && first + n < samples_.size(); ++n)
      f(static_cast<double>(n) / kSoundRate, first + n);
  }

  std::vector<float> samples_;
  std::uint32_t seed_ = 12345u;
};

double note(int semitones_from_a4) {
  return 440.0 * std::pow(2.0, semitones_from_a4 / 12.0);
}

std::vector<float> chip_click(Mix m, int clicks, double spacing) {
  for (int c = 0; c < clicks; ++c) {
    const double t = 0.01 + c * spacing;
    m.tone(t, 0.08, 2600 + 380 * (c % 3), 0.22, 55, {1.0, 0.4});
    m.noise(t, 0.05, 0.25, 70, 0.6);
  }
  return m.take();
}

const std::map<std::string, std::function<std::vector<float>()>>& sounds() {
  static const std::map<std::string, std::function<std::vector<float>()>> table = {
      // Start, end of round, a win: a bright rising arpeggio.
      {"st2",
       [] {
         Mix m(0.9);
         const int steps[4] = {3, 7, 10, 15}; // C E G C
         for (int i = 0; i < 4; ++i)
           m.tone(0.11 * i, 0.8 - 0.11 * i, note(steps[i]), 0.22, 4.5, {1.0, 0.35, 0.15});
         return m.take();
       }},
      // Dealing: a crisp card snap.
      {"zvcart1",
       [] {
         Mix m(0.12);
         m.noise(0.0, 0.1, 0.7, 45, 0.55);
         m.tone(0.0, 0.05, 900, 0.12, 80);
         return m.take();
       }},
      // Fold, pass: a soft falling pair.
      {"pas",
       [] {
         Mix m(0.4);
         m.tone(0.0, 0.2, note(-2), 0.25, 9, {1.0, 0.2});
         m.tone(0.14, 0.26, note(-7), 0.25, 8, {1.0, 0.2});
         return m.take();
       }},
      // Check, a valuable trick: a small bell.
      {"ping",
       [] {
         Mix m(0.5);
         m.tone(0.0, 0.5, 1760, 0.3, 7, {1.0, 0.0, 0.25, 0.0, 0.1});
         return m.take();
       }},
      // Call, declarations: chips dropped on the pot.
      {"drop", [] { return chip_click(Mix(0.3), 3, 0.06); }},
      // Opening bet: a short run of chips pushed forward.
      {"open",
       [] {
         Mix m(0.45);
         m.noise(0.0, 0.12, 0.2, 20, 0.3);
         return chip_click(m, 5, 0.065);
       }},
      // Raise, bezique, marriage: two firm low notes.
      {"bmbm2",
       [] {
         Mix m(0.5);
         m.tone(0.0, 0.22, note(-21), 0.45, 10, {1.0, 0.5, 0.2});
         m.tone(0.2, 0.3, note(-16), 0.45, 9, {1.0, 0.5, 0.2});
         return m.take();
       }},
      // Refusals and warnings: a low two-tone buzz.
      {"rise",
       [] {
         Mix m(0.45);
         m.tone(0.0, 0.2, 220, 0.2, 4, {1.0, 0.6, 0.4, 0.3});
         m.tone(0.22, 0.22, 185, 0.2, 4, {1.0, 0.6, 0.4, 0.3});
         return m.take();
       }},
      // The human's turn: a soft wooden knock.
      {"bum",
       [] {
         Mix m(0.3);
         m.tone(0.0, 0.3, note(-9), 0.4, 14, {1.0, 0.0, 0.3});
         m.noise(0.0, 0.03, 0.1, 90, 0.3);
         return m.take();
       }},
      // The computer takes a card: a swish.
      {"fold",
       [] {
         Mix m(0.22);
         m.noise(0.0, 0.2, 0.45, 12, 0.12);
         m.glide(0.0, 0.2, 700, 300, 0.05);
         return m.take();
       }},
      // Knock, victory: a warm major chord.
      {"oyeah",
       [] {
         Mix m(1.0);
         for (int s : {-9, -5, -2, 3}) m.tone(0.0, 1.0, note(s), 0.16, 3.0, {1.0, 0.3, 0.12});
         m.tone(0.12, 0.85, note(15), 0.12, 3.5);
         return m.take();
       }},
      // Refused knock, "take": a short falling 'uh-oh'.
      {"play",
       [] {
         Mix m(0.4);
         m.tone(0.0, 0.15, note(2), 0.3, 6, {1.0, 0.3});
         m.tone(0.15, 0.25, note(-3), 0.3, 7, {1.0, 0.3});
         return m.take();
       }},
  };
  return table;
}

} // namespace

std::vector<float> synthesize_sound(const std::string& name) {
  const auto it = sounds().find(name);
  return it == sounds().end() ? std::vector<float>() : it->second();
}

/*
 * Turns canvases and saved files into text lines of hashes, then writes the list out and, on
 * request, compares it with an earlier one. A caller collects lines from canvas_hash, frame_hex
 * and list_files in the order things happen, and compare_frame_list matches them by position, so
 * that order must repeat from run to run.
 */
#include "frame_list.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "headless_fixture.h"
#include "platform/canvas_impl.h"

uint64_t frame_fnv(const void* data, size_t n, uint64_t h) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ULL;
  return h;
}

std::string frame_hex(uint64_t h) {
  char buf[20];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

// Mixing eight bytes at a time gives a different value from frame_fnv over the same bytes, so the
// two can't be swapped without making older lists useless.
uint64_t canvas_hash(plat::Canvas& canvas) {
  const QImage& img = canvas.impl().image;
  uint64_t h = 1469598103934665603ULL;
  for (int y = 0; y < img.height(); ++y) {
    const unsigned char* row = img.constScanLine(y);
    const size_t n = static_cast<size_t>(img.bytesPerLine());
    // Word by word: a frame is megabytes, and a drive has thousands.
    for (size_t i = 0; i + 8 <= n; i += 8) {
      uint64_t v;
      std::memcpy(&v, row + i, 8);
      h = (h ^ v) * 1099511628211ULL;
    }
    // Takes the bytes left after the last whole word: with n = 20, the 4 bytes from offset 16.
    h = frame_fnv(row + n / 8 * 8, n % 8, h);
  }
  return h;
}

void list_files(HeadlessGame& hg, const std::string& when, std::vector<std::string>& out) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(hg.work_dir()))
    if (e.is_regular_file()) names.push_back(e.path().filename().string());
  // The directory iterator promises no order; unsorted, equal folders could give different lists.
  std::sort(names.begin(), names.end());
  for (const std::string& n : names) {
    std::ifstream in(std::filesystem::path(hg.work_dir()) / n, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    out.push_back(when + " file " + n + ' ' + frame_hex(frame_fnv(s.data(), s.size())));
  }
}

void compare_frame_list(const std::vector<std::string>& lines, const std::string& name,
                        const char* env) {
  std::filesystem::create_directories(KV_SNAPSHOT_DIR);
  {
    // The inner block closes and flushes the file before any comparison. It overwrites the last
    // list of that name, so a list kept for comparing needs another path.
    std::ofstream out(std::string(KV_SNAPSHOT_DIR) + "/" + name + ".txt");
    for (const std::string& l : lines) out << l << '\n';
  }
  const char* before = std::getenv(env);
  if (!before) return;
  std::ifstream in(before);
  ASSERT_TRUE(in) << before;
  std::vector<std::string> old;
  for (std::string l; std::getline(in, l);) old.push_back(l);
  for (size_t i = 0; i < std::min(old.size(), lines.size()); ++i)
    ASSERT_EQ(old[i], lines[i]) << "first difference at line " << i + 1;
  // Catches a list that merely stops early or runs on, which the loop over the shared length can't
  // see.
  EXPECT_EQ(old.size(), lines.size());
}

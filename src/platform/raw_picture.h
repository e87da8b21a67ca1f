// Raw picture files: the pictures of the start screen are also kept as plain 32-bit pixels
// beside their .bmp, so that starting the program reads them with one read and no decoding.
// Written by the picture maker (tools/assets), read by the canvas.
//
// Layout: a 16-byte header ("KVPX", then width, height and bytes per row as little-endian
// 32-bit numbers), then the rows top to bottom, each pixel a little-endian 32-bit 0xFFRRGGBB.
#pragma once
#include <cstdint>
#include <string>

namespace plat {

inline constexpr char kRawPictureMagic[4] = {'K', 'V', 'P', 'X'};
inline constexpr int kRawPictureHeaderBytes = 16;
inline constexpr uint32_t kRawPictureMaxSide = 4096;

struct RawPictureHeader {
  uint32_t width = 0, height = 0, row_bytes = 0;
};

// The raw file kept for a picture file: "zstv4.bmp" -> "zstv4.kvpx"; empty for a file that is
// not a .bmp.
inline std::string raw_picture_name(const std::string& file) {
  const std::string bmp = ".bmp";
  if (file.size() <= bmp.size() || file.compare(file.size() - bmp.size(), bmp.size(), bmp) != 0)
    return {};
  return file.substr(0, file.size() - bmp.size()) + ".kvpx";
}

// Reads the header of a raw file of `file_bytes` bytes; false unless it names a picture of
// sensible size whose rows fill the rest of the file exactly.
inline bool parse_raw_picture_header(const unsigned char* p, int64_t file_bytes,
                                     RawPictureHeader& out) {
  for (int i = 0; i < 4; ++i)
    if (p[i] != static_cast<unsigned char>(kRawPictureMagic[i])) return false;
  auto u32 = [p](int at) {
    return static_cast<uint32_t>(p[at]) | static_cast<uint32_t>(p[at + 1]) << 8 |
           static_cast<uint32_t>(p[at + 2]) << 16 | static_cast<uint32_t>(p[at + 3]) << 24;
  };
  out = {u32(4), u32(8), u32(12)};
  if (out.width == 0 || out.height == 0 || out.width > kRawPictureMaxSide ||
      out.height > kRawPictureMaxSide || out.row_bytes != out.width * 4)
    return false;
  return file_bytes == kRawPictureHeaderBytes + static_cast<int64_t>(out.row_bytes) * out.height;
}

} // namespace plat

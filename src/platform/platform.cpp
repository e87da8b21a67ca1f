/*
 * Keeps the current platform; set_platform() must run before platform(), which dereferences the
 * pointer.
 */
#include "platform/platform.h"

#include <filesystem>

namespace plat {

namespace {
Platform* g_platform = nullptr;
}

Platform& platform() {
  return *g_platform;
}
void set_platform(Platform* p) {
  g_platform = p;
}

bool Platform::file_exists(const std::string& path) {
  std::error_code ec;
  // With ec, failures yield false.
  return std::filesystem::is_regular_file(path, ec);
}

} // namespace plat

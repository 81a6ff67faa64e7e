// Minimal form until the configuration-folder rules land.
#include "frame/config_dir.h"

namespace inkmeadow {

std::string sqlite_url(const std::filesystem::path& path) {
  std::string text = path.string();
  for (auto& c : text) {
    if (c == '\\') c = '/';
  }
  return "sqlite:" + text;
}

std::filesystem::path config_dir(const AppHandle& app) {
  auto dir = app.platform_config_dir();
  std::filesystem::create_directories(dir);
  return dir;
}

std::filesystem::path app_subdir(const AppHandle& app, std::string_view name) {
  auto dir = config_dir(app) / name;
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace inkmeadow

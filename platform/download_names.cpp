#include "platform/download_names.h"

#include <glib.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "frame/config_dir.h"
#include "frame/file_names.h"
#include "frame/temporary_file.h"
#include "frame/utf8.h"

namespace inkmeadow::platform {

namespace {

// WebKit writes a download under its name + ".wkdownload" first, and a taken
// name gets " (n)" up to " (999)": the longest of those stays within 255 bytes.
constexpr std::size_t kMaxNameBytes =
    kMaxFileNameBytes - std::string_view(".wkdownload").size() - std::string_view(" (999)").size();
// Longer "extensions" are part of the name (a title with a full stop in it).
constexpr std::size_t kMaxExtensionBytes = 16;

// A control character (C0, DEL, C1) becomes an underscore too, direction
// controls and leading dots go: the author finds the file, in the file
// manager, by the name the page shows.
std::string plain_name(std::string_view suggested) {
  const std::string sanitized = sanitize_file_name(suggested);
  std::string name;
  name.reserve(sanitized.size());
  for_each_code_point(sanitized, [&](std::size_t at, std::size_t length, char32_t c) {
    const bool control = c <= 0x1F || (c >= 0x7F && c <= 0x9F);
    if (is_direction_control(c)) return true;
    if (control) {
      name += '_';
    } else if (c != U'.' || !name.empty()) {
      name.append(sanitized, at, length);
    }
    return true;
  });
  if (name.empty()) name.assign("download");
  return name;
}

bool taken(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() !=
         std::filesystem::file_type::not_found;
}

}  // namespace

std::filesystem::path download_folder(const AppHandle& app) {
  // Only a test build runs with the variable set (start-up refuses it otherwise).
  if (std::getenv("INKMEADOW_DATA_ROOT") != nullptr) return app_subdir(app, "downloads");
  const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  return folder != nullptr ? folder : g_get_home_dir();
}

std::filesystem::path unique_download_path(const std::filesystem::path& folder,
                                           std::string_view suggested) {
  const std::string name = plain_name(suggested);
  // "备份.json" -> "备份 (1).json"; a leading dot is part of the stem.
  const std::size_t dot = name.rfind('.');
  const bool has_extension =
      dot != std::string::npos && dot != 0 && name.size() - dot <= kMaxExtensionBytes;
  const std::string extension = has_extension ? name.substr(dot) : "";
  // A long title is cut at a character boundary, before the extension.
  const std::string stem =
      fit_file_name(has_extension ? name.substr(0, dot) : name, kMaxNameBytes - extension.size());
  std::filesystem::path candidate = folder / (stem + extension);
  if (!taken(candidate)) return candidate;
  for (int number = 1; number <= 999; ++number) {
    candidate = folder / (stem + " (" + std::to_string(number) + ")" + extension);
    if (!taken(candidate)) return candidate;
  }
  return candidate;
}

}  // namespace inkmeadow::platform

#include "platform/download_names.h"

#include <string>
#include <system_error>

#include "frame/file_names.h"

namespace inkmeadow::platform {

namespace {

std::string plain_name(std::string_view suggested) {
  std::string name = sanitize_file_name(suggested);
  std::erase(name, '\0');
  if (name.empty() || name == "." || name == "..") name.assign("download");
  return name;
}

bool taken(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() !=
         std::filesystem::file_type::not_found;
}

}  // namespace

std::filesystem::path unique_download_path(const std::filesystem::path& folder,
                                           std::string_view suggested) {
  const std::string name = plain_name(suggested);
  std::filesystem::path candidate = folder / name;
  if (!taken(candidate)) return candidate;
  // "备份.json" -> "备份 (1).json"; a leading dot is part of the stem.
  const std::size_t dot = name.rfind('.');
  const bool has_extension = dot != std::string::npos && dot != 0;
  const std::string stem = has_extension ? name.substr(0, dot) : name;
  const std::string extension = has_extension ? name.substr(dot) : "";
  for (int number = 1; number <= 999; ++number) {
    candidate = folder / (stem + " (" + std::to_string(number) + ")" + extension);
    if (!taken(candidate)) return candidate;
  }
  return candidate;
}

}  // namespace inkmeadow::platform

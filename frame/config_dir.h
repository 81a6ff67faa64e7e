// The configuration folder, its subfolders and database URLs. Nothing here is
// remembered between calls: every call checks and creates its folders afresh.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "frame/app_handle.h"

namespace inkmeadow {

// "sqlite:" followed by the path with forward slashes. Throws CommandError
// when the path is not valid Unicode.
std::string sqlite_url(const std::filesystem::path& path);

// The isolated data root when one is active, else the platform configuration
// folder; created on first use. Throws CommandError.
std::filesystem::path config_dir(const AppHandle& app);

// A named subfolder of the configuration folder ("logs", "backups", ...),
// created on first use; the name must be exactly one path component.
// Throws CommandError.
std::filesystem::path app_subdir(const AppHandle& app, std::string_view name);

}  // namespace inkmeadow

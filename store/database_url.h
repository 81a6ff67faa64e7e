// Database URLs ("sqlite:" followed by a path) and the pools opened on them.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "frame/app_handle.h"
#include "store/connection_pool.h"

namespace inkmeadow {

// The folder that relative URLs resolve in: the platform configuration
// folder, or nothing when the platform cannot give one.
using ConfigFolder = std::optional<std::filesystem::path>;
ConfigFolder config_folder_of(const AppHandle& app);

// The options a URL may end with to open its file for reading only: the file
// must exist, and is never created or changed, nor is anything written beside
// it (a snapshot that the page checks before it is restored).
inline constexpr std::string_view kReadOnlyUrlOptions = "?mode=ro&immutable=1";

// The database file a URL names: an absolute path as written, a relative one
// inside `base`. The path is taken literally: no options, no percent-decoding.
// Throws SqlBridgeError (InvalidDbUrl) for another scheme or an absolute path
// without a parent, CommandError for a relative path without a base.
std::filesystem::path database_file(const ConfigFolder& base, const std::string& url);

// Opens a pool on the database a URL names: creates the parent folder of an
// absolute path, or the configuration folder for a relative one, creates a
// missing file in write-ahead-log mode and opens the pool. An existing file
// keeps its journal mode. A URL ending in kReadOnlyUrlOptions creates nothing
// and opens a read-only pool on the existing file. Throws SqlBridgeError, or CommandError for a
// configuration folder that cannot be found or created or a relative path
// that is not Unicode once joined to it.
std::shared_ptr<ConnectionPool> connect_pool(const ConfigFolder& base, const std::string& url);

}  // namespace inkmeadow

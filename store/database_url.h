// Database URLs ("sqlite:" followed by a path) and the pools opened on them.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "frame/app_handle.h"
#include "store/connection_pool.h"

namespace inkmeadow {

// The database file a URL names: an absolute path as written, a relative one
// inside `base` (the platform configuration folder). The path is taken
// literally: no options, no percent-decoding. Throws SqlBridgeError
// (InvalidDbUrl) for another scheme or an absolute path without a parent.
std::filesystem::path database_file(const std::filesystem::path& base, const std::string& url);

// Opens a pool on the database a URL names: creates the parent folder of an
// absolute path, or the configuration folder for a relative one, creates a
// missing file in write-ahead-log mode and opens the pool. An existing file
// keeps its journal mode. Throws SqlBridgeError, or CommandError for a
// configuration folder that cannot be found or created.
std::shared_ptr<ConnectionPool> connect_pool(AppHandle& app, const std::string& url);

// The configuration folder that relative URLs resolve in. Throws CommandError.
std::filesystem::path relative_database_base(const AppHandle& app);

}  // namespace inkmeadow

/*
 * Turns a "sqlite:" URL into a database file and opens a connection pool on it. url_path() checks
 * the URL and cuts off the scheme and any read-only options. database_file() joins a relative path
 * to the app's config folder. connect_pool() opens a read-only pool on the file as it is, and for
 * a writable one first creates missing folders and an empty database file.
 */
#include "store/database_url.h"

#include <system_error>

#include "frame/path_limits.h"
#include "frame/utf8.h"
#include "store/sql_error.h"

namespace inkmeadow {

namespace {

constexpr std::string_view kScheme = "sqlite";

// Read-only only when kReadOnlyUrlOptions ends the URL exactly; the same text elsewhere stays part
// of the path.
bool is_read_only(const std::string& url) { return url.ends_with(kReadOnlyUrlOptions); }

// The path after "sqlite:", or InvalidDbUrl. A control character would end
// the path early where the text becomes a C string ("a\0b.db" opening "a"),
// so a URL holding one is refused, as is a path past the system's limits.
std::string url_path(const std::string& url) {
  if (has_control_character(url)) {
    throw SqlBridgeError::invalid_db_url(
        "control characters are not allowed in a database URL: " +
        Json(url).dump(-1, ' ', false, Json::error_handler_t::replace));
  }
  const auto colon = url.find(':');
  // The scheme is all text before the first colon and must match exactly: "sqlite:a.db" passes,
  // "SQLite:a.db" and "a.db" do not.
  if (colon == std::string::npos || std::string_view(url).substr(0, colon) != kScheme) {
    throw SqlBridgeError::invalid_db_url(url);
  }
  // The limits are checked on all text after the colon, read-only options included.
  if (!fits_path_limits(std::string_view(url).substr(colon + 1))) {
    throw SqlBridgeError::invalid_db_url(
        "the database path is longer than the system allows (4095 bytes in all, 255 a name)");
  }
  auto path = url.substr(colon + 1);
  if (is_read_only(url)) path.resize(path.size() - kReadOnlyUrlOptions.size());
  return path;
}

}  // namespace

ConfigFolder config_folder_of(const AppHandle& app) {
  try {
    return app.platform_config_dir();
  } catch (const std::exception&) {
    // Any failure becomes no folder; only a relative URL fails then, in database_file or
    // connect_pool.
    return std::nullopt;
  }
}

std::filesystem::path database_file(const ConfigFolder& base, const std::string& url) {
  const std::filesystem::path path(url_path(url));
  if (!path.is_absolute()) {
    if (!base) throw CommandError("No App config path was found!");
    return *base / path;
  }
  // A path of only a root, as in "sqlite:/", names no file and is refused.
  if (!path.has_relative_path()) {
    throw SqlBridgeError::invalid_db_url("absolute SQLite path has no parent: " + url);
  }
  return path;
}

std::shared_ptr<ConnectionPool> connect_pool(const ConfigFolder& base, const std::string& url) {
  if (is_read_only(url)) {
    // Nothing is created for a read-only pool: the file must already exist.
    return ConnectionPool::open(database_file(base, url).string(), PoolOptions{.read_only = true});
  }
  const std::filesystem::path path(url_path(url));
  std::filesystem::path file;
  if (path.is_absolute()) {
    file = database_file(base, url);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
      throw SqlBridgeError::invalid_db_url("cannot create absolute SQLite parent for " + url +
                                           ": " + error.message());
    }
  } else {
    if (!base) throw CommandError("No App config path was found!");
    std::error_code error;
    // A relative database lives under the config folder, which is created first.
    std::filesystem::create_directories(*base, error);
    if (error) throw CommandError("Couldn't create app config dir");
    file = database_file(base, url);
    // The connection string is text: the joined path must be Unicode.
    if (!is_valid_utf8(file.native())) {
      throw CommandError("Problem creating fully qualified path to Database file!");
    }
  }
  std::error_code missing;
  // An error while checking counts as missing, so creating the file is tried.
  if (!std::filesystem::exists(file, missing)) SqliteConnection::create_file(file.string());
  return ConnectionPool::open(file.string());
}

}  // namespace inkmeadow

// Test support for the SQL bridge: the plugin set up on a headless app whose
// configuration folder is a fresh temporary folder, page calls through it,
// and direct SQLite access to the files it writes.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

#include "frame/testing/test_app.h"
#include "store/schema_migrations.h"
#include "store/sql_plugin.h"

namespace inkmeadow::testing {

inline constexpr const char* kAppDb = "sqlite:inkmeadow.db";

// A raw SQLite handle on a file, closed with the object.
class RawDb {
 public:
  explicit RawDb(const std::filesystem::path& file, bool create = true) {
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
      throw std::runtime_error("cannot open " + file.string());
    }
  }
  ~RawDb() { sqlite3_close_v2(db_); }
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;

  void exec(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
      std::string text = message != nullptr ? message : "?";
      sqlite3_free(message);
      throw std::runtime_error(text);
    }
  }
  // The first column of the first row as text ("" when none or NULL).
  std::string text(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
      throw std::runtime_error(sqlite3_errmsg(db_));
    }
    std::string result;
    if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0) != nullptr) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    return result;
  }
  sqlite3* handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

struct Bridge {
  TestApp test;
  std::unique_ptr<Plugin> plugin;

  explicit Bridge(SqlBridgeBuilder builder = default_builder())
      : plugin(build_sql_plugin(std::move(builder))) {}
  ~Bridge() { plugin->on_exit(test.app()); }

  static SqlBridgeBuilder default_builder() {
    SqlBridgeBuilder builder;
    builder.register_migrations(kAppDb, schema_migrations());
    return builder;
  }

  std::filesystem::path config() const { return test.config_home(); }
  std::filesystem::path app_db_file() const { return config() / "inkmeadow.db"; }

  // Runs the set-up with the shipped settings (or the given ones).
  void setup(const Json& settings = Json{{"preload", Json::array({kAppDb})}}) {
    plugin->setup(test.app(), settings);
  }

  Answer call(const std::string& command, const Json& args) {
    auto responder = std::make_shared<WaitingResponder>();
    plugin->handle(test.app(), command, args, responder);
    auto answer = responder->wait(std::chrono::seconds(60));
    if (!answer) throw std::runtime_error("no answer to " + command);
    return *answer;
  }
  // One of the application's commands, dispatched as the page calls it
  // (testing::dispatch), e.g. a backup of the document stored through the bridge.
  Answer dispatch(const std::string& command, const Json& args) {
    return testing::dispatch(test.app(), generations, command, args, std::chrono::seconds(60));
  }
  GenerationState generations;

  // The answer of a call that must succeed, as JSON.
  OrderedJson ok(const std::string& command, const Json& args) {
    const auto answer = call(command, args);
    EXPECT_TRUE(answer.ok) << command << " " << args.dump() << ": " << answer.text;
    return answer.ok ? OrderedJson::parse(answer.text) : OrderedJson();
  }
  // The error text of a call that must fail.
  std::string error(const std::string& command, const Json& args) {
    const auto answer = call(command, args);
    EXPECT_FALSE(answer.ok) << command << " " << args.dump() << " answered " << answer.text;
    return answer.text;
  }
  OrderedJson select(const std::string& query, const Json& values = Json::array(),
                     const std::string& db = kAppDb) {
    return ok("select", {{"db", db}, {"query", query}, {"values", values}});
  }
  OrderedJson execute(const std::string& query, const Json& values = Json::array(),
                      const std::string& db = kAppDb) {
    return ok("execute", {{"db", db}, {"query", query}, {"values", values}});
  }
};

}  // namespace inkmeadow::testing

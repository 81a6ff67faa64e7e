// The SQL bridge as a plugin of the application shell, named "sql": its
// set-up opens and migrates the preloaded databases before the page can call,
// its commands are load, execute, select, close, stage and store_document (the
// workspace document's pieces and their save: store/stored_document.h) and
// stop (of a named execute: store/stoppable_calls.h). The death of the page's
// web process stops the named executes under way, and the exit closes every
// pool.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/plugin.h"
#include "store/database_url.h"
#include "store/migration.h"

namespace inkmeadow {

class SqlBridge;

class SqlBridgeBuilder {
 public:
  // Registers the migrations to apply when `url` is opened, replacing a list
  // registered before under the same text.
  SqlBridgeBuilder& register_migrations(const std::string& url,
                                        std::vector<MigrationDefinition> list);
  // Makes `url` open the database of `target` and take its migrations: the
  // isolated test profile serves the page's "sqlite:inkmeadow.db" from its
  // own folder this way.
  SqlBridgeBuilder& serve_url_from(const std::string& url, const std::string& target);
  // Resolves relative URLs inside `folder` instead of the platform
  // configuration folder, so every spelling of a relative URL ("sqlite:a.db",
  // "sqlite:./a.db") names the isolated profile's file.
  SqlBridgeBuilder& resolve_relative_urls_in(const std::filesystem::path& folder);

 private:
  friend std::unique_ptr<Plugin> build_sql_plugin(SqlBridgeBuilder builder);
  std::map<std::string, std::vector<MigrationDefinition>> migrations_;
  std::map<std::string, std::string> aliases_;
  ConfigFolder relative_base_;
};

std::unique_ptr<Plugin> build_sql_plugin(SqlBridgeBuilder builder);

// The bridge that the plugin set up for `app`, or nothing before its set-up.
// Back-end commands that replace the database file suspend it through this.
std::shared_ptr<SqlBridge> sql_bridge_of(const AppHandle& app);

}  // namespace inkmeadow

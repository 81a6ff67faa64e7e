// The SQL bridge's shared state and its four page commands: the open
// databases (`DbInstances`, behind a fair read/write lock) and the migration
// lists not applied yet (`MigrationRegistry`, behind a mutex).
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/connection_pool.h"
#include "store/database_url.h"
#include "store/fair_rw_lock.h"
#include "store/migration.h"
#include "store/staged_texts.h"
#include "store/stored_document.h"

namespace inkmeadow {

using MigrationLists = std::map<std::string, std::vector<MigrationDefinition>>;

class SqlBridge {
 public:
  // `aliases` maps a URL text to the URL whose database it opens and whose
  // migration list it takes (the isolated test profile serves the page's
  // default URL from its own folder). Relative URLs resolve in `base`.
  // `note` writes a line to the diagnostic log.
  SqlBridge(MigrationLists migrations, std::map<std::string, std::string> aliases,
            ConfigFolder base, std::function<void(std::string_view)> note = {});

  // Opens and migrates the preloaded URLs in order and registers them all, or
  // none when one fails. A swap of a database file that a crash cut off is
  // finished before the file is opened (store/database_swap.h). Throws
  // SqlBridgeError or CommandError.
  void preload(const std::vector<std::string>& urls);

  // Brings `replacement`, a copy that is about to take the place of the
  // database file `database`, to the schema of the migration list registered
  // for that file, so that the bridge never serves it unmigrated. Nothing is
  // done when no list was registered for it. Throws SqlBridgeError.
  void migrate_replacement(const std::filesystem::path& database,
                           const std::filesystem::path& replacement);

  // The four commands. Each throws SqlBridgeError.
  std::string load(const std::string& db);
  // No transaction spans two calls: one that `execute` or `select` leaves
  // open is rolled back as the call ends, and noted.
  // [rowsAffected, lastInsertId]. Given `stop`, the statements end soon after
  // it is set, failing as SQLite's "interrupted", their transaction rolled
  // back (store/stoppable_calls.h).
  std::pair<std::uint64_t, std::int64_t> execute(const std::string& db, const std::string& query,
                                                 const Json& values,
                                                 const std::atomic<bool>* stop = nullptr);
  OrderedJson select(const std::string& db, const std::string& query, const Json& values);
  void close(const std::optional<std::string>& db);

  // Closes every open pool (the application's exit).
  void close_all();

  // The pieces of the workspace document the page stages before a save.
  StagedTexts& staged_texts() { return staged_texts_; }

  // Stores the workspace document of `parts` in `db` with the pieces that
  // `session` staged (store/stored_document.h) and answers its generation;
  // the pieces are put back staged when the save fails. Throws CommandError
  // or SqlBridgeError. When the outcome says a checkpoint is due, the caller
  // runs checkpoint() once it has answered.
  StoredDocumentOutcome store_document(const std::string& db, const std::string& session,
                                       const Json& parts, const std::optional<std::int64_t>& basis,
                                       const std::string& saved_at,
                                       const std::optional<std::string>& shelf = std::nullopt);
  // Copies the write-ahead log of `db` into its file as far as it can without
  // waiting (checkpoint_stored_document); does nothing when `db` is not open.
  void checkpoint(const std::string& db);
  // The JSON text of the workspace document stored in `db`; nullopt without
  // one. Refuses a document larger than `max_bytes` (store/stored_document.h).
  std::optional<std::string> read_document(const std::string& db,
                                           std::size_t max_bytes = kMaxStoredDocumentBytes);
  // Runs `read` with a reader of the workspace document stored in `db`, a part
  // at a time, on a connection of its own while `read` runs.
  void stream_document(const std::string& db,
                       const std::function<void(StoredDocumentReader& reader)>& read,
                       std::size_t max_bytes = kMaxStoredDocumentBytes);

  // While the guard lives, every pool on the database file of `url` is closed
  // and `load` of any URL naming that file waits; lets a restore replace the
  // file. Suspensions of one file nest.
  class Suspension {
   public:
    Suspension(Suspension&& other) noexcept;
    Suspension& operator=(Suspension&&) = delete;
    ~Suspension();

   private:
    friend class SqlBridge;
    Suspension(SqlBridge* bridge, std::filesystem::path file) : bridge_(bridge), file_(file) {}
    SqlBridge* bridge_;
    std::filesystem::path file_;
  };
  Suspension suspend(const std::string& url);

 private:
  const std::string& target_of(const std::string& url) const;
  std::filesystem::path file_of(const std::string& url) const;
  // Opens the pool of `db` and applies its registered list, if any.
  std::shared_ptr<ConnectionPool> open_and_migrate(const std::string& db);
  std::shared_ptr<ConnectionPool> pool_for(const std::string& db);
  void resume(const std::filesystem::path& file);
  // Runs the page's statements on `connection` as run_statements does.
  template <typename OnRow>
  void run_call(SqliteConnection& connection, const std::string& query, const Json& values,
                OnRow&& on_row);

  FairRwLock instances_lock_;
  std::map<std::string, std::shared_ptr<ConnectionPool>> instances_;

  std::mutex migrations_mutex_;
  MigrationLists migrations_;
  // Every list as registered, for files that replace a database.
  const MigrationLists registered_;

  const std::map<std::string, std::string> aliases_;
  const ConfigFolder base_;
  const std::function<void(std::string_view)> note_;

  // Files suspended for a swap, and loads under way, by file.
  std::mutex swap_mutex_;
  std::condition_variable swap_changed_;
  std::map<std::filesystem::path, int> suspended_;
  std::map<std::filesystem::path, int> opening_;

  StagedTexts staged_texts_;
};

}  // namespace inkmeadow

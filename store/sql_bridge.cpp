#include "store/sql_bridge.h"

#include <sqlite3.h>

#include <shared_mutex>

#include "store/column_json.h"
#include "store/database_swap.h"
#include "store/parameter_binding.h"
#include "store/sql_error.h"
#include "store/stored_document.h"

namespace inkmeadow {

namespace {

// Runs every statement of `query` on one connection, binding `values` to
// each; `on_row` sees each row of every statement. A call never leaves behind
// a transaction that it began and then failed in: the connection goes back to
// the pool without it, so its write lock cannot outlast the call.
template <typename OnRow>
void run_statements(SqliteConnection& connection, const std::string& query, const Json& values,
                    OnRow&& on_row) {
  std::size_t offset = 0;
  std::size_t next_anonymous = 0;
  sqlite3* db = connection.handle();
  const bool outside_transaction = sqlite3_get_autocommit(db) != 0;
  try {
    while (offset < query.size()) {
      std::size_t tail = 0;
      sqlite3_stmt* statement = connection.prepare(std::string_view(query).substr(offset), tail);
      offset += tail;
      if (statement == nullptr) break;
      bind_values(db, statement, values, next_anonymous);
      try {
        while (true) {
          const int code = sqlite3_step(statement);
          if (code == SQLITE_DONE) break;
          if (code != SQLITE_ROW) throw SqlBridgeError::from_database(db, code);
          on_row(statement);
        }
      } catch (...) {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        throw;
      }
      sqlite3_reset(statement);
      // The values are about to go; no binding may point at them.
      sqlite3_clear_bindings(statement);
    }
  } catch (...) {
    if (outside_transaction && sqlite3_get_autocommit(db) == 0) {
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    throw;
  }
}

// While it lives, the statements of `db` end, failing as interrupted, soon
// after `stop` (if any) is set: SQLite asks between virtual machine steps,
// also within a statement that runs for seconds.
class StopsWhenAsked {
 public:
  StopsWhenAsked(sqlite3* db, const std::atomic<bool>* stop) : db_(stop ? db : nullptr) {
    if (db_ != nullptr) {
      sqlite3_progress_handler(db_, kStepsBetweenQuestions, &asked,
                               const_cast<std::atomic<bool>*>(stop));
    }
  }
  ~StopsWhenAsked() {
    if (db_ != nullptr) sqlite3_progress_handler(db_, 0, nullptr, nullptr);
  }
  StopsWhenAsked(const StopsWhenAsked&) = delete;
  StopsWhenAsked& operator=(const StopsWhenAsked&) = delete;

 private:
  static constexpr int kStepsBetweenQuestions = 1000;
  static int asked(void* stop) { return static_cast<std::atomic<bool>*>(stop)->load() ? 1 : 0; }
  sqlite3* db_;
};

// A document stored whole by an earlier version is split into pieces once,
// as its database is brought up to date, so that the page's first save sends
// only what changed rather than the whole document (tens of megabytes for a
// long novel). A failure leaves it whole, as it was: the page reads it so, and
// its first save writes the pieces.
void split_whole_document(ConnectionPool& pool) {
  try {
    auto connection = pool.acquire();
    split_whole_stored_document(*connection);
  } catch (const std::exception&) {
  }
}

}  // namespace

SqlBridge::SqlBridge(MigrationLists migrations, std::map<std::string, std::string> aliases,
                     ConfigFolder base, std::function<void(std::string_view)> note)
    : migrations_(migrations),
      registered_(std::move(migrations)),
      aliases_(std::move(aliases)),
      base_(std::move(base)),
      note_(std::move(note)) {}

template <typename OnRow>
void SqlBridge::run_call(SqliteConnection& connection, const std::string& query, const Json& values,
                         OnRow&& on_row) {
  run_statements(connection, query, values, std::forward<OnRow>(on_row));
  // A transaction left open (a lone BEGIN) would go back to the pool with the
  // connection: the next call given it would write inside it, nothing would
  // commit those writes, and its write lock would keep every other writer out.
  sqlite3* db = connection.handle();
  if (sqlite3_get_autocommit(db) != 0) return;
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  if (note_) note_("an SQL call left its transaction open; it was rolled back as the call ended");
}

const std::string& SqlBridge::target_of(const std::string& url) const {
  const auto alias = aliases_.find(url);
  return alias == aliases_.end() ? url : alias->second;
}

std::filesystem::path SqlBridge::file_of(const std::string& url) const {
  return linked_database_file(database_file(base_, target_of(url)));
}

std::shared_ptr<ConnectionPool> SqlBridge::open_and_migrate(const std::string& db) {
  const std::string& target = target_of(db);
  auto pool = connect_pool(base_, target);
  std::lock_guard registry(migrations_mutex_);
  const auto list = migrations_.find(target);
  if (list == migrations_.end()) return pool;
  // A list is taken before it is tried: it is attempted once per run.
  const auto resolved = resolve_migrations(list->second);
  migrations_.erase(list);
  try {
    migrate_database(*pool, resolved);
  } catch (...) {
    pool->close();
    throw;
  }
  split_whole_document(*pool);
  return pool;
}

void SqlBridge::preload(const std::vector<std::string>& urls) {
  std::vector<std::pair<std::string, std::shared_ptr<ConnectionPool>>> opened;
  try {
    for (const auto& url : urls) {
      finish_interrupted_swap(DatabaseSwapFiles(file_of(url)),
                              "cannot finish an interrupted replacement of the database file: ");
      opened.emplace_back(url, open_and_migrate(url));
    }
  } catch (...) {
    for (auto& [url, pool] : opened) pool->close();
    throw;
  }
  std::vector<std::shared_ptr<ConnectionPool>> replaced;
  {
    std::lock_guard write(instances_lock_);
    for (auto& [url, pool] : opened) {
      auto& slot = instances_[url];
      if (slot) replaced.push_back(slot);
      slot = pool;
    }
  }
  for (auto& pool : replaced) pool->close();
}

void SqlBridge::migrate_replacement(const std::filesystem::path& database,
                                    const std::filesystem::path& replacement) {
  const auto target = linked_database_file(database);
  const std::vector<MigrationDefinition>* list = nullptr;
  for (const auto& [url, definitions] : registered_) {
    try {
      if (file_of(url) == target) list = &definitions;
    } catch (const CommandError&) {
      // A URL that names no file here (a relative one without a base).
    }
    if (list != nullptr) break;
  }
  if (list == nullptr) return;
  auto pool = ConnectionPool::open(replacement.string());
  try {
    migrate_database(*pool, resolve_migrations(*list));
  } catch (...) {
    pool->close();
    throw;
  }
  split_whole_document(*pool);
  pool->close();
}

std::string SqlBridge::load(const std::string& db) {
  const auto file = file_of(db);
  {
    std::unique_lock swap(swap_mutex_);
    swap_changed_.wait(swap, [&] { return suspended_[file] == 0; });
    ++opening_[file];
  }
  auto done = [&] {
    {
      std::lock_guard swap(swap_mutex_);
      --opening_[file];
    }
    swap_changed_.notify_all();
  };
  std::shared_ptr<ConnectionPool> replaced;
  try {
    auto pool = open_and_migrate(db);
    std::lock_guard write(instances_lock_);
    auto& slot = instances_[db];
    replaced = std::move(slot);
    slot = std::move(pool);
  } catch (...) {
    done();
    throw;
  }
  done();
  if (replaced) replaced->close();
  return db;
}

std::shared_ptr<ConnectionPool> SqlBridge::pool_for(const std::string& db) {
  const auto found = instances_.find(db);
  if (found == instances_.end()) throw SqlBridgeError::not_loaded(db);
  return found->second;
}

std::pair<std::uint64_t, std::int64_t> SqlBridge::execute(const std::string& db,
                                                          const std::string& query,
                                                          const Json& values,
                                                          const std::atomic<bool>* stop) {
  std::shared_lock read(instances_lock_);
  auto connection = pool_for(db)->acquire();
  sqlite3* handle = connection->handle();
  // Stopped before it began: not even its short statements run.
  if (stop != nullptr && stop->load())
    throw SqlBridgeError::from_database(nullptr, SQLITE_INTERRUPT);
  {
    StopsWhenAsked stops(handle, stop);
    run_call(*connection, query, values, [](sqlite3_stmt*) {});
  }
  return {static_cast<std::uint64_t>(sqlite3_changes64(handle)),
          static_cast<std::int64_t>(sqlite3_last_insert_rowid(handle))};
}

OrderedJson SqlBridge::select(const std::string& db, const std::string& query, const Json& values) {
  std::shared_lock read(instances_lock_);
  auto connection = pool_for(db)->acquire();
  OrderedJson rows = OrderedJson::array();
  run_call(*connection, query, values, [&](sqlite3_stmt* statement) {
    OrderedJson row = OrderedJson::object();
    const int columns = sqlite3_column_count(statement);
    for (int column = 0; column < columns; ++column) {
      const char* name = sqlite3_column_name(statement, column);
      // A repeated name keeps its first place and takes the later value.
      row[name == nullptr ? "" : name] = column_value_to_json(statement, column);
    }
    rows.push_back(std::move(row));
  });
  return rows;
}

StoredDocumentOutcome SqlBridge::store_document(const std::string& db, const std::string& session,
                                                const Json& parts,
                                                const std::optional<std::int64_t>& basis,
                                                const std::string& saved_at,
                                                const std::optional<std::string>& shelf) {
  auto pieces = staged_texts_.take(session, parts);
  try {
    std::shared_lock read(instances_lock_);
    auto connection = pool_for(db)->acquire();
    return write_stored_document(*connection, {parts, pieces, basis, saved_at, shelf});
  } catch (...) {
    staged_texts_.put_back(session, std::move(pieces));
    throw;
  }
}

void SqlBridge::checkpoint(const std::string& db) {
  try {
    std::shared_lock read(instances_lock_);
    auto connection = pool_for(db)->acquire();
    checkpoint_stored_document(*connection);
  } catch (const std::exception&) {
    // Closed or replaced meanwhile: the log is checkpointed when the last
    // connection closes, or by a later commit.
  }
}

std::optional<std::string> SqlBridge::read_document(const std::string& db, std::size_t max_bytes) {
  std::shared_lock read(instances_lock_);
  auto connection = pool_for(db)->acquire();
  return read_stored_document(*connection, max_bytes);
}

void SqlBridge::stream_document(const std::string& db,
                                const std::function<void(StoredDocumentReader& reader)>& read,
                                std::size_t max_bytes) {
  std::shared_lock lock(instances_lock_);
  auto connection = pool_for(db)->acquire();
  StoredDocumentReader reader(*connection, max_bytes);
  read(reader);
}

void SqlBridge::close(const std::optional<std::string>& db) {
  std::shared_lock read(instances_lock_);
  if (db) {
    pool_for(*db)->close();
    return;
  }
  for (auto& [url, pool] : instances_) pool->close();
}

void SqlBridge::close_all() { close(std::nullopt); }

SqlBridge::Suspension SqlBridge::suspend(const std::string& url) {
  auto file = file_of(url);
  {
    std::unique_lock swap(swap_mutex_);
    ++suspended_[file];
    swap_changed_.wait(swap, [&] { return opening_[file] == 0; });
  }
  Suspension suspension(this, file);
  std::shared_lock read(instances_lock_);
  for (auto& [key, pool] : instances_) {
    if (linked_database_file(pool->file()) == file) pool->close();
  }
  return suspension;
}

void SqlBridge::resume(const std::filesystem::path& file) {
  {
    std::lock_guard swap(swap_mutex_);
    --suspended_[file];
  }
  swap_changed_.notify_all();
}

SqlBridge::Suspension::Suspension(Suspension&& other) noexcept
    : bridge_(std::exchange(other.bridge_, nullptr)), file_(std::move(other.file_)) {}

SqlBridge::Suspension::~Suspension() {
  if (bridge_ != nullptr) bridge_->resume(file_);
}

}  // namespace inkmeadow

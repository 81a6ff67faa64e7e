// Splitting a 1,500-chapter document that an earlier version stored whole
// (about 41 MB) into pieces as its database opens: the text alone, and the
// whole step on a real SQLite file (read, split, write the pieces, commit),
// beside its floor: storing the same bytes as one row in one transaction.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/large_document.h"
#include "store/connection_pool.h"
#include "store/document_split.h"
#include "store/migration.h"
#include "store/schema_migrations.h"
#include "store/sqlite_connection.h"
#include "store/stored_document.h"

namespace inkmeadow {
namespace {

// One novel of 1,500 chapters, each 3,000 characters with two saved versions
// of as many.
const std::string& large_document() {
  static const std::string document = bench::large_document();
  return document;
}

// A migrated database in a folder of its own, removed with the object.
class Database {
 public:
  Database() : folder_(std::filesystem::temp_directory_path() / "inkmeadow-split-bench") {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    const auto file = (folder_ / "inkmeadow.db").string();
    SqliteConnection::create_file(file);
    pool_ = ConnectionPool::open(file);
    migrate_database(*pool_, resolve_migrations(schema_migrations()));
  }
  ~Database() {
    pool_->close();
    std::filesystem::remove_all(folder_);
  }

  // Stores `payload` whole in row 1, as an earlier version did.
  void store_whole(const std::string& payload) {
    auto connection = pool_->acquire();
    sqlite3* db = connection->handle();
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO workspace_state (id, payload, updated_at) VALUES (1, ?1, 't0')",
                       -1, &insert, nullptr);
    sqlite3_bind_text64(insert, 1, payload.data(), payload.size(), SQLITE_STATIC, SQLITE_UTF8);
    const int code = sqlite3_step(insert);
    sqlite3_finalize(insert);
    if (code != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
  }

  ConnectionPool& pool() { return *pool_; }

 private:
  std::filesystem::path folder_;
  std::shared_ptr<ConnectionPool> pool_;
};

void BM_SplitTheText(benchmark::State& state) {
  const auto& document = large_document();
  for (auto _ : state) {
    const auto split = split_document_text(document);
    if (!split || split->pieces.size() != 1500) throw std::runtime_error("not split");
    benchmark::DoNotOptimize(split->parts);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(document.size()));
}

void BM_SplitTheStoredDocument(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Database database;
    database.store_whole(large_document());
    auto connection = database.pool().acquire();
    state.ResumeTiming();
    if (!split_whole_stored_document(*connection)) throw std::runtime_error("not split");
  }
}

// The floor: the same bytes stored as one row, in one transaction.
void BM_StoreTheSameBytesWhole(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Database database;
    state.ResumeTiming();
    database.store_whole(large_document());
  }
}

BENCHMARK(BM_SplitTheText)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_SplitTheStoredDocument)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_StoreTheSameBytesWhole)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
}  // namespace inkmeadow

BENCHMARK_MAIN();

// Inserts through the SQL bridge: single rows, one page call (and transaction)
// each, and the same rows in one call and one transaction, as the table
// mirror writes. No transaction spans two calls.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "frame/testing/test_app.h"
#include "store/schema_migrations.h"
#include "store/sql_plugin.h"

namespace inkmeadow {
namespace {

constexpr int kRows = 10000;
constexpr const char* kDb = "sqlite:inkmeadow.db";

class BridgeUnderTest {
 public:
  // Registers the schema migrations for kDb, preloads that database during setup, then creates the
  // bench table; each benchmark iteration builds a fresh bridge.
  BridgeUnderTest() {
    SqlBridgeBuilder builder;
    builder.register_migrations(kDb, schema_migrations());
    plugin_ = build_sql_plugin(std::move(builder));
    plugin_->setup(test_.app(), Json{{"preload", Json::array({kDb})}});
    execute("CREATE TABLE bench (id INTEGER PRIMARY KEY, title TEXT, words INTEGER)");
  }
  ~BridgeUnderTest() { plugin_->on_exit(test_.app()); }

  // Sends one "execute" page call and blocks for up to 60 seconds. It throws the answer's text on
  // an error, or "no answer" when none arrives in time, so a failed insert stops the benchmark.
  void execute(const std::string& query, Json values = Json::array()) {
    auto responder = std::make_shared<testing::WaitingResponder>();
    plugin_->handle(test_.app(), "execute",
                    Json{{"db", kDb}, {"query", query}, {"values", std::move(values)}}, responder);
    const auto answer = responder->wait(std::chrono::seconds(60));
    if (!answer || !answer->ok) throw std::runtime_error(answer ? answer->text : "no answer");
  }

 private:
  testing::TestApp test_;
  std::unique_ptr<Plugin> plugin_;
};

// Makes kRows separate calls, each binding $1 to a title such as 第42章 and $2 to 42.
void insert_rows(BridgeUnderTest& bridge) {
  for (int i = 0; i < kRows; ++i) {
    bridge.execute("INSERT INTO bench (title, words) VALUES ($1, $2)",
                   {"第" + std::to_string(i) + "章", i});
  }
}

void BM_InsertEachCallItsOwnTransaction(benchmark::State& state) {
  for (auto _ : state) {
    // Building the bridge, with its migrations and table, is left out of the timing.
    state.PauseTiming();
    BridgeUnderTest bridge;
    state.ResumeTiming();
    insert_rows(bridge);
  }
  // Each iteration inserts kRows rows, so 3 iterations count 30000 items.
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_InsertInOneCall(benchmark::State& state) {
  Json rows = Json::array();
  // The rows are built and serialized once, outside the timing, as [["第0章",0],["第1章",1],…].
  for (int i = 0; i < kRows; ++i) rows.push_back({"第" + std::to_string(i) + "章", i});
  const std::string rows_text = rows.dump();
  for (auto _ : state) {
    state.PauseTiming();
    BridgeUnderTest bridge;
    state.ResumeTiming();
    // json_each expands the array, and value->>0 and value->>1 give each title and word count.
    bridge.execute(
        "BEGIN IMMEDIATE; INSERT INTO bench (title, words) SELECT value->>0, value->>1 FROM "
        "json_each($1); COMMIT",
        {rows_text});
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

// Three iterations each, measured in wall-clock milliseconds.
BENCHMARK(BM_InsertEachCallItsOwnTransaction)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(BM_InsertInOneCall)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
}  // namespace inkmeadow

BENCHMARK_MAIN();

/*
 * Tests the pool on a real SQLite file in a temporary folder: growth up to the limit and the
 * timeout past it, reuse of the last returned connection, first-come service of waiters, close()
 * blocking on a lent connection, replacement of connections past their lifetime, and waiting on
 * another connection's write lock.
 */
#include "store/connection_pool.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <thread>
#include <vector>

#include "frame/testing/test_app.h"
#include "store/sql_error.h"

namespace inkmeadow {
namespace {

using namespace std::chrono_literals;

class Pool : public ::testing::Test {
 protected:
  void SetUp() override {
    file = (dir.path() / "p.db").string();
    // ConnectionPool::open needs an existing file, so each test starts with a fresh one.
    SqliteConnection::create_file(file);
  }
  std::shared_ptr<ConnectionPool> open(PoolOptions options = {}) {
    return ConnectionPool::open(file, options);
  }
  testing::TempDir dir;
  std::string file;
};

std::string error_of(const std::function<void()>& action) {
  try {
    action();
  } catch (const SqlBridgeError& error) {
    return error.what();
  }
  // An empty result means no SqlBridgeError was thrown; other exceptions pass through.
  return "";
}

TEST_F(Pool, OpensOneConnectionAndGrowsOnDemandUpToTheLimit) {
  PoolOptions options;
  options.max_connections = 3;
  options.acquire_timeout = 200ms;
  auto pool = open(options);
  EXPECT_EQ(pool->size(), 1u);
  {
    auto a = pool->acquire();
    auto b = pool->acquire();
    auto c = pool->acquire();
    EXPECT_EQ(pool->size(), 3u);
    // With all three lent, the fourth caller waits the whole 200 ms and gets the timeout error.
    EXPECT_EQ(error_of([&] { pool->acquire(); }),
              "pool timed out while waiting for an open connection");
  }
  // Sequential callers get the same warm connection back.
  sqlite3* first = pool->acquire()->handle();
  // Each temporary lease returns at the end of its statement to the back of the idle list, which
  // is where the next acquire takes from.
  EXPECT_EQ(pool->acquire()->handle(), first);
}

TEST_F(Pool, WaitersAreServedInArrivalOrder) {
  PoolOptions options;
  options.max_connections = 1;
  auto pool = open(options);
  // The optional lets the test return the only connection at a moment of its choosing.
  auto held = std::make_optional(pool->acquire());
  std::vector<int> order;
  std::mutex order_mutex;
  std::vector<std::thread> waiters;
  for (int i = 0; i < 4; ++i) {
    waiters.emplace_back([&, i] {
      // The lease outlives the lock guard, so the index is recorded before the next waiter can be
      // served.
      auto lease = pool->acquire();
      std::lock_guard guard(order_mutex);
      order.push_back(i);
    });
    // Each one queues before the next starts.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (pool->waiting() < static_cast<std::size_t>(i + 1) &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(pool->waiting(), static_cast<std::size_t>(i + 1));
  }
  // Releasing the only connection lets the four waiters through one at a time, by ticket.
  held.reset();
  for (auto& waiter : waiters) waiter.join();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(Pool, CloseWaitsForLentConnectionsAndRefusesNewWork) {
  auto pool = open();
  auto lease = std::make_optional(pool->acquire());
  std::atomic<bool> closed = false;
  std::thread closer([&] {
    pool->close();
    closed = true;
  });
  // The close refuses new work at once, then waits for the lease; on a busy
  // machine the closer may take a while to get there.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!pool->closed() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(5ms);
  }
  // close() has set closed_ but is still waiting for the lease, so it has not returned.
  EXPECT_FALSE(closed);
  EXPECT_EQ(error_of([&] { pool->acquire(); }),
            "attempted to acquire a connection on a closed pool");
  lease.reset();
  closer.join();
  EXPECT_TRUE(closed);
  // Zero: the returned connection was closed, not kept idle.
  EXPECT_EQ(pool->size(), 0u);
}

TEST_F(Pool, ConnectionsPastTheirLifetimeAreReplaced) {
  PoolOptions options;
  options.max_lifetime = 50ms;
  auto pool = open(options);
  // Sleeping past the 50 ms lifetime makes the first connection expire while idle; acquire closes
  // it and opens a new one, so the count stays one.
  std::this_thread::sleep_for(80ms);
  const auto before_acquire = SqliteConnection::Clock::now();
  auto lease = pool->acquire();
  EXPECT_GE(lease->opened_at(), before_acquire);
  EXPECT_EQ(pool->size(), 1u);
}

TEST_F(Pool, ConnectionsWaitOnLocksForTheBusyTimeout) {
  auto pool = open();
  auto writer = pool->acquire();
  auto other = pool->acquire();
  // BEGIN IMMEDIATE holds the write lock until the COMMIT 300 ms later on another thread, so the
  // insert below passes only if the connections' busy timeout exceeds that wait.
  writer->execute_script("CREATE TABLE w (v); BEGIN IMMEDIATE; INSERT INTO w VALUES (1)");
  std::thread release([&] {
    std::this_thread::sleep_for(300ms);
    writer->execute_script("COMMIT");
  });
  // Waits for the first writer instead of failing with SQLITE_BUSY at once.
  EXPECT_NO_THROW(other->execute_script("INSERT INTO w VALUES (2)"));
  release.join();
}

}  // namespace
}  // namespace inkmeadow

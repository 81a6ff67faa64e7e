// A pool of connections to one database file: at most 10 connections, opened
// on demand; waiting callers are served in arrival order and give up after 30
// seconds; idle connections close after 10 minutes and every connection after
// 30 minutes of life. Each connection serves one caller at a time.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "store/sqlite_connection.h"

namespace inkmeadow {

struct PoolOptions {
  std::size_t max_connections = 10;
  std::chrono::milliseconds acquire_timeout = std::chrono::seconds(30);
  std::chrono::milliseconds idle_timeout = std::chrono::seconds(600);
  std::chrono::milliseconds max_lifetime = std::chrono::seconds(1800);
  // Connections only read the file, which nothing changes while it is open.
  bool read_only = false;
};

class ConnectionPool : public std::enable_shared_from_this<ConnectionPool> {
 public:
  // A connection lent to one caller; it goes back to the pool with the lease.
  class Lease {
   public:
    Lease(Lease&&) = default;
    Lease& operator=(Lease&&) = delete;
    ~Lease();
    SqliteConnection& operator*() const { return *connection_; }
    SqliteConnection* operator->() const { return connection_.get(); }

   private:
    friend class ConnectionPool;
    Lease(std::shared_ptr<ConnectionPool> pool, std::unique_ptr<SqliteConnection> connection)
        : pool_(std::move(pool)), connection_(std::move(connection)) {}
    std::shared_ptr<ConnectionPool> pool_;
    std::unique_ptr<SqliteConnection> connection_;
  };

  // Opens the pool on an existing file; returns once its first connection is
  // open. Throws SqlBridgeError.
  static std::shared_ptr<ConnectionPool> open(std::string file, PoolOptions options = {});

  ConnectionPool(const ConnectionPool&) = delete;
  ConnectionPool& operator=(const ConnectionPool&) = delete;
  ~ConnectionPool();

  // Waits for a free connection. Throws SqlBridgeError when the pool is
  // closed or none became free in time.
  Lease acquire();

  // Refuses new work at once, waits until every lent connection has come
  // back and closes them all. Closing twice is harmless.
  void close();
  bool closed() const;

  const std::string& file() const { return file_; }
  // Connections open now, lent or idle.
  std::size_t size() const;
  // Callers waiting in acquire() for a connection.
  std::size_t waiting() const;

 private:
  struct Idle {
    std::unique_ptr<SqliteConnection> connection;
    SqliteConnection::Clock::time_point since;
  };

  ConnectionPool(std::string file, PoolOptions options);
  void give_back(std::unique_ptr<SqliteConnection> connection);
  bool expired(const SqliteConnection& connection, SqliteConnection::Clock::time_point now) const;
  // Takes the idle connections that have outlived their time; call locked.
  std::vector<std::unique_ptr<SqliteConnection>> take_stale_locked();
  void forget(std::size_t count);

  const std::string file_;
  const PoolOptions options_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Idle> idle_;  // most recently returned last
  std::deque<std::uint64_t> waiting_;
  std::uint64_t next_ticket_ = 0;
  std::size_t open_ = 0;  // lent + idle + being opened
  bool closed_ = false;
};

}  // namespace inkmeadow

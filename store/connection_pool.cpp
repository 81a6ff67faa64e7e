/*
 * Lends connections to one database file from a locked pool. acquire() gives each caller a ticket
 * and waits on one condition variable until that caller is first in line and a connection is idle
 * or there is room. It then reuses the most recently returned idle connection or opens a new one
 * outside the lock. A Lease hands its connection back through give_back(), which keeps it idle or
 * closes it once the pool is closed or the connection has lived too long. open_ counts connections
 * lent, idle or being opened, and close() waits for it to reach zero.
 */
#include "store/connection_pool.h"

#include <algorithm>

#include "store/sql_error.h"

namespace inkmeadow {

ConnectionPool::ConnectionPool(std::string file, PoolOptions options)
    : file_(std::move(file)), options_(options) {}

ConnectionPool::~ConnectionPool() = default;

std::shared_ptr<ConnectionPool> ConnectionPool::open(std::string file, PoolOptions options) {
  // The constructor is private, so make_shared cannot reach it; if the first connection fails to
  // open, the exception leaves open() and the new pool is dropped.
  std::shared_ptr<ConnectionPool> pool(new ConnectionPool(std::move(file), options));
  auto first = std::make_unique<SqliteConnection>(pool->file_, options.read_only);
  pool->open_ = 1;
  pool->idle_.push_back({std::move(first), SqliteConnection::Clock::now()});
  return pool;
}

ConnectionPool::Lease::~Lease() {
  // A moved-from lease holds neither pointer, so only the lease that still owns a connection
  // returns it.
  if (pool_ && connection_) pool_->give_back(std::move(connection_));
}

bool ConnectionPool::expired(const SqliteConnection& connection,
                             SqliteConnection::Clock::time_point now) const {
  // Age counts from opening, not from last use: with the default 1800 s, a connection opened at
  // t=0 is expired at t=1800 s even if it was just returned.
  return now - connection.opened_at() >= options_.max_lifetime;
}

std::vector<std::unique_ptr<SqliteConnection>> ConnectionPool::take_stale_locked() {
  const auto now = SqliteConnection::Clock::now();
  std::vector<std::unique_ptr<SqliteConnection>> stale;
  // stable_partition moves the keepers to the front in their order, so the most recently returned
  // stays last; one idle for at least idle_timeout, or past its lifetime, falls behind keep.
  auto keep = std::stable_partition(idle_.begin(), idle_.end(), [&](const Idle& idle) {
    return now - idle.since < options_.idle_timeout && !expired(*idle.connection, now);
  });
  for (auto it = keep; it != idle_.end(); ++it) stale.push_back(std::move(it->connection));
  idle_.erase(keep, idle_.end());
  // The stale connections are handed to the caller to close after unlocking, while open_ drops by
  // their count at once, which frees room for new ones.
  open_ -= stale.size();
  return stale;
}

void ConnectionPool::forget(std::size_t count) {
  {
    std::lock_guard lock(mutex_);
    open_ -= count;
  }
  // Wakes waiters blocked on a full pool, and close() waiting for zero, to re-check.
  changed_.notify_all();
}

ConnectionPool::Lease ConnectionPool::acquire() {
  const auto deadline = std::chrono::steady_clock::now() + options_.acquire_timeout;
  std::unique_lock lock(mutex_);
  if (closed_) throw SqlBridgeError::sql(kClosedPoolText);
  // Tickets grow by one per call, so the queue holds callers in arrival order.
  const std::uint64_t ticket = next_ticket_++;
  waiting_.push_back(ticket);
  auto leave_queue = [&] {
    waiting_.erase(std::find(waiting_.begin(), waiting_.end(), ticket));
    changed_.notify_all();
  };
  while (true) {
    // Served in arrival order: only the first in line may take a connection.
    const bool ready = changed_.wait_until(lock, deadline, [&] {
      return closed_ ||
             (waiting_.front() == ticket && (!idle_.empty() || open_ < options_.max_connections));
    });
    if (closed_) {
      leave_queue();
      throw SqlBridgeError::sql(kClosedPoolText);
    }
    if (!ready) {
      leave_queue();
      throw SqlBridgeError::sql(kPoolTimeoutText);
    }
    // Stale idle connections go before the choice, so an idle list that ended the wait may now be
    // empty; removing them lowers open_, which leaves room to open a new one.
    auto stale = take_stale_locked();
    std::unique_ptr<SqliteConnection> connection;
    if (!idle_.empty()) {
      connection = std::move(idle_.back().connection);
      idle_.pop_back();
    } else if (open_ < options_.max_connections) {
      // Other callers see the reserved place, so the limit holds while this one opens its file.
      ++open_;  // reserve the place while the file is opened unlocked
    } else {
      continue;
    }
    leave_queue();
    lock.unlock();
    stale.clear();
    if (!connection) {
      try {
        connection = std::make_unique<SqliteConnection>(file_, options_.read_only);
      } catch (...) {
        // Gives back the reserved place, so a failed open does not cost later callers a place.
        forget(1);
        throw;
      }
    } else if (!connection->ping()) {
      // A reused connection that fails ping is dropped and its place released; the caller goes
      // back to the head of the queue and tries again under the same deadline.
      connection.reset();
      forget(1);
      lock.lock();
      if (closed_) throw SqlBridgeError::sql(kClosedPoolText);
      waiting_.push_front(ticket);
      continue;
    }
    return Lease(shared_from_this(), std::move(connection));
  }
}

void ConnectionPool::give_back(std::unique_ptr<SqliteConnection> connection) {
  std::unique_lock lock(mutex_);
  // Once closed or past its lifetime, a returned connection is closed instead of kept; the notify
  // wakes close() waiting for open_ to reach zero.
  if (closed_ || expired(*connection, SqliteConnection::Clock::now())) {
    --open_;
    lock.unlock();
    connection.reset();
    changed_.notify_all();
    return;
  }
  idle_.push_back({std::move(connection), SqliteConnection::Clock::now()});
  // Each return also prunes the idle list; those removed close when the function ends, after the
  // unlock.
  auto stale = take_stale_locked();
  lock.unlock();
  changed_.notify_all();
}

void ConnectionPool::close() {
  std::vector<Idle> idle;
  std::unique_lock lock(mutex_);
  closed_ = true;
  idle.swap(idle_);
  // Idle connections leave the count at once and close unlocked below; lent ones are counted off
  // in give_back, which closes them because closed_ is set.
  open_ -= idle.size();
  changed_.notify_all();
  lock.unlock();
  idle.clear();
  lock.lock();
  // Returns only once every lease is destroyed; a second call finds open_ already zero.
  changed_.wait(lock, [this] { return open_ == 0; });
}

bool ConnectionPool::closed() const {
  std::lock_guard lock(mutex_);
  return closed_;
}

std::size_t ConnectionPool::size() const {
  std::lock_guard lock(mutex_);
  return open_;
}

std::size_t ConnectionPool::waiting() const {
  std::lock_guard lock(mutex_);
  return waiting_.size();
}

}  // namespace inkmeadow

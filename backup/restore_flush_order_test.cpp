// The order of a restore's system calls, seen by wrapping fsync and rename for
// this test program: the staged copy of the snapshot is flushed to the disk
// before it takes the database's name, so that a power cut right after the
// rename cannot leave a database file whose pages never reached the disk; and
// the database's folder is flushed after the rename, so that the new name
// itself survives one.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "backup/database_snapshot.h"
#include "backup/snapshot_restore.h"
#include "store/testing/bridge_fixture.h"

namespace {

struct Call {
  std::string name;  // "flush" or "rename"
  std::string path;  // the flushed file, or the renamed one
  std::string to;
};

std::atomic<bool> tracing{false};
std::mutex calls_mutex;
std::vector<Call> calls;

void record(Call call) {
  std::lock_guard lock(calls_mutex);
  calls.push_back(std::move(call));
}

std::string path_of(int fd) {
  char buffer[PATH_MAX] = {};
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t length = ::readlink(link.c_str(), buffer, sizeof buffer - 1);
  return length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : "";
}

template <typename Function>
Function real(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int fd) {
  static const auto next = real<int (*)(int)>("fsync");
  if (tracing) record({"flush", path_of(fd), ""});
  return next(fd);
}

extern "C" int fdatasync(int fd) {
  static const auto next = real<int (*)(int)>("fdatasync");
  if (tracing) record({"flush", path_of(fd), ""});
  return next(fd);
}

extern "C" int rename(const char* from, const char* to) {
  static const auto next = real<int (*)(const char*, const char*)>("rename");
  if (tracing) record({"rename", from, to});
  return next(from, to);
}

namespace inkmeadow {
namespace {

// Restores a snapshot of a one-novel library with the calls traced; answers
// the database's folder as the system names it.
std::string traced_restore() {
  testing::Bridge bridge;
  bridge.setup();
  bridge.execute(
      "INSERT INTO novels (id, title, created_at, updated_at) VALUES ('n1', '快照', "
      "'t', 't')",
      Json::array());
  const SnapshotLock lock;
  const auto name = write_database_snapshot(bridge.test.app(), 20, lock).filename;
  {
    std::lock_guard guard(calls_mutex);
    calls.clear();
  }
  tracing = true;
  restore_database_snapshot(bridge.test.app(), name, lock);
  tracing = false;
  return std::filesystem::canonical(library_database_path(bridge.test.app()).parent_path())
      .string();
}

const auto is_staged = [](const std::string& path) {
  return path.ends_with("/inkmeadow.restore.staged");
};

/** The index of the rename of the staged copy to the database; calls.size() when none. */
std::size_t swap_index() {
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].name == "rename" && is_staged(calls[i].path) &&
        calls[i].to.ends_with("/inkmeadow.db")) {
      return i;
    }
  }
  return calls.size();
}

TEST(RestoreFlushOrder, TheStagedCopyIsFlushedBeforeItTakesTheDatabasesName) {
  traced_restore();
  std::lock_guard guard(calls_mutex);
  const auto swap = swap_index();
  ASSERT_LT(swap, calls.size()) << "no rename of the staged copy to the database";
  bool flushed = false;
  for (std::size_t i = 0; i < swap; ++i) {
    flushed = flushed || (calls[i].name == "flush" && is_staged(calls[i].path));
  }
  EXPECT_TRUE(flushed) << "the staged copy was renamed to the database unflushed";
}

TEST(RestoreFlushOrder, TheDatabasesFolderIsFlushedAfterTheSwap) {
  const auto folder = traced_restore();
  std::lock_guard guard(calls_mutex);
  const auto swap = swap_index();
  ASSERT_LT(swap, calls.size()) << "no rename of the staged copy to the database";
  bool flushed = false;
  for (std::size_t i = swap + 1; i < calls.size(); ++i) {
    flushed = flushed || (calls[i].name == "flush" && calls[i].path == folder);
  }
  EXPECT_TRUE(flushed) << "the folder " << folder << " was not flushed after the swap";
}

}  // namespace
}  // namespace inkmeadow

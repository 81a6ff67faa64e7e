// The one lock that serialises everything that copies or replaces the
// database file: a snapshot, a restore, and the protection taken before an
// update. Hold a SnapshotLock for the whole operation; the functions that need
// it take it as an argument, so a caller cannot forget it and may run several
// of them under one hold.
#pragma once

#include <mutex>

namespace inkmeadow {

class SnapshotLock {
 public:
  // Waits until no other snapshot, restore or protection runs in this process.
  SnapshotLock();
  SnapshotLock(const SnapshotLock&) = delete;
  SnapshotLock& operator=(const SnapshotLock&) = delete;

 private:
  std::unique_lock<std::mutex> hold_;
};

}  // namespace inkmeadow

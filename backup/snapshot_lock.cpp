/*
 * Every SnapshotLock holds one process-wide mutex from construction until destruction, so holders
 * in this process run one at a time.
 */
#include "backup/snapshot_lock.h"

namespace inkmeadow {

namespace {
std::mutex snapshot_mutex;
}  // namespace

SnapshotLock::SnapshotLock() : hold_(snapshot_mutex) {}

}  // namespace inkmeadow

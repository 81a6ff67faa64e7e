/*
 * Compares timespecs by seconds, then nanoseconds, and reads the present from CLOCK_REALTIME.
 */
#include "backup/write_time.h"

namespace inkmeadow {

namespace {

bool earlier(const timespec& a, const timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

}  // namespace

timespec present() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return now;
}

bool dated_ahead(const timespec& modified, const timespec& now) { return earlier(now, modified); }

bool written_before(const timespec& a, const timespec& b, const timespec& now) {
  const bool a_ahead = dated_ahead(a, now);
  // When just one time is ahead, it ranks first: `a` two hours ahead and `b` an hour ago gives
  // true.
  if (a_ahead != dated_ahead(b, now)) return a_ahead;
  return earlier(a, b);
}

}  // namespace inkmeadow

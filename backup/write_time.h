// Last-write times as the backup folders rank them. A file dated after the
// present was written before the clock was set back: it is older than every
// file written since, whatever its date says.
#pragma once

#include <ctime>

namespace inkmeadow {

// The system clock now.
timespec present();

// Whether `modified` lies after `now`.
bool dated_ahead(const timespec& modified, const timespec& now);

// Whether a file last written at `a` was written before one last written at
// `b`, judged at `now`: a date after the present comes before every other,
// and otherwise the earlier time does, to the nanosecond.
bool written_before(const timespec& a, const timespec& b, const timespec& now);

}  // namespace inkmeadow

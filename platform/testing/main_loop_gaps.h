// Test programs only: a heartbeat on the GTK main loop for the window
// benchmarks, which read from it how long the main thread was held.
#pragma once

namespace inkmeadow::platform::testing {

// When INKMEADOW_TEST_MAIN_LOOP_GAPS names a file, a 1 ms heartbeat of high
// priority runs on the main loop and appends every gap between two of its
// turns longer than 3 ms to that file, one line each: the gap's start and end
// in milliseconds of the wall clock ("1765700000123.456 1765700000141.002"),
// the clock the page's performance.timeOrigin counts from. Does nothing
// otherwise.
void record_main_loop_gaps_from_environment();

}  // namespace inkmeadow::platform::testing

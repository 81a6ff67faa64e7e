// One running program per data folder. Each copy keeps the whole library in
// memory and stores it whole, so a second copy on the same folder would
// overwrite the first one's work with its own older document.
#pragma once

#include <chrono>
#include <filesystem>

namespace inkmeadow {

// Name of the lock file inside the data folder.
inline constexpr const char* kProfileLockFile = "inkmeadow.lock";

// Locks `folder` (creating it and the lock file when missing) and answers the
// open descriptor that holds the lock; the lock lasts until it is closed or the
// process ends. Waits up to `patience` for a copy that is still closing, then
// answers -1 while another process holds the lock. Throws CommandError with the
// system's text when the folder or the lock file cannot be opened.
int lock_profile(const std::filesystem::path& folder, std::chrono::milliseconds patience);

}  // namespace inkmeadow

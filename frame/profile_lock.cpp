/*
 * Takes an exclusive, non-blocking flock on a lock file in the data folder. It polls every 50 ms
 * until the patience runs out, and answers the descriptor that holds the lock.
 */
#include "frame/profile_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>

#include "frame/command.h"
#include "frame/os_error.h"

namespace inkmeadow {

int lock_profile(const std::filesystem::path& folder, std::chrono::milliseconds patience) {
  std::error_code created;
  std::filesystem::create_directories(folder, created);
  if (created) throw CommandError(os_error_text(created));
  const auto path = folder / kProfileLockFile;
  // O_NOFOLLOW refuses a lock file that is a symbolic link.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) throw CommandError(os_error_text(errno));
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EINTR) continue;
    // With zero patience the deadline has already passed, so the first refusal closes the
    // descriptor and answers -1. Errors other than EWOULDBLOCK throw.
    if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
      ::close(fd);
      if (error == EWOULDBLOCK) return -1;
      throw CommandError(os_error_text(error));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return fd;
}

}  // namespace inkmeadow

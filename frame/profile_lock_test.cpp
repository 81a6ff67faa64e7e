#include "frame/profile_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

#include "frame/testing/test_app.h"

namespace inkmeadow {
namespace {

using namespace std::chrono_literals;
using testing::error_of;
using testing::TempDir;

// Another copy of the program: a child process that takes the lock and holds
// it until `end` is called.
class OtherCopy {
 public:
  explicit OtherCopy(const std::filesystem::path& folder) {
    int ready[2];
    int release[2];
    EXPECT_EQ(::pipe(ready), 0);
    EXPECT_EQ(::pipe(release), 0);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      ::close(release[1]);
      const char locked = lock_profile(folder, 0ms) >= 0 ? '1' : '0';
      (void)!::write(ready[1], &locked, 1);
      char byte;
      (void)!::read(release[0], &byte, 1);  // returns when the parent ends it
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    release_ = release[1];
    char locked = 0;
    EXPECT_EQ(::read(ready[0], &locked, 1), 1);
    EXPECT_EQ(locked, '1') << "the other copy holds the lock";
    ::close(ready[0]);
  }
  ~OtherCopy() { end(); }

  void end() {
    if (release_ >= 0) ::close(release_);
    release_ = -1;
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int release_ = -1;
};

TEST(ProfileLockTest, ASecondCopyIsRefusedWhileTheFirstRunsAndAdmittedOnceItHasEnded) {
  TempDir temp;
  const auto folder = temp.path() / "profile";
  OtherCopy first(folder);
  EXPECT_TRUE(std::filesystem::exists(folder / kProfileLockFile));
  EXPECT_EQ(lock_profile(folder, 200ms), -1);

  // A copy still closing is waited for.
  std::thread closing([&] {
    std::this_thread::sleep_for(200ms);
    first.end();
  });
  const int fd = lock_profile(folder, 10s);
  closing.join();
  EXPECT_GE(fd, 0);
  // Held here now: the lock is per open, so even this process is refused again.
  EXPECT_EQ(lock_profile(folder, 0ms), -1);
  ::close(fd);
  const int again = lock_profile(folder, 0ms);
  EXPECT_GE(again, 0);
  ::close(again);
}

TEST(ProfileLockTest, AFolderThatCannotBeCreatedGivesTheSystemsText) {
  TempDir temp;
  const auto blocker = temp.path() / "file";
  std::fclose(std::fopen(blocker.c_str(), "w"));
  EXPECT_EQ(error_of([&] { lock_profile(blocker / "profile", 0ms); }), "Not a directory");
}

}  // namespace
}  // namespace inkmeadow

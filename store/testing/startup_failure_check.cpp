// Starts the isolated test program on a database that records a migration the
// program does not know, and checks that start-up stops with status 101 and
// the runner's text (the window, opened while the database was being
// migrated, closes first): on standard error, in a message dialog and in the
// diagnostic log.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "frame/testing/test_app.h"
#include "store/connection_pool.h"
#include "store/migration.h"
#include "store/schema_migrations.h"
#include "store/testing/bridge_fixture.h"

extern char** environ;

namespace inkmeadow {
namespace {

struct Run {
  int status = -1;
  bool timed_out = false;
  std::string stdout_text;
  std::string stderr_text;
};

// Runs `arguments` in a process group of its own. A run that has not ended by
// the deadline is killed with its whole group, so a program that hangs fails
// the test instead of holding it.
Run run_program(const std::vector<std::string>& arguments,
                const std::vector<std::string>& extra_env, std::chrono::seconds deadline) {
  std::vector<std::string> args = arguments;
  std::vector<char*> argv;
  for (auto& argument : args) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment = extra_env;
  for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
  std::vector<char*> envp;
  for (auto& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);

  int out[2], err[2];
  if (pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, err[0]);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(out[1]);
  close(err[1]);
  if (spawned != 0) {
    close(out[0]);
    close(err[0]);
    throw std::runtime_error(std::string("cannot start ") + argv[0]);
  }

  Run run;
  const auto end = std::chrono::steady_clock::now() + deadline;
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* texts[2] = {&run.stdout_text, &run.stderr_text};
  int open_pipes = 2;
  while (open_pipes > 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      run.timed_out = true;
      kill(-pid, SIGKILL);
      break;
    }
    if (poll(fds, 2, static_cast<int>(left.count())) < 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(got));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open_pipes;
      }
    }
  }
  for (const auto& fd : fds) {
    if (fd.fd >= 0) close(fd.fd);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(StartupFailure, AnUnknownAppliedMigrationStopsStartWithStatus101) {
  std::random_device random;
  const std::filesystem::path root = std::filesystem::path(INKMEADOW_ISOLATION_BASE) /
                                     "QV1B-Isolated" /
                                     ("sqlbridge-startup-" + std::to_string(random()));
  std::filesystem::create_directories(root);
  const auto file = root / "inkmeadow.db";
  SqliteConnection::create_file(file.string());
  {
    auto pool = ConnectionPool::open(file.string());
    migrate_database(*pool, resolve_migrations(schema_migrations()));
    pool->close();
  }
  // One version past this release's last.
  const auto later = std::to_string(schema_migrations().back().version + 1);
  testing::RawDb(file, false)
      .exec(
          "INSERT INTO _schema_migrations (version, description, success, checksum, "
          "execution_time) VALUES (" +
          later + ", 'from_a_later_release', TRUE, x'00', 1)");

  testing::TempDir home;
  // On a display of its own, where the test closes the dialog as a user would.
  const auto run = run_program(
      {INKMEADOW_DIALOG_RUNNER, (home.path() / "dialog.png").string(), INKMEADOW_TEST_PROGRAM},
      {"INKMEADOW_DATA_ROOT=" + root.string(),
       "INKMEADOW_WEBVIEW_DATA_ROOT=" + (root / "webview").string(),
       "XDG_CONFIG_HOME=" + home.path().string(), "NO_AT_BRIDGE=1"},
      std::chrono::seconds(90));
  ASSERT_FALSE(run.timed_out) << "the program did not end: " << run.stderr_text
                              << "\nits output: " << run.stdout_text;
  const std::string text = "启动 Inkmeadow 失败: migration " + later +
                           " was previously applied but is missing in the resolved migrations";
  EXPECT_EQ(run.status, 101) << run.stderr_text;
  EXPECT_NE(run.stderr_text.find(text), std::string::npos) << run.stderr_text;
  EXPECT_NE(run.stdout_text.find("dialog shown"), std::string::npos) << run.stdout_text;
  EXPECT_TRUE(std::filesystem::exists(home.path() / "dialog.png"));
  // The diagnostic log of the data folder keeps the reason.
  const std::string log = testing::read_file(root / "logs" / "inkmeadow.log");
  EXPECT_NE(log.find("] [FATAL] " + text), std::string::npos) << log;
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace inkmeadow

// Starts the isolated test program on a database that records a migration the
// program does not know, and checks that start-up stops with status 101 and
// the runner's text before any window opens.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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
  std::string stderr_text;
};

Run run_program(const std::string& program, const std::vector<std::string>& extra_env) {
  std::vector<std::string> arguments;
  if (std::getenv("DISPLAY") == nullptr) arguments = {"xvfb-run", "-a"};
  arguments.push_back(program);
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  std::vector<std::string> environment = extra_env;
  for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
  std::vector<char*> envp;
  for (auto& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);

  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_ends[1]);
  if (spawned != 0) {
    close(pipe_ends[0]);
    throw std::runtime_error(std::string("cannot start ") + argv[0]);
  }
  Run run;
  char buffer[4096];
  ssize_t got = 0;
  while ((got = read(pipe_ends[0], buffer, sizeof buffer)) > 0) run.stderr_text.append(buffer, got);
  close(pipe_ends[0]);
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
  testing::RawDb(file, false)
      .exec(
          "INSERT INTO _schema_migrations (version, description, success, checksum, "
          "execution_time) VALUES (14, 'from_a_later_release', TRUE, x'00', 1)");

  testing::TempDir home;
  const auto run = run_program(INKMEADOW_TEST_PROGRAM,
                               {"INKMEADOW_DATA_ROOT=" + root.string(),
                                "INKMEADOW_WEBVIEW_DATA_ROOT=" + (root / "webview").string(),
                                "XDG_CONFIG_HOME=" + home.path().string(), "NO_AT_BRIDGE=1"});
  EXPECT_EQ(run.status, 101) << run.stderr_text;
  EXPECT_NE(run.stderr_text.find("启动 Inkmeadow 失败: migration 14 was previously applied but is "
                                 "missing in the resolved migrations"),
            std::string::npos)
      << run.stderr_text;
  // Start-up stopped before the hook could prepare the web view's folder.
  EXPECT_FALSE(std::filesystem::exists(root / "webview"));
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace inkmeadow

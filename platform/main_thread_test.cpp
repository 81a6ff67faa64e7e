#include "platform/main_thread.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace inkmeadow::platform {
namespace {

// Runs the default context's pending work on this thread, as the main loop does.
void run_pending_work() {
  while (g_main_context_iteration(nullptr, FALSE)) {
  }
}

// A worker that hands work over while no thread runs the loop (the shell's
// plugins set up before the loop has started) must not run it itself.
TEST(OnMainThread, WorkFromAnotherThreadWaitsForTheLoopAndRunsInOrder) {
  const auto main_id = std::this_thread::get_id();
  std::vector<int> order;
  std::vector<std::thread::id> ran_on;
  std::thread worker([&] {
    for (int step = 0; step < 3; ++step) {
      on_main_thread([&, step] {
        order.push_back(step);
        ran_on.push_back(std::this_thread::get_id());
      });
    }
  });
  worker.join();
  EXPECT_TRUE(order.empty()) << "the worker ran the work itself";
  run_pending_work();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  for (const auto id : ran_on) EXPECT_EQ(id, main_id);
}

TEST(OnMainThread, TheLoopsOwnThreadRunsItAtOnce) {
  struct State {
    GMainLoop* loop;
    bool ran_inline = false;
  } state{g_main_loop_new(nullptr, FALSE)};
  g_idle_add_once(
      [](gpointer data) {
        auto* state = static_cast<State*>(data);
        bool ran = false;
        on_main_thread([&ran] { ran = true; });
        state->ran_inline = ran;
        g_main_loop_quit(state->loop);
      },
      &state);
  g_main_loop_run(state.loop);
  g_main_loop_unref(state.loop);
  EXPECT_TRUE(state.ran_inline);
}

}  // namespace
}  // namespace inkmeadow::platform

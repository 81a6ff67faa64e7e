#include "engine/generation_state.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <random>
#include <thread>
#include <vector>

#include "engine/testing/breakable_generation_state.h"
#include "frame/dispatcher.h"
#include "frame/testing/test_app.h"

namespace inkmeadow {
namespace {

using testing::TestApp;
using testing::WaitingResponder;

// A generation as generate_text runs it: register, wait on the token (or the
// provider), unregister.
struct RunningGeneration {
  RunningGeneration(GenerationState& state, std::string id)
      : state(state), task_id(std::move(id)), token(std::make_shared<CancellationToken>()) {
    state.insert(task_id, token);
  }
  void finish() { state.remove(task_id, token); }

  GenerationState& state;
  std::string task_id;
  TokenPtr token;
};

// The cancel_generation command as the page sends it.
testing::Answer cancel_command(TestApp& test, GenerationState& state, const Json& args) {
  return testing::dispatch(test.app(), state, "cancel_generation", args);
}

TEST(CancelGeneration, WakesTheWaitOfItsTaskWithinASecond) {
  TestApp test;
  GenerationState state;
  RunningGeneration generation(state, "task-1");
  std::promise<void> waiting;
  auto woken = std::async(std::launch::async, [&] {
    waiting.set_value();
    return generation.token->wait_for(std::chrono::seconds(1));
  });
  waiting.get_future().wait();
  const auto answer = cancel_command(test, state, {{"taskId", "task-1"}});
  EXPECT_TRUE(answer.ok);
  EXPECT_EQ(answer.text, "null");
  EXPECT_TRUE(woken.get());
  // The entry stays until the generation itself ends.
  EXPECT_EQ(state.size(), 1u);
  generation.finish();
  EXPECT_EQ(state.size(), 0u);
  // A second cancel after the end succeeds and does nothing.
  EXPECT_EQ(cancel_command(test, state, {{"taskId", "task-1"}}).text, "null");
}

TEST(CancelGeneration, UnknownIdAnswersNullAndTouchesNothing) {
  TestApp test;
  GenerationState state;
  RunningGeneration other(state, "other");
  for (const char* id : {"missing", "", "OTHER", "other "}) {
    const auto answer = cancel_command(test, state, {{"taskId", id}});
    EXPECT_TRUE(answer.ok) << id;
    EXPECT_EQ(answer.text, "null");
  }
  EXPECT_FALSE(other.token->cancelled());
  EXPECT_EQ(state.size(), 1u);
}

TEST(CancelGeneration, CancelsOnlyItsOwnTask) {
  GenerationState state;
  RunningGeneration first(state, "a");
  RunningGeneration second(state, "b");
  cancel_generation(state, "a");
  EXPECT_TRUE(first.token->cancelled());
  EXPECT_FALSE(second.token->cancelled());
}

TEST(GenerationRegistry, CancelAllStopsEveryGenerationAndEachOneRegisteredAfter) {
  GenerationState state;
  RunningGeneration first(state, "a");
  RunningGeneration second(state, "b");
  state.cancel_all();
  EXPECT_TRUE(first.token->cancelled());
  EXPECT_TRUE(second.token->cancelled());
  // A call that was still checking its request registers afterwards: it is
  // cancelled as it registers, so its first wait ends at once.
  RunningGeneration late(state, "c");
  EXPECT_TRUE(late.token->cancelled());
  for (auto* generation : {&first, &second, &late}) generation->finish();
  EXPECT_EQ(state.size(), 0u);
}

TEST(GenerationRegistry, CancelRunningStopsEveryGenerationButNoneRegisteredAfter) {
  GenerationState state;
  RunningGeneration first(state, "a");
  RunningGeneration second(state, "b");
  state.cancel_running();
  EXPECT_TRUE(first.token->cancelled());
  EXPECT_TRUE(second.token->cancelled());
  // The new page's generations run as usual.
  RunningGeneration later(state, "a");
  EXPECT_FALSE(later.token->cancelled());
  for (auto* generation : {&first, &second, &later}) generation->finish();
  EXPECT_EQ(state.size(), 0u);
}

TEST(CancellationToken, RunsItsWakeOnceForACancelUntilTheWakeIsRemoved) {
  CancellationToken token;
  int first = 0;
  int second = 0;
  token.set_wake([&] { ++first; });
  token.set_wake([&] { ++second; });  // replaces the first
  token.cancel();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // A wake set on a cancelled token runs at once: the wait it ends may not
  // have started yet.
  token.set_wake([&] { ++first; });
  EXPECT_EQ(first, 1);
  token.set_wake(nullptr);
  token.cancel();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST(CancellationToken, AnswersOnceBeforeItsWake) {
  CancellationToken token;
  std::vector<std::string> order;
  token.set_wake([&] { order.push_back("wake"); });
  token.set_answer([&] { order.push_back("answer"); });
  token.cancel();
  token.cancel();
  EXPECT_EQ(order, (std::vector<std::string>{"answer", "wake", "wake"}));
  // An answer set on a cancelled token runs at once.
  bool late = false;
  token.set_answer([&] { late = true; });
  EXPECT_TRUE(late);
}

TEST(GenerationRegistry, StaysBrokenAfterAFailedSectionButStillStopsEverythingAtTheEnd) {
  testing::BreakableGenerationState state;
  RunningGeneration running(state, "running");
  state.break_next_section();
  const std::string lock_error(kGenerationLockError);
  EXPECT_EQ(testing::error_of([&] { cancel_generation(state, "running"); }), lock_error);
  EXPECT_FALSE(running.token->cancelled());
  const auto token = std::make_shared<CancellationToken>();
  EXPECT_EQ(testing::error_of([&] { state.insert("next", token); }), lock_error);
  EXPECT_NO_THROW(running.finish());  // a removal is skipped, never an error
  EXPECT_EQ(testing::error_of([&] { cancel_generation(state, "running"); }), lock_error);
  // The program's end still cancels what runs, so that it can end.
  state.cancel_all();
  EXPECT_TRUE(running.token->cancelled());
}

TEST(GenerationRegistry, LaterCallUnderTheSameIdStaysCancellable) {
  GenerationState state;
  RunningGeneration earlier(state, "same");
  RunningGeneration later(state, "same");
  // The replaced token is dropped, not cancelled.
  EXPECT_FALSE(earlier.token->cancelled());
  // The earlier call ends first; the later call's entry must survive it.
  earlier.finish();
  EXPECT_EQ(state.size(), 1u);
  cancel_generation(state, "same");
  EXPECT_TRUE(later.token->cancelled());
  EXPECT_FALSE(earlier.token->cancelled());
  later.finish();
  EXPECT_EQ(state.size(), 0u);
}

// A call registered as it is delivered stands beside the one running under
// its id until it has been read: a cancel meanwhile reaches both, a call that
// cannot be read leaves the running one registered, and a call that was read
// replaces it.
TEST(GenerationRegistry, ACallBeingReadStandsBesideTheRunningOne) {
  GenerationState state;
  RunningGeneration running(state, "same");
  {
    const GenerationRegistration unreadable(state, "same", std::make_shared<CancellationToken>(),
                                            /*beside=*/true);
  }
  EXPECT_EQ(state.size(), 1u);
  cancel_generation(state, "same");
  EXPECT_TRUE(running.token->cancelled());

  RunningGeneration earlier(state, "other");
  const GenerationRegistration read(state, "other", std::make_shared<CancellationToken>(),
                                    /*beside=*/true);
  const GenerationRegistration later(state, "other", std::make_shared<CancellationToken>(),
                                     /*beside=*/true);
  read.take_over();
  earlier.finish();
  cancel_generation(state, "other");
  EXPECT_TRUE(read.token().cancelled());
  EXPECT_TRUE(later.token().cancelled()) << "a call still being read was dropped";
  EXPECT_FALSE(earlier.token->cancelled());
  running.finish();
  EXPECT_EQ(state.size(), 1u);
}

TEST(GenerationRegistry, ManyConcurrentGenerationsWithRandomCancelsLeaveItEmpty) {
  TestApp test;
  GenerationState state;
  constexpr int kGenerations = 200;
  std::atomic<int> started{0};
  std::atomic<int> cancelled{0};
  std::vector<std::thread> generations;
  for (int i = 0; i < kGenerations; ++i) {
    // Some ids are shared, as retries of one task are.
    generations.emplace_back([&, i] {
      RunningGeneration generation(state, "task-" + std::to_string(i % 150));
      ++started;
      std::mt19937 random(i);
      if (generation.token->wait_for(std::chrono::milliseconds(random() % 40))) ++cancelled;
      generation.finish();
    });
  }
  std::thread canceller([&] {
    std::mt19937 random(7);
    for (int i = 0; i < 400; ++i) {
      cancel_command(test, state, {{"taskId", "task-" + std::to_string(random() % 160)}});
      if (i % 20 == 0) std::this_thread::yield();
    }
  });
  for (auto& generation : generations) generation.join();
  canceller.join();
  EXPECT_EQ(started.load(), kGenerations);
  EXPECT_EQ(state.size(), 0u);
}

}  // namespace
}  // namespace inkmeadow

/*
 * Two tests of ChannelBatch: one adds chunks on one thread and checks the script and which add
 * reported first; the other has four threads add 2000 numbered chunks each while a drainer keeps
 * taking scripts, then checks each chunk came once, in order per thread, and that the count of
 * true answers from add equals the count of non-empty scripts.
 */
#include "platform/channel_batch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string_view>
#include <thread>
#include <vector>

#include "frame/command.h"

namespace inkmeadow::platform {
namespace {

constexpr std::string_view kPrefix = "window.__INKMEADOW_IPC__.deliverAll(";

// The [channel, chunk] pairs a script delivers.
Json delivered(const std::string& script) {
  // The JSON array lies between the deliverAll( prefix and the closing parenthesis.
  EXPECT_TRUE(script.starts_with(kPrefix)) << script;
  EXPECT_TRUE(script.ends_with(")")) << script;
  return Json::parse(script.substr(kPrefix.size(), script.size() - kPrefix.size() - 1));
}

TEST(ChannelBatch, OneScriptCarriesEveryChunkSinceTheLastInTheOrderAdded) {
  ChannelBatch batch;
  EXPECT_EQ(batch.take_script(), "");
  EXPECT_TRUE(batch.add("a", R"("你")"));
  EXPECT_FALSE(batch.add("b", R"({"delta":"\"引号\""})"));
  EXPECT_FALSE(batch.add("a", R"("好")"));
  EXPECT_EQ(delivered(batch.take_script()),
            Json::parse(R"([["a","你"],["b",{"delta":"\"引号\""}],["a","好"]])"));
  EXPECT_EQ(batch.take_script(), "");
  // The next chunk starts a new batch, which needs a delivery of its own.
  EXPECT_TRUE(batch.add("a", "1"));
  EXPECT_EQ(delivered(batch.take_script()), Json::parse(R"([["a",1]])"));
}

TEST(ChannelBatch, ChunksFromManyThreadsAreAllDeliveredOnceAndInTheirOrder) {
  ChannelBatch batch;
  constexpr int kThreads = 4;
  constexpr int kChunks = 2000;
  std::vector<std::thread> senders;
  std::atomic<int> firsts{0};
  for (int thread = 0; thread < kThreads; ++thread) {
    senders.emplace_back([&, thread] {
      for (int chunk = 0; chunk < kChunks; ++chunk) {
        if (batch.add(std::to_string(thread), std::to_string(chunk))) firsts.fetch_add(1);
      }
    });
  }
  std::vector<int> next(kThreads, 0);
  int scripts = 0;
  const auto drain = [&] {
    const auto script = batch.take_script();
    if (script.empty()) return;
    ++scripts;
    for (const auto& pair : delivered(script)) {
      const int thread = std::stoi(pair[0].get<std::string>());
      // Each thread's chunk numbers must come 0, 1, 2 and on, so a lost, repeated or reordered
      // chunk fails here.
      EXPECT_EQ(pair[1].get<int>(), next[thread]++);
    }
  };
  std::atomic<bool> sent{false};
  std::thread drainer([&] {
    while (!sent.load()) drain();
  });
  for (auto& sender : senders) sender.join();
  sent = true;
  drainer.join();
  // Chunks added after the drainer's last take are picked up by this final drain.
  drain();
  EXPECT_EQ(next, std::vector<int>(kThreads, kChunks));
  // Every batch was announced exactly once.
  EXPECT_EQ(firsts.load(), scripts);
}

}  // namespace
}  // namespace inkmeadow::platform

// Cancel of a running generation: the time from cancel_generation to the end
// of generate_text, while the call waits on a provider on 127.0.0.1 that has
// answered a stream's head and then sends nothing. Goal: under 5 ms.
// Run: build/bench/cancel_bench
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <future>
#include <thread>
#include <vector>

#include "engine/generation_state.h"
#include "gateway/generate_text.h"
#include "gateway/testing/memory_credential_store.h"
#include "gateway/testing/provider_server.h"

namespace {

using namespace std::chrono_literals;
using inkmeadow::CommandError;
using inkmeadow::GenerationState;
using inkmeadow::gateway::GenerateTextRequest;
using inkmeadow::gateway::testing::MemoryCredentialStore;
using inkmeadow::gateway::testing::ProviderServer;

constexpr int kRuns = 40;

// Milliseconds from the cancel to the end of one call waiting on a silent
// provider of its own (a stalled answer holds one of the server's threads).
double one_cancel() {
  ProviderServer provider;
  provider.on_request([&provider](const httplib::Request&, httplib::Response& response) {
    response.set_chunked_content_provider("text/event-stream",
                                          [&provider](size_t, httplib::DataSink&) {
                                            provider.stall();
                                            return false;
                                          });
  });
  GenerateTextRequest request;
  request.provider_id = "bench";
  request.base_url = provider.base_url();
  request.model = "m";
  request.user_prompt = "u";
  request.protocol = "openai";
  GenerationState state;
  MemoryCredentialStore store;
  auto call = std::async(std::launch::async, [&] {
    try {
      const inkmeadow::GenerationRegistration registration(
          state, "bench", std::make_shared<inkmeadow::CancellationToken>());
      inkmeadow::gateway::generate_text(request, nullptr, registration.token(), store);
    } catch (const CommandError&) {
    }
  });
  provider.wait_for_requests(1);
  std::this_thread::sleep_for(50ms);  // the call settles into its wait for the body
  const auto cancelled_at = std::chrono::steady_clock::now();
  state.cancel("bench");
  call.wait();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - cancelled_at)
      .count();
}

}  // namespace

int main() {
  std::vector<double> times;
  for (int run = 0; run < kRuns; ++run) times.push_back(one_cancel());
  std::sort(times.begin(), times.end());
  const auto at = [&](double share) {
    return times[static_cast<std::size_t>(share * (kRuns - 1))];
  };
  std::printf(
      "cancel to end of generate_text over %d runs: median %.2f ms, p95 %.2f ms, max %.2f ms"
      " (goal under 5 ms)\n",
      kRuns, at(0.5), at(0.95), times.back());
  return 0;
}

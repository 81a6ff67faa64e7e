// The fixture of the generate_text tests: a provider server on 127.0.0.1, a
// credential store in memory, the registry and a collecting channel.
#pragma once

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "frame/testing/test_app.h"
#include "gateway/generate_text.h"
#include "gateway/testing/memory_credential_store.h"
#include "gateway/testing/provider_server.h"

namespace inkmeadow::gateway::testing {

using inkmeadow::testing::CollectingChannel;

inline constexpr char kCancelled[] = "生成任务已取消";

inline std::string openai_event(const std::string& content) {
  return "data: {\"choices\":[{\"delta\":{\"content\":" + Json(content).dump() + "}}]}\n\n";
}

struct Outcome {
  bool ok = false;
  GenerateTextResult result;
  std::string error;
};

class GenerateTextTest : public ::testing::Test {
 protected:
  GenerateTextRequest request(const std::string& protocol, const std::string& base_url = "") {
    GenerateTextRequest r;
    r.provider_id = "provider-1";
    r.base_url = base_url.empty() ? server.base_url() : base_url;
    r.model = "m";
    r.system_prompt = "s";
    r.user_prompt = "u";
    r.temperature = 0.7f;
    r.max_tokens = 4096;
    r.api_key_required = false;
    r.protocol = protocol;
    return r;
  }

  // One call as the dispatcher makes it: its token registered under `task_id`
  // while it runs.
  GenerateTextResult generate(const std::string& task_id, const GenerateTextRequest& r,
                              const std::shared_ptr<Channel>& on_chunk,
                              CredentialStore& credentials) {
    const GenerationRegistration registration(state, task_id,
                                              std::make_shared<CancellationToken>());
    return generate_text(r, on_chunk, registration.token(), credentials);
  }

  Outcome call(const GenerateTextRequest& r, const std::string& task_id = "task-1") {
    Outcome outcome;
    try {
      outcome.result = generate(task_id, r, channel, store);
      outcome.ok = true;
    } catch (const CommandError& error) {
      outcome.error = error.what();
    }
    return outcome;
  }

  std::future<Outcome> call_async(const GenerateTextRequest& r,
                                  const std::string& task_id = "task-1") {
    return std::async(std::launch::async, [this, r, task_id] { return call(r, task_id); });
  }

  std::vector<std::string> chunks() const { return channel->chunks(); }

  // The error of one call to a provider of its own that answers `body` as
  // `content_type`: the call must fail, having sent one request and no second.
  std::string failure_of(const std::string& protocol, const std::string& body,
                         const std::string& content_type = "text/event-stream") {
    ProviderServer provider;
    provider.on_request([&](const httplib::Request&, httplib::Response& response) {
      response.set_content(body, content_type);
    });
    std::string error;
    try {
      generate("t", request(protocol, provider.base_url()), nullptr, store);
      ADD_FAILURE() << body;
    } catch (const CommandError& e) {
      error = e.what();
    }
    EXPECT_EQ(provider.requests().size(), 1u) << body;
    return error;
  }

  ProviderServer server;
  MemoryCredentialStore store;
  GenerationState state;
  std::shared_ptr<CollectingChannel> channel = std::make_shared<CollectingChannel>();
};

}  // namespace inkmeadow::gateway::testing

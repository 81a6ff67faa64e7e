// `generate_text`: sends one model request in the provider's protocol, streams
// every kept text delta to the page and answers with the whole text and the
// provider's token counts.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/generation_state.h"
#include "frame/command.h"
#include "gateway/credential_store.h"
#include "gateway/generate_request.h"

namespace inkmeadow::gateway {

// Runs the call on the calling thread (a runtime worker). The task's token is
// registered in `state` under `task_id` from the key read until the call
// ends, so that `cancel_generation` can stop it. Throws CommandError with the author's text.
// `on_chunk` may be null; a failed send on it is ignored. `answer_cancelled`,
// when given, receives the cancel's text ("生成任务已取消") on the cancelling
// thread the moment the call is cancelled, so that the caller can answer the
// page at once; the call still ends by throwing that text.
GenerateTextResult generate_text(
    const std::string& task_id, const GenerateTextRequest& request,
    const std::shared_ptr<Channel>& on_chunk, GenerationState& state, CredentialStore& credentials,
    const std::function<void(const std::string&)>& answer_cancelled = nullptr);

}  // namespace inkmeadow::gateway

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

// Runs the call on the calling thread (a runtime worker). `token` is the call's
// cancellation token; the caller keeps it registered under the call's task id
// (GenerationRegistration) from the moment the call was delivered until it has
// ended, so that `cancel_generation` stops it whenever it comes. Throws
// CommandError with the author's text. `on_chunk` may be null; a failed send
// on it is ignored. `answer_cancelled`, when given, receives the cancel's text
// ("生成任务已取消") on the cancelling thread the moment the call is cancelled
// (at once when it already was), so that the caller can answer the page at
// once; the call still ends by throwing that text.
GenerateTextResult generate_text(
    const GenerateTextRequest& request, const std::shared_ptr<Channel>& on_chunk,
    CancellationToken& token, CredentialStore& credentials,
    const std::function<void(const std::string&)>& answer_cancelled = nullptr);

}  // namespace inkmeadow::gateway

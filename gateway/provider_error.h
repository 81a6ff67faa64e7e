// Turns a provider's failure answer into the one Chinese sentence the author
// sees, followed by the provider's own message.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "frame/command.h"

namespace inkmeadow::gateway {

// `body` is the answer's body as text (empty when it could not be read).
std::string map_provider_error(std::uint16_t status, const std::string& body);

// The sentence for an error the provider sent with a success status, inside a
// stream or as its whole answer (an event or answer with a non-null "error":
// Anthropic's "error" event, an OpenAI-compatible or Gemini error object, any
// event named "error"; or one whose "object" is "error"), with its message;
// nullopt for anything else. Text streamed before it is no complete answer.
// Any piece of `key` the message echoes is hidden before the message is cut
// to length.
std::optional<std::string> map_stream_error(const Json& event,
                                            const std::optional<std::string>& key);

// The sentence for a request the provider's content filter refused; the
// writing engine knows it by its "451" and its "内容安全".
std::string content_blocked_text();

// The sentence for an output the provider broke off, with its reason.
std::string output_cut_text(const std::string& detail);

// "401 Unauthorized", or "599 <unknown status code>" without a registered phrase.
std::string status_text(std::uint16_t status);

}  // namespace inkmeadow::gateway

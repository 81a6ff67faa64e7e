// Turns a provider's failure answer into the one Chinese sentence the author
// sees, followed by the provider's own message.
#pragma once

#include <cstdint>
#include <string>

namespace inkmeadow::gateway {

// `body` is the answer's body as text (empty when it could not be read).
std::string map_provider_error(std::uint16_t status, const std::string& body);

// "401 Unauthorized", or "599 <unknown status code>" without a registered phrase.
std::string status_text(std::uint16_t status);

}  // namespace inkmeadow::gateway

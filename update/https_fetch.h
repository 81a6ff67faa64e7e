// The update client's requests, made by the program's HTTP client
// (gateway/http_exchange.h): GET over HTTPS only (every redirect too), with
// verified certificates, time limits and a cap on the body.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/generation_state.h"

namespace inkmeadow::update {

struct FetchLimits {
  // Connecting, and any pause of the body, may last this long.
  std::chrono::milliseconds stall_timeout{30000};
  // The whole request may last this long, when set.
  std::optional<std::chrono::milliseconds> total_timeout;
  // At most this many bytes of body are passed on.
  std::uint64_t max_bytes = 0;
  // A body slower than this for the stall time-out counts as stalled.
  long stall_bytes_per_second = 1;
};

// Where the client's trust comes from: the system's certificate authorities,
// or (tests only) those of one file.
struct FetchTrust {
  std::optional<std::filesystem::path> ca_file;
};

// The request failed: no connection, TLS, a refused redirect, a status other
// than 2xx, a time limit, a cancel of its token. what() is the client's
// description.
class FetchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class FetchEnd {
  kComplete,      // the whole body arrived
  kReachedLimit,  // max_bytes arrived and the server had more: the transfer was stopped
};

// The text of a request whose token was cancelled.
inline constexpr std::string_view kFetchCancelled = "the request was cancelled";

// GETs `url` and passes the body to `sink` piece by piece. A cancel of `stop`
// ends every wait at once. Throws FetchError, or what `sink` throws.
FetchEnd https_get(const std::string& url, const FetchLimits& limits, const FetchTrust& trust,
                   CancellationToken& stop, const std::function<void(std::string_view)>& sink);

}  // namespace inkmeadow::update

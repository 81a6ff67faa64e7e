/*
 * Wraps the gateway HTTP client in one GET for the updater. It fixes the user agent, HTTPS-only
 * mode, redirect cap, trust file and time limits, then streams a 2xx body to the sink. Gateway
 * exceptions are translated: a body over the cap becomes kReachedLimit, and failures and cancels
 * become FetchError.
 */
#include "update/https_fetch.h"

#include "gateway/http_exchange.h"

namespace inkmeadow::update {

namespace {

// Passed to the client as its redirect cap.
constexpr int kMaxRedirects = 5;

// Only statuses 200 through 299 count as success. Any other status that reaches the head throws.
bool is_success(long status) { return status >= 200 && status <= 299; }

}  // namespace

FetchEnd https_get(const std::string& url, const FetchLimits& limits, const FetchTrust& trust,
                   CancellationToken& stop, const std::function<void(std::string_view)>& sink) {
  using namespace inkmeadow::gateway;
  HttpRequest request;
  request.method = HttpMethod::kGet;
  request.headers = {{"User-Agent", "Inkmeadow-Updater"}};
  request.https_only = true;
  request.max_redirects = kMaxRedirects;
  request.ca_file = trust.ca_file;
  request.stall_timeout = limits.stall_timeout;
  request.total_timeout = limits.total_timeout;
  request.stall_bytes_per_second = limits.stall_bytes_per_second;
  HttpClient client(stop);
  try {
    request.url = parse_client_url(url);
    auto exchange = client.start(request);
    const ResponseHead head = exchange->wait_head();
    // The body of a refused answer (404, 500, …) is never read.
    if (!is_success(head.status)) throw FetchError("HTTP " + std::to_string(head.status));
    // The cap is set only after a success status, so it applies to the body of a 2xx answer alone.
    exchange->limit_body(limits.max_bytes);
    while (auto piece = exchange->next_chunk()) sink(*piece);
    return FetchEnd::kComplete;
  } catch (const HttpBodyTooLarge&) {
    // The first max_bytes went to the sink; the server had more.
    return FetchEnd::kReachedLimit;
  } catch (const HttpFailure& failure) {
    throw FetchError(failure.what());
  } catch (const HttpCancelled&) {
    // Cancellation becomes FetchError with the fixed kFetchCancelled text, which callers can
    // compare with what().
    throw FetchError(std::string(kFetchCancelled));
  }
}

}  // namespace inkmeadow::update

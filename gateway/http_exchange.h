// The program's one HTTP client, built on libcurl, for model calls and the
// update client: HTTP/1.1, certificates verified, redirects only where a
// request asks for them, the standard proxy variables honoured except where a
// request goes straight to the server. Every wait (for the response head, for
// each body chunk, for a whole body) ends at once when the client's
// cancellation token is cancelled.
#pragma once

#include <curl/curl.h>

#include <chrono>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/generation_state.h"
#include "gateway/base_url.h"

namespace inkmeadow::gateway {

// A failure of the client: no connection, TLS, a broken body. The text is the
// client's own description and never carries request headers.
class HttpFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A body longer than the reader allowed (HttpExchange::limit_body).
class HttpBodyTooLarge : public HttpFailure {
 public:
  explicit HttpBodyTooLarge(std::size_t limit);
};

// The call's token was cancelled while a wait was pending.
class HttpCancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "cancelled"; }
};

enum class HttpMethod { kPost, kGet };

struct HttpRequest {
  ConfirmedUrl url;
  HttpMethod method = HttpMethod::kPost;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;  // POST only
  // Sent straight to the server, never through a proxy: a request to this
  // machine may carry a key in the clear.
  bool direct = false;
  // Runs once the connection stands, just before the request goes out; an
  // exception it throws stops the request and is thrown again by wait_head().
  std::function<void()> before_send;
  // Only https, redirects included (otherwise http too).
  bool https_only = false;
  // Redirects followed at most; more end the request with a failure. None
  // are followed by default: the response head is then the redirect's.
  int max_redirects = 0;
  // The certificate authorities of this file instead of the system's (tests).
  std::optional<std::filesystem::path> ca_file;
  // Connecting, and any pause of the body, may last this long.
  std::optional<std::chrono::milliseconds> stall_timeout;
  // With a stall time-out: a body slower than this many bytes a second for
  // that long counts as stalled too.
  long stall_bytes_per_second = 1;
  // The whole request may last this long.
  std::optional<std::chrono::milliseconds> total_timeout;
};

// `url` as the client's own parser reads it, for a request whose scheme and
// host need no check beyond the client's (the request's https_only). Throws
// HttpFailure when the parser refuses it.
ConfirmedUrl parse_client_url(const std::string& url);

struct ResponseHead {
  long status = 0;
  std::optional<std::string> content_type;
};

class HttpExchange;

// The client of one call: connections may be reused by its exchanges.
class HttpClient {
 public:
  // A cancel of `token` wakes the client's network waits.
  explicit HttpClient(CancellationToken& token);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts the request; throws HttpFailure when it cannot be built.
  std::unique_ptr<HttpExchange> start(const HttpRequest& request);

 private:
  friend class HttpExchange;
  CURLM* multi_;
  CancellationToken& token_;
};

class HttpExchange {
 public:
  ~HttpExchange();
  HttpExchange(const HttpExchange&) = delete;
  HttpExchange& operator=(const HttpExchange&) = delete;

  // Waits for the final response head. Throws HttpFailure or HttpCancelled,
  // or what the request's before_send threw.
  ResponseHead wait_head();
  // Cuts the body after `max_bytes`: the read that reaches the cut throws
  // HttpBodyTooLarge, and the transfer stops.
  void limit_body(std::size_t max_bytes) { max_body_ = max_bytes; }
  // The next piece of the body, or nothing at its end. Throws HttpFailure or
  // HttpCancelled.
  std::optional<std::string> next_chunk();
  // The rest of the body. Throws HttpFailure or HttpCancelled.
  std::string read_all();

 private:
  friend class HttpClient;
  HttpExchange(HttpClient& client, const HttpRequest& request);
  // One step of the transfer: waits for the network until something arrives or
  // the token is cancelled.
  void pump();
  void check_cancelled() const;
  std::string failure_text() const;
  static size_t on_header(char* data, size_t size, size_t count, void* self);
  static size_t on_body(char* data, size_t size, size_t count, void* self);
  static int on_before_send(void* self, char*, char*, int, int);

  HttpClient& client_;
  CURL* easy_ = nullptr;
  curl_slist* headers_ = nullptr;
  std::shared_ptr<CURLU> url_;  // the parsed URL that was checked
  std::string body_to_send_;
  char error_buffer_[CURL_ERROR_SIZE] = {};
  bool follows_redirects_ = false;
  long block_status_ = 0;
  std::optional<std::string> block_content_type_;
  bool block_has_location_ = false;
  std::optional<ResponseHead> head_;
  std::string received_;
  std::size_t received_total_ = 0;
  std::size_t delivered_ = 0;
  std::size_t max_body_ = std::numeric_limits<std::size_t>::max();
  std::function<void()> before_send_;
  std::exception_ptr before_send_failure_;
  bool done_ = false;
  CURLcode result_ = CURLE_OK;
};

}  // namespace inkmeadow::gateway

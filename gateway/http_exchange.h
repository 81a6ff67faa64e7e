// One HTTP client per model call, built on libcurl: HTTP/1.1, certificates
// verified, no redirects, the standard proxy variables honoured except for
// this machine's own addresses. Every wait (for the response head, for each
// body chunk, for a whole body) ends at once when the call's cancellation
// token is cancelled.
#pragma once

#include <curl/curl.h>

#include <cstddef>
#include <exception>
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

struct HttpRequest {
  ConfirmedUrl url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // Sent straight to the server, never through a proxy: a request to this
  // machine may carry a key in the clear.
  bool direct = false;
  // Runs once the connection stands, just before the request goes out; an
  // exception it throws stops the request and is thrown again by wait_head().
  std::function<void()> before_send;
};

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

  // Starts a POST; throws HttpFailure when the request cannot be built.
  std::unique_ptr<HttpExchange> post(const HttpRequest& request);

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
  long block_status_ = 0;
  std::optional<std::string> block_content_type_;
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

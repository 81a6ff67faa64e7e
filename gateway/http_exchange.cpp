#include "gateway/http_exchange.h"

#include <sys/socket.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "gateway/curl_library.h"
#include "gateway/unicode_text.h"

namespace inkmeadow::gateway {

namespace {

// The longest single network wait. The token's wake ends a wait at once when
// the call is cancelled, so nothing needs a periodic look at the token; past
// this the wait merely starts again.
constexpr int kLongestWaitMilliseconds = 60000;

// A header value may hold tabs and any byte from space on, except DEL. A line
// break in a stored key would otherwise end its header and start another.
bool is_valid_header_value(std::string_view value) {
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && byte != '\t') || byte == 0x7F) return false;
  }
  return true;
}

std::string trim_header_value(std::string_view value) {
  while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
  while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r' ||
                            value.back() == '\n')) {
    value.remove_suffix(1);
  }
  return std::string(value);
}

// The connection's socket is not handed to the programs this one starts (the
// page's web process, started again when it dies; an installer): one that
// held it would keep the provider's connection, and its work, going after
// the call has ended or been cancelled.
curl_socket_t open_socket(void*, curlsocktype, curl_sockaddr* address) {
  return socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

}  // namespace

HttpBodyTooLarge::HttpBodyTooLarge(std::size_t limit)
    : HttpFailure("返回的数据超过 " + std::to_string(limit / (1024 * 1024)) +
                  " MB 上限，已停止读取") {}

HttpClient::HttpClient(CancellationToken& token) : token_(token) {
  multi_ = curl().multi_init();
  // curl_multi_wakeup may come from any thread, and it also ends the next
  // wait when none is running yet.
  if (multi_ != nullptr) token_.set_wake([multi = multi_] { curl().multi_wakeup(multi); });
}

HttpClient::~HttpClient() {
  token_.set_wake(nullptr);  // no wake may reach the handle once it is gone
  curl().multi_cleanup(multi_);
}

ConfirmedUrl parse_client_url(const std::string& url) {
  std::shared_ptr<CURLU> handle(curl().url(), curl().url_cleanup);
  if (!handle) throw HttpFailure("failed to create the URL parser");
  if (const CURLUcode code = curl().url_set(handle.get(), CURLUPART_URL, url.c_str(), 0);
      code != CURLUE_OK) {
    throw HttpFailure(curl().url_strerror(code));
  }
  return {url, std::move(handle)};
}

std::unique_ptr<HttpExchange> HttpClient::start(const HttpRequest& request) {
  if (multi_ == nullptr) throw HttpFailure("failed to create the HTTP client");
  for (const auto& header : request.headers) {
    // The value is never named: it may be the key.
    if (!is_valid_header_value(header.second)) {
      throw HttpFailure("invalid value for the request header " + header.first);
    }
  }
  return std::unique_ptr<HttpExchange>(new HttpExchange(*this, request));
}

HttpExchange::HttpExchange(HttpClient& client, const HttpRequest& request)
    : client_(client),
      url_(request.url.handle),
      body_to_send_(request.body),
      follows_redirects_(request.max_redirects > 0),
      before_send_(request.before_send) {
  easy_ = curl().easy_init();
  if (easy_ == nullptr) throw HttpFailure("failed to create the HTTP request");
  for (const auto& [name, value] : request.headers) {
    headers_ = curl().slist_append(headers_, (name + ": " + value).c_str());
  }
  // No Accept header of the client's own, and no "Expect: 100-continue" wait.
  headers_ = curl().slist_append(headers_, "Accept:");
  headers_ = curl().slist_append(headers_, "Expect:");

  curl().easy_setopt(easy_, CURLOPT_CURLU, url_.get());
  const char* protocols = request.https_only ? "https" : "http,https";
  curl().easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, protocols);
  curl().easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
  curl().easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, follows_redirects_ ? 1L : 0L);
  curl().easy_setopt(easy_, CURLOPT_MAXREDIRS, static_cast<long>(request.max_redirects));
  curl().easy_setopt(easy_, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
  curl().easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
  curl().easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
  if (request.ca_file) {
    curl().easy_setopt(easy_, CURLOPT_CAINFO, request.ca_file->c_str());
    curl().easy_setopt(easy_, CURLOPT_CAPATH, nullptr);
  }
  if (request.stall_timeout) {
    // A body slower than the request's rate for that long counts as stalled.
    const auto stall = *request.stall_timeout;
    curl().easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(stall.count()));
    curl().easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, request.stall_bytes_per_second);
    curl().easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME,
                       static_cast<long>(std::chrono::ceil<std::chrono::seconds>(stall).count()));
  }
  if (request.total_timeout) {
    curl().easy_setopt(easy_, CURLOPT_TIMEOUT_MS,
                       static_cast<long>(request.total_timeout->count()));
  }
  curl().easy_setopt(easy_, CURLOPT_VERBOSE, 0L);
  curl().easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  curl().easy_setopt(easy_, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  if (request.method == HttpMethod::kGet) {
    curl().easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
  } else {
    curl().easy_setopt(easy_, CURLOPT_POST, 1L);
    curl().easy_setopt(easy_, CURLOPT_POSTFIELDS, body_to_send_.data());
    curl().easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE,
                       static_cast<curl_off_t>(body_to_send_.size()));
  }
  curl().easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
  curl().easy_setopt(easy_, CURLOPT_OPENSOCKETFUNCTION, &open_socket);
  curl().easy_setopt(easy_, CURLOPT_ERRORBUFFER, error_buffer_);
  curl().easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &HttpExchange::on_header);
  curl().easy_setopt(easy_, CURLOPT_HEADERDATA, this);
  curl().easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpExchange::on_body);
  curl().easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  curl().easy_setopt(easy_, CURLOPT_PREREQFUNCTION, &HttpExchange::on_before_send);
  curl().easy_setopt(easy_, CURLOPT_PREREQDATA, this);
  // An empty proxy turns off every proxy, those of the environment included.
  if (request.direct) curl().easy_setopt(easy_, CURLOPT_PROXY, "");
  if (curl().multi_add_handle(client_.multi_, easy_) != CURLM_OK) {
    curl().slist_free_all(headers_);
    curl().easy_cleanup(easy_);
    throw HttpFailure("failed to start the HTTP request");
  }
}

HttpExchange::~HttpExchange() {
  curl().multi_remove_handle(client_.multi_, easy_);
  curl().easy_cleanup(easy_);
  curl().slist_free_all(headers_);
}

size_t HttpExchange::on_header(char* data, size_t size, size_t count, void* raw) {
  auto* self = static_cast<HttpExchange*>(raw);
  const std::string_view line(data, size * count);
  if (line.rfind("HTTP/", 0) == 0) {
    // A new response block (an interim 1xx answer may come first).
    const auto space = line.find(' ');
    self->block_status_ =
        space == line.npos ? 0 : std::atol(std::string(line.substr(space + 1, 3)).c_str());
    self->block_content_type_.reset();
    self->block_has_location_ = false;
  } else if (line == "\r\n" || line == "\n") {
    // A redirect the client follows is no more final than an interim answer.
    const bool followed = self->follows_redirects_ && self->block_status_ >= 300 &&
                          self->block_status_ <= 399 && self->block_has_location_;
    if (self->block_status_ >= 200 && !followed) {
      self->head_ = ResponseHead{self->block_status_, self->block_content_type_};
    }
  } else if (const auto colon = line.find(':'); colon != line.npos) {
    const std::string name = ascii_lower(line.substr(0, colon));
    // The first Content-Type of the block counts, as with any header map lookup.
    if (name == "content-type" && !self->block_content_type_) {
      self->block_content_type_ = trim_header_value(line.substr(colon + 1));
    }
    if (name == "location") self->block_has_location_ = true;
  }
  return size * count;
}

size_t HttpExchange::on_body(char* data, size_t size, size_t count, void* raw) {
  auto* self = static_cast<HttpExchange*>(raw);
  // Only the final answer's body counts (a followed redirect's is skipped).
  if (!self->head_) return size * count;
  self->received_.append(data, size * count);
  self->received_total_ += size * count;
  // Past the limit the transfer stops: answering less than was given ends it.
  return self->received_total_ > self->max_body_ ? 0 : size * count;
}

int HttpExchange::on_before_send(void* raw, char*, char*, int, int) {
  auto* self = static_cast<HttpExchange*>(raw);
  if (!self->before_send_) return CURL_PREREQFUNC_OK;
  try {
    self->before_send_();
  } catch (...) {
    self->before_send_failure_ = std::current_exception();
    return CURL_PREREQFUNC_ABORT;
  }
  return CURL_PREREQFUNC_OK;
}

void HttpExchange::check_cancelled() const {
  if (client_.token_.cancelled()) throw HttpCancelled();
}

void HttpExchange::pump() {
  int running = 0;
  curl().multi_perform(client_.multi_, &running);
  int queued = 0;
  while (CURLMsg* message = curl().multi_info_read(client_.multi_, &queued)) {
    if (message->msg == CURLMSG_DONE && message->easy_handle == easy_) {
      done_ = true;
      result_ = message->data.result;
    }
  }
  if (!done_ && received_.empty()) {
    curl().multi_poll(client_.multi_, nullptr, 0, kLongestWaitMilliseconds, nullptr);
  }
}

std::string HttpExchange::failure_text() const {
  if (error_buffer_[0] != '\0') return error_buffer_;
  return curl().easy_strerror(result_);
}

ResponseHead HttpExchange::wait_head() {
  while (!head_) {
    check_cancelled();
    if (before_send_failure_) std::rethrow_exception(before_send_failure_);
    if (done_) {
      throw HttpFailure(result_ == CURLE_OK ? "the server sent no response head" : failure_text());
    }
    pump();
  }
  check_cancelled();
  return *head_;
}

std::optional<std::string> HttpExchange::next_chunk() {
  while (true) {
    check_cancelled();
    if (!received_.empty()) {
      if (delivered_ >= max_body_) throw HttpBodyTooLarge(max_body_);
      std::string chunk = std::exchange(received_, std::string());
      if (chunk.size() > max_body_ - delivered_) chunk.resize(max_body_ - delivered_);
      delivered_ += chunk.size();
      return chunk;
    }
    if (done_) {
      if (received_total_ > max_body_) throw HttpBodyTooLarge(max_body_);
      if (result_ != CURLE_OK) throw HttpFailure(failure_text());
      return std::nullopt;
    }
    pump();
  }
}

std::string HttpExchange::read_all() {
  std::string body;
  while (auto chunk = next_chunk()) body += *chunk;
  return body;
}

}  // namespace inkmeadow::gateway

#include "update/https_fetch.h"

#include <curl/curl.h>

#include <exception>
#include <memory>
#include <mutex>

namespace inkmeadow::update {

namespace {

constexpr long kMaxRedirects = 5;

struct EasyFree {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

struct Transfer {
  CURL* easy = nullptr;
  const FetchLimits* limits = nullptr;
  const std::function<void(std::string_view)>* sink = nullptr;
  std::uint64_t received = 0;
  bool reached_limit = false;
  long refused_status = 0;
  std::exception_ptr sink_error;
};

size_t on_body(char* data, size_t size, size_t count, void* raw) {
  auto* transfer = static_cast<Transfer*>(raw);
  const std::size_t bytes = size * count;
  // The body of a refused answer (404, 500, …) is never read.
  long status = 0;
  curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
  if (status < 200 || status > 299) {
    transfer->refused_status = status;
    return CURL_WRITEFUNC_ERROR;
  }
  const std::uint64_t room = transfer->limits->max_bytes - transfer->received;
  const std::size_t taken = bytes > room ? static_cast<std::size_t>(room) : bytes;
  try {
    if (taken > 0) (*transfer->sink)(std::string_view(data, taken));
  } catch (...) {
    transfer->sink_error = std::current_exception();
    return CURL_WRITEFUNC_ERROR;
  }
  transfer->received += taken;
  if (taken < bytes) {
    transfer->reached_limit = true;
    return CURL_WRITEFUNC_ERROR;
  }
  return bytes;
}

}  // namespace

FetchEnd https_get(const std::string& url, const FetchLimits& limits, const FetchTrust& trust,
                   const std::function<void(std::string_view)>& sink) {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  std::unique_ptr<CURL, EasyFree> easy(curl_easy_init());
  if (!easy) throw FetchError("cannot create the HTTP request");
  Transfer transfer;
  transfer.easy = easy.get();
  transfer.limits = &limits;
  transfer.sink = &sink;
  char error_buffer[CURL_ERROR_SIZE] = {};
  CURL* e = easy.get();
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_USERAGENT, "Inkmeadow-Updater");
  const auto stall_seconds = std::chrono::ceil<std::chrono::seconds>(limits.stall_timeout).count();
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.stall_timeout.count()));
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>(stall_seconds));
  if (limits.total_timeout) {
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total_timeout->count()));
  }
  if (trust.ca_file) {
    curl_easy_setopt(e, CURLOPT_CAINFO, trust.ca_file->c_str());
    curl_easy_setopt(e, CURLOPT_CAPATH, nullptr);
  }
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, error_buffer);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &on_body);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &transfer);

  const CURLcode result = curl_easy_perform(e);
  if (transfer.sink_error) std::rethrow_exception(transfer.sink_error);
  if (transfer.reached_limit) return FetchEnd::kReachedLimit;
  if (transfer.refused_status != 0) {
    throw FetchError("HTTP " + std::to_string(transfer.refused_status));
  }
  if (result != CURLE_OK) {
    throw FetchError(error_buffer[0] != '\0' ? error_buffer : curl_easy_strerror(result));
  }
  long status = 0;
  curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
  if (status < 200 || status > 299) throw FetchError("HTTP " + std::to_string(status));
  return FetchEnd::kComplete;
}

}  // namespace inkmeadow::update

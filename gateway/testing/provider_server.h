// A real HTTP server on a loopback address that plays a model provider in
// tests: it records every request and answers through a handler the test
// sets. Handlers that stall wait until the test releases them.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace inkmeadow::gateway::testing {

struct RecordedRequest {
  std::string method;
  std::string path;  // decoded, with the query
  httplib::Headers headers;
  std::string body;
  std::string target;  // the request line's target exactly as sent
};

class ProviderServer {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  explicit ProviderServer(const std::string& address = "127.0.0.1") : address_(address) {
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
      Handler handler;
      {
        std::lock_guard lock(mutex_);
        std::string path = request.path;
        if (!request.params.empty()) {
          std::string query;
          for (const auto& [name, value] : request.params) {
            query += (query.empty() ? "?" : "&") + name + "=" + value;
          }
          path += query;
        }
        requests_.push_back({request.method, path, request.headers, request.body, request.target});
        handler = handler_;
      }
      changed_.notify_all();
      if (handler) handler(request, response);
    };
    // A client the machine starves of time for seconds (a loaded test run)
    // is waited for, not cut off after httplib's five seconds.
    server_.set_write_timeout(60, 0);
    server_.Post(".*", handle);
    server_.Get(".*", handle);
    port_ = server_.bind_to_any_port(address_);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  ~ProviderServer() {
    release();
    server_.stop();
    thread_.join();
  }

  ProviderServer(const ProviderServer&) = delete;
  ProviderServer& operator=(const ProviderServer&) = delete;

  int port() const { return port_; }
  std::string base_url(const std::string& path = "/v1") const {
    return "http://" + address_ + ":" + std::to_string(port_) + path;
  }

  void on_request(Handler handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
  }

  std::vector<RecordedRequest> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

  // Waits until `count` requests have arrived.
  bool wait_for_requests(std::size_t count,
                         std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
  }

  // Ends every stall (also done when the server goes away).
  void release() {
    {
      std::lock_guard lock(mutex_);
      released_ = true;
    }
    changed_.notify_all();
  }

  // For handlers: waits until the test releases them.
  void stall() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return released_; });
  }

 private:
  std::string address_;
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<RecordedRequest> requests_;
  Handler handler_;
  bool released_ = false;
};

// Writes each piece as its own network write, with a pause between them so
// that the client reads them separately.
inline void send_in_pieces(httplib::Response& response, std::vector<std::string> pieces,
                           const std::string& content_type = "text/event-stream") {
  response.set_chunked_content_provider(
      content_type, [pieces = std::move(pieces)](size_t, httplib::DataSink& sink) {
        for (const auto& piece : pieces) {
          if (!sink.write(piece.data(), piece.size())) return false;
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        sink.done();
        return true;
      });
}

}  // namespace inkmeadow::gateway::testing

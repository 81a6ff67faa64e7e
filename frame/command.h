// The contract between page calls and back-end code: JSON values in, one JSON
// answer or one error text out, and channels for values streamed meanwhile.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace inkmeadow {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// The argument under which a command finds the raw text of its call: a long
// text (a save's pieces) that the page sends beside its JSON arguments, so that
// it is neither escaped in the page nor parsed by the transport. A call that
// has a raw text and names this key in its arguments too is malformed.
inline constexpr const char* kRawTextKey = "rawText";

// The error of the back-end's commands: its text reaches the page unchanged.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Streams values to the page while one command runs. Thread-safe; values arrive
// in the order they were sent and before the command's answer.
class Channel {
 public:
  virtual ~Channel() = default;
  virtual void send(const std::string& json_text) = 0;
};

// Answers one page call exactly once, from any thread.
class Responder {
 public:
  virtual ~Responder() = default;
  virtual void resolve(const std::string& json_text) = 0;
  virtual void reject(const std::string& message) = 0;
};
using ResponderPtr = std::shared_ptr<Responder>;

}  // namespace inkmeadow

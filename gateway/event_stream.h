// Cuts a server-sent event stream into its JSON data lines. Bytes are decoded
// as one continuous UTF-8 text (a character split across two network reads is
// held back until it is complete); a line feed, or the body's end, ends a
// line; only lines starting with "data:" count, "[DONE]" is skipped and
// reading goes on. The data of an event named "error" ("event: error" before
// it, up to the blank line that ends the event) is handed on as
// {"error": data}, JSON or not. A byte-order mark that opens the stream is
// dropped.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "gateway/json_document.h"

namespace inkmeadow::gateway {

// One data line's JSON, parsed once.
using StreamEvent = JsonDocument;

// Holds the bytes of a character that is not complete yet.
class Utf8StreamDecoder {
 public:
  // The text that the bytes so far complete; ill-formed bytes become U+FFFD.
  std::string decode(std::string_view bytes);
  // The bytes held back at the end of the text, as U+FFFD.
  std::string decode_rest();

 private:
  std::string pending_;
};

// A line longer than the reader's limit: the stream cannot be read on.
class EventLineTooLong : public std::runtime_error {
 public:
  explicit EventLineTooLong(std::size_t limit);
};

class EventStreamReader {
 public:
  // Lines may be at most `max_line_bytes` long (their line feed excluded).
  explicit EventStreamReader(std::size_t max_line_bytes);

  // Appends the events of the lines that this chunk completes, in order.
  // Throws EventLineTooLong at a line longer than the limit, finished or not;
  // the events of the lines before it are in `events` then, as one network
  // read may hold both.
  void feed(std::string_view bytes, std::vector<StreamEvent>& events);
  // The body has ended, and with it its last line: appends that line's event
  // when it has one.
  void finish(std::vector<StreamEvent>& events);

 private:
  void append(std::string text);
  void read_line(std::string_view raw, std::vector<StreamEvent>& events);

  std::size_t max_line_bytes_;
  Utf8StreamDecoder decoder_;
  std::string line_buffer_;
  bool in_error_event_ = false;
  bool at_start_ = true;  // nothing decoded yet
};

}  // namespace inkmeadow::gateway

#include "gateway/event_stream.h"

#include "frame/json_limits.h"
#include "frame/utf8.h"
#include "gateway/unicode_text.h"

namespace inkmeadow::gateway {

namespace {

// The number of bytes at the end of `bytes` that start a character whose
// remaining bytes have not arrived yet (0 when the text ends on a boundary or
// the tail can never become a character).
std::size_t incomplete_tail(std::string_view bytes) {
  const std::size_t size = bytes.size();
  for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
    const auto lead = static_cast<unsigned char>(bytes[size - back]);
    if (lead >= 0x80 && lead <= 0xBF) continue;  // continuation byte: look further back
    std::size_t expected = lead >= 0xF0 && lead <= 0xF4   ? 4
                           : lead >= 0xE0 && lead <= 0xEF ? 3
                           : lead >= 0xC2 && lead <= 0xDF ? 2
                                                          : 0;
    if (expected <= back) return 0;
    if (back >= 2) {
      const auto second = static_cast<unsigned char>(bytes[size - back + 1]);
      unsigned char low = 0x80, high = 0xBF;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
      if (second < low || second > high) return 0;
    }
    return back;
  }
  return 0;
}

}  // namespace

std::string Utf8StreamDecoder::decode(std::string_view bytes) {
  pending_.append(bytes);
  const std::size_t hold = incomplete_tail(pending_);
  std::string text =
      decode_utf8_lossy(std::string_view(pending_).substr(0, pending_.size() - hold));
  pending_.erase(0, pending_.size() - hold);
  return text;
}

std::string Utf8StreamDecoder::decode_rest() {
  std::string text = decode_utf8_lossy(pending_);
  pending_.clear();
  return text;
}

EventLineTooLong::EventLineTooLong(std::size_t limit)
    : std::runtime_error("单个事件行超过 " + std::to_string(limit / 1024) + " KB 上限") {}

EventStreamReader::EventStreamReader(std::size_t max_line_bytes)
    : max_line_bytes_(max_line_bytes) {}

void EventStreamReader::feed(std::string_view bytes, std::vector<StreamEvent>& events) {
  // Only the new text can hold a line feed: the buffer held none.
  const std::size_t searched = line_buffer_.size();
  append(decoder_.decode(bytes));
  std::size_t start = 0;
  for (std::size_t end = line_buffer_.find('\n', searched); end != std::string::npos;
       start = end + 1, end = line_buffer_.find('\n', start)) {
    if (end - start > max_line_bytes_) throw EventLineTooLong(max_line_bytes_);
    read_line(std::string_view(line_buffer_).substr(start, end - start), events);
  }
  line_buffer_.erase(0, start);
  if (line_buffer_.size() > max_line_bytes_) throw EventLineTooLong(max_line_bytes_);
}

void EventStreamReader::finish(std::vector<StreamEvent>& events) {
  // Bytes of a character that never came whole end the text as U+FFFD.
  append(decoder_.decode_rest());
  if (line_buffer_.size() > max_line_bytes_) throw EventLineTooLong(max_line_bytes_);
  read_line(line_buffer_, events);
  line_buffer_.clear();
}

void EventStreamReader::append(std::string text) {
  if (at_start_ && !text.empty()) {
    // A byte-order mark may open the stream, before its first line.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    at_start_ = false;
  }
  line_buffer_ += text;
}

void EventStreamReader::read_line(std::string_view raw, std::vector<StreamEvent>& events) {
  const std::string line = trim_white_space(raw);
  if (line.empty()) {
    in_error_event_ = false;  // the event ends
    return;
  }
  if (line.rfind("event:", 0) == 0) {
    in_error_event_ = trim_white_space(std::string_view(line).substr(6)) == "error";
    return;
  }
  if (line.rfind("data:", 0) != 0) return;
  const std::string payload = trim_white_space(std::string_view(line).substr(5));
  if (payload == "[DONE]") return;
  try {
    StreamEvent event = parse_json_document(payload);
    if (in_error_event_ && !(event.value.is_object() && event.value.contains("error") &&
                             !event.value["error"].is_null())) {
      event.value = Json{{"error", std::move(event.value)}};
    }
    events.push_back(std::move(event));
  } catch (const Json::exception&) {
    // Not JSON: the line is skipped, unless it is what went wrong.
    if (in_error_event_) events.push_back({Json{{"error", payload}}, {}});
  } catch (const JsonLimitError&) {
    // Nested too deep to be an event of any protocol: skipped too.
    if (in_error_event_) events.push_back({Json{{"error", payload}}, {}});
  }
}

}  // namespace inkmeadow::gateway

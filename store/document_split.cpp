#include "store/document_split.h"

#include <cstddef>
#include <string>

#include "frame/ascii.h"
#include "frame/json_limits.h"
#include "frame/utf8.h"

namespace inkmeadow {

namespace {

// A text of a novel's own this long (in UTF-16 units, as the page counts) or
// longer is a piece of its own.
constexpr std::size_t kLongTextUnits = 1024;

// Reads JSON from `text`, checking it as it goes: every read answers false
// at the first byte that is not JSON, and leaves `at` past what it read.
class JsonCursor {
 public:
  explicit JsonCursor(std::string_view text) : text_(text) {}

  std::size_t at = 0;

  bool at_end() const { return at >= text_.size(); }
  char next() const { return at < text_.size() ? text_[at] : '\0'; }

  void skip_space() {
    while (!at_end() && (next() == ' ' || next() == '\t' || next() == '\n' || next() == '\r')) ++at;
  }

  bool take(char c) {
    if (next() != c || at_end()) return false;
    ++at;
    return true;
  }

  // A string, its quotes included; `units` counts its UTF-16 units.
  bool string(std::size_t* units = nullptr) {
    if (!take('"')) return false;
    std::size_t count = 0;
    while (!at_end()) {
      const auto byte = static_cast<unsigned char>(text_[at]);
      if (byte == '"') {
        ++at;
        if (units != nullptr) *units = count;
        return true;
      }
      if (byte < 0x20) return false;
      if (byte == '\\') {
        if (at + 1 >= text_.size()) return false;
        const char escaped = text_[at + 1];
        if (escaped == 'u') {
          if (at + 6 > text_.size()) return false;
          for (std::size_t i = at + 2; i < at + 6; ++i) {
            if (!is_ascii_hex_digit(text_[i])) return false;
          }
          at += 6;
        } else if (std::string_view("\"\\/bfnrt").find(escaped) != std::string_view::npos) {
          at += 2;
        } else {
          return false;
        }
      } else if (byte < 0x80) {
        ++at;
      } else {
        const std::size_t length = utf8_sequence_length(text_, at);
        if (length == 0) return false;
        at += length;
        // A character beyond the Basic Multilingual Plane is two units.
        if (length == 4) ++count;
      }
      ++count;
    }
    return false;
  }

  // Any value, nested at most `room` levels.
  bool value(std::size_t room) {
    // The containers open around the value read next: '{' or '['.
    std::string open;
    for (;;) {
      skip_space();
      const char c = next();
      if (c == '{' || c == '[') {
        if (open.size() >= room) return false;
        ++at;
        skip_space();
        if (!take(c == '{' ? '}' : ']')) {
          open.push_back(c);
          if (c == '{' && !key()) return false;
          continue;
        }
      } else if (c == '"') {
        if (!string()) return false;
      } else if (c == '-' || is_ascii_digit(c)) {
        if (!number()) return false;
      } else if (!word("true") && !word("false") && !word("null")) {
        return false;
      }
      // A value is complete: the containers it ends.
      for (;;) {
        if (open.empty()) return true;
        skip_space();
        if (take(',')) {
          if (open.back() == '{' && !key()) return false;
          break;
        }
        if (!take(open.back() == '{' ? '}' : ']')) return false;
        open.pop_back();
      }
    }
  }

  // A member's key (its text, quotes included, in `name` when asked) and its
  // colon, and the space before its value.
  bool key(std::string_view* name = nullptr) {
    skip_space();
    const std::size_t from = at;
    if (!string()) return false;
    if (name != nullptr) *name = text_.substr(from, at - from);
    skip_space();
    if (!take(':')) return false;
    skip_space();
    return true;
  }

 private:
  bool number() {
    take('-');
    if (!take('0')) {
      if (!is_ascii_digit(next())) return false;
      while (is_ascii_digit(next())) ++at;
    }
    if (take('.')) {
      if (!is_ascii_digit(next())) return false;
      while (is_ascii_digit(next())) ++at;
    }
    if (next() == 'e' || next() == 'E') {
      ++at;
      if (!take('+')) take('-');
      if (!is_ascii_digit(next())) return false;
      while (is_ascii_digit(next())) ++at;
    }
    return true;
  }

  bool word(std::string_view word) {
    if (text_.substr(at, word.size()) != word) return false;
    at += word.size();
    return true;
  }

  std::string_view text_;
};

// Walks the document's few levels where pieces lie, cutting each piece out
// of the text as it is found; the text between pieces becomes parts as it is.
class Splitter {
 public:
  explicit Splitter(std::string_view text) : text_(text), cursor_(text) {}

  std::optional<DocumentSplit> run() {
    cursor_.skip_space();
    if (cursor_.next() != '{') return std::nullopt;
    const bool read = object(1, [this](std::string_view key) {
      if (cursor_.next() != '[') return cursor_.value(kJsonDepthLimit - 1);
      const bool novels = key == "\"novels\"";
      return list(2,
                  [this, novels] { return novels && cursor_.next() == '{' ? novel() : record(3); });
    });
    cursor_.skip_space();
    if (!read || !cursor_.at_end()) return std::nullopt;
    literal_to(text_.size());
    return std::move(split_);
  }

 private:
  // A novel: its lists split into records, its objects and long texts pieces.
  bool novel() {
    return object(3, [this](std::string_view) {
      const char c = cursor_.next();
      if (c == '[') return list(4, [this] { return record(5); });
      if (c == '{') return record(4);
      if (c != '"') return cursor_.value(kJsonDepthLimit - 3);
      const std::size_t from = cursor_.at;
      std::size_t units = 0;
      if (!cursor_.string(&units)) return false;
      if (units >= kLongTextUnits) piece(from);
      return true;
    });
  }

  // A list's element at `depth`: an object or a list is a piece of its own.
  bool record(std::size_t depth) {
    const char c = cursor_.next();
    const std::size_t from = cursor_.at;
    if (!cursor_.value(kJsonDepthLimit - depth + 1)) return false;
    if (c == '{' || c == '[') piece(from);
    return true;
  }

  // The object at the cursor, at `depth`: `member(key)` reads each value.
  template <typename Member>
  bool object(std::size_t depth, Member member) {
    return items(depth, '{', '}', [this, &member] {
      std::string_view key;
      return cursor_.key(&key) && member(key);
    });
  }

  // The list at the cursor, at `depth`: `element()` reads each element.
  template <typename Element>
  bool list(std::size_t depth, Element element) {
    return items(depth, '[', ']', element);
  }

  // The object or list between `open` and `close` at the cursor, at `depth`:
  // `item()` reads each member or element.
  template <typename Item>
  bool items(std::size_t depth, char open, char close, Item&& item) {
    if (depth > kJsonDepthLimit || !cursor_.take(open)) return false;
    cursor_.skip_space();
    if (cursor_.take(close)) return true;
    for (;;) {
      cursor_.skip_space();
      if (!item()) return false;
      cursor_.skip_space();
      if (cursor_.take(',')) continue;
      return cursor_.take(close);
    }
  }

  // What the cursor just read, from `from`, is a piece.
  void piece(std::size_t from) {
    literal_to(from);
    split_.pieces.push_back(text_.substr(from, cursor_.at - from));
    split_.parts.push_back(split_.pieces.size());
    cut_ = cursor_.at;
  }

  // The text from the last cut up to `to` stands for itself.
  void literal_to(std::size_t to) {
    if (to == cut_) return;
    const std::string_view literal = text_.substr(cut_, to - cut_);
    if (!split_.parts.empty() && split_.parts.back().is_string()) {
      split_.parts.back().get_ref<std::string&>().append(literal);
    } else {
      split_.parts.push_back(std::string(literal));
    }
    cut_ = to;
  }

  std::string_view text_;
  JsonCursor cursor_;
  DocumentSplit split_;
  std::size_t cut_ = 0;
};

}  // namespace

std::optional<DocumentSplit> split_document_text(std::string_view text) {
  return Splitter(text).run();
}

}  // namespace inkmeadow

/*
 * Decodes the PDF export command's JSON argument into a PdfExportRequest and its list of
 * PdfChapter. Each record is described by a static table of Field entries, each holding a key, a
 * required flag and a reader. read_record accepts either an object keyed by those names or an
 * array with one element per field in table order. Optional fields take null as absent, and errors
 * are CommandError texts such as "missing field `title`".
 */
#include "io/pdf_export_request.h"

#include <array>
#include <functional>
#include <limits>
#include <string_view>

#include "frame/command_args.h"

namespace inkmeadow::io {

namespace {

// The reader stores its value into the record and throws CommandError when the JSON has the wrong
// type.
template <typename Record>
struct Field {
  std::string_view key;
  bool required;
  std::function<void(Record&, const Json&)> read;
};

// Reads `record` from an object (members in the parsed object's order; the
// first bad one decides, then the first missing required field) or from an
// array holding exactly one element per field.
template <typename Record, std::size_t N>
Record read_record(const Json& value, std::string_view name,
                   const std::array<Field<Record>, N>& fields) {
  // Optional fields that are never read keep the record's default values.
  Record record;
  if (value.is_array()) {
    const std::size_t count = value.size();
    // For a chapter, two elements give "invalid length 2, expected struct PdfChapter with 3
    // elements", and four give "invalid length 4, expected fewer elements in array".
    if (count < N) {
      throw CommandError("invalid length " + std::to_string(count) + ", expected " +
                         std::string(name) + " with " + std::to_string(N) + " elements");
    }
    if (count > N) {
      throw CommandError("invalid length " + std::to_string(count) +
                         ", expected fewer elements in array");
    }
    for (std::size_t i = 0; i < N; ++i) fields[i].read(record, value[i]);
    return record;
  }
  if (!value.is_object()) throw CommandError(type_mismatch(value, name));
  std::array<bool, N> seen{};
  // Unknown keys are ignored. A reader's error is thrown at the first bad member in iteration
  // order, before any missing field is reported.
  for (const auto& [key, member] : value.items()) {
    for (std::size_t i = 0; i < N; ++i) {
      if (fields[i].key != key) continue;
      fields[i].read(record, member);
      seen[i] = true;
      break;
    }
  }
  for (std::size_t i = 0; i < N; ++i) {
    if (fields[i].required && !seen[i]) {
      throw CommandError("missing field `" + std::string(fields[i].key) + "`");
    }
  }
  return record;
}

std::string read_text(const Json& value) {
  // Numbers are not converted to text; only a JSON string is accepted.
  if (!value.is_string()) throw CommandError(type_mismatch(value, "a string"));
  return value.get<std::string>();
}

double read_number(const Json& value) {
  // Integers are accepted as well and are converted to double.
  if (!value.is_number()) throw CommandError(type_mismatch(value, "f64"));
  return value.get<double>();
}

// An optional field: null stands for absent.
template <typename T, typename Read>
std::optional<T> read_optional(const Json& value, Read read) {
  // Null means absent, so "pageSize": null is the same as leaving it out. In the array form, null
  // is how an optional position is left empty.
  if (value.is_null()) return std::nullopt;
  return read(value);
}

PdfChapter read_chapter(const Json& value) {
  static const std::array<Field<PdfChapter>, 3> fields = {{
      {"number", true,
       [](PdfChapter& c, const Json& v) {
         // unsigned_value is bounded by the u32 maximum, so the cast loses no bits.
         c.number = static_cast<std::uint32_t>(
             unsigned_value(v, std::numeric_limits<std::uint32_t>::max(), "u32"));
       }},
      {"title", true, [](PdfChapter& c, const Json& v) { c.title = read_text(v); }},
      {"content", true, [](PdfChapter& c, const Json& v) { c.content = read_text(v); }},
  }};
  return read_record(value, "struct PdfChapter", fields);
}

std::vector<PdfChapter> read_chapters(const Json& value) {
  // Each chapter may itself be an object or a three-element array, and the first bad chapter
  // throws.
  if (!value.is_array()) throw CommandError(type_mismatch(value, "a sequence"));
  std::vector<PdfChapter> chapters;
  chapters.reserve(value.size());
  for (const auto& chapter : value) chapters.push_back(read_chapter(chapter));
  return chapters;
}

}  // namespace

PdfExportRequest decode_pdf_export_request(const Json& value) {
  using R = PdfExportRequest;
  // In the array form the order is title, author, chapters, pageSize, fontSize, lineHeight,
  // paragraphIndent. All seven elements are needed, with null for each optional value that is
  // absent.
  static const std::array<Field<R>, 7> fields = {{
      {"title", true, [](R& r, const Json& v) { r.title = read_text(v); }},
      {"author", true, [](R& r, const Json& v) { r.author = read_text(v); }},
      {"chapters", true, [](R& r, const Json& v) { r.chapters = read_chapters(v); }},
      {"pageSize", false,
       [](R& r, const Json& v) { r.page_size = read_optional<std::string>(v, read_text); }},
      {"fontSize", false,
       [](R& r, const Json& v) { r.font_size = read_optional<double>(v, read_number); }},
      {"lineHeight", false,
       [](R& r, const Json& v) { r.line_height = read_optional<double>(v, read_number); }},
      {"paragraphIndent", false,
       [](R& r, const Json& v) {
         r.paragraph_indent = read_optional<std::uint64_t>(v, [](const Json& n) {
           return unsigned_value(n, std::numeric_limits<std::uint64_t>::max(), "u64");
         });
       }},
  }};
  return read_record(value, "struct PdfExportRequest", fields);
}

}  // namespace inkmeadow::io

// The book that the page hands to PDF export: its title, author, chapters and
// the clamped values of its export template.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frame/command.h"

namespace inkmeadow::io {

struct PdfChapter {
  std::uint32_t number = 0;
  std::string title;
  std::string content;  // plain text, paragraphs separated by line feeds
};

struct PdfExportRequest {
  std::string title;
  std::string author;
  std::vector<PdfChapter> chapters;
  std::optional<std::string> page_size;
  std::optional<double> font_size;
  std::optional<double> line_height;
  std::optional<std::uint64_t> paragraph_indent;
};

// Reads the record from its object form (the page's) or its array form (the
// fields in order; every field present, null for an absent optional one).
// Throws CommandError describing the first mismatch: a wrong type, a value
// out of range, a wrong length or a missing field.
PdfExportRequest decode_pdf_export_request(const Json& value);

}  // namespace inkmeadow::io

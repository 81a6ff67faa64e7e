// The layout of a PDF book: which text goes where on which page. Pure: no
// font and no file is involved, so the page count and every line can be
// known (and tested) before anything is drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "io/pdf_export_request.h"

namespace inkmeadow::io {

inline constexpr double kPointsPerMillimetre = 2.834646;

struct PageGeometry {
  double width_pt;
  double height_pt;
  double width_mm;   // the paper's width, for what fits on a line
  double height_mm;  // H: positions are measured from the bottom edge
  double text_width_mm;
};

PageGeometry a4_geometry();
PageGeometry a5_geometry();

// The request's values clamped to what the renderer accepts.
struct LayoutParameters {
  PageGeometry page;
  double font_size;    // F, points, 8..22
  double line_height;  // L, 1..3
  unsigned indent;     // ideographic spaces opening a paragraph, 0..8
  std::size_t chars_per_line;
};

LayoutParameters layout_parameters(const PdfExportRequest& request);

// One line of text: its baseline's left end in millimetres from the page's
// bottom-left corner, its size in points and its UTF-8 text.
struct TextRun {
  double x_mm;
  double y_mm;
  double size_pt;
  std::string text;
};

struct PdfPage {
  std::vector<TextRun> runs;
};

struct PdfLayout {
  LayoutParameters parameters;
  std::vector<PdfPage> pages;  // the title page first, then the chapters
};

// Lays the whole book out: the title page, then each chapter from a new page
// with its heading, its paragraphs cut into lines by character count.
// Invalid UTF-8 in the request becomes U+FFFD.
PdfLayout lay_out_book(const PdfExportRequest& request);

// The text as runs hold it: invalid UTF-8 and noncharacters become U+FFFD.
std::string drawable_text(std::string_view text);

// Every distinct character the layout draws, in order of first appearance.
std::u32string layout_characters(const PdfLayout& layout);

// Punctuation that never begins a line (it closes what stands before it) and
// that never ends one (it opens what follows).
bool is_closing_punctuation(char32_t c);
bool is_opening_punctuation(char32_t c);

}  // namespace inkmeadow::io

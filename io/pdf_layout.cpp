#include "io/pdf_layout.h"

#include <algorithm>
#include <cmath>

#include "frame/utf8.h"

namespace inkmeadow::io {

namespace {

constexpr char32_t kIdeographicSpace = U'\u3000';

constexpr double kTitleSize = 25;
constexpr double kAuthorSize = 12;
constexpr double kHeadingSize = 17;
constexpr double kTitleLeftMm = 25;
constexpr double kBodyLeftMm = 22;
constexpr double kFirstBodyLineBelowTopMm = 44;
constexpr double kContinuationBelowTopMm = 27;
constexpr double kHeadingBelowTopMm = 27;
constexpr double kBottomLimitMm = 22;
constexpr double kParagraphGapMm = 4.5;
// A line may reach as near to the right edge as the body starts from the left.
constexpr double kRightMarginMm = kBodyLeftMm;
// An ideographic character is one em wide: the font size in millimetres.
constexpr double kMillimetresPerPoint = 0.3528;
// The lines of a title, author line or heading too long for one line lie
// this many ems apart.
constexpr double kTitleLineEms = 1.4;

// Noncharacters (U+FDD0..U+FDEF and every U+xFFFE, U+xFFFF) are no text to
// draw, and cairo refuses a run that holds one: they become U+FFFD.
char32_t drawable(char32_t code) {
  const bool noncharacter = (code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFE) == 0xFFFE;
  return noncharacter ? U'\uFFFD' : code;
}

std::string to_utf8(std::u32string_view codes) {
  std::string out;
  out.reserve(codes.size() * 3);
  for (char32_t code : codes) append_utf8(out, drawable(code));
  return out;
}

// Characters per line: the count the text width suggests (at least 18), but
// never more than fit between the margins beside the paragraph's opening
// spaces, so no line runs off the paper.
std::size_t characters_per_line(const PageGeometry& page, double font_size, unsigned indent) {
  const auto suggested = std::max<std::size_t>(
      18, static_cast<std::size_t>(std::floor(page.text_width_mm / (0.38 * font_size))));
  const double glyph_mm = kMillimetresPerPoint * font_size;
  const auto fitting = static_cast<std::size_t>(
      std::floor((page.width_mm - kBodyLeftMm - kRightMarginMm) / glyph_mm));
  const std::size_t room = fitting > indent ? fitting - indent : 1;
  return std::max<std::size_t>(1, std::min(suggested, room));
}

// Lays out pages one after another: holds the page being filled and where the
// next line goes.
class PageWriter {
 public:
  explicit PageWriter(std::vector<PdfPage>& pages) : pages_(pages) {}

  void start_page() { pages_.emplace_back(); }
  void draw(double x_mm, double y_mm, double size, std::string text) {
    pages_.back().runs.push_back({x_mm, y_mm, size, std::move(text)});
  }

 private:
  std::vector<PdfPage>& pages_;
};

// The paragraphs of a chapter's plain text: split at line feeds (CR LF counts
// as one), each trimmed of white space, empty ones dropped.
std::vector<std::u32string_view> paragraphs_of(std::u32string_view text) {
  std::vector<std::u32string_view> paragraphs;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(U'\n', start);
    if (end == std::u32string_view::npos) end = text.size();
    std::size_t first = start;
    std::size_t last = end;
    while (first < last && is_white_space(text[first])) ++first;
    while (last > first && is_white_space(text[last - 1])) --last;
    if (last > first) paragraphs.push_back(text.substr(first, last - first));
    start = end + 1;
  }
  return paragraphs;
}

// A paragraph cut into lines of `per_line` characters, the last shorter. A
// closing mark that would begin a line hangs at the end of the line before,
// and an opening mark that would end a line goes to the start of the next:
// the lines around it grow by the mark rather than the paragraph flowing anew.
// A line grows only while it stays on the paper (`first_room` characters
// beside the opening spaces, `room` on the lines after): the marks of a run
// longer than that stay where the cut put them.
std::vector<std::u32string> paragraph_lines(std::u32string_view paragraph, std::size_t per_line,
                                            std::size_t first_room, std::size_t room) {
  std::vector<std::u32string> lines;
  for (std::size_t at = 0; at < paragraph.size(); at += per_line) {
    lines.emplace_back(paragraph.substr(at, per_line));
  }
  const auto room_of = [&](std::size_t i) { return i == 0 ? first_room : room; };
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    while (lines[i].size() > 1 && is_opening_punctuation(lines[i].back()) &&
           lines[i + 1].size() < room_of(i + 1)) {
      lines[i + 1].insert(lines[i + 1].begin(), lines[i].back());
      lines[i].pop_back();
    }
  }
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::size_t free =
        room_of(i - 1) > lines[i - 1].size() ? room_of(i - 1) - lines[i - 1].size() : 0;
    std::size_t marks = 0;
    while (marks < lines[i].size() && marks < free && is_closing_punctuation(lines[i][marks]))
      ++marks;
    lines[i - 1] += lines[i].substr(0, marks);
    lines[i].erase(0, marks);
  }
  std::erase_if(lines, [](const std::u32string& line) { return line.empty(); });
  return lines;
}

// A title, author line or heading of `size` points drawn from `left_mm`, cut
// into lines of the characters that fit before the right margin, and drawn
// one below the other from `y` (going on at the top of a new page below the
// bottom limit). Answers the last line's y.
double draw_title_lines(PageWriter& out, const PageGeometry& page, std::string_view text,
                        double left_mm, double y, double size) {
  const double em_mm = kMillimetresPerPoint * size;
  const auto fit = std::max<std::size_t>(
      1, static_cast<std::size_t>(std::floor((page.width_mm - left_mm - kRightMarginMm) / em_mm)));
  const std::u32string codes = utf8_decode_lossy(text);
  std::vector<std::u32string> lines = paragraph_lines(codes, fit, fit, fit);
  if (lines.empty()) lines.emplace_back();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) y -= kTitleLineEms * em_mm;
    if (y < kBottomLimitMm) {
      out.start_page();
      y = page.height_mm - kContinuationBelowTopMm;
    }
    out.draw(left_mm, y, size, to_utf8(lines[i]));
  }
  return y;
}

void lay_out_chapter(const PdfChapter& chapter, const LayoutParameters& p, PageWriter& out) {
  const double height = p.page.height_mm;
  const double advance = kMillimetresPerPoint * p.font_size * p.line_height;
  const std::string indent = to_utf8(std::u32string(p.indent, kIdeographicSpace));

  out.start_page();
  const double heading_y = draw_title_lines(
      out, p.page,
      "第" + std::to_string(chapter.number) + "章\u3000" + drawable_text(chapter.title),
      kTitleLeftMm, height - kHeadingBelowTopMm, kHeadingSize);

  // The body begins as far below the heading's last line as below its first.
  double y = heading_y - (kFirstBodyLineBelowTopMm - kHeadingBelowTopMm);
  const auto next_entry = [&] {
    if (y < kBottomLimitMm) {
      out.start_page();
      y = height - kContinuationBelowTopMm;
    }
  };
  // The characters that fit between the body's left edge and the paper's.
  const auto room = static_cast<std::size_t>(
      std::floor((p.page.width_mm - kBodyLeftMm) / (kMillimetresPerPoint * p.font_size)));
  const std::size_t first_room = room > p.indent ? room - p.indent : 0;
  const std::u32string text = utf8_decode_lossy(chapter.content);
  const std::vector<std::u32string_view> paragraphs = paragraphs_of(text);
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    const std::u32string_view paragraph = paragraphs[i];
    bool first = true;
    for (const std::u32string& codes :
         paragraph_lines(paragraph, p.chars_per_line, first_room, room)) {
      next_entry();
      std::string line = first ? indent : std::string();
      first = false;
      line += to_utf8(codes);
      out.draw(kBodyLeftMm, y, p.font_size, std::move(line));
      y -= advance;
    }
    // The gap after the chapter's last paragraph separates it from nothing:
    // taken at a page's foot, it only opened a page left blank.
    if (i + 1 == paragraphs.size()) break;
    next_entry();
    y -= kParagraphGapMm;
  }
}

}  // namespace

std::string drawable_text(std::string_view text) { return to_utf8(utf8_decode_lossy(text)); }

bool is_closing_punctuation(char32_t c) {
  return std::u32string_view(U"，。、；：？！”’）》」』…】〕〉〗〙〛").find(c) !=
         std::u32string_view::npos;
}

bool is_opening_punctuation(char32_t c) {
  return std::u32string_view(U"“‘（《「『【〔〈〖〘〚").find(c) != std::u32string_view::npos;
}

std::u32string layout_characters(const PdfLayout& layout) {
  std::u32string characters;
  // One bit per code point: a book has millions of characters, a few thousand distinct.
  std::vector<bool> seen(0x110000);
  for (const PdfPage& page : layout.pages) {
    for (const TextRun& run : page.runs) {
      for (const char32_t c : utf8_decode_lossy(run.text)) {
        if (c < seen.size() && !seen[c]) {
          seen[c] = true;
          characters.push_back(c);
        }
      }
    }
  }
  return characters;
}

PageGeometry a4_geometry() { return {595.2756, 841.8898, 210, 297, 166}; }
PageGeometry a5_geometry() { return {419.5276, 595.2756, 148, 210, 104}; }

LayoutParameters layout_parameters(const PdfExportRequest& request) {
  LayoutParameters p{};
  p.page = request.page_size == "A5" ? a5_geometry() : a4_geometry();
  p.font_size = std::clamp(request.font_size.value_or(11.5), 8.0, 22.0);
  p.line_height = std::clamp(request.line_height.value_or(1.8), 1.0, 3.0);
  p.indent =
      static_cast<unsigned>(std::min<std::uint64_t>(request.paragraph_indent.value_or(2), 8));
  p.chars_per_line = characters_per_line(p.page, p.font_size, p.indent);
  return p;
}

PdfLayout lay_out_book(const PdfExportRequest& request) {
  PdfLayout layout{layout_parameters(request), {}};
  const double height = layout.parameters.page.height_mm;
  PageWriter out(layout.pages);

  std::string author = drawable_text(request.author);
  const std::u32string author_codes = utf8_decode_lossy(author);
  std::u32string_view trimmed(author_codes);
  while (!trimmed.empty() && is_white_space(trimmed.front())) trimmed.remove_prefix(1);
  while (!trimmed.empty() && is_white_space(trimmed.back())) trimmed.remove_suffix(1);
  author = trimmed.empty() ? "未署名" : to_utf8(trimmed);

  out.start_page();
  const PageGeometry& page = layout.parameters.page;
  const double title_y = draw_title_lines(out, page, drawable_text(request.title), kTitleLeftMm,
                                          0.69 * height, kTitleSize);
  draw_title_lines(out, page, "作者：" + author, kTitleLeftMm, title_y - (0.69 - 0.63) * height,
                   kAuthorSize);

  for (const PdfChapter& chapter : request.chapters)
    lay_out_chapter(chapter, layout.parameters, out);
  return layout;
}

}  // namespace inkmeadow::io

#include "io/pdf_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/utf8.h"

namespace inkmeadow::io {
namespace {

PdfExportRequest book(std::vector<PdfChapter> chapters = {}) {
  PdfExportRequest request;
  request.title = "雾港";
  request.author = "沈砚";
  request.chapters = std::move(chapters);
  return request;
}

std::string repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

const std::string kSpace2 = "\u3000\u3000";

TEST(PdfLayoutParameters, ClampsTheRequestAndCountsCharactersPerLine) {
  struct Case {
    const char* name;
    std::optional<std::string> page;
    std::optional<double> size;
    std::optional<double> line;
    std::optional<std::uint64_t> indent;
    double width_pt, font, line_height;
    unsigned indent_out;
    std::size_t per_line;
  };
  const Case cases[] = {
      {"defaults", {}, {}, {}, {}, 595.2756, 11.5, 1.8, 2, 37},
      {"A4 at 12", "A4", 12, 1.8, 2, 595.2756, 12, 1.8, 2, 36},
      {"A5 at 12", "A5", 12, 1.8, 2, 419.5276, 12, 1.8, 2, 22},
      {"only exact A5", "a5", 12, {}, {}, 595.2756, 12, 1.8, 2, 36},
      {"web size is A4", "网文", 16, {}, {}, 595.2756, 16, 1.8, 2, 27},
      {"large font on A4", "A4", 30, 0.5, 12, 595.2756, 22, 1, 8, 13},
      {"small font", "A4", 4, 4, 0, 595.2756, 8, 3, 0, 54},
      {"A4 at 22", "A4", 22, {}, 2, 595.2756, 22, 1.8, 2, 19},
      // The rule's minimum of 18 would run off an A5 page at these sizes.
      {"A5 at 16", "A5", 16, {}, 2, 419.5276, 16, 1.8, 2, 16},
      {"A5 at 22", "A5", 22, {}, 2, 419.5276, 22, 1.8, 2, 11},
      {"A5 at 22 without indent", "A5", 22, {}, 0, 419.5276, 22, 1.8, 0, 13},
  };
  for (const auto& c : cases) {
    PdfExportRequest request = book();
    request.page_size = c.page;
    request.font_size = c.size;
    request.line_height = c.line;
    request.paragraph_indent = c.indent;
    const auto p = layout_parameters(request);
    EXPECT_DOUBLE_EQ(p.page.width_pt, c.width_pt) << c.name;
    EXPECT_DOUBLE_EQ(p.font_size, c.font) << c.name;
    EXPECT_DOUBLE_EQ(p.line_height, c.line_height) << c.name;
    EXPECT_EQ(p.indent, c.indent_out) << c.name;
    EXPECT_EQ(p.chars_per_line, c.per_line) << c.name;
    // The widest line (opening spaces and a full run of ideographs, each one
    // em wide) ends inside the right margin.
    const double widest_mm = (p.indent + p.chars_per_line) * 0.3528 * p.font_size;
    EXPECT_LE(22 + widest_mm, p.page.width_mm - 22) << c.name;
  }
}

TEST(PdfLayout, TitlePageThenOnePagePerChapterWithItsHeading) {
  PdfExportRequest request = book({{3, "起", "一"}, {7, "空", ""}});
  request.author = " \u3000 ";
  const auto layout = lay_out_book(request);
  ASSERT_EQ(layout.pages.size(), 3u);
  const auto& title = layout.pages[0].runs;
  ASSERT_EQ(title.size(), 2u);
  EXPECT_EQ(title[0].text, "雾港");
  EXPECT_DOUBLE_EQ(title[0].size_pt, 25);
  EXPECT_DOUBLE_EQ(title[0].x_mm, 25);
  EXPECT_DOUBLE_EQ(title[0].y_mm, 0.69 * 297);
  EXPECT_EQ(title[1].text, "作者：未署名");
  EXPECT_DOUBLE_EQ(title[1].y_mm, 0.63 * 297);

  const auto& first = layout.pages[1].runs;
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].text, "第3章\u3000起");
  EXPECT_DOUBLE_EQ(first[0].size_pt, 17);
  EXPECT_DOUBLE_EQ(first[0].y_mm, 297 - 27);
  EXPECT_EQ(first[1].text, kSpace2 + "一");
  EXPECT_DOUBLE_EQ(first[1].x_mm, 22);
  EXPECT_DOUBLE_EQ(first[1].y_mm, 297 - 44);
  // A chapter without text keeps its heading page.
  ASSERT_EQ(layout.pages[2].runs.size(), 1u);
  EXPECT_EQ(layout.pages[2].runs[0].text, "第7章\u3000空");
}

TEST(PdfLayout, NoChaptersGivesTheTitlePageOnly) {
  EXPECT_EQ(lay_out_book(book()).pages.size(), 1u);
}

TEST(PdfLayout, ParagraphsAreTrimmedCutByCountAndSpacedOnce) {
  PdfExportRequest request =
      book({{1, "t", "\u3000\u3000" + repeat("字", 40) + " \r\n\r\n\n" + "\t尾\u3000\r\n"}});
  request.font_size = 12;
  const PdfLayout layout = lay_out_book(request);
  const auto& runs = layout.pages[1].runs;
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[1].text, kSpace2 + repeat("字", 36));
  EXPECT_EQ(runs[2].text, repeat("字", 4));
  EXPECT_EQ(runs[3].text, kSpace2 + "尾");
  const double advance = 0.3528 * 12 * 1.8;
  EXPECT_NEAR(runs[1].y_mm - runs[2].y_mm, advance, 1e-9);
  // One gap after a paragraph, however many blank lines followed it.
  EXPECT_NEAR(runs[2].y_mm - runs[3].y_mm, advance + 4.5, 1e-9);
}

// cairo refuses to draw a run that holds a noncharacter.
TEST(PdfLayout, NoncharactersBecomeReplacements) {
  PdfExportRequest request = book({{1, "t\uFDD0", "甲\uFFFE乙\U0010FFFF丙\U0002FFFC"}});
  request.title = "书\uFFFF";
  const PdfLayout layout = lay_out_book(request);
  EXPECT_EQ(layout.pages[0].runs[0].text, "书\uFFFD");
  EXPECT_EQ(layout.pages[1].runs[0].text, "第1章\u3000t\uFFFD");
  // An unassigned character that is no noncharacter stays.
  EXPECT_EQ(layout.pages[1].runs[1].text, kSpace2 + "甲\uFFFD乙\uFFFD丙\U0002FFFC");
}

// At 12 pt on A4 a line holds 36 characters: what the 37th is decides.
TEST(PdfLayout, PunctuationHangsRatherThanOpeningOrClosingALine) {
  const std::string a35 = repeat("字", 35);
  const std::string a36 = repeat("字", 36);
  const struct {
    const char* name;
    std::string paragraph;
    std::vector<std::string> lines;
  } cases[] = {
      {"a comma after 36", a36 + "，后文", {a36 + "，", "后文"}},
      {"every closing mark", a36 + "。”后", {a36 + "。”", "后"}},
      {"an ellipsis", a36 + "……后", {a36 + "……", "后"}},
      {"a closing mark alone at the end", a36 + "”", {a36 + "”"}},
      {"an opening mark last on a line", a35 + "“引文”", {a35, "“引文”"}},
      {"two opening marks", repeat("字", 34) + "（《书》）", {repeat("字", 34), "（《书》）"}},
      {"a line of its own stays", a36 + repeat("字", 36) + "，", {a36, repeat("字", 36) + "，"}},
      {"a paragraph that starts with a mark", "，" + a36, {"，" + repeat("字", 35), "字"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PdfExportRequest request = book({{1, "t", c.paragraph}});
    request.font_size = 12;
    const PdfLayout layout = lay_out_book(request);
    const auto& runs = layout.pages[1].runs;
    std::vector<std::string> lines;
    for (std::size_t i = 1; i < runs.size(); ++i) lines.push_back(runs[i].text);
    std::vector<std::string> expected = c.lines;
    expected[0] = kSpace2 + expected[0];
    EXPECT_EQ(lines, expected);
    for (std::size_t i = 1; i < lines.size(); ++i) {
      EXPECT_FALSE(lines[i].starts_with("，") || lines[i].starts_with("。") ||
                   lines[i].starts_with("”"))
          << lines[i];
    }
  }
}

// Hanging marks stay on the paper: a run longer than the room left beside a
// line keeps the rest at the start of the next line, and no text is lost.
TEST(PdfLayout, HangingMarksNeverRunOffThePaper) {
  const struct {
    const char* name;
    std::string page;
    double size;
    std::string paragraph;
  } cases[] = {
      {"A5 at 22 pt, four marks after the first line", "A5", 22, repeat("字", 11) + "……！”后文"},
      {"A4 at 12 pt, a row of exclamations", "A4", 12, repeat("字", 36) + repeat("！", 12) + "后"},
      {"a continuation line", "A5", 22, repeat("字", 22) + repeat("。", 8)},
      {"opening marks pushed onto a full line", "A5", 22,
       repeat("字", 12) + repeat("“", 10) + repeat("字", 11)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PdfExportRequest request = book({{1, "t", c.paragraph}});
    request.page_size = c.page;
    request.font_size = c.size;
    const PdfLayout layout = lay_out_book(request);
    const double paper_mm = layout.parameters.page.width_mm;
    std::u32string drawn;
    for (std::size_t i = 1; i < layout.pages[1].runs.size(); ++i) {
      const TextRun& run = layout.pages[1].runs[i];
      const std::u32string codes = utf8_decode_lossy(run.text);
      EXPECT_LE(run.x_mm + codes.size() * 0.3528 * run.size_pt, paper_mm) << run.text;
      drawn += codes;
    }
    std::erase(drawn, U'\u3000');
    EXPECT_EQ(drawn, utf8_decode_lossy(c.paragraph));
  }
}

// A title, an author or a heading too long for one line goes on over lines
// of its own, all on the paper, and what follows moves down below them.
TEST(PdfLayout, LongTitlesAuthorsAndHeadingsWrapOnThePaper) {
  const struct {
    const char* name;
    std::string page;
    int title, author, heading;  // characters of each
  } cases[] = {
      {"A5, a long title and heading", "A5", 30, 2, 40},
      {"A4, a long title and heading", "A4", 30, 2, 40},
      {"A5, a long author", "A5", 4, 60, 4},
      {"A5, a heading longer than a page", "A5", 2, 2, 2000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PdfExportRequest request = book({{1, repeat("题", c.heading), "正文。\n尾"}});
    request.page_size = c.page;
    request.title = repeat("书", c.title);
    request.author = repeat("者", c.author);
    const PdfLayout layout = lay_out_book(request);
    const double paper_mm = layout.parameters.page.width_mm;
    std::u32string drawn;
    for (const PdfPage& page : layout.pages) {
      for (std::size_t i = 0; i < page.runs.size(); ++i) {
        const TextRun& run = page.runs[i];
        const std::u32string codes = utf8_decode_lossy(run.text);
        EXPECT_LE(run.x_mm + codes.size() * 0.3528 * run.size_pt, paper_mm - 22) << run.text;
        EXPECT_GE(run.y_mm, 22) << run.text;
        // Each line lies below the one before it, without touching it.
        if (i > 0) {
          EXPECT_GE(page.runs[i - 1].y_mm - run.y_mm, 0.3528 * run.size_pt) << run.text;
        }
        drawn += codes;
      }
    }
    std::erase(drawn, U'\u3000');
    EXPECT_EQ(drawn, utf8_decode_lossy(request.title + "作者：" + request.author + "第1章" +
                                       repeat("题", c.heading) + "正文。尾"));
  }
}

TEST(PdfLayout, IndentCountOpensEveryParagraph) {
  for (const auto& [indent, opening] :
       std::vector<std::pair<std::uint64_t, std::string>>{{0, ""}, {4, kSpace2 + kSpace2}}) {
    PdfExportRequest request = book({{1, "t", "甲\n乙"}});
    request.paragraph_indent = indent;
    const PdfLayout layout = lay_out_book(request);
    const auto& runs = layout.pages[1].runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].text, opening + "甲");
    EXPECT_EQ(runs[2].text, opening + "乙");
  }
}

TEST(PdfLayout, CharactersOutsideTheBasicPlaneCountOnceAndBadBytesBecomeReplacements) {
  PdfExportRequest request = book({{1, "t\xff", repeat("\U0001F600", 37) + "\xe4\xb8"}});
  const PdfLayout layout = lay_out_book(request);
  const auto& runs = layout.pages[1].runs;
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, "第1章\u3000t\uFFFD");
  EXPECT_EQ(runs[1].text, kSpace2 + repeat("\U0001F600", 37));
  // One replacement per byte of the cut-short character.
  EXPECT_EQ(runs[2].text, "\uFFFD\uFFFD");
}

TEST(PdfLayout, LongChapterContinuesBelowTheTopWithoutHeading) {
  std::string text;
  for (int i = 0; i < 120; ++i) text += "一段。\n";
  PdfExportRequest request = book({{1, "长", text}});
  request.font_size = 12;
  const auto layout = lay_out_book(request);
  ASSERT_GT(layout.pages.size(), 2u);
  const double advance = 0.3528 * 12 * 1.8;
  std::size_t lines = 0;
  for (std::size_t i = 1; i < layout.pages.size(); ++i) {
    const auto& runs = layout.pages[i].runs;
    const bool first_page = i == 1;
    ASSERT_FALSE(runs.empty());
    if (!first_page) {
      EXPECT_EQ(runs[0].text, kSpace2 + "一段。") << "no heading on continuation page " << i;
      // 27 mm below the top, or one gap lower when the gap that ended the
      // previous page's last paragraph moved here.
      EXPECT_TRUE(runs[0].y_mm == 297 - 27 || runs[0].y_mm == 297 - 27 - 4.5) << runs[0].y_mm;
    }
    for (const auto& run : runs) {
      if (run.size_pt == 12) ++lines;
      EXPECT_GE(run.y_mm, 22) << "page " << i;
    }
  }
  EXPECT_EQ(lines, 120u);
  // A line is placed only while y has not fallen below 22 mm.
  const std::size_t first_page_lines = layout.pages[1].runs.size() - 1;
  const double step = advance + 4.5;
  std::size_t expected = 0;
  for (double y = 297 - 44; y >= 22; y -= step) ++expected;
  EXPECT_EQ(first_page_lines, expected);
}

TEST(PdfLayout, NoChapterEndsOnABlankPage) {
  // However many paragraphs a chapter has, and so wherever its last line
  // falls (at the foot of a page among them), each page holds text.
  for (const double size : {8.0, 12.0, 22.0}) {
    for (int paragraphs = 1; paragraphs <= 80; ++paragraphs) {
      PdfExportRequest request = book({{1, "段", repeat("一段。\n", paragraphs)}});
      request.font_size = size;
      const PdfLayout layout = lay_out_book(request);
      for (std::size_t i = 0; i < layout.pages.size(); ++i) {
        EXPECT_FALSE(layout.pages[i].runs.empty())
            << "page " << i << " of " << paragraphs << " paragraphs at " << size << " pt";
      }
    }
  }
}

}  // namespace
}  // namespace inkmeadow::io

// The PDF export against real fonts, real folders and the PDF tools readers
// use (poppler's pdffonts, pdftotext and pdfinfo, and qpdf's checker).
#include "io/pdf_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "frame/command_bodies.h"
#include "frame/isolated_profile.h"
#include "frame/testing/test_app.h"
#include "io/pdf_font.h"
#include "io/pdf_layout.h"

namespace inkmeadow::io {
namespace {

using testing::error_of;
using testing::ScopedEnv;
using testing::TempDir;
namespace fs = std::filesystem;

struct Output {
  int status;
  std::string text;
};

// Runs a shell command and collects its standard output.
Output run(const std::string& command) {
  Output output{-1, ""};
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  std::array<char, 4096> buffer{};
  std::size_t read = 0;
  while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
    output.text.append(buffer.data(), read);
  }
  output.status = ::pclose(pipe);
  return output;
}

// The text without ASCII white space, form feeds and ideographic spaces.
std::string without_spaces(const std::string& text) {
  std::string out = std::regex_replace(text, std::regex("\u3000"), "");
  out.erase(
      std::remove_if(out.begin(), out.end(), [](unsigned char c) { return std::isspace(c) != 0; }),
      out.end());
  return out;
}

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

void write_file(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(PdfBaseName, MakesEveryTitleAUsableFileName) {
  const std::string eighty(80, 'x');
  std::string emoji;
  for (int i = 0; i < 80; ++i) emoji += "\U0001F600";
  const std::pair<std::string, std::string> cases[] = {
      {"雾港夜雨", "雾港夜雨"},
      {"", "未命名小说"},
      {"  \u3000 ", "未命名小说"},
      {"...", "未命名小说"},
      {" a/b:c*d?e\"f<g>h|i\\j ", "a_b_c_d_e_f_g_h_i_j"},
      {"书名. .", "书名. "},
      // A leading dot would hide the file from the author's file manager.
      {".雾港", "雾港"},
      {" . .. 雾港.", "雾港"},
      {"书名。", "书名。"},
      {"a\tb\x01\x7f\xc2\x85", "a_b___"},
      {eighty + "yz", eighty},
      // 80 four-byte characters would pass the file system's 255 bytes.
      {emoji, emoji.substr(0, 57 * 4)},
      // Direction marks go: an override turns the end of the name round in
      // the file manager: "报告" U+202E "gpj" + ".pdf" shows as "报告fdp.jpg".
      {"报告\u202Egpj", "报告gpj"},
      {"\u2067雾港\u2069\u200F \u061C书\u202A\u202C", "雾港 书"},
      {" \u202E\u202C ", "未命名小说"},
  };
  for (const auto& [title, base] : cases) {
    EXPECT_EQ(pdf_base_name(title), base) << ::testing::PrintToString(title);
  }
}

TEST(WriteNewPdf, AddsTheSecondsOnlyWhenTheNameIsTakenAndThenTheNextFreeNumber) {
  TempDir dir;
  int asked = 0;
  const auto clock = [&asked] {
    ++asked;
    return std::int64_t{1700000000};
  };
  EXPECT_EQ(write_new_pdf(dir.path(), "书", "1", clock), dir.path() / "书.pdf");
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(write_new_pdf(dir.path(), "书", "2", clock), dir.path() / "书-1700000000.pdf");
  // A dangling link still holds its name; the same second goes on numbering.
  fs::create_symlink(dir.path() / "nowhere", dir.path() / "书-1700000000-2.pdf");
  EXPECT_EQ(write_new_pdf(dir.path(), "书", "3", clock), dir.path() / "书-1700000000-3.pdf");
  EXPECT_EQ(testing::read_file(dir.path() / "书.pdf"), "1");
  EXPECT_EQ(testing::read_file(dir.path() / "书-1700000000.pdf"), "2");
  EXPECT_EQ(testing::read_file(dir.path() / "书-1700000000-3.pdf"), "3");
}

// Exports that run at once within one second each get a name of their own;
// none fails with "File exists" and none replaces another.
TEST(WriteNewPdf, ExportsWithinOneSecondNeverTakeEachOthersName) {
  TempDir dir;
  const auto clock = [] { return std::int64_t{1700000000}; };
  constexpr int kWriters = 8;
  std::vector<std::thread> writers;
  std::vector<fs::path> written(kWriters);
  std::vector<std::string> errors(kWriters);
  for (int i = 0; i < kWriters; ++i) {
    writers.emplace_back([&, i] {
      errors[i] = error_of([&] {
        written[i] = write_new_pdf(dir.path(), "同名", "pdf " + std::to_string(i), clock);
      });
    });
  }
  for (auto& writer : writers) writer.join();
  std::set<fs::path> names;
  for (int i = 0; i < kWriters; ++i) {
    EXPECT_EQ(errors[i], "(no error)") << i;
    names.insert(written[i]);
    EXPECT_EQ(testing::read_file(written[i]), "pdf " + std::to_string(i));
  }
  EXPECT_EQ(names.size(), std::size_t{kWriters});
  EXPECT_EQ(testing::names_in(dir.path()).size(), std::size_t{kWriters})
      << "no temporary file left";
}

TEST(WriteNewPdf, TemporaryFilesOfAKilledExportGoAtTheNextExport) {
  TempDir dir;
  const auto clock = [] { return std::int64_t{1700000000}; };
  const auto old = [&](const std::string& name) {
    write_file(dir.path() / name, std::string(1000, 'x'));
    testing::set_mtime(dir.path() / name, std::time(nullptr) - 3600);
  };
  old(".书.pdf.4242-0.part");            // killed after its write
  old(".书-1700000000.pdf.77-12.part");  // an older version's name for a second export
  write_file(dir.path() / ".书.pdf.4243-0.part", "");  // just created by a live export
  old("书.pdf.part");                                  // the author's own files
  old(".notes.part");
  old(".书.pdf.x-1.part");
  fs::create_symlink(dir.path() / "书.pdf.part", dir.path() / ".链.pdf.1-1.part");
  write_new_pdf(dir.path(), "书", "pdf", clock);
  EXPECT_EQ(testing::names_in(dir.path()),
            (std::set<std::string>{"书.pdf", ".书.pdf.4243-0.part", "书.pdf.part", ".notes.part",
                                   ".书.pdf.x-1.part", ".链.pdf.1-1.part"}));
}

class PdfExportTest : public ::testing::Test {
 protected:
  // The isolated data root is left out, so the documents folder decides.
  ScopedEnv no_data_root_{"INKMEADOW_DATA_ROOT", std::nullopt};
  ScopedEnv no_windir_{"WINDIR", std::nullopt};
  TempDir home_;
  ScopedEnv xdg_{"XDG_CONFIG_HOME", (home_.path() / "config").string()};
  fs::path documents_ = home_.path() / "文档";
  HeadlessApp app_{build_app_context(), documents_, [](const Json&) { return nullptr; }};

  static PdfExportRequest sample_book() {
    PdfExportRequest request;
    request.title = "雾港夜雨：第一卷";
    request.author = "沈砚";
    std::string long_text;
    for (int i = 0; i < 60; ++i) {
      long_text += "潮水退去的时候，码头上只剩下一盏灯，他数着缆绳上的结，等那艘不会回来的船。第" +
                   std::to_string(i) + "段。\n\n";
    }
    request.chapters = {
        {1, "灯塔", "雾从海上来。\n她推开门，看见灯塔还亮着。\r\n\r\n“你回来了？”"},
        {2, "空章", ""},
        {3, "潮汐", long_text},
    };
    return request;
  }

  fs::path export_book(const PdfExportRequest& request) {
    const OrderedJson answer = export_novel_pdf_command(app_, request);
    return fs::path(answer["path"].get<std::string>());
  }
};

TEST_F(PdfExportTest, WritesABookThatPdfToolsReadBack) {
  for (const char* page_size : {"A4", "A5"}) {
    PdfExportRequest request = sample_book();
    request.page_size = page_size;
    request.font_size = 12;
    const fs::path file = export_book(request);
    SCOPED_TRACE(file.string());
    ASSERT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(file.parent_path(), documents_ / "Inkmeadow Exports");
    const PdfLayout layout = lay_out_book(request);

    const Output check = run("qpdf --check " + quoted(file) + " 2>&1");
    EXPECT_EQ(check.status, 0) << check.text;

    // One font, embedded as subsets with maps back to Unicode: its CJK
    // subset, and (as cairo writes Latin letters and digits apart) at most
    // one simple subset of the same font.
    const Output fonts = run("pdffonts " + quoted(file));
    ASSERT_EQ(fonts.status, 0);
    std::istringstream font_lines(fonts.text);
    std::string line;
    std::set<std::string> names;
    int cid_subsets = 0;
    int rows = 0;
    const std::regex row(
        R"(^[A-Z]{6}\+(\S+)\s+(CID TrueType|TrueType)\s+\S+\s+yes\s+yes\s+yes\s+\d+\s+\d+\s*$)");
    while (std::getline(font_lines, line)) {
      if (line.empty() || line.rfind("name", 0) == 0 || line.rfind("----", 0) == 0) continue;
      std::smatch match;
      ASSERT_TRUE(std::regex_match(line, match, row)) << "not an embedded Unicode subset: " << line;
      names.insert(match[1]);
      if (match[2] == "CID TrueType") ++cid_subsets;
      ++rows;
    }
    EXPECT_EQ(names.size(), 1u) << fonts.text;
    EXPECT_EQ(cid_subsets, 1) << fonts.text;
    EXPECT_LE(rows, 2) << fonts.text;

    const Output info = run("pdfinfo " + quoted(file));
    ASSERT_EQ(info.status, 0);
    EXPECT_NE(info.text.find("Title:           雾港夜雨：第一卷"), std::string::npos) << info.text;
    EXPECT_NE(info.text.find("Pages:           " + std::to_string(layout.pages.size()) + "\n"),
              std::string::npos)
        << info.text;
    const std::string size =
        std::string(page_size) == "A4" ? "595.276 x 841.89 pts (A4)" : "419.528 x 595.276 pts";
    EXPECT_NE(info.text.find("Page size:       " + size), std::string::npos) << info.text;

    // Every line drawn comes back as one line of text, in drawing order
    // (white space aside: the reader turns ideographic spaces into gaps).
    const Output text = run("pdftotext -raw -enc UTF-8 " + quoted(file) + " -");
    ASSERT_EQ(text.status, 0);
    std::vector<std::string> drawn;
    for (const PdfPage& page : layout.pages) {
      for (const TextRun& line_run : page.runs) drawn.push_back(without_spaces(line_run.text));
    }
    std::vector<std::string> read;
    std::istringstream text_lines(text.text);
    while (std::getline(text_lines, line)) {
      const std::string compact = without_spaces(line);
      if (!compact.empty()) read.push_back(compact);
    }
    EXPECT_EQ(read, drawn);
  }
}

TEST_F(PdfExportTest, ASecondExportOfTheSameTitleGetsTheSecondsAndKeepsTheFirst) {
  const fs::path first = export_book(sample_book());
  EXPECT_EQ(first.filename(), "雾港夜雨：第一卷.pdf");
  const std::string first_bytes = testing::read_file(first);
  PdfExportRequest other = sample_book();
  other.chapters.pop_back();
  const fs::path second = export_book(other);
  EXPECT_TRUE(std::regex_match(second.filename().string(),
                               std::regex("雾港夜雨：第一卷-[0-9]{10}(-[0-9]+)?\\.pdf")))
      << second;
  EXPECT_EQ(testing::read_file(first), first_bytes);
  // No temporary file is left beside them.
  std::size_t files = 0;
  for (const auto& entry : fs::directory_iterator(first.parent_path())) {
    EXPECT_EQ(entry.path().extension(), ".pdf") << entry.path();
    ++files;
  }
  EXPECT_EQ(files, 2u);
}

// 76 Chinese characters and more: the name with the seconds, and the temporary
// name beside it, would pass the 255 bytes of a file name.
TEST_F(PdfExportTest, EveryExportOfALongTitleKeepsItsNamesWithin255Bytes) {
  PdfExportRequest request = sample_book();
  request.title.clear();
  for (int i = 0; i < 80; ++i) request.title += "雾";
  std::set<std::string> names;
  for (int i = 0; i < 3; ++i) {
    const fs::path file = export_book(request);
    names.insert(file.filename().string());
    EXPECT_LE(file.filename().string().size(), 255u);
    EXPECT_TRUE(file.filename().string().starts_with(request.title.substr(0, 76 * 3)));
  }
  EXPECT_EQ(names.size(), 3u);
  EXPECT_EQ(testing::names_in(documents_ / "Inkmeadow Exports"), names);
}

TEST_F(PdfExportTest, GoesToTheConfigurationFolderUnderAnIsolatedRootOrWithoutDocuments) {
  HeadlessApp no_documents{build_app_context(), std::nullopt, [](const Json&) { return nullptr; }};
  const fs::path file =
      fs::path(export_novel_pdf_command(no_documents, sample_book())["path"].get<std::string>());
  EXPECT_EQ(file.parent_path(), no_documents.platform_config_dir() / "exports");

  const fs::path isolation = *isolation_root_for(kQv1bTestIdentifier);
  fs::create_directories(isolation);
  TempDir holder;  // only for a unique name
  const fs::path root = isolation / ("pdf-test-" + holder.path().filename().string());
  ScopedEnv data_root{"INKMEADOW_DATA_ROOT", root.string()};
  const fs::path isolated = export_book(sample_book());
  EXPECT_EQ(isolated.parent_path(), root / "exports");
  fs::remove_all(root);
}

TEST_F(PdfExportTest, FontAndFolderFailuresNameTheirCauseAndWriteNothing) {
  TempDir windows;
  {
    ScopedEnv windir{"WINDIR", windows.path().string()};
    EXPECT_EQ(error_of([&] { export_book(sample_book()); }),
              "未找到可用的 Windows 中文字体，无法生成中文 PDF（已查找：" +
                  (windows.path() / "Fonts/simfang.ttf").string() + "、" +
                  (windows.path() / "Fonts/simsun.ttc").string() + "、" +
                  (windows.path() / "Fonts/msyh.ttc").string() + "、" +
                  (windows.path() / "Fonts/msyhbd.ttc").string() + "）");

    // The first file found is used, garbage or not: no fallback to the next.
    fs::create_directories(windows.path() / "Fonts");
    write_file(windows.path() / "Fonts/simsun.ttc", "this is not a font");
    fs::copy_file("/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
                  windows.path() / "Fonts/msyh.ttc");
    EXPECT_EQ(error_of([&] { export_book(sample_book()); }), "载入中文字体失败：字体格式不受支持");
    EXPECT_FALSE(fs::exists(documents_ / "Inkmeadow Exports"));

    fs::remove(windows.path() / "Fonts/simsun.ttc");
    EXPECT_TRUE(fs::is_regular_file(export_book(sample_book())));
  }

  // The export folder's name is taken by a file.
  fs::remove_all(documents_ / "Inkmeadow Exports");
  fs::create_directories(documents_);
  write_file(documents_ / "Inkmeadow Exports", "");
  EXPECT_TRUE(error_of([&] { export_book(sample_book()); }).starts_with("无法创建导出目录："));
}

TEST(PdfFontLoading, FilesThatAreNoFontNameTheirCause) {
  TempDir dir;
  write_file(dir.path() / "empty.ttc", "");
  write_file(dir.path() / "text.ttc", "this is not a font");
  const struct {
    fs::path file;
    std::string error;
  } cases[] = {
      {dir.path() / "missing.ttc", "读取中文字体失败：No such file or directory"},
      {dir.path(), "读取中文字体失败：Invalid argument"},
      {dir.path() / "empty.ttc", "载入中文字体失败：字体格式不受支持"},
      {dir.path() / "text.ttc", "载入中文字体失败：字体格式不受支持"},
  };
  for (const auto& c : cases) EXPECT_EQ(error_of([&] { load_font(c.file); }), c.error) << c.file;

  // The face reads from the font file for as long as the font is held.
  const FontHandle font = load_font("/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc");
  EXPECT_NE(FT_Get_Char_Index(font->face(), U'墨'), 0u);
  EXPECT_EQ(FT_Load_Char(font->face(), U'墨', FT_LOAD_NO_SCALE), 0);
}

TEST(PdfFontLoading, AFontFileShortenedWhileHeldFailsItsReadsInsteadOfStoppingTheProgram) {
  TempDir dir;
  const fs::path copy = dir.path() / "zenhei.ttc";
  fs::copy_file("/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", copy);
  const FontHandle font = load_font(copy);
  // A package upgrade or a copy over the file shortens it in place.
  fs::resize_file(copy, 0);
  EXPECT_NE(FT_Load_Char(font->face(), U'墨', FT_LOAD_NO_SCALE), 0);
}

const fs::path kZenHei = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc";
const fs::path kUming = "/usr/share/fonts/truetype/arphic/uming.ttc";

TEST(PdfBookFont, WindowsFolderWhenWindirIsSetElseTheFirstInstalledChineseFont) {
  EXPECT_EQ(windows_font_candidates("/w"),
            (std::vector<fs::path>{"/w/Fonts/simfang.ttf", "/w/Fonts/simsun.ttc",
                                   "/w/Fonts/msyh.ttc", "/w/Fonts/msyhbd.ttc"}));
  ScopedEnv no_windir{"WINDIR", std::nullopt};
  TempDir dir;
  // A font that is gone since the lookup listed it is passed over.
  const FixedFontLookup lookup({{dir.path() / "gone.ttc", 0}, {kZenHei, 0}, {kUming, 0}}, {});
  const FontHandle font = load_book_font(lookup);
  EXPECT_STREQ(font->face()->family_name, "WenQuanYi Zen Hei");
  // The face the lookup names, not the collection's first.
  EXPECT_STREQ(load_book_font(FixedFontLookup({{kZenHei, 1}}, {}))->face()->family_name,
               "WenQuanYi Zen Hei Mono");
  // So is one that no longer reads as a font (or cannot be read); when no
  // other is left, its own cause is the error.
  write_file(dir.path() / "damaged.ttc", "no font any more");
  const FixedFontLookup damaged_first({{dir.path() / "damaged.ttc", 0}, {kUming, 0}}, {});
  EXPECT_STREQ(load_book_font(damaged_first)->face()->family_name, "AR PL UMing CN");
  EXPECT_EQ(error_of([&] {
              load_book_font(FixedFontLookup(
                  {{dir.path() / "gone.ttc", 0}, {dir.path() / "damaged.ttc", 0}}, {}));
            }),
            "载入中文字体失败：字体格式不受支持");
  EXPECT_EQ(error_of([&] {
              load_book_font(FixedFontLookup({{dir.path() / "gone.ttc", 0}}, {}));
            }),
            "未找到可用的中文字体，无法生成中文 PDF（请安装中文字体，例如 fonts-noto-cjk、"
            "fonts-arphic-uming 或 fonts-wqy-zenhei）");
  ScopedEnv windir{"WINDIR", dir.path().string()};
  EXPECT_TRUE(error_of([&] {
                load_book_font(lookup);
              }).starts_with("未找到可用的 Windows 中文字体，无法生成中文 PDF（已查找："));
}

TEST_F(PdfExportTest, CharactersTheMainFontLacksComeFromInstalledFontsThatHaveThem) {
  // The colour emoji font is offered first: its bitmaps are no outlines, so it
  // is passed over for the outline font that has the wave.
  app_.set_fonts(std::make_shared<FixedFontLookup>(
      std::vector<FontFace>{{kZenHei, 0}},
      std::vector<FontFace>{{"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", 0},
                            {"/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf", 0},
                            {"/usr/share/fonts/truetype/hanazono/HanaMinB.ttf", 0}}));
  PdfExportRequest request = sample_book();
  request.chapters = {{1, "海", "海浪🌊\uFE0F拍岸，古字𠀀在碑上。"}};
  OrderedJson answer = export_novel_pdf_command(app_, request);
  EXPECT_TRUE(answer["missingCharacters"].is_null()) << answer.dump();
  fs::path file = answer["path"].get<std::string>();

  const Output fonts = run("pdffonts " + quoted(file));
  EXPECT_NE(fonts.text.find("+WenQuanYiZenHei"), std::string::npos) << fonts.text;
  EXPECT_NE(fonts.text.find("+Symbola"), std::string::npos) << fonts.text;
  EXPECT_NE(fonts.text.find("+HanaMinB"), std::string::npos) << fonts.text;
  const Output text = run("pdftotext -raw -enc UTF-8 " + quoted(file) + " -");
  EXPECT_NE(text.text.find("海浪🌊拍岸，古字𠀀在碑上。"), std::string::npos) << text.text;

  // A character no installed font has is named in the answer, once.
  request.chapters = {{1, "无字", "一\U0002FFFD二\U0002FFFD三\U0002FFFC"}};
  answer = export_novel_pdf_command(app_, request);
  EXPECT_EQ(answer["missingCharacters"],
            "已安装的字体中都没有这些字符，它们在 PDF 中显示为方框：\U0002FFFD、\U0002FFFC");
  EXPECT_TRUE(fs::is_regular_file(answer["path"].get<std::string>()));
}

// Characters that are no text to draw neither fail the export nor cut a line
// short: a noncharacter in the title (the document's title too), and NUL and
// other controls inside titles and text, which are left out.
TEST_F(PdfExportTest, ControlsAndNoncharactersNeitherFailTheExportNorCutALine) {
  using std::string_literals::operator""s;
  const struct {
    const char* name;
    std::string title, chapter_title, content;
    std::string document_title, text;
  } cases[] = {
      {"a noncharacter in the title", "雾港\uFFFF夜雨", "灯塔", "一二", "雾港\uFFFD夜雨",
       "雾港\uFFFD夜雨作者：沈砚第1章灯塔一二"},
      {"NUL and controls", "雾港\0夜雨"s, "灯\x01塔", "一\0二\x07三\n四"s, "雾港夜雨",
       "雾港夜雨作者：沈砚第1章灯塔一二三四"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PdfExportRequest request = sample_book();
    request.title = c.title;
    request.chapters = {{1, c.chapter_title, c.content}};
    fs::path file;
    const std::string error = error_of([&] { file = export_book(request); });
    EXPECT_EQ(error, "(no error)");
    if (error != "(no error)") continue;
    const Output info = run("pdfinfo -enc UTF-8 " + quoted(file));
    EXPECT_NE(info.text.find("Title:           " + c.document_title + "\n"), std::string::npos)
        << info.text;
    const Output text = run("pdftotext -raw -enc UTF-8 " + quoted(file) + " -");
    EXPECT_EQ(without_spaces(text.text), c.text);
  }
}

TEST(PdfMissingCharacters, TheNoticeListsTwentyAndCountsTheRest) {
  EXPECT_EQ(missing_characters_notice(U""), "");
  std::u32string many;
  for (char32_t c = 0x2FF00; c < 0x2FF00 + 25; ++c) many.push_back(c);
  const std::string notice = missing_characters_notice(many);
  EXPECT_TRUE(notice.ends_with("\U0002FF13 等 25 个字符")) << notice;
  EXPECT_EQ(notice.find("\U0002FF14"), std::string::npos);
}

}  // namespace
}  // namespace inkmeadow::io

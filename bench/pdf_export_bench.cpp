// PDF export of a 2,000,000-character book: time and size of the whole
// export (font, layout, drawing, file), beside floors measured in the same
// run: the layout alone, writing the book's plain text to a file, the size of
// the text alone as two-byte codes deflated as the PDF's pages are, and the
// size of the PDF that cairo itself writes for the same lines in the same
// font (each line one cairo_show_text, nothing else): no PDF of this text
// drawn through cairo can be smaller.
// Goal: under 2 s, and at most 1.1 times cairo's own PDF.
// Run: build/bench/pdf_export_bench
#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/command_bodies.h"
#include "frame/headless_app.h"
#include "frame/testing/test_app.h"
#include "frame/utf8.h"
#include "io/pdf_font.h"
#include "io/pdf_layout.h"
#include "platform/fontconfig_lookup.h"
#include "ui/app_context.h"

namespace {

using inkmeadow::io::PdfChapter;
using inkmeadow::io::PdfExportRequest;

// The ideographs the book's font can draw: a book is written in characters
// its font has (one drawn as the font's empty box also carries its text
// beside it, which no real book pays for 200,000 times).
std::vector<char32_t> drawable_ideographs(const inkmeadow::io::FontHandle& font) {
  std::vector<char32_t> drawable;
  for (char32_t c = U'\u4E00'; c <= U'\u9FFF'; ++c) {
    if (FT_Get_Char_Index(font->face(), c) != 0) drawable.push_back(c);
  }
  return drawable;
}

// 2,000,000 characters over 3,500 ideographs with the uneven spread of real
// Chinese prose (a character's frequency falls with its rank, as 1 / rank):
// the spread decides both the embedded font subset and how well the pages
// compress. 100 chapters of 200-character paragraphs.
PdfExportRequest big_book(const inkmeadow::io::FontHandle& font) {
  const std::vector<char32_t> drawable = drawable_ideographs(font);
  constexpr int kDistinct = 3500;
  std::vector<double> cumulative(kDistinct);
  double total = 0;
  for (int rank = 0; rank < kDistinct; ++rank) cumulative[rank] = total += 1.0 / (rank + 1);
  PdfExportRequest request;
  request.title = "两百万字";
  request.author = "基准";
  request.font_size = 12;
  std::uint32_t state = 12345;
  for (int c = 0; c < 100; ++c) {
    PdfChapter chapter{static_cast<std::uint32_t>(c + 1), "第" + std::to_string(c + 1) + "章", ""};
    for (int i = 0; i < 20000; ++i) {
      state = state * 1664525u + 1013904223u;
      const double pick = (state >> 8) / double(1u << 24) * total;
      const auto rank =
          std::lower_bound(cumulative.begin(), cumulative.end(), pick) - cumulative.begin();
      // Ranks spread over the ideograph block, so neighbours in rank are not neighbours in code.
      inkmeadow::append_utf8(chapter.content, drawable[(rank * 7919) % drawable.size()]);
      if (i % 200 == 199) chapter.content += '\n';
    }
    request.chapters.push_back(std::move(chapter));
  }
  return request;
}

// The book's text as big-endian two-byte codes, deflated at zlib's default level.
std::size_t deflated_text_bytes(const PdfExportRequest& book) {
  std::string codes;
  for (const auto& chapter : book.chapters) {
    for (const char32_t c : inkmeadow::utf8_decode_lossy(chapter.title + '\n' + chapter.content)) {
      codes.push_back(static_cast<char>((c >> 8) & 0xFF));
      codes.push_back(static_cast<char>(c & 0xFF));
    }
  }
  uLongf size = compressBound(codes.size());
  std::vector<Bytef> out(size);
  compress2(out.data(), &size, reinterpret_cast<const Bytef*>(codes.data()), codes.size(),
            Z_DEFAULT_COMPRESSION);
  return size;
}

cairo_status_t count_bytes(void* closure, const unsigned char*, unsigned int length) {
  *static_cast<std::size_t*>(closure) += length;
  return CAIRO_STATUS_SUCCESS;
}

// The size of the PDF cairo writes for the laid-out lines in `font`: each line
// one cairo_show_text at its place, with cairo's defaults otherwise.
std::size_t cairo_floor_bytes(const inkmeadow::io::PdfLayout& layout,
                              const inkmeadow::io::FontHandle& font) {
  const auto& page = layout.parameters.page;
  std::size_t bytes = 0;
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(count_bytes, &bytes, page.width_pt, page.height_pt);
  cairo_t* cr = cairo_create(surface);
  cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(font->face(), 0);
  cairo_set_font_face(cr, face);
  for (const auto& pdf_page : layout.pages) {
    for (const auto& run : pdf_page.runs) {
      cairo_set_font_size(cr, run.size_pt);
      cairo_move_to(cr, run.x_mm * inkmeadow::io::kPointsPerMillimetre,
                    page.height_pt - run.y_mm * inkmeadow::io::kPointsPerMillimetre);
      cairo_show_text(cr, run.text.c_str());
    }
    cairo_show_page(cr);
  }
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  cairo_surface_destroy(surface);
  cairo_font_face_destroy(face);
  return bytes;
}

double cpu_seconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Wall-clock seconds of `work`; its processor seconds go to `cpu` (on a
// shared machine the wall clock also counts the time others held the cores).
template <typename Work>
double seconds(Work work, double* cpu = nullptr) {
  const double cpu_start = cpu_seconds();
  const auto start = std::chrono::steady_clock::now();
  work();
  if (cpu != nullptr) *cpu = cpu_seconds() - cpu_start;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
  inkmeadow::testing::TempDir home;
  inkmeadow::testing::ScopedEnv xdg("XDG_CONFIG_HOME", home.path().string());
  inkmeadow::testing::ScopedEnv no_root("INKMEADOW_DATA_ROOT", std::nullopt);
  inkmeadow::HeadlessApp app(inkmeadow::build_app_context(), home.path() / "docs",
                             [](const inkmeadow::Json&) { return nullptr; });
  app.set_fonts(std::make_shared<inkmeadow::platform::FontconfigLookup>());
  const inkmeadow::io::FontHandle font = inkmeadow::io::load_book_font(app.fonts());
  const PdfExportRequest book = big_book(font);

  std::size_t pages = 0;
  const double layout = seconds([&] { pages = inkmeadow::io::lay_out_book(book).pages.size(); });
  const double text = seconds([&] {
    std::ofstream out(home.path() / "book.txt", std::ios::binary);
    for (const auto& chapter : book.chapters) out << chapter.title << '\n' << chapter.content;
  });
  std::string path;
  double pdf_cpu = 0;
  const double pdf = seconds(
      [&] { path = inkmeadow::export_novel_pdf_command(app, book)["path"].get<std::string>(); },
      &pdf_cpu);
  const double megabytes = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
  const double floor_megabytes =
      static_cast<double>(cairo_floor_bytes(inkmeadow::io::lay_out_book(book), font)) / 1e6;
  const double ratio = megabytes / floor_megabytes;

  std::printf("book: 2,000,000 characters, %zu pages, font %s\n", pages, font->face()->family_name);
  std::printf("PDF export: %.2f s (%.2f s of processor time), %.2f MB (goal: under 2 s)\n", pdf,
              pdf_cpu, megabytes);
  std::printf(
      "cairo's own PDF of the same lines and font: %.2f MB; ours %.3fx (goal: at most "
      "1.1x)\n",
      floor_megabytes, ratio);
  std::printf("floors: layout alone %.2f s, plain text file %.3f s, text alone deflated %.2f MB\n",
              layout, text, static_cast<double>(deflated_text_bytes(book)) / 1e6);
  return pdf < 2.0 && ratio <= 1.1 ? 0 : 1;
}

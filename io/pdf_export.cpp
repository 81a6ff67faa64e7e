/*
 * Exports a book as a new PDF file. export_novel_pdf_command lays out the request, loads fonts for
 * the characters that the layout uses, and renders the bytes. It then picks the folder and the
 * base name and passes them to write_new_pdf, answering with the file's path and a notice of the
 * characters the fonts lack (null when there are none). write_new_pdf writes into a hidden
 * temporary file, flushes it, and commits it by rename, falling back to time-stamped names. The
 * name that create_temporary_pdf builds and the pattern that is_pdf_temporary_name accepts must
 * stay in step, or leftovers of killed exports will not be recognised for removal.
 */
#include "io/pdf_export.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <system_error>

#include "backup/atomic_file.h"
#include "frame/command_bodies.h"
#include "frame/config_dir.h"
#include "frame/file_names.h"
#include "frame/os_error.h"
#include "frame/temporary_file.h"
#include "frame/utf8.h"
#include "io/pdf_font.h"
#include "io/pdf_layout.h"
#include "io/pdf_render.h"

namespace inkmeadow {

namespace io {

namespace fs = std::filesystem;

namespace {

// This limit counts code points, not bytes.
constexpr std::size_t kBaseCharacters = 80;
// Leaves room for "-<seconds>-<n>.pdf" within the 255 bytes of a file name.
constexpr std::size_t kBaseBytes = 230;

// Covers the C0 controls, DEL and the C1 controls.
bool is_control(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

constexpr const char* kCreateError = "创建 PDF 文件失败：";
constexpr const char* kWriteError = "写入 PDF 文件失败：";
constexpr std::string_view kTemporaryExtension = ".pdf.";
constexpr std::string_view kTemporarySuffix = ".part";
constexpr int kStampedNames = 999;

// An empty run is not digits, so names such as ".x.pdf.-1.part" are refused.
bool all_digits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A new, locked temporary file in `folder`: "." + base + ".pdf.<pid>-<n>.part",
// the base cut so that the name stays within 255 bytes.
TemporaryFile create_temporary_pdf(const fs::path& folder, const std::string& base) {
  // The process id together with this shared, atomically increased counter makes each attempt's
  // name distinct across threads and processes. An attempt that yields no file moves on to the
  // next number, and after 1000 attempts the export fails with EEXIST.
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const std::string tag = std::string(kTemporaryExtension) + std::to_string(::getpid()) + "-" +
                            std::to_string(counter.fetch_add(1)) + std::string(kTemporarySuffix);
    auto file = TemporaryFile::create(AT_FDCWD, (folder / temporary_name_for(base, tag)).string(),
                                      kCreateError);
    if (file) return std::move(*file);
  }
  throw_os_error(kCreateError, EEXIST);
}

// The path as text for the page; bytes that are not UTF-8 become U+FFFD.
std::string path_text(const fs::path& path) {
  // Decoding lossily and then re-encoding makes the answer valid UTF-8 for the JSON reply.
  std::string text;
  for (char32_t c : utf8_decode_lossy(path.native())) append_utf8(text, c);
  return text;
}

}  // namespace

// The name is sanitised, direction controls are removed, and the remaining controls are turned
// into "_" before trimming.
std::string pdf_base_name(std::string_view title) {
  std::u32string codes = utf8_decode_lossy(sanitize_file_name(title));
  std::erase_if(codes, is_direction_control);
  for (char32_t& c : codes) {
    if (is_control(c)) c = U'_';
  }
  std::size_t first = 0;
  std::size_t last = codes.size();
  // Nor a leading dot, which would hide the file.
  while (first < last && (is_white_space(codes[first]) || codes[first] == U'.')) ++first;
  while (last > first && is_white_space(codes[last - 1])) --last;
  while (last > first && codes[last - 1] == U'.') --last;
  // A title such as "  ..  " trims to nothing and gets the default name.
  if (first == last) return "未命名小说";
  std::string base;
  // Characters are added one at a time and the loop stops before one would pass 230 bytes, so a
  // multi-byte character is never cut. For example, with 3-byte CJK characters, 76 of them make
  // 228 bytes, and a 77th would make 231, so the base stops at 76 characters, below the 80 limit.
  for (std::size_t i = first; i < last && i - first < kBaseCharacters; ++i) {
    std::string next = base;
    append_utf8(next, codes[i]);
    if (next.size() > kBaseBytes) break;
    base = std::move(next);
  }
  return base;
}

fs::path pdf_export_folder(const AppHandle& app) {
  const char* data_root = std::getenv("INKMEADOW_DATA_ROOT");
  // When the variable is set and is valid UTF-8, the documents folder is not even asked for.
  const bool isolated = data_root != nullptr && is_valid_utf8(data_root);
  const auto documents = isolated ? std::nullopt : app.documents_dir();
  if (!documents) return app_subdir(app, "exports");
  const fs::path folder = *documents / "Inkmeadow Exports";
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw CommandError("无法创建导出目录：" + os_error_text(error));
  return folder;
}

std::int64_t seconds_since_epoch() {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  // A clock before the epoch is refused rather than stamped as a negative number.
  if (since_epoch.count() < 0) throw CommandError("系统时间早于 1970 年，无法生成文件名");
  return std::chrono::duration_cast<std::chrono::seconds>(since_epoch).count();
}

// Accepts ".book.pdf.123-4.part". rfind finds the last ".pdf.", so a base that itself contains
// ".pdf." still matches. A match at index 0 would leave no base, as in ".pdf.1-2.part", and is
// refused.
bool is_pdf_temporary_name(std::string_view name) {
  if (!name.starts_with('.') || !name.ends_with(kTemporarySuffix)) return false;
  name.remove_suffix(kTemporarySuffix.size());
  const auto extension = name.rfind(kTemporaryExtension);
  if (extension == std::string_view::npos || extension == 0) return false;
  const auto numbers = name.substr(extension + kTemporaryExtension.size());
  const auto dash = numbers.find('-');
  return dash != std::string_view::npos && all_digits(numbers.substr(0, dash)) &&
         all_digits(numbers.substr(dash + 1));
}

// Leftovers are removed first, then the file is written and synced before any rename. commit_to
// answers false when the target name is taken, and only then is the clock read. For base "b" and
// stamp s, the order of names tried is "b.pdf", "b-s.pdf", "b-s-2.pdf", and so on up to
// "b-s-999.pdf".
fs::path write_new_pdf(const fs::path& folder, const std::string& base, std::string_view pdf,
                       const std::function<std::int64_t()>& seconds) {
  remove_abandoned_temporary_files(folder, is_pdf_temporary_name, kTemporaryFileStaleAfter);
  TemporaryFile file = create_temporary_pdf(folder, base);
  write_fully(file.fd(), pdf, kWriteError);
  file.sync(kWriteError);

  fs::path target = folder / (base + ".pdf");
  if (!file.commit_to(target.string(), kWriteError)) {
    const std::string stamped = base + "-" + std::to_string(seconds());
    for (int n = 1; n <= kStampedNames; ++n) {
      target = folder / (stamped + (n == 1 ? "" : "-" + std::to_string(n)) + ".pdf");
      if (file.commit_to(target.string(), kWriteError)) break;
      if (n == kStampedNames) throw_os_error(kCreateError, EEXIST);
    }
  }
  // The folder is synced after the rename so that the new entry is flushed as well.
  sync_folder(folder, kWriteError);
  return target;
}

}  // namespace io

OrderedJson export_novel_pdf_command(AppHandle& app, const io::PdfExportRequest& request) {
  io::FontHandle main_font = io::load_book_font(app.fonts());
  // The layout must come first, because the fallback fonts are chosen from the characters it uses.
  const io::PdfLayout layout = io::lay_out_book(request);
  const io::BookFonts fonts =
      io::book_fonts(std::move(main_font), io::layout_characters(layout), app.fonts());
  const std::string pdf = io::render_pdf(layout, fonts, request.title);

  // The folder is found only after rendering, so a rendering failure creates neither the folder
  // nor a file.
  const std::filesystem::path folder = io::pdf_export_folder(app);
  const std::filesystem::path target =
      io::write_new_pdf(folder, io::pdf_base_name(request.title), pdf, io::seconds_since_epoch);
  OrderedJson answer;
  answer["path"] = io::path_text(target);
  const std::string notice = io::missing_characters_notice(fonts.missing);
  answer["missingCharacters"] = notice.empty() ? OrderedJson(nullptr) : OrderedJson(notice);
  return answer;
}

}  // namespace inkmeadow

#include "io/pdf_export.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <system_error>

#include "backup/atomic_file.h"
#include "frame/command_bodies.h"
#include "frame/config_dir.h"
#include "frame/file_names.h"
#include "frame/os_error.h"
#include "frame/utf8.h"
#include "io/pdf_font.h"
#include "io/pdf_layout.h"
#include "io/pdf_render.h"

namespace inkmeadow {

namespace io {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBaseCharacters = 80;
// Leaves room for "-<seconds>-<n>.pdf" within the 255 bytes of a file name.
constexpr std::size_t kBaseBytes = 230;

bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

bool is_control(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool exists_without_following(const fs::path& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

fs::path temporary_path_for(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
  return target.parent_path() /
         ("." + target.filename().string() + "." + std::to_string(::getpid()) + "-" +
          std::to_string(counter.fetch_add(1)) + ".part");
}

// The path as text for the page; bytes that are not UTF-8 become U+FFFD.
std::string path_text(const fs::path& path) {
  std::string text;
  for (char32_t c : utf8_decode_lossy(path.native())) append_utf8(text, c);
  return text;
}

}  // namespace

std::string pdf_base_name(std::string_view title) {
  std::u32string codes = utf8_decode_lossy(sanitize_file_name(title));
  for (char32_t& c : codes) {
    if (is_control(c)) c = U'_';
  }
  std::size_t first = 0;
  std::size_t last = codes.size();
  while (first < last && is_white_space(codes[first])) ++first;
  while (last > first && is_white_space(codes[last - 1])) --last;
  while (last > first && codes[last - 1] == U'.') --last;
  if (first == last) return "未命名小说";
  std::string base;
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
  if (since_epoch.count() < 0) throw CommandError("系统时间早于 1970 年，无法生成文件名");
  return std::chrono::duration_cast<std::chrono::seconds>(since_epoch).count();
}

fs::path free_pdf_path(const fs::path& folder, const std::string& base,
                       const std::function<std::int64_t()>& seconds) {
  const fs::path plain = folder / (base + ".pdf");
  if (!exists_without_following(plain)) return plain;
  const std::string stamped = base + "-" + std::to_string(seconds());
  fs::path candidate = folder / (stamped + ".pdf");
  for (int n = 2; exists_without_following(candidate) && n < 1000; ++n) {
    candidate = folder / (stamped + "-" + std::to_string(n) + ".pdf");
  }
  return candidate;
}

}  // namespace io

OrderedJson export_novel_pdf_command(AppHandle& app, const io::PdfExportRequest& request) {
  const io::FontHandle font = io::load_book_font();
  const io::PdfLayout layout = io::lay_out_book(request);
  const std::string pdf = io::render_pdf(layout, font, request.title);

  const std::filesystem::path folder = io::pdf_export_folder(app);
  const std::filesystem::path target =
      io::free_pdf_path(folder, io::pdf_base_name(request.title), io::seconds_since_epoch);
  static const AtomicWriteTexts texts{"创建 PDF 文件失败：", "写入 PDF 文件失败：",
                                      "写入 PDF 文件失败：", "写入 PDF 文件失败："};
  create_file_atomically(target, io::temporary_path_for(target), pdf, texts);
  return OrderedJson(io::path_text(target));
}

}  // namespace inkmeadow

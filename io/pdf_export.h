// The back-end's PDF export: where the book's file goes and under which name.
// The command itself (export_novel_pdf_command) is declared with the other
// command bodies in frame/command_bodies.h.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "frame/app_handle.h"

namespace inkmeadow::io {

// The file-name base of a book: the title with the characters that file
// systems refuse (and control characters) made "_", without direction marks,
// trimmed, without leading full stops (which hide a file) or trailing ones, at
// most 80 characters and 230 bytes (so that the longest name made from it
// stays within 255 bytes); "未命名小说" when nothing is left.
std::string pdf_base_name(std::string_view title);

// The folder PDF books go to, created when missing: the configuration
// folder's "exports" under an isolated data root, else "Inkmeadow Exports" in
// the documents folder (or "exports" when there is none). Throws CommandError.
std::filesystem::path pdf_export_folder(const AppHandle& app);

// Writes `pdf` into `folder` as a new file and answers its path: base + ".pdf"
// when that name is free, else base + "-" + the seconds since the epoch
// (asked of `seconds` only then) + ".pdf", with "-2" to "-999" before ".pdf"
// when even that is taken. A name is claimed by the rename that commits the
// file, so two exports within one second never fail on, nor replace, each
// other. The bytes go to a hidden, locked temporary file first, flushed before
// the rename; temporary files that an export killed earlier left behind are
// removed first. Throws CommandError "创建 PDF 文件失败：" or "写入 PDF 文件失败：" +
// the cause; nothing is left behind then.
std::filesystem::path write_new_pdf(const std::filesystem::path& folder, const std::string& base,
                                    std::string_view pdf,
                                    const std::function<std::int64_t()>& seconds);

// Whether `name` is one of the export's own temporary names:
// "." + base + ".pdf." + process id + "-" + number + ".part".
bool is_pdf_temporary_name(std::string_view name);

// The seconds since the Unix epoch; throws CommandError when the clock is
// set before it.
std::int64_t seconds_since_epoch();

}  // namespace inkmeadow::io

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
// systems refuse (and control characters) made "_", trimmed, without
// trailing full stops, at most 80 characters and 230 bytes;
// "未命名小说" when nothing is left.
std::string pdf_base_name(std::string_view title);

// The folder PDF books go to, created when missing: the configuration
// folder's "exports" under an isolated data root, else "Inkmeadow Exports" in
// the documents folder (or "exports" when there is none). Throws CommandError.
std::filesystem::path pdf_export_folder(const AppHandle& app);

// base + ".pdf" when nothing exists under that name, else base + "-" + the
// seconds since the epoch (asked of `seconds` only then) + ".pdf", with "-2",
// "-3" ... before ".pdf" when even that is taken (two exports within one
// second).
std::filesystem::path free_pdf_path(const std::filesystem::path& folder, const std::string& base,
                                    const std::function<std::int64_t()>& seconds);

// The seconds since the Unix epoch; throws CommandError when the clock is
// set before it.
std::int64_t seconds_since_epoch();

}  // namespace inkmeadow::io

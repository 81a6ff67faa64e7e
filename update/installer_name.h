// Installers: their names and what makes a file one. The official installer
// keeps the name the update server has always given it ("….exe"); a local
// installer may have any name. On this platform an installer is a program (an
// ELF file, an AppImage included) or a script that starts with "#!".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace inkmeadow::update {

// The extension every installer's name ends in, in any letter case.
inline constexpr std::string_view kInstallerExtension = "exe";

// The one argument an installer is started with.
inline constexpr std::string_view kInstallerArgument = "--update";

// The name of the official installer of `version`.
std::string official_installer_name(std::string_view version);

// The last component of a path written with "/" or "\" separators (a leading
// drive such as "C:" is a component of its own, "." components are skipped).
// Nothing for an empty text or one whose last component is "..".
std::optional<std::string_view> final_path_component(std::string_view path);

// Whether `name`'s extension (after its last ".", not a leading one) is the
// installer extension, in any letter case.
bool has_installer_extension(std::string_view name);

// Whether the open regular file `fd` starts as a program the system can run:
// the ELF magic, or "#!" naming its interpreter. Reads its first bytes with
// pread, so the file's offset stays where it was. False when it cannot be read.
bool starts_as_program(int fd);

// For the open regular file `fd`, which starts as a program: why this machine
// cannot start it, as the author reads it, or nothing when it can. An ELF
// program must be made for the processor, word size and byte order of the
// running program; a "#!" line must name an interpreter that exists and may
// run ("/bin/sh" followed by a carriage return, as a script saved with Windows
// line breaks has it, does not).
std::optional<std::string> cannot_run_here(int fd);

// Whether `name` holds a control character (a NUL would cut the path short).
bool has_control_character(std::string_view name);

}  // namespace inkmeadow::update

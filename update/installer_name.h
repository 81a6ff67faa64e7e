// The file names of installers. Installers keep the names the update server
// and the local manifest have always used ("….exe"), although on this platform
// an installer is any executable file, a program or a script.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace inkmeadow::update {

// The extension every installer's name ends in, in any letter case.
inline constexpr std::string_view kInstallerExtension = "exe";

// The one argument an installer is started with.
inline constexpr std::string_view kInstallerArgument = "/UPDATE";

// The name of the official installer of `version`.
std::string official_installer_name(std::string_view version);

// The last component of a path written with "/" or "\" separators (a leading
// drive such as "C:" is a component of its own, "." components are skipped).
// Nothing for an empty text or one whose last component is "..".
std::optional<std::string_view> final_path_component(std::string_view path);

// Whether `name`'s extension (after its last ".", not a leading one) is the
// installer extension, in any letter case.
bool has_installer_extension(std::string_view name);

// Whether `name` holds a control character (a NUL would cut the path short).
bool has_control_character(std::string_view name);

}  // namespace inkmeadow::update

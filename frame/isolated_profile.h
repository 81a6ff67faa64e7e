// The isolated test profile: data and web view folders that the dedicated test
// identifiers take from the environment, checked so that a test run can never
// write outside its isolation root.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace inkmeadow {

inline constexpr std::string_view kQv1bTestIdentifier = "com.inkmeadow.desktop.qv1btest";
inline constexpr std::string_view kQv1cTestIdentifier = "com.inkmeadow.desktop.qv1ctest";

bool is_isolated_test_identifier(std::string_view identifier);

// The fixed folder inside which a test identifier's data must lie; nothing for
// any other identifier.
std::optional<std::filesystem::path> isolation_root_for(std::string_view identifier);

// The data root named by INKMEADOW_DATA_ROOT, validated and created; nothing
// when the variable is unset. Throws CommandError with the refusal text.
std::optional<std::filesystem::path> resolve_isolated_data_root(std::string_view identifier);

// The web view data folder named by INKMEADOW_WEBVIEW_DATA_ROOT, validated and
// created. Throws CommandError with the refusal text.
std::filesystem::path prepare_webview_data_dir(std::string_view identifier);

// Inspects every prefix of `path` below the root without following links:
// true at the first symbolic link, false when there is none. Throws
// CommandError when a prefix cannot be inspected (a missing folder included).
bool check_path_components(const std::filesystem::path& path);

}  // namespace inkmeadow

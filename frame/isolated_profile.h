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

// The data root named by INKMEADOW_DATA_ROOT, validated and created; nothing
// when the variable is unset. Throws CommandError with the refusal text.
std::optional<std::filesystem::path> resolve_isolated_data_root(std::string_view identifier);

// The web view data folder named by INKMEADOW_WEBVIEW_DATA_ROOT, validated and
// created. Throws CommandError with the refusal text.
std::filesystem::path prepare_webview_data_dir(std::string_view identifier);

}  // namespace inkmeadow

// Minimal form until the isolated-profile checks land.
#include "frame/isolated_profile.h"

#include <cstdlib>

#include "frame/command.h"

namespace inkmeadow {

bool is_isolated_test_identifier(std::string_view identifier) {
  return identifier == kQv1bTestIdentifier || identifier == kQv1cTestIdentifier;
}

std::optional<std::filesystem::path> resolve_isolated_data_root(std::string_view identifier) {
  const char* value = std::getenv("INKMEADOW_DATA_ROOT");
  if (value == nullptr) return std::nullopt;
  if (!is_isolated_test_identifier(identifier)) {
    throw CommandError("only dedicated Inkmeadow test identifiers may use INKMEADOW_DATA_ROOT");
  }
  std::filesystem::create_directories(value);
  return std::filesystem::path(value);
}

std::filesystem::path prepare_webview_data_dir(std::string_view) {
  const char* value = std::getenv("INKMEADOW_WEBVIEW_DATA_ROOT");
  if (value == nullptr) {
    throw CommandError("INKMEADOW_WEBVIEW_DATA_ROOT is required for isolated test identifiers");
  }
  std::filesystem::create_directories(value);
  return std::filesystem::path(value);
}

}  // namespace inkmeadow

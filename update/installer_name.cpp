#include "update/installer_name.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace inkmeadow::update {

namespace {

bool is_separator(char c) { return c == '/' || c == '\\'; }

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string official_installer_name(std::string_view version) {
  return "Inkmeadow_" + std::string(version) + "_x64-setup." + std::string(kInstallerExtension);
}

std::optional<std::string_view> final_path_component(std::string_view path) {
  if (path.size() >= 2 && is_ascii_letter(path[0]) && path[1] == ':') path.remove_prefix(2);
  std::optional<std::string_view> last;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = start;
    while (end < path.size() && !is_separator(path[end])) ++end;
    const auto component = path.substr(start, end - start);
    if (!component.empty() && component != ".") last = component;
    start = end + 1;
  }
  if (!last || *last == "..") return std::nullopt;
  return last;
}

bool has_installer_extension(std::string_view name) {
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return false;
  const auto extension = name.substr(dot + 1);
  if (extension.size() != kInstallerExtension.size()) return false;
  for (std::size_t i = 0; i < extension.size(); ++i) {
    if (ascii_lower(extension[i]) != kInstallerExtension[i]) return false;
  }
  return true;
}

bool starts_as_program(int fd) {
  char head[4] = {};
  ssize_t got = 0;
  do {
    got = ::pread(fd, head, sizeof head, 0);
  } while (got < 0 && errno == EINTR);
  if (got >= 4 && std::memcmp(head,
                              "\x7F"
                              "ELF",
                              4) == 0)
    return true;
  return got >= 2 && head[0] == '#' && head[1] == '!';
}

bool has_control_character(std::string_view name) {
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return true;
  }
  return false;
}

}  // namespace inkmeadow::update

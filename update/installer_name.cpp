#include "update/installer_name.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "frame/file_descriptor.h"

namespace inkmeadow::update {

namespace {

constexpr std::string_view kElfMagic =
    "\x7F"
    "ELF";
// The ELF identification (16 bytes), the file's type (2) and its processor (2).
constexpr std::size_t kElfTargetEnd = 20;
// The kernel reads no more of a "#!" line.
constexpr std::size_t kScriptLineBytes = 256;
constexpr std::string_view kOtherProcessor =
    "更新安装包是为其他处理器架构编译的程序，不能在本机运行";
constexpr std::string_view kNoInterpreter = "更新安装包要求的解释器不存在或不能运行：";

// The first `size` bytes of `fd` (fewer when it is shorter or cannot be read).
std::string head_of(int fd, std::size_t size) {
  std::string head(size, '\0');
  ssize_t got = 0;
  do {
    got = ::pread(fd, head.data(), head.size(), 0);
  } while (got < 0 && errno == EINTR);
  head.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
  return head;
}

// What an ELF header says its program runs on: byte order and processor
// family. The 32-bit member of a family (x86, ARM) counts as the 64-bit one,
// whose systems run both. Nothing for a file that is no ELF file or is cut
// short.
std::optional<std::string> elf_target(std::string_view head) {
  if (head.size() < kElfTargetEnd || !head.starts_with(kElfMagic)) return std::nullopt;
  using namespace std::string_view_literals;
  constexpr auto kX86 = "\x03\x00"sv, kX86_64 = "\x3E\x00"sv;
  constexpr auto kArm = "\x28\x00"sv, kAArch64 = "\xB7\x00"sv;
  // The machine field in little-endian order; big-endian files are rare enough
  // to be compared as they are.
  auto machine = head.substr(18, 2);
  if (machine == kX86) machine = kX86_64;
  if (machine == kArm) machine = kAArch64;
  return std::string(head.substr(5, 1)).append(machine);
}

// The running program's target; nothing when its header cannot be read.
const std::optional<std::string>& own_target() {
  static const std::optional<std::string> target = [] {
    const FileDescriptor self(::open("/proc/self/exe", O_RDONLY | O_CLOEXEC));
    return self.get() < 0 ? std::nullopt : elf_target(head_of(self.get(), kElfTargetEnd));
  }();
  return target;
}

// A path as a message shows it: control characters written out ("\r").
std::string shown_path(std::string_view path) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string shown;
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\r') {
      shown += "\\r";
    } else if (c == '\t') {
      shown += "\\t";
    } else if (byte < 0x20 || byte == 0x7F) {
      shown.append("\\x").push_back(kDigits[byte >> 4]);
      shown.push_back(kDigits[byte & 0x0F]);
    } else {
      shown.push_back(c);
    }
  }
  return shown;
}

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
  const auto start = head_of(fd, kElfMagic.size());
  return start.starts_with(kElfMagic) || start.starts_with("#!");
}

std::optional<std::string> cannot_run_here(int fd) {
  const auto head = head_of(fd, kScriptLineBytes);
  if (head.starts_with("#!")) {
    // The interpreter is the line's first word, as the kernel reads it.
    std::string_view line(head);
    line = line.substr(2, line.find('\n') - 2);
    const auto start = std::min(line.find_first_not_of(" \t"), line.size());
    line.remove_prefix(start);
    const std::string interpreter(line.substr(0, line.find_first_of(" \t")));
    if (interpreter.empty() || ::access(interpreter.c_str(), X_OK) != 0) {
      return std::string(kNoInterpreter) + shown_path(interpreter);
    }
    return std::nullopt;
  }
  const auto target = elf_target(head);
  if (target && own_target() && *target != *own_target()) return std::string(kOtherProcessor);
  return std::nullopt;
}

bool has_control_character(std::string_view name) {
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return true;
  }
  return false;
}

}  // namespace inkmeadow::update

/*
 * Validates and creates the data and web view folders that the two test identifiers read from
 * environment variables. Each path is parsed as written into PathText and checked for being
 * absolute and free of "." and "..". Its entries are inspected with lstat so links are never
 * followed, then it is created and resolved with realpath to prove it lies strictly inside the
 * identifier's fixed isolation root. Link checks run before creation, so nothing is made through a
 * link, and again after it, when every entry must exist. Refusals are CommandError exceptions with
 * fixed texts.
 */
#include "frame/isolated_profile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame/command.h"
#include "frame/os_error.h"

#ifndef INKMEADOW_ISOLATION_BASE
#error "INKMEADOW_ISOLATION_BASE must name the folder of the isolation roots"
#endif

namespace inkmeadow {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDataRootVariable = "INKMEADOW_DATA_ROOT";
constexpr const char* kWebViewRootVariable = "INKMEADOW_WEBVIEW_DATA_ROOT";
constexpr const char* kLinkedDataRoot =
    "isolated data root must not contain links or reparse points";
constexpr const char* kLinkedWebViewPath = "isolated WebView path must not contain symlinks";

// A path as written: whether it starts at the root, and its names. Repeated
// and trailing separators add nothing, and neither does a "." after the
// first name (only a leading "." of a relative path stays), as the platform
// path parser reads paths.
struct PathText {
  bool absolute = false;
  std::vector<std::string> names;

  bool operator==(const PathText&) const = default;
};

// For example, "/a//b/" gives an absolute path with names {a, b}, "./x" keeps {".", "x"}, and "/."
// and "" both give no names. The loop runs once more after the last separator, while start equals
// the size, so the final name is read.
PathText parse_path(const fs::path& path) {
  const std::string& text = path.native();
  PathText parsed;
  parsed.absolute = !text.empty() && text.front() == '/';
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('/', start);
    if (end == std::string::npos) end = text.size();
    const std::string name = text.substr(start, end - start);
    // Only the first name of a relative path may be "."; callers refuse such a path as not
    // absolute.
    const bool leading = parsed.names.empty() && !parsed.absolute;
    if (!name.empty() && (name != "." || leading)) parsed.names.push_back(name);
    start = end + 1;
  }
  return parsed;
}

bool has_dot_component(const PathText& path) {
  for (const auto& name : path.names) {
    if (name == "." || name == "..") return true;
  }
  return false;
}

// Rebuilds the first `name_count` names under "/" when absolute; zero names of an absolute path
// give "/" itself.
fs::path build_path(const PathText& path, std::size_t name_count) {
  fs::path built = path.absolute ? fs::path("/") : fs::path();
  for (std::size_t i = 0; i < name_count; ++i) built /= path.names[i];
  return built;
}

enum class EntryKind { kPlain, kLink, kUnreadable };

// lstat reports a link itself rather than its target; any failure, a missing entry included, is
// kUnreadable, with errno copied out when asked.
EntryKind inspect_entry(const fs::path& path, int* error_number = nullptr) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    if (error_number != nullptr) *error_number = errno;
    return EntryKind::kUnreadable;
  }
  return S_ISLNK(info.st_mode) ? EntryKind::kLink : EntryKind::kPlain;
}

// True when a folder of `path` that already exists is a link. Run before any
// folder is created, so that a path through a link never creates folders at
// the link's target.
bool existing_prefix_has_link(const fs::path& path) {
  const PathText parsed = parse_path(path);
  for (std::size_t count = 1; count <= parsed.names.size(); ++count) {
    // Prefixes grow from the top, e.g. /a, /a/b, /a/b/c, so a link is found before anything
    // beneath it is inspected.
    switch (inspect_entry(build_path(parsed, count))) {
      case EntryKind::kLink:
        return true;
      case EntryKind::kUnreadable:
        return false;  // nothing below exists yet; the later steps report why
      case EntryKind::kPlain:
        break;
    }
  }
  return false;
}

void create_folder(const fs::path& path, const std::string& failure_prefix) {
  std::error_code error;
  fs::create_directories(path, error);
  if (error) throw CommandError(failure_prefix + os_error_text(error));
}

// With no buffer, realpath allocates the result with malloc, hence the free; it fails when the
// path does not exist.
fs::path canonical_form(const fs::path& path, const std::string& failure_prefix) {
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr) throw CommandError(failure_prefix + os_error_text(errno));
  fs::path result(resolved);
  std::free(resolved);
  return result;
}

// `child` lies strictly inside `root`, compared name by name.
bool is_strict_child(const fs::path& root, const fs::path& child) {
  const PathText parent = parse_path(root);
  const PathText inner = parse_path(child);
  // For example, /r/a is a child of /r, but /r itself is not (no more names), and neither is
  // /rx/a, since names are compared whole.
  if (parent.absolute != inner.absolute || inner.names.size() <= parent.names.size()) return false;
  for (std::size_t i = 0; i < parent.names.size(); ++i) {
    if (parent.names[i] != inner.names[i]) return false;
  }
  return true;
}

// Walks from `start` up to `root` (compared as written) or to the file-system
// root, inspecting each entry without following links.
template <typename OnUnreadable>
void walk_up_to_root(const fs::path& start, const fs::path& root, OnUnreadable on_unreadable) {
  const PathText root_text = parse_path(root);
  PathText current = parse_path(start);
  while (true) {
    int error_number = 0;
    switch (inspect_entry(build_path(current, current.names.size()), &error_number)) {
      case EntryKind::kLink:
        throw CommandError(kLinkedWebViewPath);
      case EntryKind::kUnreadable:
        on_unreadable(error_number);
        break;
      case EntryKind::kPlain:
        break;
    }
    // The comparison uses parsed names, so doubled separators or dropped dots in either path still
    // match; a path outside the root is walked all the way up to "/".
    if (current == root_text || current.names.empty()) return;
    current.names.pop_back();
  }
}

}  // namespace

bool is_isolated_test_identifier(std::string_view identifier) {
  return identifier == kQv1bTestIdentifier || identifier == kQv1cTestIdentifier;
}

std::optional<fs::path> isolation_root_for(std::string_view identifier) {
  const fs::path base(INKMEADOW_ISOLATION_BASE);
  if (identifier == kQv1bTestIdentifier) return base / "QV1B-Isolated";
  if (identifier == kQv1cTestIdentifier) return base / "QV1C-Isolated";
  return std::nullopt;
}

std::optional<fs::path> resolve_isolated_data_root(std::string_view identifier) {
  const char* value = std::getenv(kDataRootVariable);
  if (value == nullptr) return std::nullopt;
  const auto root = isolation_root_for(identifier);
  // The identifier is checked before the value, so a non-test identifier is refused even when the
  // variable is set to an empty string.
  if (!root) {
    throw CommandError(std::string("only dedicated Inkmeadow test identifiers may use ") +
                       kDataRootVariable);
  }
  const fs::path data_root(value);
  const PathText parsed = parse_path(data_root);
  // "/", "//" and "/." parse to no names and are refused as the file-system root; a ".." anywhere
  // is refused too.
  if (!parsed.absolute || parsed.names.empty() || has_dot_component(parsed)) {
    throw CommandError("isolated data root must be a normalized non-root absolute path");
  }
  // This runs before any folder exists, because create_directories would otherwise make the
  // missing folders at a link's target.
  if (existing_prefix_has_link(data_root)) throw CommandError(kLinkedDataRoot);
  create_folder(*root, "cannot create isolation root: ");
  create_folder(data_root, "cannot create isolated data root: ");
  // Now every prefix exists, so an entry that cannot be inspected is an error rather than a folder
  // still to be made.
  if (check_path_components(data_root)) throw CommandError(kLinkedDataRoot);
  const fs::path canonical_root = canonical_form(*root, "cannot resolve isolation root: ");
  const fs::path canonical_data = canonical_form(data_root, "cannot resolve isolated data root: ");
  // A path outside the root passes every check above and is refused only here, after its folders
  // have been created.
  if (!is_strict_child(canonical_root, canonical_data)) {
    throw CommandError("isolated data root must be a child of its fixed isolation root");
  }
  // The path is returned as written, with any doubled or trailing separators, not in its canonical
  // form.
  return data_root;
}

fs::path prepare_webview_data_dir(std::string_view identifier) {
  const auto root = isolation_root_for(identifier);
  if (!root) throw CommandError("current identifier is not an isolated Inkmeadow test profile");
  const char* value = std::getenv(kWebViewRootVariable);
  if (value == nullptr) {
    throw CommandError(std::string(kWebViewRootVariable) +
                       " is required for isolated test identifiers");
  }
  const fs::path data_dir(value);
  const PathText parsed = parse_path(data_dir);
  if (!parsed.absolute) throw CommandError("isolated WebView data directory must be absolute");
  if (has_dot_component(parsed)) {
    throw CommandError("isolated WebView data directory contains unsafe components");
  }
  create_folder(*root, "unable to prepare isolation root: ");
  // Links are looked for before the folder is created; entries that do not
  // exist yet are passed over here and inspected again below.
  walk_up_to_root(data_dir, *root, [](int) {});
  create_folder(data_dir, "unable to prepare WebView data directory: ");
  const fs::path canonical_root = canonical_form(*root, "unable to validate isolation root: ");
  const fs::path canonical_dir =
      canonical_form(data_dir, "unable to validate WebView data directory: ");
  if (!is_strict_child(canonical_root, canonical_dir)) {
    throw CommandError("isolated WebView data directory must be a child of its isolation root");
  }
  // After creation, every entry from the folder up to the root must exist, so an entry lstat
  // cannot read is now refused, and a link is refused as before.
  walk_up_to_root(data_dir, *root, [](int error_number) {
    throw CommandError("unable to inspect WebView path: " + os_error_text(error_number));
  });
  return data_dir;
}

// For "/" there are no names, so the result is false without any inspection. Unlike
// existing_prefix_has_link, a missing prefix throws instead of ending the walk.
bool check_path_components(const fs::path& path) {
  const PathText parsed = parse_path(path);
  for (std::size_t count = 1; count <= parsed.names.size(); ++count) {
    int error_number = 0;
    switch (inspect_entry(build_path(parsed, count), &error_number)) {
      case EntryKind::kLink:
        return true;
      case EntryKind::kUnreadable:
        throw CommandError("无法检查同步目录路径组件：" + os_error_text(error_number));
      case EntryKind::kPlain:
        break;
    }
  }
  return false;
}

}  // namespace inkmeadow

// A long file (a backup, a sync snapshot: tens of megabytes) handed to the
// page a slice at a time. One answer of the whole text would be converted in
// one go on the window's thread and parsed in one task of the page; a slice
// of a quarter of a megabyte is quick for both. The first slice reads and
// checks the whole file; a later one reads only its own bytes, from the same
// file: every slice names the file it was read from (its device, inode, size
// and times), and a file replaced or changed between two slices is refused,
// so that the page never joins the slices of two different texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "frame/command.h"

namespace inkmeadow {

struct FileSlice {
  std::string text;
  // Where the next slice begins; none after the last one.
  std::optional<std::uint64_t> next;
  // The file's identity, to be handed back with the next slice's request.
  std::string file;

  // {"text", "next" (null after the last slice), "file"} in that order.
  OrderedJson to_json() const;
};

// The most bytes a slice holds.
inline constexpr std::size_t kFileSliceBytes = std::size_t{1} << 18;

inline constexpr const char* kFileChangedWhileRead = "文件在分段读取期间被替换或修改";

// The slice of the regular file `name` of the open folder `folder_fd`
// (AT_FDCWD: a path) that begins at byte `from`: at most kFileSliceBytes,
// never ending inside a UTF-8 character. At 0 the whole file (at most
// `max_bytes`) is read and handed to `check` first, which throws to refuse it
// and may mend it in place (its length kept); the first slice is taken from
// the mended text. Beyond 0, `file` must be the identity the first slice
// answered, else kFileChangedWhileRead. Opening and reading fail as
// read_regular_file_at does.
FileSlice read_file_slice_at(int folder_fd, const char* name, std::uint64_t from,
                             const std::optional<std::string>& file, std::size_t max_bytes,
                             const std::function<void(std::string& text)>& check);

}  // namespace inkmeadow

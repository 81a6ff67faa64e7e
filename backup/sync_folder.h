// The sync folder: a folder that an outside tool (a cloud-drive client, a
// shared network folder) keeps in step between machines. A push writes the
// workspace document there as inkmeadow-sync-latest.json and keeps the one
// before as inkmeadow-sync-previous.json; a pull reads the latest one back.
//
// The folder is shared with other programs and people, so nothing in it is
// trusted: a link anywhere in its path is refused, and files inside it are
// only ever created afresh (never written through an existing name, which
// could be a planted link) and read without following links.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "backup/file_slice.h"
#include "frame/file_descriptor.h"

namespace inkmeadow {

// The checked sync folder: its canonical path and the folder held open, so
// that a link swapped into its path afterwards cannot redirect the files.
struct SyncFolder {
  std::filesystem::path path;
  FileDescriptor fd;
};

// Trims the folder text and checks it: not empty ("同步目录不能为空"), an
// absolute path without "." or ".." components that is not the root
// ("同步目录必须是非根目录的规范绝对路径"), no link among its existing
// components ("同步目录不得包含符号链接"; a component that cannot be
// inspected, a missing one included: "无法检查同步目录路径组件：" + the cause),
// and a plain folder once resolved ("无法定位同步目录：", "无法检查同步目录：",
// "同步目录必须是普通的非根目录"). With `create`, missing folders are made
// first, never through a link ("创建同步目录失败：" + the cause).
SyncFolder validate_sync_dir(const std::string& text, bool create);

// Pushes `payload` (any text) as the latest sync file, the latest one before
// becoming the previous one. Answers the latest file's path.
std::string write_sync_snapshot(const std::string& directory, const std::string& payload);

// Writes a push's text into the open file `fd`; a failure to write is
// thrown as CommandError `error_prefix` + the system's text.
using SyncTextWriter = std::function<void(int fd, const std::string& error_prefix)>;

// The same with the text that `write` writes (a document streamed from the
// database, never held whole), once the folder has been checked and locked.
// Throws what `write` throws.
std::string write_sync_snapshot_with(const std::string& directory, const SyncTextWriter& write);

// The text of the latest sync file.
std::string read_sync_snapshot(const std::string& directory);

// The same text a slice at a time (file_slice.h), each slice's failure
// prefixed as read_sync_snapshot's are.
FileSlice read_sync_snapshot_slice(const std::string& directory, std::uint64_t from,
                                   const std::optional<std::string>& file);

}  // namespace inkmeadow

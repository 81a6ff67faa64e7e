// Automatic backups: copies of the workspace document as "auto-<ms>.json"
// files in the backups folder of the configuration folder. Beside them, as
// "before-restore-<ms>.json", the protection backups of workspaces a restore
// replaced: listed and read with the automatic backups but kept apart from
// their retention, so that a restore never pushes out a backup the author had.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "backup/file_slice.h"
#include "backup/regular_file.h"
#include "frame/app_handle.h"
#include "frame/command.h"

namespace inkmeadow {

// Accepts a text that parses as JSON and is an object whose "novels" member is
// an array. Throws CommandError "备份 JSON 格式错误：" + the parser's message,
// or "备份缺少有效 novels 数组".
void validate_backup_payload(const std::string& text);

// Writes `payload` as a new backup (unchanged, but for lone UTF-16 surrogate
// escapes, which become U+FFFD), then keeps the newest clamp(max_backups, 2,
// 100) automatic backups. Answers the new file's BackupFileEntry. A payload
// longer than `max_bytes`, which could not be read back, is refused and
// nothing is written.
OrderedJson write_auto_backup(AppHandle& app, const std::string& payload,
                              std::uint64_t max_backups);

// The same with the time that names the file given by the caller.
OrderedJson write_auto_backup_at(AppHandle& app, const std::string& payload,
                                 std::uint64_t max_backups,
                                 std::chrono::system_clock::time_point now,
                                 std::size_t max_bytes = kMaxWorkspaceFileBytes);

// Hands out a text a part at a time, each valid until the next call; an empty
// part ends the text.
using TextParts = std::function<std::string_view()>;

// Writes the text that `next` hands out as a new backup, part by part as it
// comes (the text is never held whole), checking it as write_auto_backup
// checks a payload while it passes; then keeps the newest backups as
// write_auto_backup does. A refused text leaves no file behind. Throws what
// `next` throws, or the errors of validate_backup_payload and of writing.
OrderedJson write_auto_backup_streamed(
    AppHandle& app, const TextParts& next, std::uint64_t max_backups,
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

// The protection backup of a workspace a restore is about to replace: written
// as the automatic backups are, as "before-restore-<ms>.json"; only the oldest
// protection backups beyond the newest 50 are deleted, never an automatic one.
OrderedJson write_restore_protection_backup(
    AppHandle& app, const std::string& payload,
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

// The same for a text handed out in parts, as write_auto_backup_streamed takes it.
OrderedJson write_restore_protection_backup_streamed(
    AppHandle& app, const TextParts& next,
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

// The automatic and protection backups, newest first, as an array of
// BackupFileEntry.
OrderedJson list_auto_backups(AppHandle& app);

// The text of the backup `filename` after checking its name and content (lone
// surrogate escapes read as U+FFFD). A name that is no longer in the folder
// answers "备份文件已不存在…"; a file longer than `max_bytes` is refused by
// its size.
std::string read_auto_backup(AppHandle& app, const std::string& filename,
                             std::size_t max_bytes = kMaxWorkspaceFileBytes);

// The same text a slice at a time (file_slice.h): the first slice is
// answered after the whole backup passed the checks of read_auto_backup.
FileSlice read_auto_backup_slice(AppHandle& app, const std::string& filename, std::uint64_t from,
                                 const std::optional<std::string>& file,
                                 std::size_t max_bytes = kMaxWorkspaceFileBytes);

}  // namespace inkmeadow

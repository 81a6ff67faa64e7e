// The bodies of the application's commands that live in other subsystems: the
// dispatcher's table (frame/dispatcher.cpp) decodes each command's arguments
// and calls its body here, defined in the owning subsystem. A record argument
// is decoded in the table entry with CommandArgs::record and the record's own
// reader.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/generation_state.h"
#include "frame/app_handle.h"
#include "frame/command.h"
#include "gateway/generate_request.h"
#include "io/pdf_export_request.h"

namespace inkmeadow {

// Model gateway: API keys (in the application's credential store) and text
// generation.
OrderedJson has_api_key_command(AppHandle& app, const std::string& provider_id);
// `base_url`, when the page gives one, binds the key to its origin at once.
OrderedJson save_api_key_command(AppHandle& app, const std::string& provider_id,
                                 const std::string& api_key,
                                 const std::optional<std::string>& base_url);
OrderedJson delete_api_key_command(AppHandle& app, const std::string& provider_id);
// `token` is the call's, registered under its task id as it was delivered;
// `answer_cancelled` answers the page's call the moment the generation is
// cancelled (gateway/generate_text.h).
OrderedJson generate_text_command(AppHandle& app, CancellationToken& token,
                                  const gateway::GenerateTextRequest& request,
                                  std::shared_ptr<Channel> on_chunk,
                                  std::function<void(const std::string&)> answer_cancelled);

// Import and export.
OrderedJson export_novel_pdf_command(AppHandle& app, const io::PdfExportRequest& request);

// Backup and recovery.
// With `before_restore`, the protection backup of a workspace a restore is
// about to replace (kept apart from the automatic backups' retention).
OrderedJson write_auto_backup_command(AppHandle& app, const std::string& payload,
                                      std::uint64_t max_backups, bool before_restore);
// A backup of the workspace document stored in the SQL bridge's database
// `db`, streamed from the database to the file.
OrderedJson write_stored_auto_backup_command(AppHandle& app, const std::string& db,
                                             std::uint64_t max_backups, bool before_restore);
OrderedJson list_auto_backups_command(AppHandle& app);
OrderedJson read_auto_backup_command(AppHandle& app, const std::string& filename);
// A backup or the latest sync file a slice at a time (backup/file_slice.h):
// the slice from byte `from`, read from the file the first slice named (`file`).
OrderedJson read_auto_backup_slice_command(AppHandle& app, const std::string& filename,
                                           std::uint64_t from,
                                           const std::optional<std::string>& file);
OrderedJson write_sync_snapshot_command(const std::string& directory, const std::string& payload);
// A push of the workspace document stored in the SQL bridge's database `db`,
// streamed from the database to the sync file.
OrderedJson write_stored_sync_snapshot_command(AppHandle& app, const std::string& directory,
                                               const std::string& db);
OrderedJson read_sync_snapshot_command(const std::string& directory);
OrderedJson read_sync_snapshot_slice_command(const std::string& directory, std::uint64_t from,
                                             const std::optional<std::string>& file);
OrderedJson write_database_snapshot_command(AppHandle& app, std::uint64_t max_backups);
OrderedJson list_database_snapshots_command(AppHandle& app);
OrderedJson database_snapshot_url_command(AppHandle& app, const std::string& filename);
OrderedJson restore_database_snapshot_command(AppHandle& app, const std::string& filename);

// Updates.
OrderedJson check_local_update_command(AppHandle& app);
OrderedJson open_local_update_installer_command(AppHandle& app, const std::string& installer_path);
OrderedJson check_online_update_command(AppHandle& app, GenerationState& running);
OrderedJson install_online_update_command(AppHandle& app, GenerationState& running,
                                          const std::string& expected_version);

}  // namespace inkmeadow

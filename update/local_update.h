// The local update: an installer placed in the update folder together with the
// manifest "latest.json" that names it and gives its SHA-256.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "frame/app_handle.h"
#include "frame/command.h"

namespace inkmeadow::update {

inline constexpr std::string_view kLocalManifestName = "latest.json";

struct LocalUpdateManifest {
  std::string version;
  std::string installer;
  std::optional<std::string> sha256;
};

struct VerifiedLocalUpdate {
  LocalUpdateManifest manifest;
  std::filesystem::path installer_path;
  std::string sha256;  // as computed, upper case
};

// Reads a manifest text: an object with the strings "version" and
// "installer" and "sha256" as a string or null; other keys are ignored.
// Throws CommandError "本地更新清单格式错误：" + the reader's message.
LocalUpdateManifest parse_local_manifest(std::string_view text);

// Reads the manifest of the update folder and verifies the installer it names
// (a plain name of an existing regular file that starts as a program this
// machine can run, whose SHA-256 is the manifest's). Throws CommandError with
// the first failure's text.
VerifiedLocalUpdate verify_local_update(const AppHandle& app);

// The command check_local_update: a LocalUpdateStatus (currentVersion,
// latestVersion, available, installerPath, sha256).
OrderedJson check_local_update(const AppHandle& app);

// The command open_local_update_installer: verifies again, refuses any
// installer but the verified one, takes the pre-update protection, starts the
// verified installer and asks the application to end with status 0.
// Tests reach between the steps through these; the program passes none.
struct LocalUpdateHooks {
  // After the installer was verified and matched, before its private copy is
  // made; given the installer's canonical path.
  std::function<void(const std::filesystem::path&)> before_staging;
};
void open_local_update_installer(AppHandle& app, const std::string& installer_path,
                                 const LocalUpdateHooks& hooks = {});

}  // namespace inkmeadow::update

/*
 * Reads the local update manifest from the update folder. It checks that the installer the
 * manifest names is a bare file name in that folder, a regular file, a program this machine can
 * start, and a match for the manifest's SHA-256. check_local_update() reports that result.
 * open_local_update_installer() verifies again, matches the requested path against the verified
 * one, copies the installer into a sealed StagedInstaller and hashes the copy again. It then calls
 * protect_before_update(), starts the copy and asks the app to exit.
 */
#include "update/local_update.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "frame/file_descriptor.h"
#include "frame/os_error.h"
#include "frame/utf8.h"
#include "update/installer_name.h"
#include "update/manifest_json.h"
#include "update/protection.h"
#include "update/sha256.h"
#include "update/staged_installer.h"
#include "update/update_folder.h"
#include "update/version.h"

namespace inkmeadow::update {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kReadFailed = "读取本地更新清单失败：";
constexpr std::string_view kNotAProgram =
    "更新安装包必须是可执行程序（ELF 程序或以 #! 开头的脚本）";

// Why the file at `path` cannot start as a program on this machine, or
// nothing. One that cannot be opened passes here: hashing it next reports why
// it cannot be read.
std::optional<std::string> program_refusal(const fs::path& path) {
  // O_NONBLOCK keeps open from waiting when the path names a FIFO.
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.get() < 0) return std::nullopt;
  if (!starts_as_program(file.get())) return std::string(kNotAProgram);
  return cannot_run_here(file.get());
}

// Converts the native path bytes to UTF-8, with invalid sequences replaced. check_local_update
// reports this text and open_local_update_installer compares against it.
std::string lossy_text(const fs::path& path) {
  std::string text;
  for (const char32_t code : utf8_decode_lossy(path.native())) append_utf8(text, code);
  return text;
}

// The manifest as UTF-8 text; only a regular file is read, and only up to the
// manifest size limit.
std::string read_manifest_text(const fs::path& path) {
  // Every failure throws CommandError with the kReadFailed prefix.
  const auto fail = [](const std::string& cause) {
    throw CommandError(std::string(kReadFailed) + cause);
  };
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.get() < 0) fail(os_error_text(errno));
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) fail(os_error_text(errno));
  // A directory is reported as EISDIR, and any other non-regular type as EINVAL.
  if (!S_ISREG(status.st_mode)) fail(os_error_text(S_ISDIR(status.st_mode) ? EISDIR : EINVAL));
  std::string text;
  char block[16384];
  while (true) {
    const ssize_t got = ::read(file.get(), block, sizeof block);
    if (got < 0) {
      if (errno == EINTR) continue;
      fail(os_error_text(errno));
    }
    if (got == 0) break;
    text.append(block, static_cast<std::size_t>(got));
    // Checked after each block, so reading stops at the first block that crosses the limit instead
    // of loading an oversized file whole.
    if (text.size() > kManifestMaxBytes) {
      fail("the manifest is larger than " + std::to_string(kManifestMaxBytes) + " bytes");
    }
  }
  // UTF-8 is validated on the whole text, so a multi-byte sequence split across two blocks is
  // judged correctly.
  if (!is_valid_utf8(text)) fail("stream did not contain valid UTF-8");
  return text;
}

// Throws runtime_error, which parse_local_manifest rewraps with its format prefix.
std::string required_text(const Json& manifest, const char* key) {
  const auto member = manifest.find(key);
  if (member == manifest.end())
    throw std::runtime_error(std::string("missing field `") + key + "`");
  if (!member->is_string()) {
    throw std::runtime_error(std::string("invalid type: ") + member->type_name() +
                             ", expected a string for `" + key + "`");
  }
  return member->get<std::string>();
}

}  // namespace

LocalUpdateManifest parse_local_manifest(std::string_view text) {
  constexpr std::string_view kFormat = "本地更新清单格式错误：";
  try {
    const Json manifest = parse_manifest_json(text);
    if (!manifest.is_object()) {
      throw std::runtime_error(std::string("invalid type: ") + manifest.type_name() +
                               ", expected a manifest object");
    }
    LocalUpdateManifest read{required_text(manifest, "version"),
                             required_text(manifest, "installer"), std::nullopt};
    // An absent or null sha256 leaves the optional empty. Any other non-string value fails through
    // required_text.
    if (const auto sha = manifest.find("sha256"); sha != manifest.end() && !sha->is_null()) {
      read.sha256 = required_text(manifest, "sha256");
    }
    return read;
  } catch (const std::exception& error) {
    throw CommandError(std::string(kFormat) + error.what());
  }
}

VerifiedLocalUpdate verify_local_update(const AppHandle& app) {
  const auto folder = update_folder(app);
  auto manifest = parse_local_manifest(read_manifest_text(folder / kLocalManifestName));

  // The installer must be a bare file name. For "a/b.exe" the component is "b.exe", which differs
  // from the text, so it is refused. An empty name, or one ending in "..", yields nothing and is
  // refused.
  const auto name = final_path_component(manifest.installer);
  if (!name) throw CommandError("安装包文件名无效");
  if (*name != manifest.installer || has_control_character(*name)) {
    throw CommandError("安装包路径不安全");
  }
  const auto installer_path = folder / std::string(*name);
  std::error_code error;
  // fs::status follows symlinks, so a link to a regular file passes. The error_code overload turns
  // a missing path into a non-regular status instead of an exception.
  if (!fs::is_regular_file(fs::status(installer_path, error))) {
    throw CommandError("更新清单中的安装包不存在");
  }
  // The program check runs before hashing, so a file that is not a program is refused without
  // being read in full.
  if (const auto refusal = program_refusal(installer_path)) throw CommandError(*refusal);
  // A manifest without sha256 parses successfully but is refused here.
  if (!manifest.sha256) throw CommandError("更新清单缺少 SHA256，已拒绝使用该安装包");
  const auto expected = parse_sha256(*manifest.sha256);
  auto actual = sha256_file(installer_path);
  if (actual != expected) {
    throw CommandError("更新安装包 SHA256 不匹配：expected=" + expected + " actual=" + actual);
  }
  // The actual hash is kept so that the staged copy can later be compared against it.
  return {std::move(manifest), installer_path, std::move(actual)};
}

// available is true only when the manifest's version is newer than the running one. A verification
// failure throws before any status is built.
OrderedJson check_local_update(const AppHandle& app) {
  const auto verified = verify_local_update(app);
  const auto& current = app.context().version;
  OrderedJson status;
  status["currentVersion"] = current;
  status["latestVersion"] = verified.manifest.version;
  status["available"] = is_newer_version(verified.manifest.version, current);
  status["installerPath"] = lossy_text(verified.installer_path);
  status["sha256"] = verified.sha256;
  return status;
}

namespace {

// fs::canonical resolves symlinks and "." or ".." components and fails for a path that does not
// exist. That error is reported with the caller's prefix.
fs::path canonical_or_fail(const fs::path& path, const std::string& prefix) {
  std::error_code error;
  auto canonical = fs::canonical(path, error);
  if (error) throw CommandError(prefix + os_error_text(error));
  return canonical;
}

// A private copy of the verified installer whose own bytes are hashed again:
// what starts is exactly what was compared with the manifest, whatever later
// happens to the file in the update folder.
void stage_verified_installer(const VerifiedLocalUpdate& verified, const fs::path& source,
                              StagedInstaller& staged) {
  const std::string prefix = "打开安装包失败：";
  FileDescriptor file(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.get() < 0) throw CommandError(prefix + os_error_text(errno));
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) throw CommandError(prefix + os_error_text(errno));
  if (!S_ISREG(status.st_mode)) throw CommandError(prefix + os_error_text(EINVAL));
  staged.copy_from(file.get());
  staged.seal();
  const auto actual = sha256_fd(staged.fd());
  if (actual != verified.sha256) {
    throw CommandError("更新安装包 SHA256 不匹配：expected=" + verified.sha256 +
                       " actual=" + actual);
  }
  if (!starts_as_program(staged.fd())) throw CommandError(std::string(kNotAProgram));
}

}  // namespace

void open_local_update_installer(AppHandle& app, const std::string& installer_path,
                                 const LocalUpdateHooks& hooks) {
  const auto verified = verify_local_update(app);
  // The check answered the path as text, with bytes that are no UTF-8 as
  // U+FFFD: that very text names the verified installer, though no file can
  // be found under it.
  const bool answered = installer_path == lossy_text(verified.installer_path);
  // When the text matches the reported one, the verified path is used directly, because the lossy
  // text may not name any file.
  const auto requested = canonical_or_fail(
      answered ? verified.installer_path : fs::path(installer_path), "无法定位更新安装包：");
  const auto installer = canonical_or_fail(verified.installer_path, "无法定位已验证安装包：");
  // Comparing canonical forms lets a request made through a symlink or a relative path match the
  // verified file, while any other file is refused.
  if (requested != installer) throw CommandError("拒绝打开未经过当前更新清单验证的安装包");
  // The hook runs after the path check and before the copy is made.
  if (hooks.before_staging) hooks.before_staging(installer);

  // The copy is staged in the installer's own folder under its file name. The prefix is used in
  // its error messages.
  StagedInstaller staged(verified.installer_path.parent_path(),
                         verified.installer_path.filename().string(), "打开安装包失败：");
  stage_verified_installer(verified, installer, staged);
  // Order matters: startability is checked before protect_before_update runs, and exit is
  // requested only after start returns without throwing.
  staged.check_startable("打开安装包失败：");
  protect_before_update(app);
  staged.start("打开安装包失败：");
  app.request_exit(0);
}

}  // namespace inkmeadow::update

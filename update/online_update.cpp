/*
 * Checks an update server for a newer signed release and, on request, downloads, verifies and
 * starts its installer, then asks the application to end. Both check and install read the
 * configuration from texts_, build an Updater through updater(), register a fresh
 * CancellationToken in the caller's GenerationState under a unique request id, and turn library
 * exceptions into CommandError. install repeats the server check and requires the version the
 * caller accepted. It stages the download in a StagedInstaller, verifies size, signature and
 * SHA-256 against the official manifest, and takes the pre-update protection before the installer
 * is spawned.
 */
#include "update/online_update.h"

#include <atomic>
#include <cstdint>

#include "update/installer_name.h"
#include "update/manifest_json.h"
#include "update/official_manifest.h"
#include "update/protection.h"
#include "update/sha256.h"
#include "update/staged_installer.h"
#include "update/update_folder.h"

namespace inkmeadow::update {

namespace {

// A check's client gets 30 seconds per request; the install's client, which also performs the
// download, gets 60.
constexpr auto kCheckTimeout = std::chrono::seconds(30);
constexpr auto kInstallTimeout = std::chrono::seconds(60);
// Prefix shared by install's download, signature and cancellation failures, and handed to
// StagedInstaller for its own system errors.
constexpr std::string_view kDownloadFailed = "下载或验证官方更新签名失败：";

// The program's end may come once the download has arrived, while it is
// checked or protected: then nothing more is done, and nothing starts.
void stop_if_cancelled(const CancellationToken& stop) {
  if (stop.cancelled())
    throw CommandError(std::string(kDownloadFailed) + std::string(kFetchCancelled));
}

// The registry id of one check's or one install's requests.
std::string request_id() {
  // One counter for all calls and threads: the pre-increment makes the first id "online-update-1",
  // and the atomic increment keeps concurrent checks and installs from sharing an id.
  static std::atomic<std::uint64_t> next{0};
  return "online-update-" + std::to_string(++next);
}

// The answer with no release available; callers fill in available, sha256, size and notes only
// when a record was found. An unconfigured build reports source "unconfigured" with both versions
// equal to the running one.
OrderedJson status(bool configured, const std::string& current, const std::string& latest) {
  OrderedJson answer;
  answer["source"] = configured ? "online" : "unconfigured";
  answer["configured"] = configured;
  answer["currentVersion"] = current;
  answer["latestVersion"] = latest;
  answer["available"] = false;
  answer["sha256"] = nullptr;
  answer["size"] = nullptr;
  answer["notes"] = nullptr;
  return answer;
}

}  // namespace

OnlineUpdates::OnlineUpdates() : texts_(compiled_online_update_texts()) {}

OnlineUpdates::OnlineUpdates(OnlineUpdateTexts texts, UpdaterTransport test_transport)
    : texts_(std::move(texts)), transport_(std::move(test_transport)) {}

// Builds one client from the running version, the configured public key, the single configured
// endpoint and the given per-request timeout. A rejected endpoint and a failed build get different
// messages, each with the library's text appended, so a bad address can be told apart from a
// failed initialisation.
Updater OnlineUpdates::updater(const AppHandle& app, const OnlineUpdateConfig& config,
                               std::chrono::seconds request_timeout) const {
  UpdaterBuilder builder(app.context().version, transport_);
  builder.public_key(config.public_key);
  try {
    builder.endpoints({config.endpoint});
  } catch (const std::exception& error) {
    throw CommandError(std::string("配置公网更新地址失败：") + error.what());
  }
  builder.timeout(request_timeout);
  try {
    return builder.build();
  } catch (const std::exception& error) {
    throw CommandError(std::string("初始化公网更新器失败：") + error.what());
  }
}

OrderedJson OnlineUpdates::check(const AppHandle& app, GenerationState& running) const {
  const auto& version = app.context().version;
  const auto config = online_update_config(texts_);
  // Without a configuration no request is made and no token is registered.
  if (!config) return status(false, version, version);

  const auto stop = std::make_shared<CancellationToken>();
  // Kept for the rest of the call, so the token is registered in running while the request is
  // made.
  const GenerationRegistration registration(running, request_id(), stop);
  std::optional<UpdateRecord> record;
  try {
    record = updater(app, *config, kCheckTimeout).check(*stop);
  } catch (const CommandError&) {
    throw;
  } catch (const std::exception& error) {
    throw CommandError(std::string("检查公网更新失败：") + error.what());
  }
  // No record: the server offers nothing newer, so the answer is configured, not available, with
  // the running version twice.
  if (!record) return status(true, version, version);

  // The same URL and manifest checks that install makes come first, so the sha256 and size shown
  // are the verified manifest values.
  if (!is_https_url(record->download_url)) throw CommandError("官方更新安装包地址必须使用 HTTPS");
  const auto integrity = verify_official_manifest(record->manifest, record->version);

  auto answer = status(true, record->current_version, record->version);
  answer["available"] = true;
  answer["sha256"] = integrity.sha256;
  answer["size"] = integrity.size;
  if (record->notes) answer["notes"] = *record->notes;
  return answer;
}

void OnlineUpdates::install(AppHandle& app, GenerationState& running,
                            const std::string& expected_version) const {
  const auto config = online_update_config(texts_);
  if (!config) throw CommandError("当前安装包未配置公网更新信任根，已拒绝在线升级");
  // The client is built before the token is registered, so a bad configuration fails with nothing
  // registered.
  const auto client = updater(app, *config, kInstallTimeout);

  const auto stop = std::make_shared<CancellationToken>();
  const GenerationRegistration registration(running, request_id(), stop);
  std::optional<UpdateRecord> record;
  try {
    // The server is asked again rather than relying on the earlier check, because it may have
    // moved on. Unlike check, there is no branch that passes a CommandError through unchanged.
    record = client.check(*stop);
  } catch (const std::exception& error) {
    throw CommandError(std::string("重新确认公网更新失败：") + error.what());
  }
  if (!record) throw CommandError("公网更新已变化或当前已是最新版，请重新检查更新");
  // The caller accepted one version; if the server now offers another (expected "1.4.0", offered
  // "1.5.0"), installing stops and both are shown through manifest_excerpt.
  if (record->version != expected_version) {
    throw CommandError("公网更新版本已变化：expected=" + manifest_excerpt(expected_version) +
                       " actual=" + manifest_excerpt(record->version));
  }
  if (!is_https_url(record->download_url)) throw CommandError("官方更新安装包地址必须使用 HTTPS");
  const auto integrity = verify_official_manifest(record->manifest, record->version);

  // The download goes into a private file that is checked through its open
  // descriptor and is the very file that starts. It stops one byte past the
  // announced size, so a server cannot fill the disk.
  StagedInstaller staged(update_folder(app), integrity.filename, std::string(kDownloadFailed));
  // Only a default: download's result replaces it before it is read.
  FetchEnd end = FetchEnd::kComplete;
  try {
    // For an announced size of 1000 the limit is 1001: a 1000-byte body ends kComplete, a shorter
    // one ends kComplete too, and anything longer stops at byte 1001 with kReachedLimit.
    end = client.download(*record, staged, integrity.size + 1, *stop);
  } catch (const CommandError&) {
    throw;
  } catch (const std::exception& error) {
    throw CommandError(std::string(kDownloadFailed) + error.what());
  }
  // A lambda, so the actual size in the message is staged.size() at the moment of the throw.
  const auto size_mismatch = [&] {
    return CommandError("官方更新安装包大小不匹配：expected=" + std::to_string(integrity.size) +
                        " actual=" + std::to_string(staged.size()));
  };
  // More than announced: the rest was never read, and no signature over a cut
  // body can be valid.
  if (end == FetchEnd::kReachedLimit) throw size_mismatch();
  try {
    client.verify_signature(*record, staged, integrity.filename);
  } catch (const std::exception& error) {
    throw CommandError(std::string(kDownloadFailed) + error.what());
  }
  // A body that ended complete but short of the announced size is caught here, after the signature
  // check.
  if (staged.size() != integrity.size) throw size_mismatch();
  const auto actual = sha256_fd(staged.fd());
  if (actual != integrity.sha256) {
    throw CommandError("官方更新安装包 SHA256 不匹配：expected=" + integrity.sha256 +
                       " actual=" + actual);
  }

  // The staged file must look like an ELF program or a #! script, must pass cannot_run_here (whose
  // text becomes the error), and must sit on a file system that allows execution.
  if (!starts_as_program(staged.fd())) {
    throw CommandError("官方更新安装包不是可执行程序（ELF 程序或以 #! 开头的脚本）");
  }
  if (const auto refusal = cannot_run_here(staged.fd())) throw CommandError(*refusal);
  staged.check_startable("启动官方更新安装失败：");

  // Cancellation is checked on both sides of the protection. A program that is ending neither
  // starts writing rollback files nor starts the installer once they are written.
  stop_if_cancelled(*stop);
  protect_before_update(app);
  stop_if_cancelled(*stop);
  // Only a successful spawn is followed by the exit request with status 0. Any earlier throw
  // leaves the application running, and StagedInstaller's destructor removes its unstarted folder.
  staged.start("启动官方更新安装失败：");
  app.request_exit(0);
}

}  // namespace inkmeadow::update

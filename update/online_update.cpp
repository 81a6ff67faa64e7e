#include "update/online_update.h"

#include "update/official_manifest.h"

namespace inkmeadow::update {

namespace {

constexpr auto kCheckTimeout = std::chrono::seconds(30);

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

OrderedJson OnlineUpdates::check(const AppHandle& app) const {
  const auto& version = app.context().version;
  const auto config = online_update_config(texts_);
  if (!config) return status(false, version, version);

  std::optional<UpdateRecord> record;
  try {
    record = updater(app, *config, kCheckTimeout).check();
  } catch (const CommandError&) {
    throw;
  } catch (const std::exception& error) {
    throw CommandError(std::string("检查公网更新失败：") + error.what());
  }
  if (!record) return status(true, version, version);

  if (!is_https_url(record->download_url)) throw CommandError("官方更新安装包地址必须使用 HTTPS");
  const auto integrity = verify_official_manifest(record->manifest, record->version);

  auto answer = status(true, record->current_version, record->version);
  answer["available"] = true;
  answer["sha256"] = integrity.sha256;
  answer["size"] = integrity.size;
  if (record->notes) answer["notes"] = *record->notes;
  return answer;
}

}  // namespace inkmeadow::update

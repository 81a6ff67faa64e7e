/*
 * Implements the update client's three steps and its builder. check fetches the manifest within
 * size and time limits and reads it with the strict manifest parser. Only when the offered version
 * is newer does it read this platform's installer URL and signature into an UpdateRecord. download
 * streams that URL into a StagedInstaller and seals it, and verify_signature reads the sealed
 * descriptor, so the bytes checked are the bytes later started. UpdaterBuilder checks the endpoint
 * and parses the public key before any Updater exists.
 */
#include "update/update_client.h"

#include "update/manifest_json.h"
#include "update/online_config.h"
#include "update/version.h"

namespace inkmeadow::update {

namespace {

constexpr long kDownloadStallBytesPerSecond = 1024;

// `where` prefixes nested members: "installer's " gives "the update manifest has no installer's
// url", and top-level members pass "".
const Json& member_of(const Json& object, const char* key, const char* where) {
  const auto member = object.find(key);
  if (member == object.end()) {
    throw std::runtime_error(std::string("the update manifest has no ") + where + key);
  }
  return *member;
}

std::string text_member(const Json& object, const char* key, const char* where) {
  const Json& value = member_of(object, key, where);
  if (!value.is_string()) {
    throw std::runtime_error(std::string("the update manifest's ") + where + key +
                             " is not a string");
  }
  return value.get<std::string>();
}

}  // namespace

std::optional<UpdateRecord> Updater::check(CancellationToken& stop) const {
  std::string text;
  // Both time limits are the request timeout here, unlike the download below, and a body over
  // kManifestMaxBytes is refused rather than parsed cut short.
  const FetchLimits limits{timeout_, timeout_, kManifestMaxBytes};
  if (https_get(endpoint_, limits, transport_.trust, stop, [&text](std::string_view piece) {
        text.append(piece);
      }) == FetchEnd::kReachedLimit) {
    throw std::runtime_error("the update manifest is larger than " +
                             std::to_string(kManifestMaxBytes) + " bytes");
  }
  Json manifest = parse_manifest_json(text);
  if (!manifest.is_object()) throw std::runtime_error("the update manifest is not a JSON object");
  auto version = text_member(manifest, "version", "");
  if (!is_version_text(version)) {
    throw std::runtime_error("the update manifest's version `" + manifest_excerpt(version) +
                             "` is not a version");
  }
  // Nothing past this line is read when the offered version is not newer, so a broken platforms
  // block then yields no error.
  if (!is_newer_version(version, current_version_)) return std::nullopt;

  const Json& platforms = member_of(manifest, "platforms", "");
  if (!platforms.is_object())
    throw std::runtime_error("the update manifest's platforms is not an object");
  const std::string platform(kUpdatePlatform);
  const auto entry = platforms.find(platform);
  if (entry == platforms.end() || !entry->is_object()) {
    throw std::runtime_error("the update manifest offers no installer for " + platform);
  }
  UpdateRecord record;
  record.version = std::move(version);
  record.current_version = current_version_;
  // An absent or null "notes" leaves notes empty; any other non-string throws through text_member.
  if (const auto notes = manifest.find("notes"); notes != manifest.end() && !notes->is_null()) {
    record.notes = text_member(manifest, "notes", "");
  }
  // url and signature are read through `entry`, which points into `manifest`, so both must be read
  // before the manifest is moved into the record.
  record.download_url = text_member(*entry, "url", "installer's ");
  record.signature = text_member(*entry, "signature", "installer's ");
  record.manifest = std::move(manifest);
  return record;
}

FetchEnd Updater::download(const UpdateRecord& record, StagedInstaller& installer,
                           std::uint64_t max_bytes, CancellationToken& stop) const {
  // A download may take long; only a stall ends it, and a body that trickles
  // in slower than 1 KiB a second for as long counts as one: a server or a
  // proxy sending a byte now and then would keep it going for days, with the
  // author waiting and no way out.
  const FetchLimits limits{timeout_, std::nullopt, max_bytes, kDownloadStallBytesPerSecond};
  const FetchEnd end = https_get(record.download_url, limits, transport_.trust, stop,
                                 [&installer](std::string_view piece) { installer.write(piece); });
  // Sealed even when the limit was reached, so the caller gets a sealed file either way; if
  // https_get throws, seal is never reached.
  installer.seal();
  return end;
}

void Updater::verify_signature(const UpdateRecord& record, const StagedInstaller& installer,
                               std::string_view file_name) const {
  const auto signature = parse_minisign_signature(record.signature);
  // The check reads the sealed reader's descriptor, not the path, so a file later swapped in under
  // the same name is not what gets checked.
  verify_minisign(key_, signature, installer.fd());
  const auto signed_name = signed_file_name(signature);
  if (!signed_name) throw SignatureError("the signature's trusted comment names no file");
  if (*signed_name != file_name) {
    throw SignatureError("the signature was made for another file than " + std::string(file_name));
  }
}

UpdaterBuilder::UpdaterBuilder(std::string current_version, UpdaterTransport transport)
    : current_version_(std::move(current_version)), transport_(std::move(transport)) {}

UpdaterBuilder& UpdaterBuilder::public_key(std::string text) {
  public_key_ = std::move(text);
  return *this;
}

UpdaterBuilder& UpdaterBuilder::endpoints(std::vector<std::string> urls) {
  if (urls.size() != 1) throw std::runtime_error("the updater takes exactly one endpoint");
  if (url_scheme(urls.front()) != "https") {
    throw std::runtime_error("the endpoint " + urls.front() + " does not use https");
  }
  endpoint_ = std::move(urls.front());
  return *this;
}

UpdaterBuilder& UpdaterBuilder::timeout(std::chrono::seconds request_timeout) {
  timeout_ = request_timeout;
  return *this;
}

Updater UpdaterBuilder::build() const {
  if (endpoint_.empty()) throw std::runtime_error("the updater has no endpoint");
  const auto key = parse_minisign_public_key(public_key_);
  // A timeout set on the transport wins over the builder's, which defaults to 30 seconds.
  return Updater(current_version_, key, endpoint_, transport_.timeout.value_or(timeout_),
                 transport_);
}

}  // namespace inkmeadow::update

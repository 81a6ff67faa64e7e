/*
 * Publishes a release to the test server and answers the manifest an update check reads. The
 * installer is served under its official name and signed over its hash, with a trusted comment
 * naming that file, and the "inkmeadow" block describes it again by SHA-256 and size.
 */
#include "update/testing/release_fixture.h"

#include "update/installer_name.h"
#include "update/sha256.h"

namespace inkmeadow::update::testing {

std::string release_comment(const std::string& version) {
  // The trailing "hashed" field goes with the "ED" signature that publish makes with prehashed
  // set.
  return "timestamp:1700000000\tfile:" + official_installer_name(version) + "\thashed";
}

Json ReleaseFixture::publish(const std::string& version, const std::string& installer) {
  const auto name = official_installer_name(version);
  server_.put(name, installer);
  const auto* bytes = reinterpret_cast<const unsigned char*>(installer.data());
  return Json{
      {"version", version},
      {"notes", "修复若干问题"},
      {"platforms",
       {{"linux-x86_64",
         {{"url", server_.url("/files/" + name)},
          {"signature", signer_.signature_text(installer, true, release_comment(version))}}}}},
      {"inkmeadow",
       {{"filename", name},
        {"sha256", sha256_hex(std::span(bytes, installer.size()))},
        {"size", installer.size()}}},
  };
}

void ReleaseFixture::serve_manifest(const std::string& name, const Json& manifest) {
  server_.put(name, manifest.dump());
}

OnlineUpdates ReleaseFixture::updates(const std::string& path,
                                      std::chrono::milliseconds timeout) const {
  // The endpoint trusts only the server's own certificate authority file.
  return OnlineUpdates({server_.url(path), signer_.public_key_text()},
                       {{server_.ca_file()}, timeout});
}

}  // namespace inkmeadow::update::testing

// Signatures of installers: made by the test's own libsodium signer and by
// Debian's minisign, each checked by the other.
#include "update/minisign.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "frame/file_descriptor.h"
#include "frame/testing/test_app.h"
#include "update/testing/minisign_signer.h"

namespace inkmeadow::update {
namespace {

using inkmeadow::testing::read_file;
using inkmeadow::testing::TempDir;
using testing::base64;
using testing::TestSigner;

// Each check writes the bytes to a file in a fresh temporary folder and verifies through an open
// descriptor of it.
class MinisignTest : public ::testing::Test {
 protected:
  std::filesystem::path write(const std::string& name, std::string_view bytes) {
    const auto path = dir_.path() / name;
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  // The verifier's refusal of `signature` for `bytes`, or "" when it accepts.
  std::string refusal(const std::string& public_key, const std::string& signature,
                      std::string_view bytes) {
    // Parsing runs inside the try too, so malformed keys and signatures come back as their message
    // instead of failing the test.
    const auto path = write("checked", bytes);
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    try {
      verify_minisign(parse_minisign_public_key(public_key), parse_minisign_signature(signature),
                      file.get());
    } catch (const SignatureError& error) {
      return error.what();
    }
    return "";
  }

  // Runs a shell command in the test's folder; answers its exit status.
  int run(const std::string& command) {
    // The folder is single-quoted into the shell command and all output is discarded; only the
    // exit status is compared.
    return std::system(
        ("cd '" + dir_.path().string() + "' && " + command + " >/dev/null 2>&1").c_str());
  }

  TempDir dir_;
  // 17 script bytes plus 70000 give 70017, more than one 64 KiB read piece, so both forms are
  // checked across a piece boundary.
  const std::string installer_ = std::string("#!/bin/sh\nexit 0\n") + std::string(70000, 'x');
};

TEST_F(MinisignTest, BothFormsVerifyAndAnyChangeIsRefused) {
  const TestSigner signer;
  const TestSigner stranger;
  // Each case runs for the hashed form "ED" and the whole-file form "Ed".
  for (const bool prehashed : {true, false}) {
    SCOPED_TRACE(prehashed ? "ED" : "Ed");
    const auto signature = signer.signature_text(installer_, prehashed);
    EXPECT_EQ(refusal(signer.public_key_text(), signature, installer_), "");

    std::string altered = installer_;
    // Flipping the low bit of byte 100, inside the padding, and dropping the first byte must both
    // fail the file's signature.
    altered[100] ^= 1;
    EXPECT_EQ(refusal(signer.public_key_text(), signature, altered),
              "the signature does not match the installer");
    EXPECT_EQ(refusal(signer.public_key_text(), signature, installer_.substr(1)),
              "the signature does not match the installer");
    // The stranger's key has another id, so the refusal is the key id message, matched only by its
    // words.
    EXPECT_NE(refusal(stranger.public_key_text(), signature, installer_).find("key id"),
              std::string::npos);

    // The trusted comment is covered by the global signature.
    std::string file = signer.signature_file(installer_, prehashed);
    // Both names are 14 characters, so the file stays well formed and only the global signature
    // notices the change.
    file.replace(file.find("file:installer"), 14, "file:elsewhere");
    EXPECT_EQ(refusal(signer.public_key_text(), base64(file), installer_),
              "the trusted comment's signature does not match");
  }
}

TEST_F(MinisignTest, AKeyWithTheRightIdButOtherBytesIsRefused) {
  const TestSigner signer;
  // The forger signs under the signer's key id, passing the id comparison, so the refusal must
  // come from the Ed25519 check itself.
  const TestSigner forger(signer.key_id());
  EXPECT_EQ(refusal(signer.public_key_text(), forger.signature_text(installer_), installer_),
            "the signature does not match the installer");
}

TEST_F(MinisignTest, MalformedKeysAndSignaturesAreRefused) {
  const TestSigner signer;
  const auto signature = signer.signature_file(installer_);
  const struct {
    std::string key;
    std::string signature;
  } cases[] = {
      {"not base64!", base64(signature)},
      {base64("no comment line\nRWQ=\n"), base64(signature)},
      {signer.public_key_text(), "not base64!"},
      {signer.public_key_text(), base64(signature.substr(0, signature.rfind("trusted")))},
      {signer.public_key_text(), std::string(9000, 'A')},
  };
  // The cases are a key that is no base64, a key whose first line is not an untrusted comment, a
  // signature that is no base64, a signature cut before its trusted comment and so of two lines,
  // and 9000 characters, over the 8192 limit.
  for (const auto& c : cases) EXPECT_NE(refusal(c.key, c.signature, installer_), "");
  // An algorithm other than the two is refused.
  std::string file = signer.signature_file(installer_);
  const auto line_start = file.find('\n') + 1;
  const auto line_end = file.find('\n', line_start);
  std::string line = testing::unbase64(file.substr(line_start, line_end - line_start));
  // The pair becomes "EX" or "eX" while the line stays 74 bytes, so the algorithm check is what
  // refuses it.
  line[1] = 'X';
  file.replace(line_start, line_end - line_start, base64(line));
  EXPECT_EQ(refusal(signer.public_key_text(), base64(file), installer_),
            "unsupported signature algorithm");
}

// The minisign command checks each form the test signer writes with -V and must refuse the
// installer once one byte is appended.
TEST_F(MinisignTest, DebianMinisignAcceptsTheTestSignersFiles) {
  const TestSigner signer;
  write("installer.exe", installer_);
  write("test.pub", signer.public_key_file());
  for (const bool prehashed : {true, false}) {
    write("installer.exe.minisig", signer.signature_file(installer_, prehashed));
    EXPECT_EQ(run("minisign -V -p test.pub -m installer.exe"), 0) << prehashed;
  }
  write("installer.exe", installer_ + "!");
  EXPECT_NE(run("minisign -V -p test.pub -m installer.exe"), 0);
}

TEST_F(MinisignTest, TheVerifierAcceptsDebianMinisignsFiles) {
  write("installer.exe", installer_);
  // -W makes a key without a password, so signing needs no input.
  ASSERT_EQ(run("minisign -G -W -p release.pub -s release.key"), 0);
  const auto public_key = base64(read_file(dir_.path() / "release.pub"));
  // An empty flag signs in minisign's default hashed form, "-l" in the legacy whole-file form; the
  // verifier must accept both and refuse the extended file.
  for (const std::string legacy : {"", "-l"}) {
    ASSERT_EQ(run("minisign -S " + legacy + " -s release.key -m installer.exe -t 'release 1.5.0'"),
              0);
    const auto signature = base64(read_file(dir_.path() / "installer.exe.minisig"));
    EXPECT_EQ(refusal(public_key, signature, installer_), "") << legacy;
    EXPECT_EQ(refusal(public_key, signature, installer_ + "!"),
              "the signature does not match the installer");
  }
}

TEST_F(MinisignTest, TheSignedFileIsTheOneDebianMinisignNamesInItsComment) {
  write("Inkmeadow_1.5.0_x64-setup.exe", installer_);
  ASSERT_EQ(run("minisign -G -W -p release.pub -s release.key"), 0);
  for (const std::string legacy : {"", "-l"}) {
    ASSERT_EQ(run("minisign -S " + legacy + " -s release.key -m Inkmeadow_1.5.0_x64-setup.exe"), 0);
    const auto signature = parse_minisign_signature(
        base64(read_file(dir_.path() / "Inkmeadow_1.5.0_x64-setup.exe.minisig")));
    // minisign writes the signed file's name into the trusted comment, and it must come back
    // exactly.
    EXPECT_EQ(signed_file_name(signature), "Inkmeadow_1.5.0_x64-setup.exe") << legacy;
  }

  const TestSigner signer;
  const struct {
    std::string comment;
    std::optional<std::string_view> file;
  } cases[] = {
      {"timestamp:1\tfile:a.exe\thashed", "a.exe"},
      {"file:a.exe", "a.exe"},
      {"timestamp:1\tfile:", ""},
      {"release 1.5.0 file:a.exe", std::nullopt},
      {"timestamp:1\tprofile:a.exe", std::nullopt},
      {"", std::nullopt},
  };
  // Comments given directly to the test signer cover where the field sits, an empty name, "file:"
  // inside a space-separated text, "profile:", and an empty comment.
  for (const auto& c : cases) {
    const auto signature =
        parse_minisign_signature(base64(signer.signature_file(installer_, true, c.comment)));
    EXPECT_EQ(signed_file_name(signature), c.file) << c.comment;
  }
}

}  // namespace
}  // namespace inkmeadow::update

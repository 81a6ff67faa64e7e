// The small rules every update check shares: versions, SHA-256 texts,
// installer names and the strict manifest reader.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <fstream>

#include "frame/file_descriptor.h"
#include "frame/testing/test_app.h"
#include "frame/utf8.h"
#include "update/installer_name.h"
#include "update/local_update.h"
#include "update/manifest_json.h"
#include "update/sha256.h"
#include "update/version.h"

namespace inkmeadow::update {
namespace {

using inkmeadow::testing::error_of;

TEST(VersionTest, PiecesCountAsNumbersOrZero) {
  using Parts = std::vector<std::uint32_t>;
  // Pieces are split at dots and each is read as a whole decimal number: "" still gives one piece,
  // "+2" counts as 2, and "-1", " 3", "x" and 4294967296 each count as 0.
  EXPECT_EQ(version_parts(""), Parts({0}));
  EXPECT_EQ(version_parts("1.4.5"), Parts({1, 4, 5}));
  EXPECT_EQ(version_parts("+2..x.-1. 3"), Parts({2, 0, 0, 0, 0}));
  EXPECT_EQ(version_parts("4294967295.4294967296"), Parts({4294967295u, 0}));
  // version_parts keeps a leading "v" ("v1" counts as 0), while a "-" suffix is cut off before
  // splitting.
  EXPECT_EQ(version_parts("v1.5.0"), Parts({0, 5, 0}));
  EXPECT_EQ(version_parts("1.5.0-beta"), Parts({1, 5, 0}));
}

TEST(VersionTest, VersionTexts) {
  for (const char* text : {"1.5.0", "v1.5.0", "2", "1.5.0-beta.1+build.7", "1.5.0+build-1",
                           "1.5.0-rc-1", "4294967295.0"}) {
    EXPECT_TRUE(is_version_text(text)) << text;
  }
  for (const char* text : {"", "v", "latest", "1,5,0", "1.5.x", "1..5", "1.5.", "1.5.0-", "1.5.0+",
                           "1.5.0-be ta", "4294967296.0", "+1.5", "1.-5"}) {
    EXPECT_FALSE(is_version_text(text)) << text;
  }
}

TEST(VersionTest, NewerThanTheRunningVersion) {
  const struct {
    const char* offered;
    const char* current;
    bool newer;
  } cases[] = {
      {"1.4.10", "1.4.5", true},
      {"1.4.5.0", "1.4.5", true},
      {"2", "1.4.5", true},
      {"1.5.0-beta", "1.4.5", true},
      {"1.4.5", "1.4.5", false},
      {"1.4", "1.4.5", false},
      {"1.4.4.9", "1.4.5", false},
      {"1.10.0", "1.9.0", true},
      {"1.9.0", "1.10.0", false},
      // A leading "v" is a common way of writing the same version.
      {"v1.5.0", "1.4.5", true},
      {"V1.4.5", "1.4.5", false},
      // Build metadata says nothing about which release is newer.
      {"1.4.6+build.7", "1.4.5", true},
      {"1.4.5+build.9", "1.4.5", false},
      {"1.4.5", "1.4.5+build.9", false},
      // A pre-release comes before its release and after the one before.
      {"1.4.6-beta.1", "1.4.5", true},
      {"1.4.5-rc.1", "1.4.5", false},
      {"1.5.0", "1.5.0-beta.2", true},
      {"1.5.0-beta.10", "1.5.0-beta.2", true},
      {"1.5.0-beta.2", "1.5.0-beta.10", false},
      {"1.5.0-rc.1", "1.5.0-beta.9", true},
      {"1.5.0-beta.1", "1.5.0-beta", true},
      {"1.5.0-beta", "1.5.0-beta.1", false},
      {"1.5.0-alpha", "1.5.0-1", true},
      {"1.5.0-rc.1+b2", "1.5.0-rc.1+b1", false},
  };
  // Pieces compare as numbers ("1.10.0" after "1.9.0"), and an extra piece, even a zero, makes a
  // version newer. Build metadata after "+" is ignored. Pre-release labels compare piece by piece:
  // numbers as numbers, a longer label after its own prefix, and a word after a number.
  for (const auto& c : cases) {
    EXPECT_EQ(is_newer_version(c.offered, c.current), c.newer) << c.offered << " / " << c.current;
  }
}

TEST(Sha256Test, ManifestTextsAreNormalisedOrRefused) {
  // The result is upper case whatever case was pasted.
  const std::string upper(64, 'A');
  const std::string lower(64, 'a');
  // A digest copied from a web page or a Chinese document may carry any white
  // space around it: a full-width space, a no-break space, a line separator.
  for (const std::string& pasted :
       {"  " + lower + "\t\n", "\u3000" + lower + "\u3000", "\u00a0" + lower + "\r\n\u2028",
        "\u2003\u3000 " + upper + "\u202f"}) {
    EXPECT_EQ(parse_sha256(pasted), upper) << pasted;
  }
  // White space is trimmed only around the digest; white space inside it, or a zero-width
  // character anywhere, refuses it with the one message.
  for (const std::string& bad :
       {std::string(63, 'a'), std::string(65, 'a'), std::string(63, 'a') + "g", std::string(""),
        std::string(32, 'a') + " " + std::string(32, 'a'),
        std::string(32, 'a') + "\u3000" + std::string(32, 'a'), std::string("\u3000"),
        // Characters that take no room are not white space.
        "\ufeff" + lower, lower + "\u200b", "\u3000" + std::string(63, 'a') + "\u3000"}) {
    EXPECT_EQ(error_of([&] { parse_sha256(bad); }), "更新清单中的 SHA256 无效") << bad;
  }
}

TEST(Sha256Test, DigestOfBytesAndOfFilesAgree) {
  const std::string abc = "abc";
  const auto digest =
      sha256_hex(std::span(reinterpret_cast<const unsigned char*>(abc.data()), abc.size()));
  // The well-known SHA-256 of "abc", in upper case.
  EXPECT_EQ(digest, "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");

  inkmeadow::testing::TempDir dir;
  { std::ofstream(dir.path() / "abc") << abc; }
  EXPECT_EQ(sha256_file(dir.path() / "abc"), digest);
  // Read failures carry the system's text, and a missing file and a folder each fail with their
  // own error.
  EXPECT_EQ(error_of([&] { sha256_file(dir.path() / "missing"); }),
            "无法读取待校验文件：No such file or directory");
  EXPECT_EQ(error_of([&] { sha256_file(dir.path()); }), "无法读取待校验文件：Invalid argument");
}

TEST(InstallerNameTest, FinalComponentFollowsBothSeparators) {
  const struct {
    const char* path;
    const char* component;  // nullptr: none
  } cases[] = {
      {"setup.exe", "setup.exe"},
      {"sub/setup.exe", "setup.exe"},
      {"sub\\setup.exe", "setup.exe"},
      {"C:setup.exe", "setup.exe"},
      {"setup.exe/", "setup.exe"},
      {"./setup.exe", "setup.exe"},
      {"", nullptr},
      {"..", nullptr},
      {"sub/..", nullptr},
      {".", nullptr},
      {"C:", nullptr},
  };
  // Both "/" and "\\" separate, a drive prefix such as "C:" is dropped and a trailing separator is
  // ignored; empty, ".", ".." and a bare drive give no component.
  for (const auto& c : cases) {
    const auto component = final_path_component(c.path);
    if (c.component == nullptr) {
      EXPECT_FALSE(component) << c.path;
    } else {
      EXPECT_EQ(component.value_or("(none)"), c.component) << c.path;
    }
  }
}

// Judged as this machine judges them: its own processor (in 32 bits too, which
// a 64-bit system of the same family runs), and the interpreter the "#!" line
// names.
TEST(InstallerNameTest, ProgramsThisMachineCannotRunAreNamedWithTheReason) {
  // The first 64 bytes of the running test binary serve as a header this machine surely runs, and
  // each case changes only a few of them.
  const std::string own = inkmeadow::testing::read_file("/proc/self/exe").substr(0, 64);
  const bool x86 = own[18] == 62;
  // Sets byte 4 to `word_size` and byte 18 to `machine` and clears byte 19, keeping the rest of
  // the running binary's header.
  const auto with = [&own](char word_size, char machine) {
    std::string header = own;
    header[4] = word_size;
    header[18] = machine;
    header[19] = 0;
    return header;
  };
  const std::string other_processor = "更新安装包是为其他处理器架构编译的程序，不能在本机运行";
  const std::string no_interpreter = "更新安装包要求的解释器不存在或不能运行：";
  const struct {
    std::string head;
    std::string refusal;  // empty: none
  } cases[] = {
      {own, ""},
      {with(1, x86 ? 3 : 40), ""},
      {with(2, x86 ? static_cast<char>(183) : 62), other_processor},
      {with(1, x86 ? 40 : 3), other_processor},
      {"#!/bin/sh\necho\n", ""},
      {"#! \t/bin/sh -e\n", ""},
      {"#!/nonexistent/sh\n", no_interpreter + "/nonexistent/sh"},
      {"#!/bin/sh\r\necho\r\n", no_interpreter + "/bin/sh\\r"},
      {"#!\n", no_interpreter},
  };
  // A "#!" line may have blanks before the path and carry an argument. A carriage return stays
  // part of the interpreter's name and shows as "\\r" in the message, and a bare "#!" leaves the
  // message naming nothing.
  inkmeadow::testing::TempDir dir;
  // The same file is rewritten for each case and opened read-only, and every head must still count
  // as a program.
  for (const auto& c : cases) {
    const auto file = dir.path() / "installer";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.head;
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    EXPECT_TRUE(starts_as_program(fd.get()));
    EXPECT_EQ(cannot_run_here(fd.get()).value_or(""), c.refusal) << c.head.substr(0, 24);
  }
}

TEST(InstallerNameTest, ExtensionIsExeInAnyCase) {
  EXPECT_TRUE(has_installer_extension("setup.exe"));
  EXPECT_TRUE(has_installer_extension("Inkmeadow_1.5.0_x64-setup.EXE"));
  EXPECT_FALSE(has_installer_extension("setup.msi"));
  EXPECT_FALSE(has_installer_extension("setup.exe.sh"));
  // A name that is only the extension is refused, as is one with another extension after ".exe".
  EXPECT_FALSE(has_installer_extension(".exe"));
  EXPECT_FALSE(has_installer_extension("setupexe"));
  EXPECT_EQ(official_installer_name("1.5.0"), "Inkmeadow_1.5.0_x64-setup.exe");
}

TEST(ManifestJsonTest, RefusesWhatTwoReadersCouldReadApart) {
  // Keys may repeat in different objects, so the top-level "b" reads 3; leading white space with a
  // carriage return is accepted.
  EXPECT_EQ(parse_manifest_json(" \r\n\t{\"a\": {\"b\": [1, {\"b\": 2}]}, \"b\": 3}")["b"], 3);
  // Duplicates are found at every depth, arrays included. The 40 nested arrays go past the depth
  // of 32, and the padding alone is kManifestMaxBytes, so the whole text is over the limit.
  const struct {
    std::string text;
    std::string message_part;
  } refused[] = {
      {"\xEF\xBB\xBF{\"version\": \"1.5.0\"}", "byte-order mark"},
      {"{\"version\": \"1.5.0\", \"version\": \"9\"}", "duplicate key `version`"},
      {"{\"a\": {\"x\": 1, \"x\": 1}}", "duplicate key `x`"},
      {"{\"a\": [{\"x\": 1}, {\"x\": 1, \"x\": 2}]}", "duplicate key `x`"},
      {std::string(40, '[') + std::string(40, ']'), "nested deeper than 32"},
      {"{\"a\": " + std::string(kManifestMaxBytes, ' ') + "1}", "larger than the limit"},
      {"{\"a\": \"\xff\"}", "parse error"},
      {"{\"a\": 1} x", "parse error"},
  };
  // Only ManifestSyntaxError is caught, so a refusal of any other type escapes and fails the test;
  // each message must contain its `message_part`.
  for (const auto& c : refused) {
    try {
      parse_manifest_json(c.text);
      ADD_FAILURE() << "accepted: " << c.text.substr(0, 60);
    } catch (const ManifestSyntaxError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message_part), std::string::npos) << error.what();
    }
  }
}

TEST(ManifestJsonTest, MessagesQuoteOnlyAShortPieceOfTheText) {
  // A message reaches the settings page's status line: a manifest of a
  // megabyte must not turn into a message of a megabyte.
  const std::string long_text(100000, 'k');
  // A duplicated long key, an unterminated string, a control character in a string and a bare word
  // are each refused, and every message must stay under 400 bytes and be valid UTF-8.
  const std::string refused[] = {
      "{\"" + long_text + "\": 1, \"" + long_text + "\": 2}",
      "{\"version\": \"" + long_text,
      "{\"version\": \"" + long_text + "\u0001\"}",
      "{\"version\": " + long_text + "}",
  };
  for (const auto& text : refused) {
    try {
      parse_manifest_json(text);
      ADD_FAILURE() << "accepted: " << text.substr(0, 60);
    } catch (const ManifestSyntaxError& error) {
      EXPECT_LT(std::string(error.what()).size(), 400u) << std::string(error.what()).substr(0, 200);
      EXPECT_TRUE(is_valid_utf8(error.what())) << text.substr(0, 60);
    }
  }
  // A key is quoted up to 64 characters, cut between characters.
  const auto key = std::string(63, 'x') + "版本号";
  // The cut counts characters, not bytes: 63 "x" and the following three-byte character make the
  // 64 quoted, then "…", after the prefix parse_local_manifest adds.
  EXPECT_EQ(error_of([&] { parse_local_manifest("{\"" + key + "\": 1, \"" + key + "\": 2}"); }),
            "本地更新清单格式错误：duplicate key `" + std::string(63, 'x') + "版…`");
}

}  // namespace
}  // namespace inkmeadow::update

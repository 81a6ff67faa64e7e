// Signature files whose signature line has the wrong length are refused
// before any of its bytes are read. Also built with AddressSanitizer
// (minisign_asan_tests), where reading past the line's end stops the test.
#include <gtest/gtest.h>

#include "update/minisign.h"
#include "update/testing/minisign_signer.h"

namespace inkmeadow::update {
namespace {

using testing::base64;
using testing::TestSigner;

// A signer's valid signature file with its signature line replaced by `line`.
std::string with_signature_line(const std::string& line) {
  const TestSigner signer;
  std::string file = signer.signature_file("#!/bin/sh\nexit 0\n");
  const auto start = file.find('\n') + 1;
  const auto end = file.find('\n', start);
  file.replace(start, end - start, base64(line));
  return base64(file);
}

TEST(MinisignLines, SignatureLinesOfTheWrongLengthAreRefused) {
  // A valid line is "ED" or "Ed", the key id (8 bytes) and the signature (64).
  for (const std::size_t length : {73u, 10u, 2u, 75u}) {
    SCOPED_TRACE(length);
    const std::string line = "ED" + std::string(length - 2, '\x5A');
    try {
      parse_minisign_signature(with_signature_line(line));
      ADD_FAILURE() << "a signature line of " << length << " bytes was accepted";
    } catch (const SignatureError& error) {
      EXPECT_STREQ(error.what(), "the signature line has the wrong length");
    }
  }
  // The same file with a line of the right length parses.
  EXPECT_NO_THROW(parse_minisign_signature(with_signature_line("ED" + std::string(72, '\x5A'))));
}

}  // namespace
}  // namespace inkmeadow::update

/*
 * Checks both text helpers against fixed inputs and their exact expected text.
 */
#include "frame/file_names.h"

#include <gtest/gtest.h>

#include <vector>

namespace inkmeadow {
namespace {

TEST(HexUpper, WritesTwoUpperCaseDigitsPerByte) {
  // 10 is 0x0A and 171 is 0xAB, so each byte gives exactly two digits, leading zero included; an
  // empty span gives empty text.
  const std::vector<unsigned char> bytes = {0, 10, 171, 255};
  EXPECT_EQ(hex_upper(bytes), "000AABFF");
  EXPECT_EQ(hex_upper({}), "");
}

TEST(SanitizeFileName, ReplacesExactlyTheNineReservedCharacters) {
  EXPECT_EQ(sanitize_file_name("a\"b*c/d:e<f>g?h\\i|j"), "a_b_c_d_e_f_g_h_i_j");
  // Spaces, control characters, multi-byte UTF-8 and other punctuation must come back unchanged,
  // byte for byte.
  const struct {
    const char* title;
  } kept[] = {{"   "},        {"tab\there"},        {"line\nfeed"},       {"CON"},
              {"长夜将明。"}, {"星河\U0001F30C记"}, {"trailing dots..."}, {"a_b-c (d) [e] {f} #g"}};
  for (const auto& c : kept) EXPECT_EQ(sanitize_file_name(c.title), c.title) << c.title;
}

}  // namespace
}  // namespace inkmeadow

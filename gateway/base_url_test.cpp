#include "gateway/base_url.h"

#include <gtest/gtest.h>

#include "frame/command.h"

namespace inkmeadow::gateway {
namespace {

constexpr char kNotValid[] = "接口地址不是有效 URL";
constexpr char kCredentials[] = "接口地址不得包含用户名或密码";
constexpr char kQuery[] = "接口地址不得包含查询参数或片段";
constexpr char kHttps[] =
    "接口地址必须使用 HTTPS；仅本机 localhost、127.0.0.1 或 ::1 可以使用 HTTP";

std::string refusal(const std::string& url) {
  try {
    validate_base_url(url);
  } catch (const CommandError& error) {
    return error.what();
  }
  return "";
}

TEST(ValidateBaseUrl, AcceptsAndKeepsTheTypedText) {
  const struct {
    std::string input, answer, origin;
  } cases[] = {
      {"  https://api.example.com/v1///  ", "https://api.example.com/v1",
       "https://api.example.com:443"},
      {"https://api.example.com/v1/", "https://api.example.com/v1", "https://api.example.com:443"},
      {"http://localhost:11434/v1", "http://localhost:11434/v1", "http://localhost:11434"},
      {"http://127.0.0.1:11434/v1", "http://127.0.0.1:11434/v1", "http://127.0.0.1:11434"},
      {"http://[::1]:8080/v1", "http://[::1]:8080/v1", "http://[::1]:8080"},
      {"HTTP://LOCALHOST:11434/v1", "HTTP://LOCALHOST:11434/v1", "http://localhost:11434"},
      {"http://[0:0:0:0:0:0:0:1]:8080/v1", "http://[0:0:0:0:0:0:0:1]:8080/v1", "http://[::1]:8080"},
      {"http://127.1/", "http://127.1", "http://127.0.0.1:80"},
      {"https://Example.COM:8443", "https://Example.COM:8443", "https://example.com:8443"},
      {"https://api.example.com/api", "https://api.example.com/api", "https://api.example.com:443"},
  };
  for (const auto& c : cases) {
    const CheckedBaseUrl checked = validate_base_url(c.input);
    EXPECT_EQ(checked.text, c.answer) << c.input;
    EXPECT_EQ(checked.origin.text(), c.origin) << c.input;
  }
}

TEST(ValidateBaseUrl, RefusesWithTheRuleThatFailsFirst) {
  const struct {
    std::string input, text;
  } cases[] = {
      {"", kNotValid},
      {"   ", kNotValid},
      {"api.example.com/v1", kNotValid},
      {"https://", kNotValid},
      {"https://exa mple.com", kNotValid},
      {"https://example.com:99999", kNotValid},
      {"https://[::1", kNotValid},
      {"https://256.0.0.1/", kNotValid},
      {"https://user@example.com", kCredentials},
      {"https://:secret@example.com", kCredentials},
      {"https://user:secret@example.com?x=1", kCredentials},
      {"https://example.com/v1?", kQuery},
      {"https://example.com/v1#", kQuery},
      {"https://example.com/v1?/", kQuery},
      {"https://example.com/v1?key=1", kQuery},
      {"http://127.0.0.2/v1", kHttps},
      {"http://localhost./v1", kHttps},
      {"http://api.example.com/v1", kHttps},
      {"ftp://example.com", kHttps},
      {"ws://localhost:8080", kHttps},
      {"mailto:someone", kHttps},
      // What is sent must be what was checked: no backslashes, controls or
      // inner blanks, which parsers read in different ways.
      {"http://localhost\\@127.0.0.2:9/", kNotValid},
      {"https://example.com/v\x01", kNotValid},
      {"https://example.com/a b", kNotValid},
      {"https://example.com/a\tb", kNotValid},
      {"https://example.com/\xc2\x85x", kNotValid},
  };
  for (const auto& c : cases) EXPECT_EQ(refusal(c.input), c.text) << c.input;
}

TEST(ConfirmRequestUrl, TheClientMustSeeTheCheckedOrigin) {
  const CheckedBaseUrl local = validate_base_url("http://localhost:9/v1");
  EXPECT_EQ(confirm_request_url(local.text + "/chat/completions", local.origin).text,
            "http://localhost:9/v1/chat/completions");

  // A tail that a parser could read as a new authority never reaches another host.
  const Origin loopback{"http", "127.0.0.1", 9};
  EXPECT_THROW(confirm_request_url("http://127.0.0.2:9/v1", loopback), CommandError);
  EXPECT_THROW(confirm_request_url("http://127.0.0.1:10/v1", loopback), CommandError);
  EXPECT_THROW(confirm_request_url("https://127.0.0.1:9/v1", loopback), CommandError);
  EXPECT_THROW(confirm_request_url("http://x@127.0.0.1:9/v1", loopback), CommandError);

  // A model name with blanks or non-ASCII letters in a path is encoded.
  const CheckedBaseUrl hosted = validate_base_url("https://example.com/v1");
  EXPECT_EQ(confirm_request_url(hosted.text + "/models/模 型:streamGenerateContent?alt=sse",
                                hosted.origin)
                .text,
            "https://example.com/v1/models/%E6%A8%A1%20%E5%9E%8B:streamGenerateContent?alt=sse");
}

}  // namespace
}  // namespace inkmeadow::gateway

/*
 * Checks that map_provider_error picks the status sentence, then appends the provider's message:
 * `error.message` when the body is JSON that has one, otherwise the raw body. Two more tests cover
 * cutting the detail to 240 characters and a body too deeply nested to parse.
 */
#include "gateway/provider_error.h"

#include <gtest/gtest.h>

namespace inkmeadow::gateway {
namespace {

// Expected whenever the status is 451 or the body carries a block marker, even under 400 or 200,
// and with no detail appended.
constexpr char kBlocked[] =
    "模型供应商的内容安全服务拒绝了本次请求（451）。应用会对审稿和情报提取自动精简重试，并在仍被拦"
    "截时"
    "使用本地分析。";

// Rows cover auth, not found, timeout, rate limit and server classes; a string `error` shown as
// the raw body; an empty `error.message` adding nothing; and unregistered codes printed as
// "<unknown status code>".
TEST(MapProviderError, ChoosesTheSentenceByStatusAndAppendsTheDetail) {
  const std::string json_error = R"({"error":{"message":"bad key","type":"auth"}})";
  const struct {
    int status;
    std::string body, message;
  } cases[] = {
      {401, json_error,
       "模型鉴权失败（401 Unauthorized），请检查 API 密钥、模型权限和接口地址。bad key"},
      {403, "", "模型鉴权失败（403 Forbidden），请检查 API 密钥、模型权限和接口地址。"},
      {404, json_error, "模型或接口地址不存在（404），请核对模型名称与 Base URL。bad key"},
      {408, "slow", "模型响应超时（408 Request Timeout），请稍后重试或缩短上下文。slow"},
      {504, "", "模型响应超时（504 Gateway Timeout），请稍后重试或缩短上下文。"},
      {429, json_error, "模型请求过于频繁或额度不足（429），请稍后重试并检查账户额度。bad key"},
      {500, R"({"error":"boom"})",
       "模型服务暂时不可用（500 Internal Server "
       "Error），作品数据未受影响，请稍后重试。{\"error\":\"boom\"}"},
      {503, "", "模型服务暂时不可用（503 Service Unavailable），作品数据未受影响，请稍后重试。"},
      {599, "x",
       "模型服务暂时不可用（599 <unknown status code>），作品数据未受影响，请稍后重试。x"},
      {400, "", "模型接口返回 400 Bad Request："},
      {302, "", "模型接口返回 302 Found："},
      {425, "", "模型接口返回 425 Too Early："},
      {499, R"({"error":{"message":""}})", "模型接口返回 499 <unknown status code>："},
      {451, json_error, kBlocked},
      {400, R"({"error":{"message":"Content_Blocked by policy"}})", kBlocked},
      {200, "CENSORSHIP", kBlocked},
  };
  // Printing the status and body identifies which row failed.
  for (const auto& c : cases) {
    EXPECT_EQ(map_provider_error(static_cast<std::uint16_t>(c.status), c.body), c.message)
        << c.status << " " << c.body;
  }
}

// 300 three-byte characters: the detail keeps 240 characters, which is 720 bytes, so the cut
// counts characters, not bytes.
TEST(MapProviderError, CutsAPlainBodyAfter240Characters) {
  std::string body;
  for (int i = 0; i < 300; ++i) body += "错";
  const std::string message = map_provider_error(502, body);
  const std::string prefix =
      "模型服务暂时不可用（502 Bad Gateway），作品数据未受影响，请稍后重试。";
  ASSERT_EQ(message.rfind(prefix, 0), 0u);
  EXPECT_EQ(message.substr(prefix.size()), body.substr(0, 240 * 3));
}

// The 300 brackets go past the JSON depth limit, so "hidden" is never extracted: the ASCII body is
// shown as text, cut to its first 240 bytes.
TEST(MapProviderError, ABodyNestedTooDeepIsShownAsText) {
  const std::string body =
      R"({"error":{"message":"hidden"},"x":)" + std::string(300, '[') + std::string(300, ']') + "}";
  EXPECT_EQ(map_provider_error(400, body), "模型接口返回 400 Bad Request：" + body.substr(0, 240));
}

}  // namespace
}  // namespace inkmeadow::gateway

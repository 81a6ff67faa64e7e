// The workspace document of one novel of 1,500 chapters, each 3,000
// characters with two saved versions of as many (about 41 MB), for the
// store's benchmarks.
#pragma once

#include <cstddef>
#include <string>

namespace inkmeadow::bench {

// `characters` ideographs in an order that `seed` shifts.
inline std::string chinese(std::size_t characters, std::size_t seed) {
  static const std::string kCharacters[] = {"雾", "港", "灯", "塔", "潮",
                                            "声", "旧", "信", "雨", "夜"};
  std::string text;
  for (std::size_t i = 0; i < characters; ++i) text += kCharacters[(i * 7 + seed) % 10];
  return text;
}

// The document's JSON text; documents of seeds 0 to 4 differ in every text of
// every chapter.
inline std::string large_document(std::size_t seed = 0) {
  std::string text = R"({"novels":[{"id":"big","title":"长篇","chapters":[)";
  for (std::size_t i = 0; i < 1500; ++i) {
    const auto id = std::to_string(i + 1);
    text += (i > 0 ? "," : "") + std::string(R"({"id":"chapter-)") + id + R"(","content":"<p>)" +
            chinese(3000, i + seed * 2) + R"(</p>","versions":[)";
    for (std::size_t v = 1; v <= 2; ++v) {
      text += (v > 1 ? "," : "") + std::string(R"({"id":"v)") + std::to_string(v) +
              R"(","content":"<p>)" + chinese(3000, i + v + seed * 2) + R"(</p>"})";
    }
    text += "]}";
  }
  return text + R"(]}],"preferences":{"theme":"light"}})";
}

}  // namespace inkmeadow::bench

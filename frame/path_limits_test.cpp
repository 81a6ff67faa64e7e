/*
 * Tests the path limits at exactly the maximum and one byte beyond, for single names and for whole
 * paths.
 */
#include "frame/path_limits.h"

#include <gtest/gtest.h>
#include <limits.h>

#include <string>

namespace inkmeadow {
namespace {

// An absolute path of exactly `bytes` bytes whose names are all short.
std::string path_of(std::size_t bytes) {
  std::string path;
  while (path.size() < bytes) path += path.size() % 100 == 0 ? '/' : 'a';
  return path;
}

TEST(PathLimitsTest, AcceptsUpToTheLimitsAndRefusesOneByteBeyond) {
  const std::string longest_name(NAME_MAX, 'n');
  const struct {
    std::string path;
    bool fits;
  } cases[] = {
      {"", true},
      {"/", true},
      {"/a//b/", true},
      {"/" + longest_name + "/x", true},
      {longest_name, true},
      {"/" + longest_name + "n/x", false},
      {longest_name + "n", false},
      {"/a/" + longest_name + "n", false},
      {path_of(PATH_MAX - 1), true},
      {path_of(PATH_MAX), false},
  };
  // An empty path and repeated slashes fit because their empty names have length zero. A path of
  // exactly PATH_MAX bytes does not fit.
  for (const auto& [path, fits] : cases) {
    EXPECT_EQ(fits_path_limits(path), fits) << path.size() << " bytes: " << path.substr(0, 40);
  }
}

}  // namespace
}  // namespace inkmeadow

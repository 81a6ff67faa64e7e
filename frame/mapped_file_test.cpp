/*
 * Checks that a mapping shows the file's bytes and that a move empties the source. It also checks
 * that a zero size or a bad descriptor gives no bytes.
 */
#include "frame/mapped_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <utility>

#include "frame/file_descriptor.h"
#include "frame/testing/test_app.h"

namespace inkmeadow {
namespace {

TEST(MappedFile, ShowsTheFileAndMovesItsViewAlong) {
  testing::TempDir dir;
  const auto path = dir.path() / "data";
  std::ofstream(path, std::ios::binary) << "mapped bytes";
  const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  ASSERT_GE(fd.get(), 0);

  // 12 is the length of "mapped bytes".
  MappedFile file(fd.get(), 12);
  ASSERT_EQ(file.error(), 0);
  MappedFile moved(std::move(file));
  EXPECT_EQ(file.bytes(), nullptr);
  EXPECT_EQ(file.size(), 0u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(moved.bytes()), moved.size()),
            "mapped bytes");

  const MappedFile empty(fd.get(), 0);
  EXPECT_EQ(empty.error(), 0);
  EXPECT_EQ(empty.bytes(), nullptr);
  const MappedFile closed(-1, 12);
  // mmap on descriptor -1 fails with EBADF, which error() keeps.
  EXPECT_EQ(closed.error(), EBADF);
  EXPECT_EQ(closed.bytes(), nullptr);
}

}  // namespace
}  // namespace inkmeadow

// Reading a whole file a block at a time (an installer or the program, to
// hash, verify or copy), without holding it whole or mapping it.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <vector>

namespace inkmeadow::update {

// Hands the bytes of `fd` from its start to its end to `take(data, count)`,
// a block of at most `block_bytes` at a time. Answers 0 once the end is
// reached, or the errno of the read that failed.
template <class Take>
int read_blocks(int fd, std::size_t block_bytes, Take&& take) {
  std::vector<unsigned char> block(block_bytes);
  off_t offset = 0;
  while (true) {
    const ssize_t got = ::pread(fd, block.data(), block.size(), offset);
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (got == 0) return 0;
    take(block.data(), static_cast<std::size_t>(got));
    offset += got;
  }
}

}  // namespace inkmeadow::update

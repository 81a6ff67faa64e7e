/*
 * Maps a file read-only and private with mmap and unmaps it in the destructor. A move hands the
 * mapping over and leaves the source with no bytes and size zero.
 */
#include "frame/mapped_file.h"

#include <sys/mman.h>

#include <cerrno>
#include <utility>

namespace inkmeadow {

MappedFile::MappedFile(int fd, std::size_t size) : size_(size) {
  // A zero size maps nothing and leaves bytes() null with no error, since mmap refuses a zero
  // length.
  if (size_ == 0) return;
  void* data = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
  if (data == MAP_FAILED) {
    error_ = errno;
    size_ = 0;
    return;
  }
  data_ = data;
}

MappedFile::~MappedFile() {
  if (data_ != nullptr) ::munmap(data_, size_);
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      error_(other.error_) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  if (this != &other) {
    if (data_ != nullptr) ::munmap(data_, size_);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    error_ = other.error_;
  }
  return *this;
}

}  // namespace inkmeadow

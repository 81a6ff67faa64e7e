// A read-only view of an open file, unmapped with the object. Only the pages
// that are read are brought in, so a large file costs little when little of
// it is used.
#pragma once

#include <cstddef>

namespace inkmeadow {

class MappedFile {
 public:
  MappedFile() = default;
  // Maps the first `size` bytes of `fd`; on failure error() holds errno.
  MappedFile(int fd, std::size_t size);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;

  int error() const { return error_; }
  const unsigned char* bytes() const { return static_cast<const unsigned char*>(data_); }
  std::size_t size() const { return size_; }

 private:
  void* data_ = nullptr;
  std::size_t size_ = 0;
  int error_ = 0;
};

}  // namespace inkmeadow

#include "backup/file_slice.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "backup/regular_file.h"
#include "frame/os_error.h"
#include "frame/utf8.h"

namespace inkmeadow {

namespace {

std::string identity_of(const struct stat& info) {
  const auto time = [](const timespec& at) {
    return std::to_string(at.tv_sec) + "." + std::to_string(at.tv_nsec);
  };
  return std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino) + ":" +
         std::to_string(info.st_size) + ":" + time(info.st_mtim) + ":" + time(info.st_ctim);
}

// The slice of `bytes` (which begin at `from` of a file of `size` bytes) that
// ends on a character boundary, with where the next one begins. `bytes` hold
// one byte past the slice when the file has one, to tell whether the slice's
// last character is whole.
FileSlice slice_of(std::string_view bytes, std::uint64_t from, std::uint64_t size,
                   std::string file) {
  const auto text = utf8_head_bytes(bytes, kFileSliceBytes);
  const std::uint64_t end = from + text.size();
  // A slice that would end nowhere (no boundary within it) cannot be valid text.
  if (end < size && text.empty()) throw CommandError("stream did not contain valid UTF-8");
  return FileSlice{std::string(text), end < size ? std::optional(end) : std::nullopt,
                   std::move(file)};
}

}  // namespace

OrderedJson FileSlice::to_json() const {
  OrderedJson json;
  json["text"] = text;
  json["next"] = next ? OrderedJson(*next) : OrderedJson(nullptr);
  json["file"] = file;
  return json;
}

FileSlice read_file_slice_at(int folder_fd, const char* name, std::uint64_t from,
                             const std::optional<std::string>& file, std::size_t max_bytes,
                             const std::function<void(std::string& text)>& check) {
  const RegularFile opened = open_regular_file_at(folder_fd, name, max_bytes);
  auto identity = identity_of(opened.info);
  const auto size = static_cast<std::uint64_t>(opened.info.st_size);
  if (from == 0) {
    std::string text = read_to_end(opened, max_bytes);
    // The file changed while it was read whole.
    if (text.size() != size) throw CommandError(kFileChangedWhileRead);
    check(text);
    return slice_of(std::string_view(text).substr(0, kFileSliceBytes + 1), 0, size,
                    std::move(identity));
  }
  if (file != identity || from > size) throw CommandError(kFileChangedWhileRead);
  std::string bytes(
      static_cast<std::size_t>(std::min<std::uint64_t>(kFileSliceBytes + 1, size - from)), '\0');
  std::size_t read = 0;
  while (read < bytes.size()) {
    const ssize_t count = ::pread(opened.fd.get(), bytes.data() + read, bytes.size() - read,
                                  static_cast<off_t>(from + read));
    if (count < 0) {
      if (errno == EINTR) continue;
      throw CommandError(os_error_text(errno));
    }
    if (count == 0) throw CommandError(kFileChangedWhileRead);
    read += static_cast<std::size_t>(count);
  }
  return slice_of(bytes, from, size, std::move(identity));
}

}  // namespace inkmeadow

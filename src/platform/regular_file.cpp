/*
 * Reads a file whole, up to a size bound, and refuses anything that is not a regular file, with a
 * reason in words. readRegularFile() checks through the open descriptor, and a failure there
 * returns early with `why` filled and no bytes set. absentOrRegular() looks at the path alone,
 * without opening it.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace plat {

namespace {

std::string kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "a special file";
}

// Closes the file on every return path of the reader; not copyable, so that no descriptor is
// closed twice.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

FileRead readRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
  FileRead result;
  // Non-blocking, so a FIFO with no writer cannot hold the open.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) {
    result.missing = errno == ENOENT;
    result.why = std::strerror(errno);
    return result;
  }
  struct stat info {};
  // Asks the descriptor, not the path, so the answer holds for the very file that was opened even
  // if the path is replaced meanwhile.
  if (::fstat(file.get(), &info) != 0) {
    result.why = std::strerror(errno);
    return result;
  }
  if (!S_ISREG(info.st_mode)) {
    result.why = kindOf(info.st_mode) + ", not a regular file";
    return result;
  }
  if (std::size_t(info.st_size) > maxBytes) {
    result.why = "larger than " + std::to_string(maxBytes) + " bytes";
    return result;
  }
  std::vector<std::uint8_t> bytes(std::size_t(info.st_size));
  std::size_t got = 0;
  // A file may grow or shrink while it is read; read until its end, within the bound.
  for (;;) {
    if (got == bytes.size()) {
      if (bytes.size() >= maxBytes) break;
      // A full buffer does not prove the end: a 10,000-byte file with room under the bound gets
      // 4,096 bytes more, the next read returns 0, and the size is cut back to 10,000.
      bytes.resize(std::min(maxBytes, bytes.size() + 4096));
    }
    const ssize_t n = ::read(file.get(), bytes.data() + got, bytes.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      result.why = std::strerror(errno);
      return result;
    }
    if (n == 0) break;
    got += std::size_t(n);
  }
  bytes.resize(got);
  result.bytes = std::move(bytes);
  return result;
}

bool absentOrRegular(const std::filesystem::path& path, std::string& why) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return true;  // absent, or unreachable: opening it will say why
  if (S_ISREG(info.st_mode)) return true;
  why = path.filename().string() + " is " + kindOf(info.st_mode) + ", not a regular file";
  return false;
}

}  // namespace plat

#pragma once
// Reading files that may not be what their name says: a FIFO, a device or a
// directory in place of a settings file, a store or an asset would block or
// misbehave on open. Files are opened without blocking and read only once
// they are known to be regular files.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plat {

struct FileRead {
  std::optional<std::vector<std::uint8_t>> bytes;  // set when the file was read whole
  bool missing = false;                           // there is no such file
  std::string why;                                // what went wrong, when bytes is unset
};

// Reads a regular file of at most `maxBytes`.
FileRead readRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

// True when nothing is at `path` or it is a regular file (or a link to one);
// a FIFO, socket, device or directory gives false and says what it is.
bool absentOrRegular(const std::filesystem::path& path, std::string& why);

}  // namespace plat

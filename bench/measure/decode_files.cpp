// Decodes every MP3 file named on the command line as the app decodes its
// assets (libmpg123 to float, then 16-bit samples in memory), one after the
// other, and prints the seconds of audio made: a whole process to time
// against the mpg123 tool on the same files.
//   decode_files FILE...  ->  "<files> files, <seconds> s of audio"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio_format.h"
#include "platform/decoder.h"

int main(int argc, char** argv) {
  double seconds = 0;
  int failed = 0;
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary | std::ios::ate);
    std::vector<std::uint8_t> bytes(std::size_t(std::max<std::streamoff>(0, in.tellg())));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    auto pcm = std::make_shared<plat::PcmBuffer>();
    std::string error;
    if (!plat::decodeAll(bytes, pcm, error)) {
      std::fprintf(stderr, "%s: %s\n", argv[i], error.c_str());
      ++failed;
    }
    seconds += double(pcm->frames()) / plat::kSampleRate;
  }
  std::printf("%d files, %.1f s of audio\n", argc - 1, seconds);
  return failed == 0 ? 0 : 1;
}

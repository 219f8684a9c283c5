// Any bytes in place of the store database: the store layer opens it (or
// moves it aside), reads, writes and commits, and never crashes.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/event_loop.h"
#include "platform/store_database.h"
#include "quiet_app_reports.h"

namespace fs = std::filesystem;

namespace {

const fs::path& scratchDir() {
  // In memory where there is a tmpfs: a commit syncs to disk each time.
  static const fs::path dir = (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /("velzora-store-fuzz-" + std::to_string(::getpid()));
  return dir;
}

}  // namespace


extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::error_code ignored;
  fs::remove_all(scratchDir(), ignored);
  fs::create_directories(scratchDir());
  std::ofstream(scratchDir() / "velzora.sqlite", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  {
    plat::EventLoop loop;
    plat::StoreDatabase db(scratchDir(), loop);
    for (const char* name : {"VelzoraData-00013", "AlegriasData-03", "SoleaData-03"}) {
      auto store = db.open(name);
      (void)store->getNumber("abierto");
      (void)store->getText("mibaile01audioinfo01");
      store->set("abierto", (store->getNumber("abierto").value_or(0)) + 1);
    }
    db.flush();
  }
  // What was written must read back.
  plat::EventLoop loop;
  plat::StoreDatabase again(scratchDir(), loop);
  (void)again.open("VelzoraData-00013")->getNumber("abierto");
  return 0;
}

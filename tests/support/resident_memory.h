#pragma once
// The test process's own resident memory, from /proc/self/status.
#include <fstream>
#include <string>

namespace testmem {

// "VmRSS" now, or "VmHWM", the most since the start or the last resetPeak();
// in KiB, -1 where the system does not tell.
inline long kib(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  return -1;
}

// Starts VmHWM again from about what is resident now; false where it cannot.
inline bool resetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  const long peak = kib("VmHWM");
  return bool(clear) && peak >= 0 && peak - kib("VmRSS") < 1024;
}

}  // namespace testmem

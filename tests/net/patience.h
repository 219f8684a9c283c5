#pragma once
// How long a test waits for what another thread does before calling it lost:
// far beyond what any of it takes on a machine kept busy, so that it only
// ends a hang. No test measures time against it.

#include <chrono>

namespace nettest {

inline constexpr std::chrono::seconds patience{60};

}  // namespace nettest

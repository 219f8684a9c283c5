#pragma once
// Included once per fuzz target: the app's reports (on std::cerr) are not
// the fuzzer's output, which stays on stderr.

#include <fstream>
#include <iostream>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static std::ofstream nowhere("/dev/null");
  std::cerr.rdbuf(nowhere.rdbuf());
  return 0;
}

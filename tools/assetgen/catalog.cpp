#include "catalog.h"

#include <set>
#include <stdexcept>
#include <string>

namespace assetgen {

Instrument instrumentForDigit(int digit) {
  switch (digit) {
    case 1:
      return Instrument::PalmasYCajon;
    default:
      throw std::invalid_argument("no instrument for loop digit " + std::to_string(digit));
  }
}

std::vector<Asset> allAssets() {
  std::vector<Asset> all = startupAssets();
  std::set<std::string> names;
  for (const Asset& a : all)
    if (!names.insert(a.name).second) throw std::invalid_argument("asset named twice: " + a.name);
  return all;
}

}  // namespace assetgen

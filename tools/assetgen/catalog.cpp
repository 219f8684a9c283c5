#include "catalog.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace assetgen {

Instrument instrumentForDigit(int digit) {
  switch (digit) {
    case 1:
      return Instrument::PalmasYCajon;
    case 2:
      return Instrument::Palmas;
    case 3:
      return Instrument::Cajon;
    case 4:
      return Instrument::Nudillos;
    default:
      throw std::invalid_argument("no instrument for loop digit " + std::to_string(digit));
  }
}

std::vector<Asset> allAssets() {
  std::vector<Asset> all = startupAssets();
  std::map<std::string, std::int64_t> frames;
  for (const Asset& a : all)
    if (!frames.emplace(a.name, frameCount(a.recipe)).second) throw std::invalid_argument("asset named twice: " + a.name);
  // The start-up set already holds the first loop the app offers; the loop
  // table knows which clock follows it, so its recipe is the one made.
  for (Asset& loop : loopAssets()) {
    const auto known = frames.find(loop.name);
    if (known == frames.end()) {
      frames.emplace(loop.name, frameCount(loop.recipe));
      all.push_back(std::move(loop));
      continue;
    }
    if (known->second != frameCount(loop.recipe))
      throw std::invalid_argument("asset named twice with two lengths: " + loop.name);
    std::find_if(all.begin(), all.end(), [&](const Asset& a) { return a.name == loop.name; })->recipe = loop.recipe;
  }
  std::vector<Asset> own = clipAssets();
  for (Asset& stem : karaokeAssets()) own.push_back(std::move(stem));
  for (Asset& clip : own) {
    if (!frames.emplace(clip.name, frameCount(clip.recipe)).second)
      throw std::invalid_argument("asset named twice: " + clip.name);
    all.push_back(std::move(clip));
  }
  // Two assets writing one served file would race for it.
  std::set<std::string> served;
  for (const Asset& a : all)
    if (!a.webFile.empty() && !served.insert(a.webFile).second)
      throw std::invalid_argument("served file named twice: " + a.webFile);
  return all;
}

}  // namespace assetgen

#pragma once
// The built assets decoded as the app decodes them, one channel, on all cores.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace assetcheck {

// Decodes `<dir>/<name>.mp3` to its left channel; throws when it cannot.
std::vector<float> decodeAsset(const std::filesystem::path& dir, const std::string& name);

// Runs `job(i)` for i in [0, count) on every core; the first failure is rethrown.
void onAllCores(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace assetcheck

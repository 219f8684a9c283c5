/*
 * Builds the headless backend in the header's member order, which puts the settings, loop and
 * mixer before whatever refers to them, and makes Back quit the loop when no handler prevents it.
 */
#include "platform/headless/headless_platform.h"

namespace plat {

// `s` and `a` are moved from, so later initialisers read the members.
HeadlessPlatform::HeadlessPlatform(Settings s, std::shared_ptr<const AssetSource> a, StreamLoader* realStreams,
                                   double keptAudioSeconds)
    : settings(std::move(s)),
      loop(settings.frameRate),
      stage(loop, kStageWidth, kStageHeight),
      soundCard(loop, mixer, 512, keptAudioSeconds),
      assets(a ? std::move(a) : std::make_shared<DirectoryAssetSource>(settings.assetDir)),
      streams(loop),
      audio(loop, mixer, *assets, realStreams ? *realStreams : streams),
      stores(settings.dataDir, loop, true),
      connectivity(loop),
      device(settings),
      platform_{loop, stage, keys, audio, stores, connectivity, device, settings} {
  keys.setDefaultAction([this] { loop.quit(); });
}

}  // namespace plat

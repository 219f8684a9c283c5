/*
 * Lists one asset for each stem of each song in the two karaoke songbooks, its recipe holding
 * book, song and stem.
 */
#include "catalog.h"
#include "karaoke/karaoke_sheet.h"

namespace assetgen {

namespace karaoke = velzora::karaoke;

std::vector<Asset> karaokeAssets() {
  std::vector<Asset> assets;
  // The books go by pointer, as isSolea knows the Soleá book by its address; a copy would be sung
  // and clapped as Alegrías.
  for (const karaoke::Songbook* book : {&karaoke::kAlegriasBook, &karaoke::kSoleaBook})
    for (int song = 1; song <= int(book->songs.size()); ++song)
      for (karaoke::Stem stem : karaoke::kStems) {
        const std::string name = karaoke::stemName(book->stemPrefix, song, stem);
        assets.push_back({"LD" + name, name, KaraokeStem{book, song, stem}, {}});
      }
  return assets;
}

}  // namespace assetgen

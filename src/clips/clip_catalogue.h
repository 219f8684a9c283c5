#pragma once
// The dance clip catalogue: clip ids, the streamed files per clip, tempo and
// guitar variant, the resolver that gives every slot of the dance list a
// sound and a hand-over time, and the tempo and guitar buttons.

namespace velzora {

class AppRoot;

struct ClipCatalogue {
  // Creates the tempo and guitar buttons, under the compás player's cover.
  void buildClipButtons();

 private:
  AppRoot& root();
};

}  // namespace velzora

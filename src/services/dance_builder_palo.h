#pragma once
// The palo the dance builder shows, which its lists, saved dances and
// karaoke follow.

namespace velzora {

struct DanceBuilderPalo {
  int palocantes = 0;  // 0 Soleá, 1 Alegrías, 1000 none
};

}  // namespace velzora

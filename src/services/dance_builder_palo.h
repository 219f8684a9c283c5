#pragma once
// The palo the dance builder shows, which its lists, saved dances and
// karaoke follow.

namespace velzora {

// Its own numbering of the palos, which its stores and tables keep.
enum class TablaoPalo : int {
  Solea = 0,
  Alegrias = 1,
  None = 1000,  // before the dance builder is first entered
};

constexpr int number(TablaoPalo palo) { return static_cast<int>(palo); }

struct DanceBuilderPalo {
  TablaoPalo palocantes = TablaoPalo::Solea;
};

}  // namespace velzora

#pragma once
// The drag state of the nine lists the user scrolls by hand: which list a
// press holds and where the pointer took it. The shell's press and release
// handlers write it; each list asks it on its own frames whether it follows
// the pointer.

#include <array>
#include <cstddef>
#include <optional>

namespace velzora {

struct ListDrags {
  // Lists are numbered as their release handlers: 2 the dance-list view,
  // 5..12 the style lists (AlegriasCante, AlegriasGuitarra, AlegriasBaile,
  // AlegriasCompas, SoleaCante, SoleaGuitarra, SoleaBaile, SoleaCompas). The
  // dance list's press handler is desplazar3, so a press takes 3 for it.
  static constexpr int kDanceListDrag = 2;
  static constexpr int kFirstStyleListDrag = 5;
  static constexpr int kLastStyleListDrag = 12;
  // 1 while that list is dragged; unset until its first press (counts as 0).
  std::array<std::optional<int>, kLastStyleListDrag + 1> buttonflag{};
  // Pointer y minus the dragged list's y at the press; unset until a press.
  std::optional<double> extra;
  // 1 from a press on a list until the next release anywhere; unset until a press.
  std::optional<int> presstageamplitude1;

  // Whether list n follows the pointer now.
  bool dragged(int n) const { return buttonflag[std::size_t(n)] == 1; }
  // The pointer's offset from the dragged list's top, 0 before any press.
  double grabOffset() const { return extra.value_or(0); }
};

}  // namespace velzora

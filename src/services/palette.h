#pragma once
// The colours the main screen's parts share (RGBA).

#include <cstdint>

namespace velzora {

inline constexpr std::uint32_t kControlColour = 0xd98c1fFF;  // buttons and the loading bar
inline constexpr std::uint32_t kIconColour = 0xf2e6d0C0;     // marks and icons over the controls

}  // namespace velzora

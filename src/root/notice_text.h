#pragma once
// The text lines of the app's notices: one look for all of them.

#include <string>

#include "platform/display.h"

namespace velzora {

plat::TextField* addNoticeText(plat::Container& notice, std::string name, std::string text, double y, double size);

}  // namespace velzora

#include "clips/clip_catalogue.h"

#include "root/app_root.h"

namespace velzora {

AppRoot& ClipCatalogue::root() { return static_cast<AppRoot&>(*this); }

void ClipCatalogue::buildClipButtons() {}

}  // namespace velzora

#include "services/side_menu_margin.h"

namespace velzora {
namespace {

constexpr double kEdgeOverlap = 6;

}  // namespace

std::unique_ptr<plat::DisplayObject> addSideMenuMargin(plat::Clip& body, double openRestX, double closedX) {
  const double width = openRestX - kSideMenuLeftX;
  auto& margin = body.addChildAt(std::make_unique<plat::Clip>("margen", 1), 0);
  margin.setX(-width);
  // Over the body's own left edge too, so that the two read as one panel.
  margin.setWidth(width + kEdgeOverlap);
  margin.setHeight(body.height());
  margin.setFill(body.fill());
  margin.setArt(body.art());
  margin.setMouseEnabled(false);  // a tap there is the body's
  // A window fixed on the stage, off the tree: it does not slide.
  auto window = std::make_unique<plat::DisplayObject>("ventanamargen");
  window->setX(-closedX);
  window->setWidth(2 * closedX - width);
  window->setHeight(body.height());
  margin.setMask(window.get());
  return window;
}

void showSideMenuMargin(plat::Clip& body, bool opening) {
  if (plat::DisplayObject* margin = body.getChildByName("margen")) margin->setVisible(opening);
}

}  // namespace velzora

#pragma once
// One page of style clips of the dance builder, for one palo and one track:
// a vertical list of rows that the user drags inside its window. Each row
// has a preview button, which puts the mini player beside the row with the
// clip ready to play, and a label button, whose tap selects the clip and
// whose double tap adds it to the dance list. The root's press and release
// handlers start and end the drag; the list follows the pointer on its own
// frames and keeps itself between its clamps. The browser it belongs to
// does what its rows ask.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display.h"
#include "platform/platform.h"
#include "services/list_drags.h"
#include "styles/style_list_table.h"

namespace velzora {

struct StyleBrowser;

class StyleList : public plat::Clip {
 public:
  StyleList(StyleBrowser& browser, plat::Platform& platform, const ListDrags& drags, const styles::StyleListSpec& spec);

  const styles::StyleListSpec& spec() const { return spec_; }
  // The preview request of a row by its field ("urlalegrias7"); empty when
  // the list has no such field.
  const std::string& request(std::string_view field) const;
  // The row's top in the list, by its key; the rows stand in screen order.
  double rowTop(int key) const;

  // The preview, select and add of the row with that key.
  void iraestilo(int key);
  void ira2estilo(int key);
  void agregarlistado();
  // Every display frame, shown or hidden: follows a drag, then clamps.
  void onEnterFrame();

 private:
  struct Row {
    const styles::StyleRow* data;
    double top;
    std::string requestField;
  };
  const Row& row(int key) const;
  void buildRow(const Row& row);

  StyleBrowser& browser_;
  const plat::Container& stage_;
  const ListDrags& drags_;
  const styles::StyleListSpec& spec_;
  std::vector<Row> rows_;
  std::map<std::string, std::string, std::less<>> requests_;
};

}  // namespace velzora

#pragma once
// Listeners kept in registration order, safe to add and remove while an
// event is being delivered: a dispatch takes the ids first, so a listener
// added meanwhile waits for the next event and a removed one stops at once.

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/event_loop.h"

namespace plat {

template <class Event>
class ListenerList {
 public:
  using Listener = std::function<void(Event&)>;

  // `kind` separates event types that share one list and one id space.
  ListenerId add(Listener fn, int kind = 0) {
    const ListenerId id = next_++;
    entries_.push_back({id, kind, std::move(fn)});
    return id;
  }

  void remove(ListenerId id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }

  // Ids of the listeners of `kind`, in order, at the moment of the call.
  std::vector<ListenerId> due(int kind = 0) const {
    std::vector<ListenerId> ids;
    for (const Entry& e : entries_)
      if (e.kind == kind) ids.push_back(e.id);
    return ids;
  }

  // A copy, so the listener may remove itself while it runs; empty once removed.
  Listener find(ListenerId id) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    return it == entries_.end() ? Listener{} : it->fn;
  }

 private:
  struct Entry {
    ListenerId id;
    int kind;
    Listener fn;
  };
  std::vector<Entry> entries_;
  ListenerId next_ = 1;
};

}  // namespace plat

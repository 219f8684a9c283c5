#pragma once
// Stopping every sound of the app at once. The part that knows all the
// players implements it; the parts below it that stop all sound are given
// it, so they need not know who plays what.

namespace velzora {

class AllSound {
 public:
  // Stops every sound and withdraws the players' pending starts, so nothing
  // starts after the user stopped it.
  virtual void stopAllSound() = 0;

  virtual ~AllSound() = default;
};

}  // namespace velzora

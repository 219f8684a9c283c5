// Counting the launches in the main store, and holding start-up on the
// message of the first, third and fifth launch.

#include <variant>

#include "root/shell.h"

namespace velzora {
namespace {

bool missing(const plat::LocalStore& store, std::string_view key) {
  return std::holds_alternative<std::monostate>(store.get(key));
}

constexpr double kShownX = 84;

}  // namespace

void Shell::countLaunch() {
  plat::LocalStore& store = *so;
  const std::optional<double> stored = store.getNumber("abierto");
  // A count that is there but not above 0 stays as it is, and shows nothing.
  // Counted and defaulted as such, so that a file read late (another program
  // held it at launch) keeps its count, plus this launch, and its flag.
  if ((stored && *stored > 0) || missing(store, "abierto")) store.advance("abierto", 1);
  // The loops hint shows only while this is false, so it must not stay missing.
  store.setDefault("aviso01mostrado", false);

  const std::optional<double> launches = store.getNumber("abierto");
  if (!launches) return;
  if (*launches == 1) showLaunchMessage(*Mensaje01);
  if (*launches == 3) showLaunchMessage(*Mensaje03);
  if (*launches == 5) showLaunchMessage(*Mensaje04);
}

void Shell::showLaunchMessage(LaunchMessage& message) {
  startupHeld = true;
  message.setX(kShownX);
}

}  // namespace velzora

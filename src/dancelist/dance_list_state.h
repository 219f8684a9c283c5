#pragma once
// The dance list's fields that start-up and the shell set (its behaviour
// comes with the dance list itself).

namespace velzora {

struct DanceListState {};

}  // namespace velzora

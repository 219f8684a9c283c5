#pragma once
// The one way the app names a member of a numbered family: the family's name
// and the number with at least two digits ("audioinfo07", "al10",
// "boton18"); tempos in names take three ("bule090").

#include <string>
#include <string_view>

namespace velzora {

inline std::string numberedName(std::string_view family, int n, int digits = 2) {
  std::string number = std::to_string(n);
  if (n >= 0 && int(number.size()) < digits) number.insert(0, std::size_t(digits) - number.size(), '0');
  return std::string(family) + number;
}

}  // namespace velzora

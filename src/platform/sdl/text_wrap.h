#pragma once
// Breaks a field's lines at spaces, and between the characters of Japanese
// and Chinese, so that each fits the field's width. A word wider than the
// field alone stands on a line of its own (the renderer sets that one line
// smaller); a line that fits is left as it is.

#include <functional>
#include <string>
#include <vector>

namespace plat {

// `measure` gives a piece of text's width in the same units as `width`.
std::vector<std::string> wrapLines(const std::vector<std::string>& lines, double width,
                                   const std::function<double(const std::string&)>& measure);

}  // namespace plat

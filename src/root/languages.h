#pragma once
// The languages the app has texts in; any other is shown in English.

#include <ostream>
#include <string>

namespace velzora {

// `code` when the app has texts in it, else "en", said in one line on `err`.
std::string shownLanguage(const std::string& code, std::ostream& err);

}  // namespace velzora

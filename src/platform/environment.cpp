/*
 * Looks the name up with std::getenv at each call and copies the result.
 */
#include "platform/environment.h"

#include <cstdlib>

namespace plat {

Environment processEnvironment() {
  return [](const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? std::string(value) : std::string();
  };
}

}  // namespace plat

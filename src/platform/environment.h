#pragma once
// Access to environment variables, passed in so that tests can give their
// own instead of touching the process environment.

#include <functional>
#include <string>

namespace plat {

// The value of a variable; empty when it is unset.
using Environment = std::function<std::string(const std::string& name)>;

Environment processEnvironment();

}  // namespace plat

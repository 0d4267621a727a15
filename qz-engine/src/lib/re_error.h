#pragma once

#include <string>

#include "py/value.h"

namespace qz {

// The error Python's re module raises (re.error) for a pattern or template it cannot read.
inline PyError re_error(const std::string& what) { return PyError::other("re.error: " + what); }

}  // namespace qz

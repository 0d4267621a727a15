#pragma once

#include <locale.h>

namespace qz {

// The "C" locale, made once a process: numbers are read and written with its decimal point,
// whatever locale the interface sets for the process.
inline locale_t c_locale() {
  static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return loc;
}

}  // namespace qz

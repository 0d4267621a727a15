#include "py/ext_hooks.h"

namespace qz {

ExtHooks& ext_hooks() {
  // Constant-initialised (all entries empty) before any dynamic initialiser runs, so registrars
  // in other translation units may fill it in any order.
  static constinit ExtHooks table{};
  return table;
}

}  // namespace qz

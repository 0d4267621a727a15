#include "app/identity.h"

namespace vornik {

// The display name comes from the embedded index document once it is there; until then the
// model's display name is the one the index gives for it.
std::string window_title() { return "VORNIK Industrial Engineering and Supply Chain"; }

std::string app_id() { return "vornik-industrial-engineering"; }

}  // namespace vornik

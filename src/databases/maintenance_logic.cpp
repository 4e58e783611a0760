#include "databases/maintenance_logic.h"

namespace kettrel {
}  // namespace kettrel

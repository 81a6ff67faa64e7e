// The migration list of the application database.
#pragma once

#include <vector>

#include "store/migration.h"

namespace inkmeadow {

// Versions 1 to 14, in order, each of kind Up.
std::vector<MigrationDefinition> schema_migrations();

}  // namespace inkmeadow

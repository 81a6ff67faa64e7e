// The front-end build, brotli-compressed and compiled into the program by the
// build (see scripts/embed-assets.mjs).
#pragma once

#include <vector>

#include "ui/app_context.h"

namespace inkmeadow {

const std::vector<EmbeddedAsset>& embedded_assets();

// The same table without the page's main module (for a test program only).
const std::vector<EmbeddedAsset>& embedded_assets_without_main_module();

}  // namespace inkmeadow

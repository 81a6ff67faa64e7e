// A fontconfig pattern owned by a unique_ptr, destroyed with it.
#pragma once

#include <fontconfig/fontconfig.h>

#include <memory>

namespace inkmeadow::platform {

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

}  // namespace inkmeadow::platform

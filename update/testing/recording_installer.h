// An installer script for the update tests that records how it was started
// (its argument count and arguments) in `record`, beside its folder.
#pragma once

#include <string>

namespace inkmeadow::update::testing {

inline std::string recording_installer(const std::string& record) {
  return "#!/bin/sh\necho \"$#|$*\" > \"$(dirname \"$0\")/../" + record + "\"\n";
}

}  // namespace inkmeadow::update::testing

// Minimal form until the command dispatcher lands: no command is handled.
#include "frame/dispatcher.h"

namespace inkmeadow {

bool invoke_handler(AppHandle&, GenerationState&, const std::string&, const Json&, ResponderPtr) {
  return false;
}

}  // namespace inkmeadow

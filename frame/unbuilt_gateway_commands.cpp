// The model gateway's commands until the gateway is built: each answers that
// it is not available yet.
#include "frame/command_bodies.h"

namespace inkmeadow {

OrderedJson has_api_key_command(const std::string&) { throw CommandError(kCommandNotBuilt); }

OrderedJson save_api_key_command(const std::string&, const std::string&) {
  throw CommandError(kCommandNotBuilt);
}

OrderedJson delete_api_key_command(const std::string&) { throw CommandError(kCommandNotBuilt); }

OrderedJson generate_text_command(GenerationState&, const std::string&, const Json&,
                                  std::shared_ptr<Channel>) {
  throw CommandError(kCommandNotBuilt);
}

}  // namespace inkmeadow

// The gateway's command bodies as the dispatcher calls them.
#include "frame/command_bodies.h"
#include "gateway/api_keys.h"
#include "gateway/generate_text.h"

namespace inkmeadow {

// Answers JSON true or false for whether the credential store holds a key for the provider.
OrderedJson has_api_key_command(AppHandle& app, const std::string& provider_id) {
  return gateway::has_api_key(app.credentials(), provider_id);
}

OrderedJson save_api_key_command(AppHandle& app, const std::string& provider_id,
                                 const std::string& api_key,
                                 const std::optional<std::string>& base_url) {
  gateway::save_api_key(app.credentials(), provider_id, api_key, base_url);
  // Null becomes the "null" answer text the page receives.
  return nullptr;
}

OrderedJson delete_api_key_command(AppHandle& app, const std::string& provider_id) {
  gateway::delete_api_key(app.credentials(), provider_id);
  return nullptr;
}

// The token and answer_cancelled are passed straight to generate_text; the result comes back as an
// object of content, promptTokens and completionTokens.
OrderedJson generate_text_command(AppHandle& app, CancellationToken& token,
                                  const gateway::GenerateTextRequest& request,
                                  std::shared_ptr<Channel> on_chunk,
                                  std::function<void(const std::string&)> answer_cancelled) {
  return gateway::to_json(
      gateway::generate_text(request, on_chunk, token, app.credentials(), answer_cancelled));
}

}  // namespace inkmeadow

// JSON text written by a JavaScript engine escapes a lone UTF-16 surrogate
// (text cut inside an emoji, say) as "\udXXX", which a strict parser refuses.
#pragma once

#include <cstddef>
#include <string_view>

namespace inkmeadow {

// Rewrites, in place, every "\uXXXX" escape of a surrogate that is not half of
// a high-low pair as "\ufffd" (U+FFFD), so that the text parses and the rest
// of it is kept. Escaped backslashes ("\\ud800") are left alone.
void replace_lone_surrogate_escapes(char* json_text, std::size_t size);

// Whether `replace_lone_surrogate_escapes` would change anything in the text.
bool has_lone_surrogate_escape(std::string_view json_text);

}  // namespace inkmeadow

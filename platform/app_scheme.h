// The application's own URI scheme: app://localhost/ serves the embedded page.
#pragma once

#include <webkit2/webkit2.h>

#include "ui/app_context.h"

namespace inkmeadow::platform {

inline constexpr const char* kAppScheme = "app";
inline constexpr const char* kAppOrigin = "app://localhost";

// True for URIs of the application's own origin.
bool is_app_uri(const char* uri);

// True for "about:srcdoc", the address of a frame showing the document the
// page wrote into it (it inherits the page's origin and policy).
bool is_srcdoc_uri(const char* uri);

// Registers the scheme on `web_context` and starts decompressing the page's
// files ahead on the task runtime; `context` must outlive it.
void register_app_scheme(WebKitWebContext* web_context, const AppContext& context);

}  // namespace inkmeadow::platform

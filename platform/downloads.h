// Files the page downloads (object URLs clicked through a link with a
// download name) are saved in the user's downloads folder, and the page is
// told where each one went (or why it was not saved), by the address it
// downloaded.
#pragma once

#include <webkit2/webkit2.h>

#include "frame/app_handle.h"

namespace inkmeadow::platform {

// True for an object URL the page made ("blob:app://localhost/...").
bool is_app_blob_uri(const char* uri);

// Saves every download of `web_context` under a free name in the downloads
// folder of `app` (download_folder), creating the folder; `app` outlives the
// context.
void save_downloads_to_user_folder(WebKitWebContext* web_context, const AppHandle& app);

// At the program's end: stops the downloads of `web_context` still under way
// and removes what they wrote, which would pass for the whole file under its
// name (or stay behind as "<name>.wkdownload").
void discard_unfinished_downloads(WebKitWebContext* web_context);

}  // namespace inkmeadow::platform

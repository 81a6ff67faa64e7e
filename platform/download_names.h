// Where a file the page downloads is saved: a plain name inside the downloads
// folder that does not replace a file already there.
#pragma once

#include <filesystem>
#include <string_view>

#include "frame/app_handle.h"

namespace inkmeadow::platform {

// The folder the page's downloads are saved in: the user's downloads folder,
// the home folder when none is configured; under an isolated data root its
// subfolder "downloads", created, so that a test run writes nothing outside
// its isolation root. Throws CommandError.
std::filesystem::path download_folder(const AppHandle& app);

// `suggested` (the page's download name) made a plain file name inside
// `folder`: the characters a file name may not hold and control characters
// become underscores, leading dots go, and a name left empty becomes
// "download". When that file exists,
// " (1)" to " (999)" goes before the extension; the first free one wins.
// Beyond that the last candidate is answered, which the download refuses to
// overwrite.
std::filesystem::path unique_download_path(const std::filesystem::path& folder,
                                           std::string_view suggested);

}  // namespace inkmeadow::platform

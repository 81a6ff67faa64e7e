// The folder of the local update and of verified installers: "updates" in the
// platform configuration folder. An isolated data root does not move it.
#pragma once

#include <filesystem>

#include "frame/app_handle.h"

namespace inkmeadow::update {

// Resolves the folder and creates it with its parents. Throws CommandError
// "无法定位 Inkmeadow 配置目录：" or "无法创建更新目录：" + the cause.
std::filesystem::path update_folder(const AppHandle& app);

}  // namespace inkmeadow::update

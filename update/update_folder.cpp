/*
 * Resolves the "updates" folder under the platform configuration folder and creates it, turning
 * either failure into a CommandError that carries its cause.
 */
#include "update/update_folder.h"

#include "frame/os_error.h"

namespace inkmeadow::update {

std::filesystem::path update_folder(const AppHandle& app) {
  std::filesystem::path config;
  try {
    config = app.platform_config_dir();
  } catch (const std::exception& error) {
    throw CommandError(std::string("无法定位 Inkmeadow 配置目录：") + error.what());
  }
  const auto folder = config / "updates";
  std::error_code error;
  // A folder that already exists is no error; only a failure to create it is.
  std::filesystem::create_directories(folder, error);
  if (error) throw CommandError("无法创建更新目录：" + os_error_text(error));
  return folder;
}

}  // namespace inkmeadow::update

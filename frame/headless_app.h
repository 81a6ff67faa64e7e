// An application handle without windows: used by the command-line test tool
// and by the tests to run commands against a real configuration folder.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "frame/app_handle.h"
#include "gateway/credential_store.h"

namespace inkmeadow {

// $XDG_CONFIG_HOME when it is absolute, else $HOME/.config, joined with the
// identifier. Throws CommandError when HOME is unset, empty or relative.
std::filesystem::path platform_config_dir_for(const std::string& identifier);

class HeadlessApp : public AppHandle {
 public:
  // `channel_factory` turns a channel reference into a channel (nothing when
  // it is not one).
  using ChannelFactory = std::function<std::shared_ptr<Channel>(const Json&)>;

  HeadlessApp(AppContext context, std::optional<std::filesystem::path> documents,
              ChannelFactory channel_factory);

  const AppContext& context() const override { return context_; }
  std::filesystem::path platform_config_dir() const override;
  std::optional<std::filesystem::path> documents_dir() const override { return documents_; }
  std::shared_ptr<Channel> open_channel(const Json& reference) override;
  void create_window(const WindowConfig& window) override;
  void request_exit(int status) override { exit_status_ = status; }
  TaskRuntime& runtime() override;
  // Unreachable until a store is set.
  gateway::CredentialStore& credentials() override { return *credentials_; }
  void set_credentials(std::shared_ptr<gateway::CredentialStore> store) {
    credentials_ = std::move(store);
  }

  // Debian's CJK collections until a lookup is set.
  const FontLookup& fonts() const override { return *fonts_; }
  void set_fonts(std::shared_ptr<const FontLookup> fonts) { fonts_ = std::move(fonts); }

  std::optional<int> requested_exit() const { return exit_status_; }

 private:
  AppContext context_;
  std::optional<std::filesystem::path> documents_;
  ChannelFactory channel_factory_;
  std::optional<int> exit_status_;
  std::shared_ptr<gateway::CredentialStore> credentials_ =
      std::make_shared<gateway::UnavailableCredentialStore>();
  std::shared_ptr<const FontLookup> fonts_ = std::make_shared<FixedFontLookup>(debian_cjk_fonts());
};

}  // namespace inkmeadow

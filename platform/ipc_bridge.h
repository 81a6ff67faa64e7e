// The page's command transport: a script message handler with reply for calls,
// and script evaluation for the chunks of streaming channels.
#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "frame/command.h"

namespace inkmeadow::platform {

// Receives a call that came from the application's own page.
using CallHandler =
    std::function<void(const std::string& command, const Json& args, ResponderPtr responder)>;

class IpcBridge {
 public:
  IpcBridge(WebKitWebView* view, CallHandler handler);
  ~IpcBridge();
  IpcBridge(const IpcBridge&) = delete;
  IpcBridge& operator=(const IpcBridge&) = delete;

  // The channel for a reference the page passed ("__CHANNEL__:<id>"), or null.
  std::shared_ptr<Channel> open_channel(const Json& reference);

 private:
  class ViewChannel;
  class ReplyResponder;
  static gboolean on_message(WebKitUserContentManager*, JSCValue* value,
                             WebKitScriptMessageReply* reply, gpointer self);
  void handle_message(JSCValue* value, WebKitScriptMessageReply* reply);
  std::map<std::string, std::size_t> chunk_counts(const Json& args);

  WebKitWebView* view_;
  WebKitUserContentManager* content_manager_;
  CallHandler handler_;
  gulong signal_ = 0;
  std::mutex channels_mutex_;
  std::map<std::string, std::weak_ptr<ViewChannel>> channels_;
  // Shared with channels and responders so they never outlive the view.
  std::shared_ptr<WebKitWebView*> alive_view_;
};

}  // namespace inkmeadow::platform

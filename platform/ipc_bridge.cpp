#include "platform/ipc_bridge.h"

#include <atomic>

#include "platform/app_scheme.h"
#include "platform/main_thread.h"

namespace inkmeadow::platform {

namespace {

constexpr const char* kHandlerName = "inkmeadow";
constexpr std::string_view kChannelPrefix = "__CHANNEL__:";

// Installed before any page script: marks the page as running in the desktop
// shell and gives it the transport.
constexpr const char* kBridgeScript = R"JS((() => {
  const handler = window.webkit.messageHandlers.inkmeadow;
  const channels = new Map();
  let closePreparation = null;
  Object.defineProperty(window, "__INKMEADOW_IPC__", {
    value: Object.freeze({
      invoke: (cmd, args) => handler.postMessage({ cmd, args }),
      // Before the window closes the shell awaits prepareClose; the page's
      // preparation answers false to keep the window open.
      setClosePreparation: (prepare) => {
        closePreparation = prepare;
      },
      prepareClose: async () => (closePreparation ? (await closePreparation()) !== false : true),
      registerChannel: (id, deliver) => channels.set(id, deliver),
      unregisterChannel: (id) => channels.delete(id),
      deliver: (id, data) => {
        const target = channels.get(id);
        if (target) target(data);
      },
    }),
  });
})();)JS";

bool is_channel_reference(const Json& value) {
  return value.is_string() && value.get_ref<const std::string&>().starts_with(kChannelPrefix);
}

}  // namespace

class IpcBridge::ViewChannel : public Channel {
 public:
  ViewChannel(std::string id, std::shared_ptr<WebKitWebView*> view)
      : id_(std::move(id)), view_(std::move(view)) {}

  void send(const std::string& json_text) override {
    sent_.fetch_add(1);
    std::string script =
        "window.__INKMEADOW_IPC__.deliver(" + Json(id_).dump() + "," + json_text + ")";
    on_main_thread([view = view_, script = std::move(script)] {
      if (*view == nullptr) return;
      webkit_web_view_evaluate_javascript(*view, script.c_str(), -1, nullptr, nullptr, nullptr,
                                          nullptr, nullptr);
    });
  }

  std::size_t sent() const { return sent_.load(); }

 private:
  std::string id_;
  std::shared_ptr<WebKitWebView*> view_;
  std::atomic<std::size_t> sent_{0};
};

class IpcBridge::ReplyResponder : public Responder {
 public:
  ReplyResponder(IpcBridge* bridge, Json args, WebKitScriptMessageReply* reply, JSCContext* js)
      : bridge_(bridge),
        view_(bridge->alive_view_),
        args_(std::move(args)),
        reply_(webkit_script_message_reply_ref(reply)),
        js_(JSC_CONTEXT(g_object_ref(js))) {}

  ~ReplyResponder() override {
    auto* reply = reply_;
    auto* js = js_;
    // An unanswered call is rejected by WebKit when its reply is released.
    on_main_thread([reply, js] {
      webkit_script_message_reply_unref(reply);
      g_object_unref(js);
    });
  }

  void resolve(const std::string& json_text) override { answer("\"ok\":" + json_text); }

  void reject(const std::string& message) override { answer("\"err\":" + Json(message).dump()); }

 private:
  void answer(std::string member) {
    if (answered_.exchange(true)) return;
    on_main_thread([this, self = keep_alive(), member = std::move(member)] {
      if (*view_ == nullptr) return;
      Json sent = Json::object();
      for (const auto& [id, count] : bridge_->chunk_counts(args_)) sent[id] = count;
      const std::string envelope = "{" + member + ",\"sent\":" + sent.dump() + "}";
      JSCValue* value = jsc_value_new_from_json(js_, envelope.c_str());
      webkit_script_message_reply_return_value(reply_, value);
      g_object_unref(value);
    });
  }

  // Responders live in shared_ptrs; the main-loop closure holds one more.
  std::shared_ptr<void> keep_alive() { return self_.lock(); }

 public:
  std::weak_ptr<ReplyResponder> self_;

 private:
  IpcBridge* bridge_;
  std::shared_ptr<WebKitWebView*> view_;
  Json args_;
  WebKitScriptMessageReply* reply_;
  JSCContext* js_;
  std::atomic<bool> answered_{false};
};

IpcBridge::IpcBridge(WebKitWebView* view, CallHandler handler)
    : view_(view),
      content_manager_(webkit_web_view_get_user_content_manager(view)),
      handler_(std::move(handler)),
      alive_view_(std::make_shared<WebKitWebView*>(view)) {
  const char* allow[] = {"app://localhost/*", nullptr};
  auto* script =
      webkit_user_script_new(kBridgeScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr);
  webkit_user_content_manager_add_script(content_manager_, script);
  webkit_user_script_unref(script);
  webkit_user_content_manager_register_script_message_handler_with_reply(content_manager_,
                                                                         kHandlerName, nullptr);
  signal_ = g_signal_connect(content_manager_, "script-message-with-reply-received::inkmeadow",
                             G_CALLBACK(&IpcBridge::on_message), this);
}

IpcBridge::~IpcBridge() {
  *alive_view_ = nullptr;
  g_signal_handler_disconnect(content_manager_, signal_);
  webkit_user_content_manager_unregister_script_message_handler(content_manager_, kHandlerName);
}

gboolean IpcBridge::on_message(WebKitUserContentManager*, JSCValue* value,
                               WebKitScriptMessageReply* reply, gpointer self) {
  static_cast<IpcBridge*>(self)->handle_message(value, reply);
  return TRUE;
}

void IpcBridge::handle_message(JSCValue* value, WebKitScriptMessageReply* reply) {
  // Calls are taken only from the application's own page.
  if (!is_app_uri(webkit_web_view_get_uri(view_))) {
    webkit_script_message_reply_return_error_message(
        reply, "calls are accepted only from app://localhost");
    return;
  }
  gchar* text = jsc_value_to_json(value, 0);
  Json message = Json::parse(text == nullptr ? "" : text, nullptr, false);
  g_free(text);
  if (!message.is_object() || !message.contains("cmd") || !message["cmd"].is_string()) {
    webkit_script_message_reply_return_error_message(reply, "malformed command call");
    return;
  }
  Json args = message.contains("args") ? message["args"] : Json::object();
  auto responder =
      std::make_shared<ReplyResponder>(this, args, reply, jsc_value_get_context(value));
  responder->self_ = responder;
  handler_(message["cmd"].get<std::string>(), args, responder);
}

std::shared_ptr<Channel> IpcBridge::open_channel(const Json& reference) {
  if (!is_channel_reference(reference)) return nullptr;
  std::string id = reference.get<std::string>().substr(kChannelPrefix.size());
  std::lock_guard lock(channels_mutex_);
  if (auto existing = channels_[id].lock()) return existing;
  auto channel = std::make_shared<ViewChannel>(id, alive_view_);
  channels_[id] = channel;
  return channel;
}

std::map<std::string, std::size_t> IpcBridge::chunk_counts(const Json& args) {
  std::map<std::string, std::size_t> counts;
  if (!args.is_object()) return counts;
  std::lock_guard lock(channels_mutex_);
  for (const auto& [key, value] : args.items()) {
    if (!is_channel_reference(value)) continue;
    std::string id = value.get<std::string>().substr(kChannelPrefix.size());
    auto found = channels_.find(id);
    if (found == channels_.end()) continue;
    if (auto channel = found->second.lock()) counts[id] = channel->sent();
    channels_.erase(found);
  }
  return counts;
}

}  // namespace inkmeadow::platform

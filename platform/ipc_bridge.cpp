#include "platform/ipc_bridge.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <thread>
#include <utility>

#include "frame/json_limits.h"
#include "frame/json_surrogates.h"
#include "platform/app_scheme.h"
#include "platform/main_thread.h"

namespace inkmeadow::platform {

namespace {

constexpr const char* kHandlerName = "inkmeadow";
constexpr std::string_view kChannelPrefix = "__CHANNEL__:";
constexpr const char* kUnansweredCall =
    "the call ended without an answer (its window was closing, or the command dropped it)";

// Installed before any page script: marks the page as running in the desktop
// shell and gives it the transport. Arguments and answers travel as JSON text,
// so the window's thread only converts them between UTF-16 and UTF-8: they are
// parsed on the bridge's own thread and in the page. A call's raw text travels
// beside its arguments, neither escaped nor parsed (kRawTextKey).
constexpr const char* kBridgeScript = R"JS((() => {
  const handler = window.webkit.messageHandlers.inkmeadow;
  const channels = new Map();
  let closePreparation = null;
  // A lone surrogate would end a text's conversion to UTF-8 where it stands: it
  // goes as U+FFFD, as it does in the arguments. A pair cut between two texts
  // of a list is put back together first.
  const wellFormed = (text) => {
    if (typeof text === "string") return text.isWellFormed() ? text : text.toWellFormed();
    if (!Array.isArray(text) || !text.every((part) => typeof part === "string")) return text;
    let held = "";
    const parts = text.map((part) => {
      let whole = held + part;
      held = "";
      const last = whole.charCodeAt(whole.length - 1);
      if (last >= 0xd800 && last <= 0xdbff) {
        held = whole.slice(-1);
        whole = whole.slice(0, -1);
      }
      return whole.isWellFormed() ? whole : whole.toWellFormed();
    });
    if (held !== "") parts.push(held.toWellFormed());
    return parts;
  };
  Object.defineProperty(window, "__INKMEADOW_IPC__", {
    value: Object.freeze({
      invoke: async (cmd, argsJson, text) =>
        JSON.parse(
          await handler.postMessage(
            text === undefined
              ? { cmd, args: argsJson }
              : { cmd, args: argsJson, text: wellFormed(text) },
          ),
        ),
      // Before the window closes the shell awaits prepareClose; the page's
      // preparation answers false to keep the window open.
      setClosePreparation: (prepare) => {
        closePreparation = prepare;
      },
      prepareClose: async () => (closePreparation ? (await closePreparation()) !== false : true),
      registerChannel: (id, deliver) => channels.set(id, deliver),
      unregisterChannel: (id) => channels.delete(id),
      // Every chunk of a frame in one call: [[channel, chunk], ...]. A handler
      // that throws is reported and costs no other chunk its delivery.
      deliverAll: (chunks) => {
        for (const [id, data] of chunks) {
          const target = channels.get(id);
          try {
            if (target) target(data);
          } catch (error) {
            reportError(error);
          }
        }
      },
    }),
  });
})();)JS";

bool is_channel_reference(const Json& value) {
  return value.is_string() && value.get_ref<const std::string&>().starts_with(kChannelPrefix);
}

// The ids of the channels a call's arguments name.
std::vector<std::string> channel_ids(const Json& args) {
  std::vector<std::string> ids;
  if (!args.is_object()) return ids;
  for (const auto& [key, value] : args.items()) {
    if (is_channel_reference(value)) {
      ids.push_back(value.get_ref<const std::string&>().substr(kChannelPrefix.size()));
    }
  }
  return ids;
}

std::string invalid_arguments(const std::string& command, const std::string& cause) {
  return "invalid args for command `" + command + "`: " + cause;
}

// A JSCValue reference released at the end of a scope.
struct ValueRef {
  JSCValue* value;
  ~ValueRef() { g_object_unref(value); }
};

// A JavaScript string of the UTF-8 `text`, which is not copied on the way.
JSCValue* new_string(JSCContext* js, std::string text) {
  auto* owned = new std::string(std::move(text));
  GBytes* bytes = g_bytes_new_with_free_func(
      owned->data(), owned->size(), [](gpointer data) { delete static_cast<std::string*>(data); },
      owned);
  JSCValue* value = jsc_value_new_string_from_bytes(js, bytes);
  g_bytes_unref(bytes);
  return value;
}

}  // namespace

// The UTF-8 text of a JavaScript string, freed with g_free.
class IpcBridge::OwnedText {
 public:
  std::size_t size = 0;  // set by the initialiser of `data`, so declared first
  char* data;
  explicit OwnedText(JSCValue* string)
      : data(static_cast<char*>(
            g_bytes_unref_to_data(jsc_value_to_string_as_bytes(string), &size))) {
    // The bytes end with the C string's terminator.
    if (size > 0 && data[size - 1] == '\0') --size;
  }
  OwnedText(const OwnedText&) = delete;
  OwnedText& operator=(const OwnedText&) = delete;
  ~OwnedText() { g_free(data); }
};

// A message as WebKit handed it over, held until its turn; a raw text given
// as a list of texts is converted a text a turn before the call is read.
struct IpcBridge::Arrival {
  Arrival(JSCValue* message, WebKitScriptMessageReply* message_reply)
      : value(JSC_VALUE(g_object_ref(message))),
        reply(webkit_script_message_reply_ref(message_reply)) {}
  ~Arrival() {
    if (list != nullptr) g_object_unref(list);
    webkit_script_message_reply_unref(reply);
    g_object_unref(value);
  }
  Arrival(const Arrival&) = delete;
  Arrival& operator=(const Arrival&) = delete;

  // Converts the list's next text; false once there is none left to convert
  // (every one done, one that is no text, or more bytes than `limit`).
  bool convert_next(std::size_t limit) {
    if (!listed) {
      listed = true;
      if (!jsc_value_is_object(value)) return false;
      JSCValue* text = jsc_value_object_get_property(value, "text");
      if (!jsc_value_is_array(text)) {
        g_object_unref(text);
        return false;
      }
      list = text;
      JSCValue* length = jsc_value_object_get_property(list, "length");
      count = jsc_value_is_number(length) ? std::max(0, jsc_value_to_int32(length)) : 0;
      g_object_unref(length);
    }
    if (list == nullptr || malformed || next >= count || bytes > limit) return false;
    JSCValue* part = jsc_value_object_get_property_at_index(list, static_cast<guint>(next++));
    if (jsc_value_is_string(part)) {
      parts.push_back(std::make_shared<OwnedText>(part));
      bytes += parts.back()->size;
    } else {
      malformed = true;
    }
    g_object_unref(part);
    return true;
  }

  JSCValue* value;
  WebKitScriptMessageReply* reply;
  bool listed = false;
  JSCValue* list = nullptr;
  int count = 0;
  int next = 0;
  bool malformed = false;
  std::size_t bytes = 0;
  RawParts parts;
};

// Parses calls in the order they came, away from the window's thread.
class IpcBridge::Parser {
 public:
  Parser() : thread_([this] { run(); }) {}
  ~Parser() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

  void post(std::function<void()> work) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(work));
    }
    wake_.notify_one();
  }

 private:
  void run() {
    while (true) {
      std::function<void()> work;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;
        work = std::move(queue_.front());
        queue_.pop_front();
      }
      work();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  bool stopping_ = false;
  std::thread thread_;
};

// Delivers a batch of chunks one frame after its first chunk came, or before
// the answer of a call that streams, whichever comes first.
struct IpcBridge::BatchDelivery {
  std::shared_ptr<ChannelBatch> batch;
  std::shared_ptr<WebKitWebView*> view;

  // On the window's thread: hands the page every chunk gathered so far.
  static void deliver_now(ChannelBatch& batch, WebKitWebView* view) {
    const std::string script = batch.take_script();
    if (view != nullptr && !script.empty()) {
      webkit_web_view_evaluate_javascript(view, script.c_str(), -1, nullptr, nullptr, nullptr,
                                          nullptr, nullptr);
    }
  }

  static void schedule(std::shared_ptr<ChannelBatch> batch, std::shared_ptr<WebKitWebView*> view) {
    g_timeout_add_full(
        G_PRIORITY_DEFAULT, ChannelBatch::kFrameMs,
        [](gpointer data) -> gboolean {
          auto* delivery = static_cast<BatchDelivery*>(data);
          deliver_now(*delivery->batch, *delivery->view);
          return G_SOURCE_REMOVE;
        },
        new BatchDelivery{std::move(batch), std::move(view)},
        [](gpointer data) { delete static_cast<BatchDelivery*>(data); });
  }
};

class IpcBridge::ViewChannel : public Channel {
 public:
  ViewChannel(std::string id, std::shared_ptr<WebKitWebView*> view,
              std::shared_ptr<ChannelBatch> batch, std::shared_ptr<std::atomic<std::size_t>> sent)
      : id_(std::move(id)),
        view_(std::move(view)),
        batch_(std::move(batch)),
        sent_(std::move(sent)) {}

  void send(const std::string& json_text) override {
    sent_->fetch_add(1);
    if (batch_->add(id_, json_text)) BatchDelivery::schedule(batch_, view_);
  }

 private:
  std::string id_;
  std::shared_ptr<WebKitWebView*> view_;
  std::shared_ptr<ChannelBatch> batch_;
  std::shared_ptr<std::atomic<std::size_t>> sent_;
};

class IpcBridge::ReplyResponder : public Responder {
 public:
  ReplyResponder(IpcBridge* bridge, WebKitScriptMessageReply* reply, JSCContext* js)
      : bridge_(bridge),
        view_(bridge->alive_view_),
        reply_(webkit_script_message_reply_ref(reply)),
        js_(JSC_CONTEXT(g_object_ref(js))) {}

  ~ReplyResponder() override {
    auto* reply = reply_;
    auto* js = js_;
    const bool returned = returned_.load();
    // WebKit resolves a reply released unanswered with `undefined`, which the
    // page would take for an answer: a call that goes unanswered (its window
    // closing, or a command that dropped it) is rejected with a reason.
    on_main_thread([reply, js, returned] {
      if (!returned) webkit_script_message_reply_return_error_message(reply, kUnansweredCall);
      webkit_script_message_reply_unref(reply);
      g_object_unref(js);
    });
  }

  // Set on the window's thread before the command runs.
  void name_channels(std::vector<std::string> ids) { channel_ids_ = std::move(ids); }

  void resolve(const std::string& json_text) override { answer("ok", json_text); }

  // A text may carry bytes that are not UTF-8 (a provider's error page in
  // another encoding): they reach the page as U+FFFD rather than throwing
  // here, where nothing would catch it.
  void reject(const std::string& message) override {
    answer("err", Json(message).dump(-1, ' ', false, Json::error_handler_t::replace));
  }

 private:
  // The envelope {"ok"|"err": ..., "sent": {channel: chunks}} is put together
  // on the answering thread; the window's thread adds the chunk counts only.
  void answer(std::string_view member, const std::string& json_text) {
    if (answered_.exchange(true)) return;
    constexpr std::size_t kRoomForCounts = 256;
    std::string envelope;
    envelope.reserve(json_text.size() + member.size() + kRoomForCounts);
    envelope.append("{\"").append(member).append("\":").append(json_text);
    on_main_thread([this, self = keep_alive(), envelope = std::move(envelope)]() mutable {
      if (*view_ == nullptr) return;
      // The page settles a call only once it has every chunk counted in its
      // answer: the chunks still gathered for the next frame go ahead of the
      // answer instead of holding it up to a frame (a generation's end, its
      // cancel).
      if (!channel_ids_.empty()) BatchDelivery::deliver_now(*bridge_->batch_, *view_);
      Json sent = Json::object();
      for (const auto& [id, count] : bridge_->chunk_counts(channel_ids_)) sent[id] = count;
      envelope.append(",\"sent\":").append(sent.dump()).append("}");
      ValueRef value{new_string(js_, std::move(envelope))};
      webkit_script_message_reply_return_value(reply_, value.value);
      returned_ = true;
    });
  }

  // Responders live in shared_ptrs; the main-loop closure holds one more.
  std::shared_ptr<void> keep_alive() { return self_.lock(); }

 public:
  std::weak_ptr<ReplyResponder> self_;

 private:
  IpcBridge* bridge_;
  std::shared_ptr<WebKitWebView*> view_;
  std::vector<std::string> channel_ids_;
  WebKitScriptMessageReply* reply_;
  JSCContext* js_;
  std::atomic<bool> answered_{false};
  // Set on the window's thread once the page has the answer.
  std::atomic<bool> returned_{false};
};

IpcBridge::IpcBridge(WebKitWebView* view, CallHandler handler, std::size_t message_limit)
    : view_(view),
      message_limit_(message_limit),
      content_manager_(webkit_web_view_get_user_content_manager(view)),
      handler_(std::make_shared<CallHandler>(std::move(handler))),
      alive_view_(std::make_shared<WebKitWebView*>(view)),
      parser_(std::make_unique<Parser>()) {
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
  if (arrival_source_ != 0) g_source_remove(arrival_source_);
  // Released unanswered, a reply would settle its call with `undefined`.
  for (const auto& arrival : arrivals_) {
    webkit_script_message_reply_return_error_message(arrival->reply, kUnansweredCall);
  }
  arrivals_.clear();
  parser_.reset();
  g_signal_handler_disconnect(content_manager_, signal_);
  webkit_user_content_manager_unregister_script_message_handler(content_manager_, kHandlerName);
}

gboolean IpcBridge::on_message(WebKitUserContentManager*, JSCValue* value,
                               WebKitScriptMessageReply* reply, gpointer self) {
  auto* bridge = static_cast<IpcBridge*>(self);
  // Calls are taken only from the application's own page.
  if (!is_app_uri(webkit_web_view_get_uri(bridge->view_))) {
    webkit_script_message_reply_return_error_message(
        reply, "calls are accepted only from app://localhost");
    return TRUE;
  }
  bridge->arrivals_.push_back(std::make_unique<Arrival>(value, reply));
  if (bridge->arrival_source_ == 0) {
    // The priority of the bridge's other turns (on_main_thread).
    bridge->arrival_source_ =
        g_idle_add_full(G_PRIORITY_DEFAULT, &IpcBridge::on_arrival_turn, bridge, nullptr);
  }
  return TRUE;
}

gboolean IpcBridge::on_arrival_turn(gpointer self) {
  auto* bridge = static_cast<IpcBridge*>(self);
  if (bridge->arrivals_.front()->convert_next(bridge->message_limit_)) return G_SOURCE_CONTINUE;
  const std::unique_ptr<Arrival> arrival = std::move(bridge->arrivals_.front());
  bridge->arrivals_.pop_front();
  const bool more = !bridge->arrivals_.empty();
  if (!more) bridge->arrival_source_ = 0;
  // The command may end the bridge (its window closing): it is not used after.
  bridge->handle_message(*arrival);
  return more ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
}

void IpcBridge::handle_message(Arrival& arrival) {
  JSCValue* value = arrival.value;
  WebKitScriptMessageReply* reply = arrival.reply;
  if (!jsc_value_is_object(value)) {
    webkit_script_message_reply_return_error_message(reply, "malformed command call");
    return;
  }
  ValueRef command_value{jsc_value_object_get_property(value, "cmd")};
  ValueRef args_value{jsc_value_object_get_property(value, "args")};
  if (!jsc_value_is_string(command_value.value) || !jsc_value_is_string(args_value.value)) {
    webkit_script_message_reply_return_error_message(reply, "malformed command call");
    return;
  }
  gchar* command_text = jsc_value_to_string(command_value.value);
  std::string command = command_text;
  g_free(command_text);

  // The raw text, when the call has one: a text, or a list of texts (already
  // converted) that joined are the raw text.
  ValueRef raw_value{jsc_value_object_get_property(value, "text")};
  const bool listed = arrival.list != nullptr;
  const bool has_raw = !jsc_value_is_undefined(raw_value.value);
  if ((has_raw && !listed && !jsc_value_is_string(raw_value.value)) || arrival.malformed) {
    webkit_script_message_reply_return_error_message(reply, "malformed command call");
    return;
  }

  auto responder = std::make_shared<ReplyResponder>(this, reply, jsc_value_get_context(value));
  responder->self_ = responder;
  auto text = std::make_shared<OwnedText>(args_value.value);
  RawParts raw = std::move(arrival.parts);
  if (has_raw && !listed) raw.push_back(std::make_shared<OwnedText>(raw_value.value));
  std::size_t size = text->size;
  for (const auto& part : raw) size += part->size;
  if (size > message_limit_) {
    responder->reject(invalid_arguments(
        command, "the arguments take " + std::to_string(size) + " bytes, more than the " +
                     std::to_string(message_limit_) + " bytes one call may carry"));
    return;
  }
  // Reads the arguments; a refusal is the text the call is rejected with.
  const auto read = [has_raw](const std::string& command, OwnedText& text, const RawParts& raw,
                              std::optional<std::string>& refusal) {
    try {
      replace_lone_surrogate_escapes(text.data, text.size);
      Json args = parse_command_arguments(std::string_view(text.data, text.size));
      if (!has_raw) return args;
      if (!args.is_object() || args.contains(kRawTextKey)) {
        refusal = "malformed command call";
        return Json();
      }
      std::string joined;
      std::size_t length = 0;
      for (const auto& part : raw) length += part->size;
      joined.reserve(length);
      for (const auto& part : raw) joined.append(part->data, part->size);
      args[kRawTextKey] = std::move(joined);
      return args;
    } catch (const JsonLimitError& error) {
      refusal = invalid_arguments(command, error.what());
    } catch (const Json::parse_error&) {
      refusal = "malformed command call";
    }
    return Json();
  };
  if (size <= kShortArgumentBytes && *parsing_ == 0) {
    std::optional<std::string> refusal;
    Json args = read(command, *text, raw, refusal);
    start_call(handler_, alive_view_, std::move(command), std::move(args), refusal,
               std::move(responder));
    return;
  }
  ++*parsing_;
  parser_->post([handler = handler_, view = alive_view_, parsing = parsing_, read,
                 command = std::move(command), text = std::move(text), raw = std::move(raw),
                 responder = std::move(responder)]() mutable {
    auto refusal = std::make_shared<std::optional<std::string>>();
    Json args = read(command, *text, raw, *refusal);
    text.reset();
    raw.clear();
    on_main_thread([handler, view, parsing, refusal, command = std::move(command),
                    args = std::move(args), responder = std::move(responder)]() mutable {
      --*parsing;
      start_call(handler, view, std::move(command), std::move(args), *refusal,
                 std::move(responder));
    });
  });
}

void IpcBridge::start_call(const std::shared_ptr<CallHandler>& handler,
                           const std::shared_ptr<WebKitWebView*>& view, std::string command,
                           Json args, const std::optional<std::string>& refusal,
                           std::shared_ptr<ReplyResponder> responder) {
  if (refusal) {
    responder->reject(*refusal);
    return;
  }
  // A call that comes after its window has closed runs no command.
  if (*view == nullptr) return;
  responder->name_channels(channel_ids(args));
  (*handler)(command, std::move(args), std::move(responder));
}

std::shared_ptr<Channel> IpcBridge::open_channel(const Json& reference) {
  if (!is_channel_reference(reference)) return nullptr;
  std::string id = reference.get<std::string>().substr(kChannelPrefix.size());
  std::lock_guard lock(channels_mutex_);
  OpenChannel& open = channels_[id];
  if (auto existing = open.channel.lock()) return existing;
  if (!open.sent) open.sent = std::make_shared<std::atomic<std::size_t>>(0);
  auto channel = std::make_shared<ViewChannel>(id, alive_view_, batch_, open.sent);
  open.channel = channel;
  return channel;
}

std::map<std::string, std::size_t> IpcBridge::chunk_counts(const std::vector<std::string>& ids) {
  std::map<std::string, std::size_t> counts;
  std::lock_guard lock(channels_mutex_);
  for (const auto& id : ids) {
    auto found = channels_.find(id);
    if (found == channels_.end()) continue;
    counts[id] = found->second.sent->load();
    channels_.erase(found);
  }
  return counts;
}

}  // namespace inkmeadow::platform

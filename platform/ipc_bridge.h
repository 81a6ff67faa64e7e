// The page's command transport: a script message handler with reply for calls,
// and script evaluation for the chunks of streaming channels, one call for all
// the chunks of a frame. WebKit hands over in one turn of the window's loop
// every message that has arrived: each is only queued there, and a turn of its
// own takes one queued message's texts out of it (converting them to UTF-8 is
// all the window's thread does with them), so that a burst of large calls (a
// save's pieces) never holds the loop for their sum. A raw text may come as a
// list of texts, one converted a turn, so that a large call holds no turn long
// either. A call's arguments are
// parsed on the bridge's own thread, in the order calls came, with their depth
// and size bounded; the command then starts on the window's thread with the
// parsed arguments moved in. A short argument text (a cancel, a list) is
// parsed on the window's thread in its turn, when no call before it is still
// on its way: a parse of a few hundred bytes costs microseconds, the two trips
// through the bridge's thread a scheduling wait each. A call may carry a raw
// text beside its arguments, converted to UTF-8 only (frame/command.h,
// kRawTextKey).
#pragma once

#include <webkit2/webkit2.h>

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "frame/command.h"
#include "platform/channel_batch.h"

namespace inkmeadow::platform {

// Receives, on the window's thread, a call that came from the application's own
// page.
using CallHandler =
    std::function<void(const std::string& command, Json args, ResponderPtr responder)>;

// One call's arguments may take this many bytes of JSON text: a novel of about
// nine thousand chapters saved whole.
inline constexpr std::size_t kMessageByteLimit = std::size_t{256} << 20;

// Argument texts up to this size are parsed on the window's thread.
inline constexpr std::size_t kShortArgumentBytes = 1024;

class IpcBridge {
 public:
  IpcBridge(WebKitWebView* view, CallHandler handler,
            std::size_t message_limit = kMessageByteLimit);
  ~IpcBridge();
  IpcBridge(const IpcBridge&) = delete;
  IpcBridge& operator=(const IpcBridge&) = delete;

  // The channel for a reference the page passed ("__CHANNEL__:<id>"), or null.
  std::shared_ptr<Channel> open_channel(const Json& reference);

 private:
  struct BatchDelivery;
  class ViewChannel;
  class ReplyResponder;
  class Parser;
  class OwnedText;
  using RawParts = std::vector<std::shared_ptr<OwnedText>>;
  struct Arrival;
  static gboolean on_message(WebKitUserContentManager*, JSCValue* value,
                             WebKitScriptMessageReply* reply, gpointer self);
  // Reads the oldest queued message; keeps its turns going while any is left.
  static gboolean on_arrival_turn(gpointer self);
  void handle_message(Arrival& arrival);
  // Starts a call whose arguments were read (or refused with `refusal`).
  static void start_call(const std::shared_ptr<CallHandler>& handler,
                         const std::shared_ptr<WebKitWebView*>& view, std::string command,
                         Json args, const std::optional<std::string>& refusal,
                         std::shared_ptr<ReplyResponder> responder);
  // The chunks sent on each channel; the channels are forgotten.
  std::map<std::string, std::size_t> chunk_counts(const std::vector<std::string>& ids);

  WebKitWebView* view_;
  std::size_t message_limit_;
  WebKitUserContentManager* content_manager_;
  std::shared_ptr<CallHandler> handler_;
  gulong signal_ = 0;
  // Messages not read yet, oldest first, and the source of their turns.
  std::deque<std::unique_ptr<Arrival>> arrivals_;
  guint arrival_source_ = 0;
  std::mutex channels_mutex_;
  // The open channels, and the chunks each has sent, a count that outlives a
  // channel let go before its call's answer.
  struct OpenChannel {
    std::weak_ptr<ViewChannel> channel;
    std::shared_ptr<std::atomic<std::size_t>> sent;
  };
  std::map<std::string, OpenChannel> channels_;
  // Shared with channels and responders so they never outlive the view.
  std::shared_ptr<WebKitWebView*> alive_view_;
  std::unique_ptr<Parser> parser_;
  // Calls handed to the parser whose command has not started yet; only the
  // window's thread reads or changes it.
  std::shared_ptr<std::size_t> parsing_ = std::make_shared<std::size_t>(0);
  std::shared_ptr<ChannelBatch> batch_ = std::make_shared<ChannelBatch>();
};

}  // namespace inkmeadow::platform

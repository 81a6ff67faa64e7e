// Chunks streamed to the page while commands run, gathered until the next
// delivery: one script call carries every chunk that arrived within a frame,
// instead of one call per chunk on the window's thread.
#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace inkmeadow::platform {

class ChannelBatch {
 public:
  // How long the first chunk of a batch waits for others: one frame.
  static constexpr unsigned kFrameMs = 16;

  // Adds `json_text` for the channel `channel_id`; true when the batch was
  // empty, so that the caller schedules its delivery.
  bool add(std::string_view channel_id, const std::string& json_text);

  // The script that delivers every chunk added since the last call, in the
  // order they were added; empty when there is none.
  std::string take_script();

 private:
  std::mutex mutex_;
  std::string entries_;  // [id,chunk],[id,chunk]...
};

}  // namespace inkmeadow::platform

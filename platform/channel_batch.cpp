/*
 * Pending chunks are one comma-joined text under the mutex; add appends a pair, and take_script
 * swaps it out and wraps it in one call.
 */
#include "platform/channel_batch.h"

#include "frame/command.h"

namespace inkmeadow::platform {

bool ChannelBatch::add(std::string_view channel_id, const std::string& json_text) {
  // The id is JSON-quoted and escaped; the chunk is appended as given.
  const std::string id = Json(std::string(channel_id)).dump();
  std::lock_guard lock(mutex_);
  const bool first = entries_.empty();
  if (!first) entries_ += ',';
  entries_.append("[").append(id).append(",").append(json_text).append("]");
  return first;
}

std::string ChannelBatch::take_script() {
  std::string entries;
  {
    std::lock_guard lock(mutex_);
    entries.swap(entries_);
  }
  if (entries.empty()) return entries;
  return "window.__INKMEADOW_IPC__.deliverAll([" + entries + "])";
}

}  // namespace inkmeadow::platform

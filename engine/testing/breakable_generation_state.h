// A generation registry whose next locked section fails, as it would when an
// allocation inside it failed.
#pragma once

#include <atomic>
#include <new>

#include "engine/generation_state.h"

namespace inkmeadow::testing {

class BreakableGenerationState : public GenerationState {
 public:
  void break_next_section() { break_ = true; }

 protected:
  void inside_lock() const override {
    if (break_.exchange(false)) throw std::bad_alloc();
  }

 private:
  mutable std::atomic<bool> break_{false};
};

}  // namespace inkmeadow::testing

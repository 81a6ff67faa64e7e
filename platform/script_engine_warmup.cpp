/*
 * Creates and drops one JavaScriptCore context on a thread named inkmeadow-jsc, which is returned
 * for the caller to join.
 */
#include "platform/script_engine_warmup.h"

#include <jsc/jsc.h>
#include <pthread.h>

namespace inkmeadow::platform {

std::thread warm_up_script_engine() {
  std::thread warmup([] { g_object_unref(jsc_context_new()); });
  pthread_setname_np(warmup.native_handle(), "inkmeadow-jsc");
  return warmup;
}

}  // namespace inkmeadow::platform

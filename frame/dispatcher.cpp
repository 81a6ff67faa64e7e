#include "frame/dispatcher.h"

#include <atomic>
#include <exception>
#include <optional>
#include <string_view>

#include "frame/command_args.h"
#include "frame/command_bodies.h"
#include "frame/diagnostic_log.h"
#include "frame/task_runtime.h"

namespace inkmeadow {

namespace {

// What a command's entry gets: the injected application handle and registry,
// the reader of its JSON arguments, the call's answer (which takes the first
// answer only), for a command that answers before its body returns, and, for
// a cancellable call, the registration of its cancellation token.
struct CommandCall {
  AppHandle& app;
  GenerationState& state;
  const CommandArgs& args;
  const ResponderPtr& responder;
  GenerationRegistration* registration;
};

// Where a command runs: on the thread that delivered the call, as a task of
// the runtime, in the runtime's ordered lane, or as a task of the runtime
// whose cancellation token is registered under its `taskId` on the thread
// that delivered it, before the task starts: a cancel delivered after the
// call always finds it, however long the task takes to start and to read a
// long prompt. Until its arguments are read, the token stands beside any
// call already running under that id, which a call that cannot be read must
// not unregister.
enum class Runs { kCallingThread, kRuntime, kRuntimeInOrder, kRuntimeCancellable };

// One entry per command: its name, where it runs, and a function that decodes
// the arguments in their documented order and then runs the body.
struct CommandEntry {
  std::string_view name;
  Runs runs;
  OrderedJson (*run)(const CommandCall&);
};

// The key commands talk to the Secret Service, which may wait on the desktop
// (an unlock prompt): they run on the runtime, never on the window's thread,
// and in the order they were delivered, so that a check never overtakes the
// save before it.
constexpr CommandEntry kCommands[] = {
    {"has_api_key", Runs::kRuntimeInOrder,
     [](const CommandCall& call) {
       const auto provider_id = call.args.text("providerId");
       return has_api_key_command(call.app, provider_id);
     }},
    {"save_api_key", Runs::kRuntimeInOrder,
     [](const CommandCall& call) {
       const auto provider_id = call.args.text("providerId");
       const auto api_key = call.args.text("apiKey");
       const auto base_url = call.args.optional_text("baseUrl");
       return save_api_key_command(call.app, provider_id, api_key, base_url);
     }},
    {"delete_api_key", Runs::kRuntimeInOrder,
     [](const CommandCall& call) {
       const auto provider_id = call.args.text("providerId");
       return delete_api_key_command(call.app, provider_id);
     }},
    {"generate_text", Runs::kRuntimeCancellable,
     [](const CommandCall& call) {
       // Read first: only a call whose task id was read has a token.
       call.args.text("taskId");
       const auto request = call.args.record("request", gateway::decode_generate_text_request);
       const auto on_chunk = call.args.channel("onChunk");
       call.registration->take_over();
       // A cancel answers the page at once, from the thread that cancels;
       // the generation winds down after.
       auto answer_cancelled = [responder = call.responder](const std::string& text) {
         responder->reject(text);
       };
       return generate_text_command(call.app, call.registration->token(), request, on_chunk,
                                    std::move(answer_cancelled));
     }},
    {"cancel_generation", Runs::kCallingThread,
     [](const CommandCall& call) {
       const auto task_id = call.args.text("taskId");
       cancel_generation(call.state, task_id);
       return OrderedJson();
     }},
    // A long book takes seconds to typeset: off the window's thread.
    {"export_novel_pdf", Runs::kRuntime,
     [](const CommandCall& call) {
       const auto request = call.args.record("request", io::decode_pdf_export_request);
       return export_novel_pdf_command(call.app, request);
     }},
    // The page's save names the database it has just stored the document in
    // (`stored`) instead of sending the text again; the back-end streams it
    // from the database to the file. A restore marks the backup of the
    // workspace it replaces (`beforeRestore`), which is kept apart from the
    // automatic backups' retention. Reading, writing and syncing a large
    // document takes a while: never on the window's thread.
    {"write_auto_backup", Runs::kRuntime,
     [](const CommandCall& call) {
       if (call.args.has("stored")) {
         const auto stored = call.args.text("stored");
         const auto max_backups = call.args.count("maxBackups");
         const bool before_restore = call.args.flag("beforeRestore");
         return write_stored_auto_backup_command(call.app, stored, max_backups, before_restore);
       }
       const auto payload = call.args.text("payload");
       const auto max_backups = call.args.count("maxBackups");
       const bool before_restore = call.args.flag("beforeRestore");
       return write_auto_backup_command(call.app, payload, max_backups, before_restore);
     }},
    {"list_auto_backups", Runs::kCallingThread,
     [](const CommandCall& call) { return list_auto_backups_command(call.app); }},
    // A backup of a long book is tens of megabytes, read and checked whole:
    // never on the window's thread. The page reads it a slice at a time
    // (`from`, the byte where the slice begins, and `file`, the identity the
    // first slice answered), so that no answer is converted or parsed whole.
    {"read_auto_backup", Runs::kRuntime,
     [](const CommandCall& call) {
       const auto filename = call.args.text("filename");
       if (call.args.has("from")) {
         const auto from = call.args.count("from");
         const auto file = call.args.optional_text("file");
         return read_auto_backup_slice_command(call.app, filename, from, file);
       }
       return read_auto_backup_command(call.app, filename);
     }},
    // A push or pull moves the whole document through a folder that may lie
    // on a network, and a push waits for another push into the same folder:
    // never on the window's thread. A push names the database the page has
    // just stored the document in (`stored`), as write_auto_backup does; a
    // pull reads a slice at a time, as read_auto_backup does.
    {"write_sync_snapshot", Runs::kRuntime,
     [](const CommandCall& call) {
       const auto directory = call.args.text("directory");
       if (call.args.has("stored")) {
         const auto stored = call.args.text("stored");
         return write_stored_sync_snapshot_command(call.app, directory, stored);
       }
       const auto payload = call.args.text("payload");
       return write_sync_snapshot_command(directory, payload);
     }},
    {"read_sync_snapshot", Runs::kRuntime,
     [](const CommandCall& call) {
       const auto directory = call.args.text("directory");
       if (call.args.has("from")) {
         const auto from = call.args.count("from");
         const auto file = call.args.optional_text("file");
         return read_sync_snapshot_slice_command(directory, from, file);
       }
       return read_sync_snapshot_command(directory);
     }},
    // Copying or replacing the database waits for the snapshot lock (an
    // update's protection may hold it) and for the SQL bridge's connections:
    // never on the window's thread.
    {"write_database_snapshot", Runs::kRuntime,
     [](const CommandCall& call) {
       const auto max_backups = call.args.count("maxBackups");
       return write_database_snapshot_command(call.app, max_backups);
     }},
    {"list_database_snapshots", Runs::kCallingThread,
     [](const CommandCall& call) { return list_database_snapshots_command(call.app); }},
    {"database_snapshot_url", Runs::kCallingThread,
     [](const CommandCall& call) {
       const auto filename = call.args.text("filename");
       return database_snapshot_url_command(call.app, filename);
     }},
    {"restore_database_snapshot", Runs::kRuntime,
     [](const CommandCall& call) {
       const auto filename = call.args.text("filename");
       return restore_database_snapshot_command(call.app, filename);
     }},
    // Both hash the installer (hundreds of megabytes); opening it also copies
    // it, hashes the copy and takes the protection snapshot, which waits for
    // the snapshot lock: never on the window's thread.
    {"check_local_update", Runs::kRuntime,
     [](const CommandCall& call) { return check_local_update_command(call.app); }},
    {"open_local_update_installer", Runs::kRuntime,
     [](const CommandCall& call) {
       const auto installer_path = call.args.text("installerPath");
       return open_local_update_installer_command(call.app, installer_path);
     }},
    {"check_online_update", Runs::kRuntime,
     [](const CommandCall& call) { return check_online_update_command(call.app, call.state); }},
    {"install_online_update", Runs::kRuntime,
     [](const CommandCall& call) {
       const auto expected_version = call.args.text("expectedVersion");
       return install_online_update_command(call.app, call.state, expected_version);
     }},
    {"read_diagnostic_log", Runs::kCallingThread,
     [](const CommandCall& call) { return OrderedJson(read_diagnostic_log(call.app)); }},
    {"write_diagnostic_log", Runs::kCallingThread,
     [](const CommandCall& call) {
       const auto level = call.args.text("level");
       const auto message = call.args.text("message");
       write_diagnostic_log(call.app, level, message);
       return OrderedJson();
     }},
};

static_assert(std::size(kCommands) == 21);

const CommandEntry* find_command(std::string_view name) {
  for (const auto& entry : kCommands) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

// Passes on the first answer of a call and drops any later one: a command
// may answer early (a cancelled generation) and then end with its own.
class AnswerOnce : public Responder {
 public:
  explicit AnswerOnce(ResponderPtr inner) : inner_(std::move(inner)) {}
  void resolve(const std::string& json_text) override {
    if (!answered_.exchange(true)) inner_->resolve(json_text);
  }
  void reject(const std::string& message) override {
    if (!answered_.exchange(true)) inner_->reject(message);
  }

 private:
  ResponderPtr inner_;
  std::atomic<bool> answered_{false};
};

// The arguments of one call: the page's JSON value, or why its text could not
// be read.
struct CallArguments {
  Json json;
  std::optional<std::string> unreadable_cause;
};

CommandArgs reader_of(AppHandle& app, const CommandEntry& entry, const CallArguments& args) {
  return args.unreadable_cause ? CommandArgs::unreadable(app, entry.name, *args.unreadable_cause)
                               : CommandArgs(app, entry.name, args.json);
}

// The registration of a cancellable call under its task id, made as the call
// is delivered; none when the id cannot be read (the call then fails on its
// arguments). Throws CommandError when the registry is broken.
std::shared_ptr<GenerationRegistration> register_call(AppHandle& app, GenerationState& state,
                                                      const CommandEntry& entry,
                                                      const CallArguments& args) {
  std::string task_id;
  try {
    task_id = reader_of(app, entry, args).text("taskId");
  } catch (const CommandError&) {
    return nullptr;
  }
  return std::make_shared<GenerationRegistration>(
      state, std::move(task_id), std::make_shared<CancellationToken>(), /*beside=*/true);
}

// Decodes, runs and answers one call; every failure becomes its rejection. A
// cancellable call's registration ends before it is answered.
void run_command(const CommandEntry& entry, AppHandle& app, GenerationState& state,
                 const CallArguments& args, const ResponderPtr& responder,
                 std::shared_ptr<GenerationRegistration> registration = nullptr) {
  std::string answer;
  try {
    const CommandArgs reader = reader_of(app, entry, args);
    answer = entry.run(CommandCall{app, state, reader, responder, registration.get()}).dump();
  } catch (const std::exception& error) {
    registration.reset();
    responder->reject(error.what());
    return;
  }
  registration.reset();
  responder->resolve(answer);
}

bool dispatch(AppHandle& app, GenerationState& state, const std::string& command,
              CallArguments args, ResponderPtr page_responder) {
  const CommandEntry* entry = find_command(command);
  if (entry == nullptr) return false;
  ResponderPtr responder = std::make_shared<AnswerOnce>(std::move(page_responder));
  if (entry->runs == Runs::kCallingThread) {
    run_command(*entry, app, state, args, responder);
    return true;
  }
  std::shared_ptr<GenerationRegistration> registration;
  if (entry->runs == Runs::kRuntimeCancellable) {
    try {
      registration = register_call(app, state, *entry, args);
    } catch (const CommandError& error) {
      responder->reject(error.what());
      return true;
    }
  }
  // The arguments move into the task: a prompt of many megabytes is never
  // copied on the way.
  auto task = [entry, &app, &state, args = std::move(args), responder = std::move(responder),
               registration = std::move(registration)]() mutable {
    run_command(*entry, app, state, args, responder, std::move(registration));
  };
  if (entry->runs == Runs::kRuntimeInOrder) {
    app.runtime().spawn_in_order(std::move(task));
  } else {
    app.runtime().spawn(std::move(task));
  }
  return true;
}

}  // namespace

bool invoke_handler(AppHandle& app, GenerationState& state, const std::string& command, Json args,
                    ResponderPtr responder) {
  return dispatch(app, state, command, CallArguments{std::move(args), std::nullopt},
                  std::move(responder));
}

bool invoke_handler_unreadable(AppHandle& app, GenerationState& state, const std::string& command,
                               std::string cause, ResponderPtr responder) {
  return dispatch(app, state, command, CallArguments{Json(), std::move(cause)},
                  std::move(responder));
}

}  // namespace inkmeadow

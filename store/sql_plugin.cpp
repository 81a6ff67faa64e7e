/*
 * Provides the "sql" plugin. setup builds one SqlBridge from the builder's migrations, aliases and
 * base folder, preloads the configured urls, and records the bridge per application for
 * sql_bridge_of. handle checks each known command's arguments on the calling thread and rejects
 * bad ones there. It then runs the command body on the app's runtime in a task that owns the input
 * and a copy of the bridge pointer. An execute call with a `stoppable` name gets a flag from the
 * shared StoppableCalls, which the stop command and on_page_gone can set. on_exit closes the
 * bridge's connections and removes the application's entry.
 */
#include "store/sql_plugin.h"

#include <mutex>

#include "frame/diagnostic_log.h"
#include "frame/task_runtime.h"
#include "store/database_url.h"
#include "store/sql_bridge.h"
#include "store/sql_error.h"
#include "store/stoppable_calls.h"

namespace inkmeadow {

namespace {

constexpr const char* kPluginName = "sql";

// The running bridge of each application, for back-end commands.
std::mutex bridges_mutex;
// Holding weak pointers means the map never keeps a bridge alive by itself; sql_bridge_of gets
// null once the bridge is destroyed.
std::map<const AppHandle*, std::weak_ptr<SqlBridge>> bridges;

// Null settings and a missing `preload` key both give an empty list. Settings that are not an
// object, a `preload` that is not an array, or any element that is not a string all throw the same
// error. For example, {"preload": ["a", 3]} throws on the 3.
std::vector<std::string> preload_list(const Json& settings) {
  if (settings.is_null()) return {};
  const auto invalid = [] {
    return CommandError("invalid configuration of plugin sql: `preload` must be a list of texts");
  };
  if (!settings.is_object()) throw invalid();
  const auto preload = settings.find("preload");
  if (preload == settings.end()) return {};
  if (!preload->is_array()) throw invalid();
  std::vector<std::string> urls;
  for (const auto& url : *preload) {
    if (!url.is_string()) throw invalid();
    urls.push_back(url.get<std::string>());
  }
  return urls;
}

std::string argument_error(const std::string& command, const std::string& key,
                           const std::string& expected) {
  return "invalid args `" + key + "` for command `" + command + "`: expected " + expected;
}

// Returns a reference into `args`, which stays valid only while `args` is unchanged. Many callers
// ignore the result and use the call only for its check.
const std::string& text_argument(const std::string& command, const Json& args,
                                 const std::string& key) {
  const auto found = args.find(key);
  if (found == args.end() || !found->is_string()) {
    throw CommandError(argument_error(command, key, "a string"));
  }
  return found->get_ref<const std::string&>();
}

const Json& values_argument(const std::string& command, const Json& args) {
  const auto found = args.find("values");
  if (found == args.end() || !found->is_array()) {
    throw CommandError(argument_error(command, "values", "an array"));
  }
  return *found;
}

// The `stage` command's pieces: `pieces`, [[number, text], ...], or the
// pieces' texts joined as the call's raw text (frame/command.h) with
// `lengths`, [[number, length], ...] (StagedTexts::split).
void check_pieces_argument(const Json& args) {
  // The lengths form is used only when `pieces` is absent, so when both keys are present, `pieces`
  // is checked and used. In the lengths form, the raw text under kRawTextKey must be a string.
  if (!args.contains("pieces") && args.contains("lengths")) {
    if (!StagedTexts::are_lengths(args["lengths"])) {
      throw CommandError(argument_error("stage", "lengths", "an array of [number, length] pairs"));
    }
    text_argument("stage", args, kRawTextKey);
    return;
  }
  const auto found = args.find("pieces");
  const auto invalid = [] {
    return CommandError(argument_error("stage", "pieces", "an array of [number, text] pairs"));
  };
  if (found == args.end() || !found->is_array()) throw invalid();
  for (const auto& piece : *found) {
    if (!piece.is_array() || piece.size() != 2 || !StagedTexts::is_number(piece[0]) ||
        !piece[1].is_string()) {
      throw invalid();
    }
  }
}

// The checked pieces, their texts moved out of `args` or cut from its raw text.
std::vector<DocumentPiece> take_pieces(Json& args) {
  // Relies on check_pieces_argument having run, so the raw text and `lengths` are already known to
  // be present and well formed. Here only the fit of the lengths against the text can still fail.
  if (!args.contains("pieces")) {
    auto pieces =
        StagedTexts::split(args[kRawTextKey].get_ref<const std::string&>(), args["lengths"]);
    if (!pieces) {
      throw CommandError(argument_error(
          "stage", "lengths", "the lengths of the pieces the text holds, one after the other"));
    }
    return std::move(*pieces);
  }
  std::vector<DocumentPiece> pieces;
  pieces.reserve(args["pieces"].size());
  for (auto& piece : args["pieces"]) {
    // Moving leaves the texts in `args` empty; the stage command reads nothing more from them.
    pieces.emplace_back(piece[0].get<std::uint64_t>(), std::move(piece[1].get_ref<std::string&>()));
  }
  return pieces;
}

// `store_document`'s arguments: {db, session, parts: [number | text, ...],
// basis: a generation or null, savedAt, shelf: a text or null (optional)}.
void check_store_arguments(const Json& args) {
  // Only the presence and type of each key are checked here. `basis` and `shelf` may be absent.
  text_argument("store_document", args, "db");
  text_argument("store_document", args, "session");
  text_argument("store_document", args, "savedAt");
  const auto parts = args.find("parts");
  if (parts == args.end() || !StagedTexts::are_parts(*parts)) {
    throw CommandError(
        argument_error("store_document", "parts", "an array of piece numbers and texts"));
  }
  const auto basis = args.find("basis");
  if (basis != args.end() && !basis->is_null() && !StagedTexts::is_number(*basis)) {
    throw CommandError(argument_error("store_document", "basis", "a generation number or null"));
  }
  const auto shelf = args.find("shelf");
  if (shelf != args.end() && !shelf->is_null() && !shelf->is_string()) {
    throw CommandError(argument_error("store_document", "shelf", "a string or null"));
  }
}

class SqlPlugin : public Plugin {
 public:
  SqlPlugin(std::map<std::string, std::vector<MigrationDefinition>> migrations,
            std::map<std::string, std::string> aliases, ConfigFolder relative_base)
      : migrations_(std::move(migrations)),
        aliases_(std::move(aliases)),
        relative_base_(std::move(relative_base)) {}

  std::string name() const override { return kPluginName; }

  // The bridge takes migrations_ by move, so the member is empty after setup. When relative_base_
  // is empty, the application's config folder is used. The warning callback holds `app` by
  // reference and drops any exception thrown while writing the log.
  void setup(AppHandle& app, const Json& settings) override {
    const auto urls = preload_list(settings);
    auto bridge = std::make_shared<SqlBridge>(
        std::move(migrations_), aliases_, relative_base_ ? relative_base_ : config_folder_of(app),
        [&app](std::string_view text) {
          try {
            write_diagnostic_log(app, "WARN", text);
          } catch (const std::exception&) {
            // A log that cannot be written costs the line only.
          }
        });
    // Preloading runs before bridge_ is set, so a preload that throws leaves no bridge, and handle
    // then rejects every known command.
    bridge->preload(urls);
    bridge_ = bridge;
    std::lock_guard lock(bridges_mutex);
    bridges[&app] = bridge;
  }

  void handle(AppHandle& app, const std::string& command, Json args,
              ResponderPtr responder) override {
    // Unknown commands are rejected before the bridge is checked.
    if (command != "load" && command != "execute" && command != "select" && command != "close" &&
        command != "stage" && command != "store_document" && command != "stop") {
      responder->reject("Command plugin:sql|" + command + " not found");
      return;
    }
    // This copy keeps the bridge alive for the spawned task even if on_exit runs first.
    auto bridge = bridge_;
    if (!bridge) {
      responder->reject("the SQL bridge has not been set up");
      return;
    }
    // Non-object arguments become an empty object, so each required key then fails with an
    // argument error instead of a JSON exception.
    Json input = args.is_object() ? std::move(args) : Json::object();
    // Arguments are checked before the command body starts.
    try {
      if (command == "stop") {
        // At once, on the calling thread: an `execute` sent before it has its flag already.
        responder->resolve(stoppable_->stop(text_argument(command, input, "name")) ? "true"
                                                                                   : "false");
        return;
      }
      // A missing or null `db` is accepted; run then passes nullopt to SqlBridge::close.
      if (command == "close") {
        const auto db = input.find("db");
        if (db != input.end() && !db->is_null() && !db->is_string()) {
          throw CommandError(argument_error(command, "db", "a string or null"));
        }
      } else if (command == "stage") {
        text_argument(command, input, "session");
        check_pieces_argument(input);
      } else if (command == "store_document") {
        check_store_arguments(input);
      } else {
        text_argument(command, input, "db");
        if (command != "load") {
          text_argument(command, input, "query");
          values_argument(command, input);
        }
        // The `stoppable` name is optional, and only execute uses it.
        if (command == "execute" && input.contains("stoppable")) {
          text_argument(command, input, "stoppable");
        }
      }
    } catch (const CommandError& error) {
      responder->reject(error.what());
      return;
    }
    std::string stop_name;
    StoppableCalls::Flag stop;
    // begin runs before the task is spawned, so a stop command that arrives before the task starts
    // still finds the flag.
    if (command == "execute" && input.contains("stoppable")) {
      stop_name = input["stoppable"].get<std::string>();
      stop = stoppable_->begin(stop_name);
    }
    app.runtime().spawn([bridge, stoppable = stoppable_, command, input = std::move(input),
                         responder, stop_name = std::move(stop_name),
                         stop = std::move(stop)]() mutable {
      bool checkpoint_due = false;
      try {
        // For calls without a stoppable name, stop is empty and run receives a null pointer.
        responder->resolve(run(*bridge, command, input, checkpoint_due, stop.get()));
      } catch (const std::exception& error) {
        // Any std::exception, including SqlBridgeError and JSON errors raised in run, becomes a
        // rejection carrying its what() text.
        responder->reject(error.what());
      }
      // end receives the same name and flag that begin returned, and only after the answer has
      // been sent.
      if (stop) stoppable->end(stop_name, stop);
      // After the answer: the save does not wait for it.
      if (checkpoint_due) bridge->checkpoint(input["db"].get<std::string>());
    });
  }

  // The dead page's long runs (the table mirror's) would hold the database's
  // write lock for their whole length while the page loaded again waits
  // behind them; they end rolled back, as when the page stops them.
  void on_page_gone(AppHandle&) override { stoppable_->stop_running(); }

  // Erasing the entry makes sql_bridge_of return null for this application from now on, even
  // though bridge_ itself is kept.
  void on_exit(AppHandle& app) override {
    if (bridge_) bridge_->close_all();
    std::lock_guard lock(bridges_mutex);
    bridges.erase(&app);
  }

 private:
  // `checkpoint_due` is set when a stored document left the write-ahead
  // log's checkpoint for after the answer.
  static std::string run(SqlBridge& bridge, const std::string& command, Json& args,
                         bool& checkpoint_due, const std::atomic<bool>* stop) {
    // The value load returns is answered as its JSON text.
    if (command == "load") return Json(bridge.load(args["db"].get<std::string>())).dump();
    if (command == "stage") {
      bridge.staged_texts().stage(args["session"].get<std::string>(), take_pieces(args));
      return "true";
    }
    if (command == "store_document") {
      // An absent or null basis becomes nullopt; otherwise it is read as a signed 64-bit
      // generation.
      const auto basis = args.find("basis");
      const auto shelf = args.find("shelf");
      const auto outcome = bridge.store_document(
          args["db"].get<std::string>(), args["session"].get<std::string>(), args["parts"],
          basis == args.end() || basis->is_null() ? std::nullopt
                                                  : std::optional(basis->get<std::int64_t>()),
          args["savedAt"].get<std::string>(),
          shelf == args.end() || shelf->is_null()
              ? std::nullopt
              : std::optional(std::move(shelf->get_ref<std::string&>())));
      checkpoint_due = outcome.checkpoint_due;
      // The answer is the stored generation as a bare number text, for example "7".
      return std::to_string(outcome.generation);
    }
    if (command == "execute") {
      return answer(bridge.execute(args["db"].get<std::string>(), args["query"].get<std::string>(),
                                   args["values"], stop));
    }
    if (command == "select") {
      return bridge
          .select(args["db"].get<std::string>(), args["query"].get<std::string>(), args["values"])
          .dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
    }
    // handle admits only seven commands and answers stop itself, so any command reaching this
    // point is close.
    const auto db = args.find("db");
    bridge.close(db == args.end() || db->is_null() ? std::nullopt
                                                   : std::optional(db->get<std::string>()));
    return "true";
  }

  // [rowsAffected, lastInsertId]
  static std::string answer(std::pair<std::uint64_t, std::int64_t> result) {
    // For example, 3 rows affected with last insert id 42 gives "[3,42]".
    return Json::array({result.first, result.second}).dump();
  }

  std::map<std::string, std::vector<MigrationDefinition>> migrations_;
  std::map<std::string, std::string> aliases_;
  ConfigFolder relative_base_;
  std::shared_ptr<SqlBridge> bridge_;
  // Shared with the calls under way, which may end after the plugin.
  std::shared_ptr<StoppableCalls> stoppable_ = std::make_shared<StoppableCalls>();
};

}  // namespace

SqlBridgeBuilder& SqlBridgeBuilder::register_migrations(const std::string& url,
                                                        std::vector<MigrationDefinition> list) {
  // Registering the same url again replaces its earlier list.
  migrations_[url] = std::move(list);
  return *this;
}

SqlBridgeBuilder& SqlBridgeBuilder::serve_url_from(const std::string& url,
                                                   const std::string& target) {
  // Calling this again for the same url replaces its target.
  aliases_[url] = target;
  return *this;
}

SqlBridgeBuilder& SqlBridgeBuilder::resolve_relative_urls_in(const std::filesystem::path& folder) {
  relative_base_ = folder;
  return *this;
}

std::unique_ptr<Plugin> build_sql_plugin(SqlBridgeBuilder builder) {
  // The builder is taken by value and its members are moved into the plugin.
  return std::make_unique<SqlPlugin>(std::move(builder.migrations_), std::move(builder.aliases_),
                                     std::move(builder.relative_base_));
}

std::shared_ptr<SqlBridge> sql_bridge_of(const AppHandle& app) {
  std::lock_guard lock(bridges_mutex);
  const auto found = bridges.find(&app);
  // Returns null when the application has no entry or its bridge has already been destroyed.
  return found == bridges.end() ? nullptr : found->second.lock();
}

}  // namespace inkmeadow

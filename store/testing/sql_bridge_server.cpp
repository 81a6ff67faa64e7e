// inkmeadow-sql-bridge FOLDER: the SQL bridge plugin of the program, set up as
// the program sets it up (the 17 migrations applied to "sqlite:inkmeadow.db"
// at start), with relative database URLs placed in FOLDER. It serves the
// page's bridge commands over standard input so that the page's store tests
// and benchmarks run against the real plugin; a command named "app:NAME" is
// the application's own command NAME, run through the real dispatcher
// against the configuration folder of the environment ($XDG_CONFIG_HOME):
//   request, one JSON line:  {"id": N, "cmd": "load"|"execute"|...|"app:NAME", "args": {...}}
//   answer, one JSON line:   {"id": N, "ok": VALUE} or {"id": N, "err": TEXT}
// Answers come in the order the commands finish, which need not be the order
// of the requests. The end of the input closes every pool and ends the program.
#include <filesystem>
#include <iostream>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/generation_state.h"
#include "frame/dispatcher.h"
#include "frame/headless_app.h"
#include "frame/task_runtime.h"
#include "store/schema_migrations.h"
#include "store/sql_plugin.h"

namespace {

using inkmeadow::Json;

constexpr const char* kAppDatabase = "sqlite:inkmeadow.db";
constexpr std::string_view kAppCommand = "app:";

std::mutex output_mutex;

void write_line(const std::string& line) {
  std::lock_guard lock(output_mutex);
  std::cout << line << '\n' << std::flush;
}

class LineResponder : public inkmeadow::Responder {
 public:
  explicit LineResponder(Json id) : id_(std::move(id)) {}

  void resolve(const std::string& json_text) override {
    write_line("{\"id\":" + id_.dump() + ",\"ok\":" + json_text + "}");
  }
  void reject(const std::string& message) override {
    write_line("{\"id\":" + id_.dump() + ",\"err\":" +
               Json(message).dump(-1, ' ', false, Json::error_handler_t::replace) + "}");
  }

 private:
  Json id_;
};

}  // namespace

int main(int argc, char** argv) {
  using namespace inkmeadow;
  if (argc != 2) {
    std::cerr << "usage: inkmeadow-sql-bridge FOLDER" << std::endl;
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::absolute(argv[1]);
  std::filesystem::create_directories(folder);

  HeadlessApp app(build_app_context(), std::nullopt, nullptr);
  SqlBridgeBuilder builder;
  builder.register_migrations(kAppDatabase, schema_migrations());
  builder.resolve_relative_urls_in(folder);
  auto plugin = build_sql_plugin(std::move(builder));
  try {
    plugin->setup(app, Json{{"preload", Json::array({kAppDatabase})}});
  } catch (const std::exception& error) {
    std::cerr << "inkmeadow-sql-bridge: set-up failed: " << error.what() << std::endl;
    return 1;
  }

  GenerationState state;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.empty()) continue;
    Json request = Json::parse(line, nullptr, false);
    if (!request.is_object() || !request.contains("cmd") || !request["cmd"].is_string()) {
      write_line(R"({"id":null,"err":"malformed request"})");
      continue;
    }
    auto responder = std::make_shared<LineResponder>(request.value("id", Json()));
    Json args = request.contains("args") ? std::move(request["args"]) : Json::object();
    const auto cmd = request["cmd"].get<std::string>();
    if (cmd.starts_with(kAppCommand)) {
      if (!invoke_handler(app, state, cmd.substr(kAppCommand.size()), std::move(args), responder)) {
        responder->reject("command " + cmd + " not found");
      }
      continue;
    }
    plugin->handle(app, cmd, std::move(args), responder);
  }
  app.runtime().wait_idle();
  plugin->on_exit(app);
  return 0;
}

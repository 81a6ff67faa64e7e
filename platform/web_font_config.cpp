#include "platform/web_font_config.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <unordered_set>

#include "backup/atomic_file.h"
#include "backup/regular_file.h"
#include "frame/temporary_file.h"
#include "platform/fontconfig_pattern.h"

namespace inkmeadow::platform {

namespace {

// The families the page's fonts fall back to, and no family at all (the last
// resort): between them they hold every name the aliases add.
constexpr const char* kGenericFamilies[] = {"sans-serif", "serif",   "monospace", "system-ui",
                                            "cursive",    "fantasy", "emoji",     "math"};

// A family name as fontconfig's matching compares it: case folded, blanks
// dropped.
std::string match_key(const FcChar8* name) {
  FcChar8* folded = FcStrDowncase(name);
  std::string key;
  for (const FcChar8* c = folded; *c != 0; ++c) {
    if (*c != ' ') key.push_back(static_cast<char>(*c));
  }
  FcStrFree(folded);
  return key;
}

std::unordered_set<std::string> installed_family_keys(FcConfig* config) {
  std::unordered_set<std::string> keys;
  for (const FcSetName set : {FcSetSystem, FcSetApplication}) {
    const FcFontSet* fonts = FcConfigGetFonts(config, set);
    if (fonts == nullptr) continue;
    for (int i = 0; i < fonts->nfont; ++i) {
      FcChar8* family = nullptr;
      for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &family) == FcResultMatch;
           ++n) {
        keys.insert(match_key(family));
      }
    }
  }
  return keys;
}

// The family names of `family`'s pattern after the substitution the web
// process's lookups make, with how often each is held.
std::map<std::string, int> substituted_families(FcConfig* config, const char* family) {
  Pattern pattern(FcPatternCreate());
  if (family != nullptr) {
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  }
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  std::map<std::string, int> counts;
  FcChar8* name = nullptr;
  for (int n = 0; FcPatternGetString(pattern.get(), FC_FAMILY, n, &name) == FcResultMatch; ++n) {
    counts[reinterpret_cast<const char*>(name)] += 1;
  }
  return counts;
}

// Appends `text` as XML character data. Control characters cannot be written
// (false); fontconfig's names are UTF-8 already.
bool append_xml_text(std::string& out, std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) return false;
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out.push_back(c);
    }
  }
  return true;
}

// What `file` holds now; empty when it is not a plain readable file of ours (a
// link, a pipe, something far larger), which is then replaced. Not following
// links nor waiting on a pipe, the read cannot hold the start up.
std::string current_text(const std::filesystem::path& file) {
  constexpr std::size_t kMaxConfigBytes = std::size_t{1} << 20;
  try {
    return read_regular_file(file, kMaxConfigBytes);
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

std::vector<AbsentFamily> absent_alias_families(FcConfig* config) {
  const auto installed = installed_family_keys(config);
  std::map<std::string, int> absent;
  const auto add_absent = [&](const char* family) {
    for (const auto& [name, count] : substituted_families(config, family)) {
      if (installed.contains(match_key(reinterpret_cast<const FcChar8*>(name.c_str())))) continue;
      int& most = absent[name];
      most = std::max(most, count);
    }
  };
  add_absent(nullptr);
  for (const char* family : kGenericFamilies) add_absent(family);
  std::vector<AbsentFamily> families;
  for (const auto& [name, count] : absent) families.push_back({name, count});
  return families;
}

std::string config_without_families(const std::filesystem::path& base,
                                    const std::vector<AbsentFamily>& absent) {
  std::string text =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
      "<!-- Written by Inkmeadow for its web process: the configuration included\n"
      "     below, without the family names no installed font has. -->\n<fontconfig>\n"
      "  <include ignore_missing=\"no\">";
  // A path that is not plain ASCII might not be UTF-8, which the file must be.
  const std::string path = base.string();
  if (std::any_of(path.begin(), path.end(), [](char c) { return (c & 0x80) != 0; }) ||
      !append_xml_text(text, path)) {
    return {};
  }
  text += "</include>\n";
  for (const auto& family : absent) {
    std::string rule = "  <match target=\"pattern\"><test qual=\"any\" name=\"family\"><string>";
    if (!append_xml_text(rule, family.name)) continue;  // a name XML cannot hold stays
    rule += "</string></test><edit name=\"family\" mode=\"delete\"/></match>\n";
    for (int i = 0; i < family.count; ++i) text += rule;
  }
  text += "</fontconfig>\n";
  return text;
}

WebFontConfig::WebFontConfig(std::filesystem::path file) : file_(std::move(file)) {
  if (std::getenv("FONTCONFIG_FILE") != nullptr || std::getenv("FONTCONFIG_SYSROOT") != nullptr) {
    return;
  }
  FcChar8* machine = FcConfigGetFilename(nullptr, nullptr);
  if (machine == nullptr) return;
  const std::filesystem::path machine_file(reinterpret_cast<const char*>(machine));
  FcStrFree(machine);
  ::setenv("FONTCONFIG_FILE", machine_file.c_str(), 1);
  writer_ = std::thread([this, machine_file] {
    // Loads the machine's configuration for the whole process, as the
    // toolkit's own first font would.
    if (FcInit() == FcFalse) return;
    const std::string text =
        config_without_families(machine_file, absent_alias_families(FcConfigGetCurrent()));
    if (text.empty()) return;
    // Copies of the program start together (one per data folder) and share
    // the file: each writes through a temporary file named after its process,
    // and the ones a killed copy left go here.
    const std::string temporary_prefix = file_.filename().string() + ".";
    remove_abandoned_temporary_files(
        file_.parent_path(),
        [&](std::string_view name) {
          if (!name.starts_with(temporary_prefix) || !name.ends_with(".tmp")) return false;
          const auto pid =
              name.substr(temporary_prefix.size(), name.size() - temporary_prefix.size() - 4);
          return !pid.empty() &&
                 std::all_of(pid.begin(), pid.end(), [](char c) { return c >= '0' && c <= '9'; });
        },
        kTemporaryFileStaleAfter);
    try {
      if (current_text(file_) != text) {
        std::filesystem::create_directories(file_.parent_path());
        auto temp = file_;
        temp += "." + std::to_string(::getpid()) + ".tmp";
        const std::string failed = "web font configuration: ";
        replace_file_atomically(file_, temp, text, {failed, failed, failed, failed});
      }
      written_ = true;
    } catch (const std::exception&) {
      // Not writable: the web process reads the machine's configuration.
    }
  });
}

WebFontConfig::~WebFontConfig() {
  if (writer_.joinable()) writer_.join();
}

void WebFontConfig::use() {
  if (writer_.joinable()) writer_.join();
  if (written_) ::setenv("FONTCONFIG_FILE", file_.c_str(), 1);
}

}  // namespace inkmeadow::platform

// The fontconfig set-up the page's web process starts with.
//
// Fontconfig's aliases add about a hundred family names to every pattern a font
// is looked up with (the preferred fonts of many scripts and systems), most of
// them not installed. For every font the page asks for (each size and weight
// of each family), the web process's drawing library checks which of a
// pattern's names are bound strongly, at a cost that grows with the square of
// their count: about half of each lookup. A name no installed font has can
// never be matched, so a configuration that includes the effective one and
// then deletes those names from every pattern leaves each match, each fallback
// order and each font as they were, and makes the lookups cheaper.
#pragma once

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace inkmeadow::platform {

// A family name the aliases of `config` add to the patterns of the generic
// families that no font of `config` has, with the most times one pattern holds
// it (a rule of fontconfig deletes one value).
struct AbsentFamily {
  std::string name;
  int count = 1;
};

std::vector<AbsentFamily> absent_alias_families(FcConfig* config);

// The text of a configuration that includes the file `base` and then deletes
// `absent` from the family names of every pattern; empty when `base` is not a
// plain ASCII path. A name with a control character is left in.
std::string config_without_families(const std::filesystem::path& base,
                                    const std::vector<AbsentFamily>& absent);

// Writes that configuration for the machine's as `file` (unless it holds it
// already) on a thread of its own, for the web processes started after use().
// Leaves the environment alone when it names a configuration of its own
// (FONTCONFIG_FILE, FONTCONFIG_SYSROOT), and when anything fails the web
// process looks its fonts up as before, only more slowly.
class WebFontConfig {
 public:
  // Points FONTCONFIG_FILE at the machine's configuration (what fontconfig
  // reads without it), so that use() only replaces a value: create it before
  // other threads read the environment.
  explicit WebFontConfig(std::filesystem::path file);
  ~WebFontConfig();
  WebFontConfig(const WebFontConfig&) = delete;
  WebFontConfig& operator=(const WebFontConfig&) = delete;

  // Waits for the file and points FONTCONFIG_FILE at it.
  void use();

 private:
  std::filesystem::path file_;
  std::thread writer_;
  bool written_ = false;
};

}  // namespace inkmeadow::platform

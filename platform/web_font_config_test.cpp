/*
 * Checks, against the machine's real fontconfig set-up, that the trimmed configuration built from
 * config_without_families and absent_alias_families answers each font lookup and each fallback
 * order exactly as the machine's own does. It also checks that family names holding XML's special
 * characters are escaped and still deleted, and how WebFontConfig sets FONTCONFIG_FILE and writes,
 * keeps or gives up its file. The helpers build private FcConfig objects from a file or from text
 * and substitute lookup patterns as the web process does. They reduce a match or a sorted fallback
 * list to strings, so two configurations compare with one EXPECT_EQ.
 */
#include "platform/web_font_config.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/testing/test_app.h"

namespace inkmeadow::platform {
namespace {

using inkmeadow::testing::ScopedEnv;
using inkmeadow::testing::TempDir;

// Owns a configuration from FcConfigCreate. None of these is made current, so each test holds the
// machine's configuration and the trimmed one side by side and destroys both at the end of its
// scope.
struct ConfigDeleter {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using Config = std::unique_ptr<FcConfig, ConfigDeleter>;

// Releases the patterns that FcPatternCreate, FcFontMatch and FcFontRenderPrepare hand back, each
// of which the caller must destroy.
struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// Only reinterprets the pointer, so the string it points at must outlive the fontconfig call it is
// passed to.
const FcChar8* text(const char* value) { return reinterpret_cast<const FcChar8*>(value); }

// The configuration the machine's programs start with.
std::filesystem::path machine_config_file() {
  // With no configuration and no name, fontconfig answers the path of the file it would load by
  // default; the string is copied into the path before it is freed.
  FcChar8* file = FcConfigGetFilename(nullptr, nullptr);
  std::filesystem::path path(reinterpret_cast<const char*>(file));
  FcStrFree(file);
  return path;
}

Config config_from_file(const std::filesystem::path& file) {
  Config config(FcConfigCreate());
  // Fonts must be built before FcFontMatch, FcFontSort or FcFontList see any installed font.
  // EXPECT rather than ASSERT lets a test go on and report every lookup that differs.
  EXPECT_TRUE(FcConfigParseAndLoad(config.get(), text(file.c_str()), FcTrue));
  EXPECT_TRUE(FcConfigBuildFonts(config.get()));
  return config;
}

Config config_from_text(const std::string& source) {
  Config config(FcConfigCreate());
  // This is how a written configuration is checked: its include of the machine's file brings in
  // every font and alias before the delete rules that follow it run.
  EXPECT_TRUE(FcConfigParseAndLoadFromMemory(config.get(), text(source.c_str()), FcTrue));
  EXPECT_TRUE(FcConfigBuildFonts(config.get()));
  return config;
}

// A pattern as the web process looks a font up with: a family (none for the
// last resort) and a weight, substituted by `config`.
Pattern lookup_pattern(FcConfig* config, const char* family, int weight) {
  Pattern pattern(FcPatternCreate());
  if (family != nullptr) FcPatternAddString(pattern.get(), FC_FAMILY, text(family));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, weight);
  // These are the same two substitution steps that substituted_families takes, so the names
  // absent_alias_families measured and the patterns compared here come from the same substitution.
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  return pattern;
}

std::vector<std::string> families(FcConfig* config, const char* family) {
  auto pattern = lookup_pattern(config, family, FC_WEIGHT_REGULAR);
  std::vector<std::string> names;
  FcChar8* name = nullptr;
  // The loop ends at the first index with no value. Names keep their order and their duplicates,
  // so a test can count how often one name appears. Each name is copied because it points into the
  // pattern, which is destroyed on return.
  for (int n = 0; FcPatternGetString(pattern.get(), FC_FAMILY, n, &name) == FcResultMatch; ++n) {
    names.emplace_back(reinterpret_cast<const char*>(name));
  }
  return names;
}

// What a font pattern draws with: its file, face, weight and synthetic bold.
std::string font_of(FcPattern* font) {
  FcChar8* file = nullptr;
  int index = -1;
  int weight = -1;
  FcBool embolden = FcFalse;
  // A getter leaves the default in place when the property is missing, so a missing file shows as
  // "-" and a missing index or weight as -1. Two fonts compare equal only when all four parts
  // agree.
  FcPatternGetString(font, FC_FILE, 0, &file);
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
  FcPatternGetBool(font, FC_EMBOLDEN, 0, &embolden);
  return std::string(file != nullptr ? reinterpret_cast<const char*>(file) : "-") + "#" +
         std::to_string(index) + " w" + std::to_string(weight) + (embolden ? " bold" : "");
}

// The font a lookup answers, then the fallback order for text it lacks.
std::vector<std::string> answers(FcConfig* config, const char* family, int weight) {
  auto pattern = lookup_pattern(config, family, weight);
  FcResult result;
  std::vector<std::string> fonts;
  // "none" keeps the first slot filled when nothing matches, so the two configurations must also
  // agree on having no match.
  Pattern match(FcFontMatch(config, pattern.get(), &result));
  fonts.push_back(match ? font_of(match.get()) : "none");
  // Trimming drops fonts that add no coverage to those before them, which leaves the fallback
  // order for characters the first font lacks.
  FcFontSet* sorted = FcFontSort(config, pattern.get(), FcTrue, nullptr, &result);
  for (int i = 0; sorted != nullptr && i < sorted->nfont; ++i) {
    // Merges the request into each candidate as drawing would, so the weight it resolves to and
    // any synthetic emboldening show up in font_of.
    Pattern font(FcFontRenderPrepare(config, pattern.get(), sorted->fonts[i]));
    fonts.push_back(font_of(font.get()));
  }
  if (sorted != nullptr) FcFontSetDestroy(sorted);
  return fonts;
}

std::string read_file(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Compares the best match and the whole fallback list for each asked family at three weights.
// nullptr stands for a lookup with no family at all, and the last name is one that no font has.
TEST(WebFontConfig, AnswersEveryLookupAsTheMachinesConfigurationDoes) {
  const auto machine = config_from_file(machine_config_file());
  const auto trimmed = config_from_text(
      config_without_families(machine_config_file(), absent_alias_families(machine.get())));
  // The page's families, the generic ones, the last resort and a missing name.
  const std::vector<const char*> asked = {
      "WenQuanYi Zen Hei", "AR PL UMing CN", "Noto Serif SC", "Source Han Serif SC",
      "DejaVu Sans",       "sans-serif",     "serif",         "monospace",
      "system-ui",         "emoji",          nullptr,         "No Such Family"};
  for (const char* family : asked) {
    for (const int weight : {FC_WEIGHT_REGULAR, FC_WEIGHT_DEMIBOLD, FC_WEIGHT_BOLD}) {
      EXPECT_EQ(answers(trimmed.get(), family, weight), answers(machine.get(), family, weight))
          << (family != nullptr ? family : "(no family)") << " at weight " << weight;
    }
  }
  // ... with only the installed names left in the generic families' patterns.
  for (const char* generic : {"sans-serif", "serif", "monospace"}) {
    const auto left = families(trimmed.get(), generic);
    // The trimmed pattern must be strictly shorter, so the test fails when nothing was deleted on
    // this machine.
    EXPECT_LT(left.size(), families(machine.get(), generic).size()) << generic;
    for (const auto& name : left) {
      // An empty name parses to an empty pattern, and only the family is added to it. FcFontList
      // then lists the machine's fonts of that family; none would mean that a name which should
      // have been deleted stayed.
      Pattern named(FcNameParse(text("")));
      FcPatternAddString(named.get(), FC_FAMILY, text(name.c_str()));
      FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
      FcFontSet* fonts = FcFontList(machine.get(), named.get(), objects);
      EXPECT_GT(fonts->nfont, 0) << name << " is left in " << generic << " but not installed";
      FcFontSetDestroy(fonts);
      FcObjectSetDestroy(objects);
    }
  }
}

// A same-binding alias adds one odd name twice to the sans-serif pattern. Because one delete rule
// removes one value, absent_alias_families must report a count of 2, and the rule must be written
// twice or one copy would stay.
TEST(WebFontConfig, WritesNamesWithXmlsSpecialCharactersSoTheFileStillLoads) {
  TempDir dir;
  const std::string odd = "Ink & <Odd> \"Sans\" 'x'";
  const auto base = dir.path() / "fonts.conf";
  // The base file includes the machine's configuration first, so real fonts stay. In the alias, &,
  // < and > are escaped, while both quote characters may stand unescaped in element text.
  std::ofstream(base) << "<?xml version=\"1.0\"?>\n<fontconfig>\n  <include ignore_missing=\"no\">"
                      << machine_config_file().string() << "</include>\n"
                      << "  <alias binding=\"same\"><family>sans-serif</family><prefer>"
                      << "<family>Ink &amp; &lt;Odd&gt; \"Sans\" 'x'</family>"
                      << "<family>Ink &amp; &lt;Odd&gt; \"Sans\" 'x'</family>"
                      << "</prefer></alias>\n</fontconfig>\n";
  const auto with_odd = config_from_file(base);
  const auto added = families(with_odd.get(), "sans-serif");
  ASSERT_EQ(std::count(added.begin(), added.end(), odd), 2);
  const auto absent = absent_alias_families(with_odd.get());
  const auto found = std::find_if(absent.begin(), absent.end(),
                                  [&](const AbsentFamily& family) { return family.name == odd; });
  ASSERT_NE(found, absent.end());
  EXPECT_EQ(found->count, 2);

  // The written file must load, must drop both copies of the name and must answer as the
  // configuration with the name did. The non-ASCII base path below is refused before any text is
  // written.
  const auto trimmed = config_from_text(config_without_families(base, absent));
  const auto left = families(trimmed.get(), "sans-serif");
  EXPECT_EQ(std::count(left.begin(), left.end(), odd), 0);
  EXPECT_EQ(answers(trimmed.get(), "sans-serif", FC_WEIGHT_REGULAR),
            answers(with_odd.get(), "sans-serif", FC_WEIGHT_REGULAR));
  // A base path the file cannot name gives no configuration at all.
  EXPECT_EQ(config_without_families(dir.path() / "f\xc3\xb6nts.conf", absent), "");
}

// Runs WebFontConfig several times on one temporary folder, each block setting its variables with
// ScopedEnv. The order matters: the second block relies on the file the first one wrote, and the
// last check relies on the two blocks that name other.conf.
TEST(WebFontConfig, PointsTheWebProcessAtTheFileUnlessTheEnvironmentNamesOne) {
  TempDir dir;
  const auto machine = machine_config_file();
  const auto file = dir.path() / "inkmeadow" / "web-fonts.conf";
  // Keeping the same inode across a second start shows that the file was left in place rather than
  // written again.
  const auto inode = [&] {
    struct stat status {};
    EXPECT_EQ(::stat(file.c_str(), &status), 0);
    return status.st_ino;
  };
  {
    ScopedEnv unset("FONTCONFIG_FILE", std::nullopt);
    WebFontConfig config(file);
    // Until the file is ready, the machine's own.
    EXPECT_EQ(std::getenv("FONTCONFIG_FILE"), machine.string());
    // use() joins the writer thread, so the file exists from here on. Parsing it checks that it
    // loads and that it includes the machine's file.
    config.use();
    EXPECT_EQ(std::getenv("FONTCONFIG_FILE"), file.string());
    const auto written = read_file(file);
    EXPECT_NE(written.find(machine.string()), std::string::npos);
    config_from_text(written);
  }
  {
    // The next start finds the file as it would write it and keeps it, and
    // removes the temporary file of a copy killed while it wrote.
    ScopedEnv unset("FONTCONFIG_FILE", std::nullopt);
    // "4242" is all digits after the prefix and before ".tmp", so it counts as a copy's temporary
    // file; "notes" is not, so it stays. Both are dated an hour back, so age alone does not spare
    // the first one.
    const auto killed = dir.path() / "inkmeadow" / "web-fonts.conf.4242.tmp";
    const auto other = dir.path() / "inkmeadow" / "web-fonts.conf.notes.tmp";
    for (const auto& path : {killed, other}) {
      std::ofstream(path) << "<fontconfig>";
      inkmeadow::testing::set_mtime(path, std::time(nullptr) - 3600);
    }
    const auto before = inode();
    WebFontConfig(file).use();
    EXPECT_EQ(inode(), before);
    EXPECT_FALSE(std::filesystem::exists(killed));
    EXPECT_TRUE(std::filesystem::exists(other));
  }
  const auto other = dir.path() / "other.conf";
  {
    // The constructor returns before it starts any thread, so use() finds written_ false and
    // leaves the variable; other.conf is never made, which the last line checks.
    ScopedEnv own("FONTCONFIG_FILE", "/etc/fonts/own.conf");
    WebFontConfig(other).use();
    EXPECT_STREQ(std::getenv("FONTCONFIG_FILE"), "/etc/fonts/own.conf");
  }
  {
    ScopedEnv unset("FONTCONFIG_FILE", std::nullopt);
    // FONTCONFIG_SYSROOT alone also stops it, so FONTCONFIG_FILE stays unset.
    ScopedEnv root("FONTCONFIG_SYSROOT", "/");
    WebFontConfig(other).use();
    EXPECT_EQ(std::getenv("FONTCONFIG_FILE"), nullptr);
  }
  {
    // A pipe under the file's name neither holds the start (read, it would
    // wait for a writer) nor stays: the file takes its place.
    ScopedEnv unset("FONTCONFIG_FILE", std::nullopt);
    // current_text answers empty for a pipe without reading from it. Empty differs from the
    // configuration, so the file is written in the pipe's place; symlink_status looks at the name
    // itself.
    std::filesystem::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    WebFontConfig(file).use();
    EXPECT_EQ(std::getenv("FONTCONFIG_FILE"), file.string());
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
  }
  {
    // A file that cannot be written leaves the machine's configuration.
    ScopedEnv unset("FONTCONFIG_FILE", std::nullopt);
    // A plain file where a folder must be makes create_directories throw. written_ stays false,
    // and the variable keeps the machine's path that the constructor set.
    std::ofstream(dir.path() / "plain") << "x";
    WebFontConfig(dir.path() / "plain" / "web-fonts.conf").use();
    EXPECT_EQ(std::getenv("FONTCONFIG_FILE"), machine.string());
  }
  // Neither start whose environment named a configuration of its own wrote a file.
  EXPECT_FALSE(std::filesystem::exists(other));
}

}  // namespace
}  // namespace inkmeadow::platform

// The Chinese font of PDF books: where it is looked for, and its bytes read
// and checked by FreeType before anything is drawn.
#pragma once

#include <ft2build.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>
#include FT_FREETYPE_H

#include "frame/file_descriptor.h"
#include "frame/font_lookup.h"

namespace inkmeadow::io {

// The Windows candidates in the "Fonts" folder of WINDIR, in order.
std::vector<std::filesystem::path> windows_font_candidates(const std::string& windir);

// The first Windows candidate that is an existing regular file. Throws
// CommandError naming the files sought when there is none.
std::filesystem::path find_windows_font(const std::vector<std::filesystem::path>& candidates);

// A parsed font (face `index` of a collection) over its open file. A
// collection is tens of megabytes of which a book uses a few, so the face
// reads only what it needs, when it needs it, with pread: a file shortened
// meanwhile (a package upgrade, a copy over it) fails those reads as a
// damaged font would, where a mapping of it would fault and end the program.
// FreeType asks for a few bytes at a time (a book's export, some 170,000
// reads, alternating between a few tables), so the reads go through blocks
// kept of the file.
class LoadedFont {
 public:
  LoadedFont(FileDescriptor file, std::size_t size, int index);  // throws CommandError
  ~LoadedFont();
  LoadedFont(const LoadedFont&) = delete;
  LoadedFont& operator=(const LoadedFont&) = delete;
  FT_Face face() const { return face_; }

 private:
  static constexpr unsigned long kReadBlockBytes = 16 * 1024;
  static constexpr std::size_t kReadBlocks = 64;
  // Blocks of the file read last, for the reads that fall inside one of them:
  // the face's reads alternate between a few tables (a glyph's location, its
  // outline, its metrics).
  struct ReadBlock {
    unsigned long offset = 0;
    std::vector<unsigned char> bytes;
    unsigned long used = 0;  // when it last answered a read
  };
  struct ReadBlocks {
    int fd = -1;
    unsigned long reads = 0;
    std::vector<ReadBlock> blocks;
  };

  static unsigned long read_font_file(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                                      unsigned long count);

  FileDescriptor file_;
  ReadBlocks blocks_;
  // The face keeps this address: a LoadedFont never moves.
  FT_StreamRec stream_{};
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};
using FontHandle = std::shared_ptr<LoadedFont>;

// Opens and parses face `index` of the font file. Throws CommandError with
// "读取中文字体失败：" + the system's text, or
// "载入中文字体失败：字体格式不受支持".
FontHandle load_font(const std::filesystem::path& file, int index = 0);

// The book's main font: with WINDIR set, the first Windows candidate found
// there; otherwise the first of the installed Chinese fonts that `fonts`
// names that loads. Throws CommandError when there is none (the first
// listed font's load error when fonts were found but none loaded).
FontHandle load_book_font(const FontLookup& fonts);

// Whether a character is drawn at all: controls and the invisible format
// characters (joiners, variation selectors) need no glyph.
bool needs_glyph(char32_t c);

// The fonts a book is drawn in: its main font, and for each character that
// font lacks an installed font that has it.
struct BookFonts {
  std::vector<FontHandle> fonts;                       // the main font first
  std::unordered_map<char32_t, std::size_t> fallback;  // character -> index in `fonts`
  std::u32string missing;  // in no installed font: drawn as the main font's box
  std::size_t font_for(char32_t c) const;
};

// Finds fallbacks through `lookup` for the characters of `text` that `main`
// lacks. A fallback font is used only where its own character map has the
// character; a file that does not load is passed over.
BookFonts book_fonts(FontHandle main, const std::u32string& text, const FontLookup& lookup);

// What the export says about characters no installed font has; "" for none.
std::string missing_characters_notice(const std::u32string& missing);

}  // namespace inkmeadow::io

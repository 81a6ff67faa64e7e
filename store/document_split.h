// A workspace document's JSON text split into the pieces the page's save makes
// of it (store/persistence/documentPieces.ts): every record of a list of the
// document is a piece, a novel is split into its own lists (a record each) and
// fields (an object of its own, or a text of 1,024 UTF-16 units or more, is a
// piece), and everything between the pieces stands for itself. The page's
// first load then keeps every piece whose record it still holds, and its first
// save sends only what changed. A rule that differed from the page's would
// cost only that: the page sends again what it would split otherwise.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "frame/command.h"

namespace inkmeadow {

struct DocumentSplit {
  // The parts (store/stored_document.h): piece n is `pieces[n - 1]`; joined,
  // they are the text that was split, byte for byte.
  Json parts = Json::array();
  // Views into the text that was split.
  std::vector<std::string_view> pieces;
};

// Splits `text`; nullopt when it is not one JSON object of well-formed UTF-8
// nested at most kJsonDepthLimit levels: such a text is left as it is.
std::optional<DocumentSplit> split_document_text(std::string_view text);

}  // namespace inkmeadow

// Draws a laid-out book into PDF bytes with cairo: every line one text run in
// the book's font, which cairo embeds as a subset with its Unicode map, so
// the text can be searched and copied.
#pragma once

#include <string>

#include "io/pdf_font.h"
#include "io/pdf_layout.h"

namespace inkmeadow::io {

// The whole PDF file. Throws CommandError("生成 PDF 失败：" + cause).
std::string render_pdf(const PdfLayout& layout, const FontHandle& font, const std::string& title);

}  // namespace inkmeadow::io

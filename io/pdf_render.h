// Draws a laid-out book into PDF bytes with cairo: every line one text run,
// in the book's main font and, for the characters it lacks, in the fallback
// fonts; cairo embeds each as a subset with its Unicode map, so the text can
// be searched and copied.
#pragma once

#include <string>

#include "io/pdf_font.h"
#include "io/pdf_layout.h"

namespace inkmeadow::io {

// The whole PDF file. Throws CommandError("生成 PDF 失败：" + cause).
std::string render_pdf(const PdfLayout& layout, const BookFonts& fonts, const std::string& title);

}  // namespace inkmeadow::io

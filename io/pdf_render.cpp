#include "io/pdf_render.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>

#include <memory>
#include <vector>

#include "frame/command.h"
#include "frame/utf8.h"

namespace inkmeadow::io {

namespace {

CommandError render_error(cairo_status_t status) {
  return CommandError(std::string("生成 PDF 失败：") + cairo_status_to_string(status));
}

cairo_status_t append_bytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// A cairo font face over the book's FreeType face. cairo may keep the face
// in its caches after the document is done, so the face holds a reference
// to the font that it drops when cairo lets it go.
cairo_font_face_t* cairo_face_for(const FontHandle& font) {
  static cairo_user_data_key_t font_key;
  cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(font->face(), 0);
  auto* holder = new FontHandle(font);
  const cairo_status_t status = cairo_font_face_set_user_data(
      face, &font_key, holder, [](void* data) { delete static_cast<FontHandle*>(data); });
  if (status != CAIRO_STATUS_SUCCESS) {
    delete holder;
    cairo_font_face_destroy(face);
    throw render_error(status);
  }
  return face;
}

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};
struct FaceDeleter {
  void operator()(cairo_font_face_t* face) const { cairo_font_face_destroy(face); }
};

}  // namespace

std::string render_pdf(const PdfLayout& layout, const BookFonts& fonts, const std::string& title) {
  const PageGeometry& page = layout.parameters.page;
  std::string bytes;
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
      cairo_pdf_surface_create_for_stream(append_bytes, &bytes, page.width_pt, page.height_pt));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    throw render_error(cairo_surface_status(surface.get()));
  }
  std::string document_title;
  for (const char32_t c : utf8_decode_lossy(drawable_text(title))) {
    if (needs_glyph(c)) append_utf8(document_title, c);
  }
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, document_title.c_str());
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "Inkmeadow");

  std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
  std::vector<std::unique_ptr<cairo_font_face_t, FaceDeleter>> faces;
  for (const FontHandle& font : fonts.fonts) faces.emplace_back(cairo_face_for(font));
  cairo_set_source_rgb(cr.get(), 0, 0, 0);
  // Text is laid out by character count; hinting would only nudge glyphs.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr.get(), options);
  cairo_font_options_destroy(options);

  std::size_t current_face = faces.size();
  double current_size = 0;
  const auto use_face = [&](std::size_t face) {
    if (face == current_face) return;
    cairo_set_font_face(cr.get(), faces[face].get());
    current_face = face;
  };
  std::string piece;
  for (const PdfPage& pdf_page : layout.pages) {
    for (const TextRun& run : pdf_page.runs) {
      if (run.size_pt != current_size) {
        cairo_set_font_size(cr.get(), run.size_pt);
        current_size = run.size_pt;
      }
      // cairo's y axis points down from the top edge.
      cairo_move_to(cr.get(), run.x_mm * kPointsPerMillimetre,
                    page.height_pt - run.y_mm * kPointsPerMillimetre);
      // Pieces in one font each; every piece moves the pen past itself. A
      // character without a glyph (NUL among them, which would end the
      // piece's text for cairo) is left out.
      std::size_t piece_face = 0;
      piece.clear();
      for (const char32_t c : utf8_decode_lossy(run.text)) {
        if (!needs_glyph(c)) continue;
        const std::size_t face = fonts.font_for(c);
        if (face != piece_face && !piece.empty()) {
          use_face(piece_face);
          cairo_show_text(cr.get(), piece.c_str());
          piece.clear();
        }
        piece_face = face;
        append_utf8(piece, c);
      }
      if (!piece.empty()) {
        use_face(piece_face);
        cairo_show_text(cr.get(), piece.c_str());
      }
    }
    cairo_show_page(cr.get());
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) throw render_error(cairo_status(cr.get()));
  }
  cr.reset();
  cairo_surface_finish(surface.get());
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    throw render_error(cairo_surface_status(surface.get()));
  }
  return bytes;
}

}  // namespace inkmeadow::io

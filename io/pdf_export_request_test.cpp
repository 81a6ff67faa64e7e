/*
 * Checks that decode_pdf_export_request turns the page's JSON into a PdfExportRequest and refuses
 * records that do not match. The first test reads the object form and shows that an unknown member
 * is ignored and that a chapter may be given as an array. It then shows that null and absent
 * optional fields both decode as empty, and reads the seven-element array form. The second test
 * runs each mismatched record through error_of and compares the exact message for the first
 * mismatch.
 */
#include "io/pdf_export_request.h"

#include <gtest/gtest.h>

#include "frame/testing/test_app.h"

namespace inkmeadow::io {
namespace {

using testing::error_of;

TEST(PdfExportRequest, ReadsTheObjectFormWithOptionalFields) {
  // "extra" is not a field and is passed over; the second chapter uses the array form [number,
  // title, content] inside the object form.
  const auto request = decode_pdf_export_request(Json::parse(R"({
    "title": "长夜", "author": " 某人 ", "extra": 1,
    "chapters": [{"number": 1, "title": "起", "content": "一\n二"}, [2, "承", ""]],
    "pageSize": "A5", "fontSize": 12, "lineHeight": 1.8, "paragraphIndent": 2})"));
  EXPECT_EQ(request.title, "长夜");
  // Text fields are kept as given, surrounding spaces included.
  EXPECT_EQ(request.author, " 某人 ");
  ASSERT_EQ(request.chapters.size(), 2u);
  EXPECT_EQ(request.chapters[0].content, "一\n二");
  EXPECT_EQ(request.chapters[1].number, 2u);
  EXPECT_EQ(request.chapters[1].title, "承");
  EXPECT_EQ(request.page_size, "A5");
  EXPECT_EQ(request.font_size, 12.0);
  EXPECT_EQ(request.line_height, 1.8);
  EXPECT_EQ(request.paragraph_indent, 2u);

  // Absent and null optional fields are both absent.
  const auto bare = decode_pdf_export_request(Json::parse(
      R"({"title": "t", "author": "a", "chapters": [], "pageSize": null, "fontSize": null})"));
  // Only pageSize and fontSize are null here; lineHeight and paragraphIndent are missing
  // altogether, and all four come back empty.
  EXPECT_FALSE(bare.page_size);
  EXPECT_FALSE(bare.font_size);
  EXPECT_FALSE(bare.line_height);
  EXPECT_FALSE(bare.paragraph_indent);

  // Elements follow the field order: title, author, chapters, pageSize, fontSize, lineHeight,
  // paragraphIndent, with null standing for an absent optional.
  const auto array_form =
      decode_pdf_export_request(Json::parse(R"(["t", "a", [], null, 11.5, null, 8])"));
  EXPECT_EQ(array_form.font_size, 11.5);
  EXPECT_EQ(array_form.paragraph_indent, 8u);
}

TEST(PdfExportRequest, RefusesRecordsThatDoNotMatch) {
  // Each pair is the JSON text and the message error_of must report; -1 and 4294967296 (one past
  // the u32 range) are both refused, and 2.5 is refused for u64 rather than cut down.
  const std::pair<const char*, const char*> cases[] = {
      {R"("book")", "invalid type: string \"book\", expected struct PdfExportRequest"},
      {R"({"author": "a", "chapters": []})", "missing field `title`"},
      {R"({"title": "t", "author": "a"})", "missing field `chapters`"},
      {R"({"title": 5, "author": "a", "chapters": []})",
       "invalid type: integer `5`, expected a string"},
      // Members are read in key order: the first bad one decides.
      {R"({"title": 5, "author": null, "chapters": []})", "invalid type: null, expected a string"},
      {R"({"title": "t", "author": "a", "chapters": {}})",
       "invalid type: map, expected a sequence"},
      {R"({"title": "t", "author": "a", "chapters": ["c"]})",
       "invalid type: string \"c\", expected struct PdfChapter"},
      {R"({"title": "t", "author": "a", "chapters": [{"number": 1, "title": "x"}]})",
       "missing field `content`"},
      {R"({"title": "t", "author": "a", "chapters": [{"number": -1, "title": "x", "content": ""}]})",
       "invalid value: integer `-1`, expected u32"},
      {R"({"title": "t", "author": "a", "chapters": [[4294967296, "x", ""]]})",
       "invalid value: integer `4294967296`, expected u32"},
      {R"({"title": "t", "author": "a", "chapters": [[1, "x"]]})",
       "invalid length 2, expected struct PdfChapter with 3 elements"},
      {R"({"title": "t", "author": "a", "chapters": [], "fontSize": "12"})",
       "invalid type: string \"12\", expected f64"},
      {R"({"title": "t", "author": "a", "chapters": [], "paragraphIndent": 2.5})",
       "invalid type: floating point `2.5`, expected u64"},
      {R"({"title": "t", "author": "a", "chapters": [], "pageSize": 4})",
       "invalid type: integer `4`, expected a string"},
      {R"(["t", "a", []])", "invalid length 3, expected struct PdfExportRequest with 7 elements"},
      {R"(["t", "a", [], null, null, null, null, 1])",
       "invalid length 8, expected fewer elements in array"},
  };
  // The input text is printed with a failing comparison so the case is named.
  for (const auto& [text, error] : cases) {
    EXPECT_EQ(error_of([&] { decode_pdf_export_request(Json::parse(text)); }), error) << text;
  }
}

}  // namespace
}  // namespace inkmeadow::io

// The lessons on a machine whose fonts lack IPA Gothic but have another Japanese font: run with
// a fontconfig configuration that keeps IPA PGothic (from the same package) and DejaVu and
// Liberation, and rejects IPA Gothic. Every program's main menu must show real glyphs in the
// other face, not the empty boxes of a face without them.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "courseware/core/start.h"
#include "courseware/runtime/installed_fonts.h"
#include "courseware/runtime/offscreen_backend.h"
#include "courseware/runtime/type_setting.h"
#include "lessons/ardwyn/ardwyn.h"
#include "lessons/belvane/belvane.h"
#include "lessons/corlith/corlith.h"
#include "lessons/dravik/dravik.h"

namespace cw {
namespace {

TEST(FallbackFaces, AnotherJapaneseFontServesTheGothicFace) {
  const InstalledFaces& faces = installed_faces();
  EXPECT_EQ(faces.gothic, "IPAPGothic");
  EXPECT_TRUE(faces.japanese);
  EXPECT_EQ(faces.serif, "Liberation Serif");
  EXPECT_EQ(faces.symbols, "DejaVu Sans");
  EXPECT_EQ(missing_fonts(), "");
  EXPECT_EQ(family_for_face("ゴシック"), "IPAPGothic");
  EXPECT_EQ(family_for_face("ｺﾞｼｯｸ"), "IPAPGothic");
}

// The offscreen page, keeping the commands drawn as well.
class KeepingBackend : public OffscreenBackend {
 public:
  void draw(const DrawCmd& c) override {
    cmds.push_back(c);
    OffscreenBackend::draw(c);
  }
  std::vector<DrawCmd> cmds;
};

bool has_japanese(const std::string& utf8) {
  // U+3000 to U+9FFF (CJK punctuation, kana, kanji) begin with E3 to E9 in UTF-8.
  for (size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    if (b >= 0xE3 && b <= 0xE9) return true;
  }
  return false;
}

// The pixel columns of a text's ink box, and how many of them hold a pixel of the text's colour in
// the middle third of its height. A glyph is ink across most of its width there; an empty box
// (the glyph of a face that lacks the character) only at its two sides.
struct Columns {
  int all = 0, inked = 0;
};
Columns inked_columns(OffscreenBackend& page, const DrawCmd& text) {
  const PageRect box = text_ink(text);
  cairo_surface_t* s = page.canvas().surface();
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  const Rgb want = palette()[text.color];
  Columns n;
  for (int x = static_cast<int>(box.x1); x < static_cast<int>(box.x2); ++x) {
    ++n.all;
    const double third = (box.y2 - box.y1) / 3;
    for (int y = static_cast<int>(box.y1 + third); y < static_cast<int>(box.y2 - third); ++y) {
      const uint32_t p = reinterpret_cast<const uint32_t*>(data + y * stride)[x];
      const int dr = static_cast<int>((p >> 16) & 0xFF) - want.r;
      const int dg = static_cast<int>((p >> 8) & 0xFF) - want.g;
      const int db = static_cast<int>(p & 0xFF) - want.b;
      if (std::abs(dr) + std::abs(dg) + std::abs(db) < 60) {
        ++n.inked;
        break;
      }
    }
  }
  return n;
}

struct ProgramCase {
  const char* name;
  Program program;
};

TEST(FallbackFaces, EveryMainMenuShowsRealJapaneseGlyphs) {
  const ProgramCase programs[] = {
      {"ardwyn", {ardwyn::kTitle, ardwyn::ardwyn_main_menu}},
      {"belvane", {belvane::kTitle, belvane::belvane_main_menu}},
      {"corlith", {corlith::kTitle, corlith::corlith_main_menu}},
      {"dravik", dravik::program()},
  };
  for (const ProgramCase& p : programs) {
    auto backend = std::make_unique<KeepingBackend>();
    KeepingBackend* page = backend.get();
    Runtime rt(std::move(backend));
    auto c = std::make_unique<Ctx>(rt);
    run_program(*c, p.program);  // no keys: the main menu is drawn, then the script ends

    // The texts still on the page: those drawn since the last clear.
    auto from = std::find_if(page->cmds.rbegin(), page->cmds.rend(),
                             [](const DrawCmd& d) { return d.op == Op::kClear; });
    // Texts are drawn whole or a glyph at a time: count the columns of all of them together.
    Columns page_columns;
    int texts = 0;
    for (auto it = from.base(); it != page->cmds.end(); ++it) {
      if (it->op != Op::kText || !has_japanese(it->text)) continue;
      ++texts;
      const Columns n = inked_columns(*page, *it);
      page_columns.all += n.all, page_columns.inked += n.inked;
    }
    EXPECT_GE(texts, 5) << p.name << ": the main menu's Japanese texts";
    std::cout << p.name << ": ink in " << page_columns.inked << " of " << page_columns.all
              << " columns of the Japanese texts\n";
    EXPECT_GT(page_columns.inked * 10, page_columns.all * 4)
        << p.name << ": the main menu's Japanese text is ink in only " << page_columns.inked
        << " of its " << page_columns.all << " columns: empty boxes";
  }
}

}  // namespace
}  // namespace cw

// How a text command becomes type: the installed family that serves the face it names
// (installed_fonts.h), and how its size and two factors become the size and place of its glyphs.
//
// A text command gives the top-left corner of its glyph cell, a font size and two factors. The
// glyph's em is `size x fx` pixels across and `size x fy` down, and its baseline lies where the
// family puts it in that em box, so that a full-width Gothic glyph at size 16 fills a 16 px cell.
// Three kinds of glyph are set otherwise, so that they read as what they are on a projected page
// (the command, its position and the renderers' advances stay as they are):
//
// - The italic letters a, x and c of the two text renderers (the serif italic face at size 8)
//   take the x-height of the Gothic lowercase of the line they stand in and stand on its
//   baseline, and are never wider than the room their advance leaves before the next glyph.
// - A decimal point of the renderers is a dot of the Gothic face at its own proportions (not
//   stretched across), set in the middle of the room between the digits beside it.
// - The label renderer's half-width glyphs (the Gothic face at size 15) are set at 80% of their
//   width, so that its 20 px advance leaves white between two digits and room for a point.
// - Half-width text in the Gothic face is set half an em across per glyph, as IPA Gothic's is:
//   another face's wider (proportional) digits would run into the next advance.
#pragma once

#include <cairo.h>

#include <string>

#include "courseware/runtime/canvas.h"
#include "courseware/runtime/kept_commands.h"

namespace cw {

// The installed family that serves a face name the lessons ask for.
std::string family_for_face(const std::string& face);

struct TypeSetting {
  std::string family;
  cairo_font_slant_t slant;
  cairo_font_weight_t weight;
  std::string shown;          // the text as drawn (the extra-symbols face's "l" is the script ell)
  double em_across, em_down;  // the em in page pixels: the font matrix
  double x, baseline;         // the first glyph's origin on its baseline, in page pixels
};

// How a text command is set. Only meaningful for Op::kText.
TypeSetting type_setting(const DrawCmd& c);

// Selects the setting's face and font matrix on `cr` (in page pixels) and moves to its origin.
void apply_type_setting(cairo_t* cr, const TypeSetting& t);

// The exact box of the ink a text command leaves on the page, in page pixels (empty for an
// empty text).
PageRect text_ink(const DrawCmd& c);

}  // namespace cw

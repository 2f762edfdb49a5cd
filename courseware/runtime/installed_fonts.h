// The installed fonts that serve the three faces the lessons draw with, found once through
// fontconfig:
//
// - the Gothic face (Japanese text, the digits and signs of the formulas): IPA Gothic where it is
//   installed, otherwise the installed Japanese font (fontconfig's lang=ja) that covers the most
//   of the characters the lessons draw, fixed-width ones first;
// - the serif italic face (the letters a, x, c, y): Liberation Serif, otherwise fontconfig's
//   serif italic match, otherwise the Gothic face;
// - the extra-symbols face (the script ell): DejaVu Sans, otherwise any font that has the ell.
//
// A family is taken only if cairo, asking fontconfig for that family name, gets a font that has
// the glyphs: cairo draws one font per text and does not fall back glyph by glyph. Without a
// font that has the Japanese glyphs a lesson cannot draw its pages: `fonts_ready` says so before
// a program draws anything.
#pragma once

#include <string>

namespace cw {

struct InstalledFaces {
  std::string gothic;
  std::string serif;
  std::string symbols;
  // The Gothic family has every kana and kanji the lessons draw; false when no installed font
  // has them (then `gothic` is fontconfig's default sans, which draws them as empty boxes).
  bool japanese = false;
};

// Found on the first call (fontconfig's current configuration); the same afterwards.
const InstalledFaces& installed_faces();

// Why the installed fonts can't serve the lessons, as the end of one line after the program's
// name; empty when they can.
std::string missing_fonts();

// For a program's main() before it draws or waits for anything: true when the fonts serve the
// lessons; otherwise writes "PROGRAM: <why>" as one line on stderr and returns false (the
// program then ends with status 1). `program` may be argv[0]: its directory is left out.
bool fonts_ready(const char* program);

}  // namespace cw

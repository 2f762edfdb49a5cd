#include "courseware/runtime/type_setting.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

#include "courseware/runtime/installed_fonts.h"

namespace cw {
namespace {

// The three faces the lessons name, each served by an installed family.
enum class Role { kGothic, kSerif, kSymbols, kNamed };

Role role_of(const std::string& face) {
  if (face == "ｺﾞｼｯｸ" || face == "ゴシック") return Role::kGothic;
  if (face == "Times New Roman") return Role::kSerif;
  if (face == "MT Extra") return Role::kSymbols;
  return Role::kNamed;
}

// What the layout needs of a family, in ems, measured once from the installed font.
struct FaceMetrics {
  double ascent = 0.88;  // the baseline below the em box's top (ascent over ascent + descent)
  // Ink of the lowercase "m" (Gothic) or "x" (serif): its top and bottom above the baseline.
  double lower_top = 0, lower_bottom = 0;
  // Ink of the digits: the leftmost start and the rightmost end from the glyph's origin, and the
  // bottom of the flat-footed ones above the baseline.
  double digit_left = 0, digit_right = 0, digit_bottom = 0;
  // Ink of the period: its left end and width from the origin, its bottom above the baseline.
  double point_left = 0, point_width = 0, point_bottom = 0;
  // The serif italic letters a, x and c: the rightmost end of their ink from the origin.
  double letter_right = 0;
  // The advance of the digit 0: a half-width form's.
  double half_advance = 0.5;
};

const FaceMetrics& metrics(Role role, const std::string& family, cairo_font_slant_t slant,
                           cairo_font_weight_t weight) {
  static std::mutex mutex;
  static std::map<std::tuple<int, std::string, int, int>, FaceMetrics> cache;
  std::lock_guard<std::mutex> lock(mutex);
  auto key = std::make_tuple(static_cast<int>(role), family, static_cast<int>(slant),
                             static_cast<int>(weight));
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(surface);
  cairo_select_font_face(cr, family.c_str(), slant, weight);
  constexpr double kEm = 100;
  cairo_set_font_size(cr, kEm);
  FaceMetrics m;
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  if (fe.ascent + fe.descent > 0) m.ascent = fe.ascent / (fe.ascent + fe.descent);
  auto ink = [&](const char* text) {
    cairo_text_extents_t te;
    cairo_text_extents(cr, text, &te);
    return te;
  };
  const cairo_text_extents_t lower = ink(role == Role::kGothic ? "m" : "x");
  m.lower_top = -lower.y_bearing / kEm;
  m.lower_bottom = -(lower.y_bearing + lower.height) / kEm;
  m.digit_left = 1e9, m.digit_right = -1e9, m.digit_bottom = -1e9;
  for (const char* d : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}) {
    const cairo_text_extents_t te = ink(d);
    m.digit_left = std::min(m.digit_left, te.x_bearing / kEm);
    m.digit_right = std::max(m.digit_right, (te.x_bearing + te.width) / kEm);
    m.digit_bottom = std::max(m.digit_bottom, -(te.y_bearing + te.height) / kEm);
  }
  const cairo_text_extents_t point = ink(".");
  m.point_left = point.x_bearing / kEm;
  m.point_width = point.width / kEm;
  m.point_bottom = -(point.y_bearing + point.height) / kEm;
  if (const cairo_text_extents_t zero = ink("0"); zero.x_advance > 0)
    m.half_advance = zero.x_advance / kEm;
  for (const char* l : {"a", "x", "c"}) {
    const cairo_text_extents_t te = ink(l);
    m.letter_right = std::max(m.letter_right, (te.x_bearing + te.width) / kEm);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return cache.emplace(key, m).first->second;
}

// The line of Gothic text that an italic letter of the renderers stands in, by the letter's
// vertical factor (the letters are all at size 8): how far below the letter's position the
// line's cell begins, the line's em down, and how wide the letter may be from its position so
// that a little white is left before the next glyph.
struct LetterLine {
  double fy;
  double top;
  double em;
  double room;
};
constexpr LetterLine kLetterLines[] = {
    {7, 22, 48, 21},  // a formula's text: Gothic 16 at factors 3, 3; the letter advances 27
    {5, 16, 32, 26},  // a fraction's part: Gothic 16 at factors 4, 2; the letter advances 32
    {4, 12, 30, 14},  // a label: Gothic 15 at factors 3, 2; the letter advances 20
};
constexpr double kLetterSize = 8;

// Where the renderers put a decimal point, by their font size: how far right of the point's
// position the pen stands, the pen's advance over a digit and over the point, and the digits'
// em across and down. The point is set in the middle of the room that the ink of the digits
// beside it leaves, with its foot level with theirs.
struct PointCell {
  double size;
  double pen;
  double digit_advance;
  double point_advance;
  double digit_em_across, digit_em_down;
};
constexpr double kLabelSize = 15;
constexpr double kLabelNarrowing = 0.8;
constexpr PointCell kPointCells[] = {
    {16, 3, 27, 8, 16 * 3, 16 * 3},  // a formula: "." at (TX - 3, TY + 14), digits at 3, 3
    {kLabelSize, 0, 20, 8, 15 * 3 * kLabelNarrowing, 15 * 2},  // a label: "." at (TX, TY)
};

// The renderers' advances were laid out for half-width forms half an em wide, as IPA Gothic's
// are. Another Gothic face's half-width forms (its digits, say, proportional and wider) are set
// at that width, so that they keep to their advances; IPA Gothic's stay as they are.
double half_width_factor(const std::string& family) {
  const FaceMetrics& m =
      metrics(Role::kGothic, family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  const double factor = 0.5 / m.half_advance;
  return std::abs(factor - 1) < 0.02 ? 1 : factor;
}

bool single_byte_glyphs(const std::string& utf8) {
  // ASCII, or the half-width katakana U+FF61-FF9F (EF BD A1 - EF BE 9F).
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    if (b != 0xEF || i + 2 >= utf8.size()) return false;
    const unsigned char b1 = static_cast<unsigned char>(utf8[i + 1]);
    const unsigned char b2 = static_cast<unsigned char>(utf8[i + 2]);
    if (!((b1 == 0xBD && b2 >= 0xA1) || (b1 == 0xBE && b2 <= 0x9F))) return false;
    i += 3;
  }
  return true;
}

}  // namespace

std::string family_for_face(const std::string& face) {
  switch (role_of(face)) {
    case Role::kGothic: return installed_faces().gothic;
    case Role::kSerif: return installed_faces().serif;
    case Role::kSymbols: return installed_faces().symbols;
    case Role::kNamed: break;
  }
  return face;
}

TypeSetting type_setting(const DrawCmd& c) {
  TypeSetting t;
  const Role role = role_of(c.font.face);
  t.family = family_for_face(c.font.face);
  t.slant = c.font.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL;
  t.weight = c.font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL;
  t.shown = c.text;
  // The script ell sits at the letter l of the extra-symbols face.
  if (role == Role::kSymbols && t.shown == "l") t.shown = "\u2113";
  t.em_across = c.font.size * c.fx;
  t.em_down = c.font.size * c.fy;
  t.x = c.x1;
  const FaceMetrics& own = metrics(role, t.family, t.slant, t.weight);
  t.baseline = c.y1 + t.em_down * own.ascent;

  if (role == Role::kSerif) {
    const LetterLine* line = nullptr;
    for (const LetterLine& l : kLetterLines)
      if (c.font.italic && c.font.size == kLetterSize && c.fy == l.fy) line = &l;
    if (!line) {
      // Any other use of the serif face: a narrower, taller unit than its em.
      t.em_across *= 0.63;
      t.em_down *= 1.4;
      t.baseline = c.y1 + t.em_down * own.ascent;
      return t;
    }
    const FaceMetrics& gothic = metrics(Role::kGothic, installed_faces().gothic,
                                        CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    const double line_baseline = c.y1 + line->top + line->em * gothic.ascent;
    const double m_top = line_baseline - line->em * gothic.lower_top;
    const double m_bottom = line_baseline - line->em * gothic.lower_bottom;
    t.em_down = (m_bottom - m_top) / (own.lower_top - own.lower_bottom);
    t.em_across = std::min(t.em_down, line->room / own.letter_right);
    t.baseline = m_bottom + t.em_down * own.lower_bottom;
    return t;
  }

  if (role == Role::kGothic && t.shown == ".") {
    for (const PointCell& p : kPointCells) {
      if (c.font.size != p.size) continue;
      const FaceMetrics& digits = metrics(role, t.family, CAIRO_FONT_SLANT_NORMAL, t.weight);
      const double digit_em_across = p.digit_em_across * half_width_factor(t.family);
      const double pen = c.x1 + p.pen;
      const double left = pen - p.digit_advance + digit_em_across * digits.digit_right;
      const double right = pen + p.point_advance + digit_em_across * digits.digit_left;
      t.em_across = t.em_down;  // the dot at its own proportions
      t.x = (left + right) / 2 - t.em_across * (own.point_left + own.point_width / 2);
      t.baseline += t.em_down * own.point_bottom - p.digit_em_down * digits.digit_bottom;
      return t;
    }
  }

  if (role == Role::kGothic && single_byte_glyphs(t.shown)) {
    t.em_across *= half_width_factor(t.family);
    if (c.font.size == kLabelSize) t.em_across *= kLabelNarrowing;
  }
  return t;
}

void apply_type_setting(cairo_t* cr, const TypeSetting& t) {
  cairo_select_font_face(cr, t.family.c_str(), t.slant, t.weight);
  cairo_matrix_t m;
  cairo_matrix_init_scale(&m, t.em_across, t.em_down);
  cairo_set_font_matrix(cr, &m);
  cairo_move_to(cr, t.x, t.baseline);
}

PageRect text_ink(const DrawCmd& c) {
  if (c.op != Op::kText || c.text.empty()) return {0, 0, 0, 0};
  static std::mutex mutex;
  static cairo_t* cr = [] {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* context = cairo_create(surface);
    cairo_surface_destroy(surface);  // the context keeps it
    return context;
  }();
  const TypeSetting t = type_setting(c);
  std::lock_guard<std::mutex> lock(mutex);
  apply_type_setting(cr, t);
  cairo_text_extents_t te;
  cairo_text_extents(cr, t.shown.c_str(), &te);
  return {t.x + te.x_bearing, t.baseline + te.y_bearing, t.x + te.x_bearing + te.width,
          t.baseline + te.y_bearing + te.height};
}

}  // namespace cw

#include "courseware/figures/polygon.h"

#include "courseware/figures/angles.h"

namespace cw {
namespace {

// Hands draw_vertex_label the corner at vertex k: rays towards the next vertex and the one after
// it (wrapping past KAKU), exchanged, at the caller's label distance. The label is in AAA$.
void label_vertex(Ctx& c, int k) {
  c.KJ1 = static_cast<float>(k + 1);
  if (c.KJ1 > c.KAKU) c.KJ1 = sng(c.KJ1 - static_cast<double>(c.KAKU));
  c.KJ2 = static_cast<float>(k + 2);
  if (c.KJ2 > c.KAKU) c.KJ2 = sng(c.KJ2 - static_cast<double>(c.KAKU));
  c.ZX0 = c.G_a(k, 1);
  c.ZY0 = c.G_a(k, 2);
  c.ZX1 = c.G_a(c.KJ1, 1);
  c.ZY1 = c.G_a(c.KJ1, 2);
  c.ZX2 = c.G_a(c.KJ2, 1);
  c.ZY2 = c.G_a(c.KJ2, 2);
  c.ITI = -1;
  c.NAGASA = c.NAGASA1;
  draw_vertex_label(c);
}

}  // namespace

void label_polygon_letters(Ctx& c) {
  // The first code is taken once: every label empties AAA$.
  c.KJ3 = static_cast<float>(asc(c.AAA_s));
  const float count = c.KAKU;
  int k = 1;
  do {
    c.II = static_cast<float>(k);
    c.AAA_s = chr(c.KJ3 - 1.0 + k);
    label_vertex(c, k);
    ++k;
  } while (k <= count);
  c.II = static_cast<float>(k);
}

void label_polygon_names(Ctx& c) {
  const float count = c.KAKU;
  int k = 1;
  do {
    c.TII = static_cast<float>(k);
    c.AAA_s = c.X_s_a(k);
    label_vertex(c, k);
    ++k;
  } while (k <= count);
  c.TII = static_cast<float>(k);
}

void draw_polygon(Ctx& c) {
  const int pen = c.rt.draw_width();
  if (c.KAKU >= 1) {
    const float count = c.KAKU;
    int k = 1;
    do {
      c.II = static_cast<float>(k);
      const int end = k == count ? 1 : k + 1;
      c.rt.set_draw_width(c.SIZE1);
      c.rt.line(c.G_a(k, 1), c.G_a(k, 2), c.G_a(end, 1), c.G_a(end, 2), c.CCC2);
      ++k;
    } while (k <= count);
    c.II = static_cast<float>(k);

    c.NAGASA1 = c.NAGASA;
    if (c.AAA_s == "1") {
      label_polygon_names(c);
    } else if (!c.AAA_s.empty()) {
      label_polygon_letters(c);
    }
  }
  c.AAA_s.clear();
  c.rt.set_draw_width(pen);
}

}  // namespace cw

/*
 * Writes the texts in order. A text that starts a new column first moves the cursor to that
 * column's margin and top. Each text is then placed from its anchor, and write_at moves the cursor
 * to where it ended.
 */
#include "courseware/lesson/column_text.h"

#include "courseware/lesson/scene.h"

namespace cw::lesson {

void write_column(Ctx& c, std::span<const ColumnText> texts) {
  for (const ColumnText& t : texts) {
    if (t.column.margin > 0) {
      if (t.column.edge > 0) c.XI0 = sng(t.column.edge);
      c.XI1 = sng(t.column.margin);
      c.YI1 = sng(t.column.top);
    }
    double x = t.dx;
    double y = c.YI1 + t.down;
    switch (t.at) {
      case At::kOn:
        x += c.XI2;
        // kOn ignores `down` and stays on the current line.
        y = c.YI1;
        break;
      case At::kMargin:
        x += c.XI1;
        break;
      case At::kColumn:
        x += c.XI0;
        break;
      case At::kX:
        break;
    }
    write_at(c, x, y, t.colour, sj(t.text));
    if (t.wait) reveal_step(c);
  }
}

}  // namespace cw::lesson

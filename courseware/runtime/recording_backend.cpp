/*
 * Renders each recorded command as one line of text, so tests can compare a whole drawing as a
 * string. It also filters the record down to the commands that mark the page.
 */
#include "courseware/runtime/recording_backend.h"

#include <cstdio>
#include <sstream>

namespace cw {
namespace {

std::string num(double v) {
  char buf[32];
  // %g gives six significant digits and drops trailing zeros: 16 prints "16", 1e6 prints "1e+06".
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

std::string font_text(const Font& f) {
  // Each flag follows the size only when it is set, for example "font=<face>/16/bold".
  return "font=" + f.face + "/" + num(f.size) + (f.bold ? "/bold" : "") +
         (f.italic ? "/italic" : "");
}

}  // namespace

std::string to_string(const DrawCmd& c) {
  std::ostringstream o;
  auto xy = [&](double x, double y) { o << "(" << num(x) << "," << num(y) << ")"; };
  switch (c.op) {
    case Op::kLine:
      o << "line ";
      xy(c.x1, c.y1);
      o << "-";
      xy(c.x2, c.y2);
      o << " c=" << c.color << " pen=" << c.pen;
      break;
    case Op::kBox:
      o << "box ";
      xy(c.x1, c.y1);
      o << "-";
      xy(c.x2, c.y2);
      o << " c=" << c.color << " pen=" << c.pen;
      break;
    case Op::kFillBox:
      o << "fillbox ";
      xy(c.x1, c.y1);
      o << "-";
      xy(c.x2, c.y2);
      o << " c=" << c.color << " fill=" << c.fill << " pen=" << c.pen;
      break;
    case Op::kCircle:
      o << "circle ";
      xy(c.x1, c.y1);
      o << " r=" << num(c.r) << " c=" << c.color << " arc=" << num(c.start) << ".."
        << num(c.end) << " aspect=" << num(c.aspect);
      // The fill appears only when it is non-negative, whereas a fill box always prints its fill.
      if (c.fill >= 0) o << " fill=" << c.fill;
      o << " pen=" << c.pen;
      break;
    case Op::kConnect:
      o << "connect";
      for (const Point& p : c.pts) {
        o << " ";
        xy(p.x, p.y);
      }
      o << " c=" << c.color;
      if (c.fill >= 0) o << " fill=" << c.fill;
      o << " pen=" << c.pen;
      break;
    case Op::kText:
      // The text is written as it is, in UTF-8 between quotes; its font goes at the end of the
      // line.
      o << "text \"" << c.text << "\" ";
      xy(c.x1, c.y1);
      o << " f=" << num(c.fx) << "x" << num(c.fy) << " c=" << c.color << " " << font_text(c.font);
      break;
    case Op::kClear:
      o << "clear";
      break;
    case Op::kFont:
      o << "set " << font_text(c.font);
      break;
    case Op::kPen:
      o << "set pen=" << c.pen;
      break;
  }
  return o.str();
}

std::string RecordingBackend::dump() const {
  std::string out;
  // Each line ends with a newline, so a record with no commands gives an empty string.
  for (const DrawCmd& c : cmds) out += to_string(c) + "\n";
  return out;
}

std::vector<DrawCmd> RecordingBackend::drawn() const {
  std::vector<DrawCmd> out;
  for (const DrawCmd& c : cmds)
    if (c.op != Op::kFont && c.op != Op::kPen) out.push_back(c);
  return out;
}

}  // namespace cw

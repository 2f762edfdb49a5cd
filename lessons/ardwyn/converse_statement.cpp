// The statement of the converse beside its right triangle, all at once.
#include <array>

#include "courseware/lesson/scene.h"
#include "courseware/lesson/skeleton.h"
#include "lessons/ardwyn/ardwyn.h"
#include "lessons/ardwyn/statement.h"

namespace ardwyn {

using cw::lesson::Line;
using cw::lesson::colour::kAnswer;
using cw::lesson::colour::kBody;
using cw::lesson::colour::kHeading;

namespace {

// The words at the margin, one line each, the formula on a line of its own.
constexpr std::array<Line, 4> kWords = {{
    {kBody, "三角形の3辺の長さa,b,cの間に、", 50},
    {kHeading, " a^2+b^2=c^2", 50},
    {kBody, "という関係が成り立てば、その三角形は", 50},
    {kBody, "長さcの辺を斜辺とする直角三角形である。 ", 50},
}};

}  // namespace

void converse_statement_scene(cw::Ctx& c) {
  cw::lesson::clear_page(c);
  draw_statement_triangle(c, kConverseStatementTop);
  c.XI1 = 72;
  c.YI1 = 30;
  cw::lesson::write_at(c, c.XI1 + 36, c.YI1, kHeading, cw::sj("<三平方の定理の逆>"));
  cw::lesson::write_lines(c, kWords);
  // The converse in symbols, to the right of the triangle.
  cw::lesson::write_at(c, c.XI1 + 432, c.YI1 + 150, kAnswer, cw::sj("a^2+b^2=c^2 ならば ∠C=90°"));
}

}  // namespace ardwyn

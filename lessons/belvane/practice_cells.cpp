// The header cells that open every answer of Belvane's textbook practice item.
#include "courseware/lesson/scene.h"
#include "lessons/belvane/solids.h"

namespace belvane {

void textbook_practice_cells(cw::Ctx& c, std::string_view problem) {
  c.XI1 = 72;
  c.YI1 = 30;
  cw::lesson::header_cell(c, {.reference = "P197(練習問題)",
                              .number = problem,
                              .reference_width = 484,
                              .reference_height = 50});
  c.XI1 = 40;
  c.YI1 = 30;
}

}  // namespace belvane

// The four programs as one product: a walk through each program's menus that opens every scene
// of every item and checks its key waits, with one line per program saying how far it went.
#include <gtest/gtest.h>

#include <iostream>

#include "tests/ardwyn/walk_table.h"
#include "tests/belvane/walk_table.h"
#include "tests/corlith/walk_table.h"
#include "tests/dravik/walk_table.h"
#include "tests/support/program_walk.h"

namespace cw {
namespace {

TEST(ProductWalk, EverySceneOfEveryProgramWithItsKeyWaits) {
  const test::WalkTable* tables[] = {&ardwyn_walk::kTable, &belvane_walk::kTable,
                                     &corlith_walk::kTable, &dravik_walk::kTable};
  for (const test::WalkTable* table : tables) {
    const test::ProgramWalk walk = test::walk_program(*table);
    test::expect_walk(*table, walk);
    std::cout << test::walk_summary(*table, walk) << std::endl;
  }
}

}  // namespace
}  // namespace cw

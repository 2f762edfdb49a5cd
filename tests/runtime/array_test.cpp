/*
 * Checks the runtime's one- and two-dimensional arrays. Bounds run from zero to the dimension
 * inclusive and elements start at zero or empty text. A fractional index is rounded before the
 * bounds check. An index outside the bounds, or any index into an undimensioned array, throws a
 * RuntimeError whose number is kSubscriptOutOfRange.
 */
#include <gtest/gtest.h>

#include "courseware/runtime/array.h"
#include "courseware/runtime/text.h"

namespace cw {
namespace {

// Runs f and returns the number of the RuntimeError it throws, or 0 if it returns normally; other
// exceptions are not caught and pass through to the test.
int error_of(const std::function<void()>& f) {
  try {
    f();
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return 0;
}

TEST(Arrays, BoundsAreZeroToNInclusiveAndStartEmpty) {
  Array<float> a(40);
  Array<Text> t(20);
  EXPECT_EQ(a.bound(), 40);
  EXPECT_EQ(a(0), 0);
  EXPECT_EQ(a(40), 0);
  EXPECT_EQ(t(20), "");
  a(0) = 3;
  a(40) = 4;
  EXPECT_EQ(a(0), 3);
  EXPECT_EQ(a(39.6), 4);  // an index is rounded
  EXPECT_EQ(error_of([&] { a(41); }), kSubscriptOutOfRange);
  EXPECT_EQ(error_of([&] { a(-1); }), kSubscriptOutOfRange);
  // 39.6 reads element 40, yet 40.5 is out of range, so rounding sends the half up to 41 before
  // the check.
  EXPECT_EQ(error_of([&] { a(40.5); }), kSubscriptOutOfRange);
  EXPECT_EQ(error_of([&] { t(21); }), kSubscriptOutOfRange);
  Array<float> undimensioned;
  EXPECT_EQ(error_of([&] { undimensioned(0); }), kSubscriptOutOfRange);
}

TEST(Arrays, TwoDimensions) {
  Array2<float> g(10, 2);
  g(10, 2) = 7;
  g(3, 1) = 5;
  EXPECT_EQ(g(10, 2), 7);
  EXPECT_EQ(g(3, 1), 5);
  EXPECT_EQ(g(3, 2), 0);
  EXPECT_EQ(g(0, 0), 0);
  EXPECT_EQ(error_of([&] { g(11, 0); }), kSubscriptOutOfRange);
  EXPECT_EQ(error_of([&] { g(0, 3); }), kSubscriptOutOfRange);
  // Dimensioning again clears the elements: the 7 written at (10, 2) reads back as 0.
  g.dim(10, 2);
  EXPECT_EQ(g(10, 2), 0);
}

TEST(Arrays, SwapExchangesElements) {
  Array<Text> t(3);
  t(1) = "a";
  t(2) = "b";
  swap_values(t(1), t(2));
  EXPECT_EQ(t(1), "b");
  EXPECT_EQ(t(2), "a");
}

}  // namespace
}  // namespace cw

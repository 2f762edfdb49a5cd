// Belvane's item 3, chords and the distance between two points: the aims, the item menu, the three
// chord scenes (the example and questions 6 and 7), the distance between two points on a
// coordinate plane and the answers to question 8. The practice is in two_point_practice.cpp.
#include "courseware/figures/polygon.h"
#include "courseware/lesson/figure_points.h"
#include "courseware/lesson/scene.h"
#include "courseware/lesson/skeleton.h"
#include "lessons/belvane/belvane.h"
#include "lessons/belvane/chord.h"

namespace belvane {

using cw::Ctx;
using cw::sj;
using cw::sng;
using cw::lesson::Line;
using cw::lesson::reveal_step;

namespace {

const cw::lesson::Item& chord_distance_data() {
  static const cw::lesson::Item item{
      .goal = {{"1 三平方の定理を利用して弦の長さを求めよう。"},
               {"2 三平方の定理を利用して2点間の距離を求めよう。"}},
      .menu = {.line = " ①弦の長さ　②問6　③問7　④2点距離　⑤練習　⑥問8　⑦終了",
               .scenes = {chord_example_scene, chord_q6_scene, chord_q7_scene,
                          two_point_distance_example, two_point_distance_practice,
                          two_point_distance_answers}},
  };
  return item;
}

// --- the chord scenes

constexpr ChordRow kChordExample{
    .figure = ChordFigure::kExample,
    .radius_text = "9cm",
    .given = ChordSide::kOH,
    .given_text = "7cm",
    .arc_colour = 7,
    .equation = "9^2=x^2+7^2",
    .difference = "9^2-7^2=81-49=32",
    .root_line = "x=!32ﾝ=",
    .value = "4!2ﾝ",
    .double_text = "2*4!2ﾝ=",
    .chord_value = "8!2ﾝ",
    .answer_line = "答　8!2ﾝcm",
    .reference = "教科書P193 問6　をしなさい。",
};

constexpr ChordRow kChordQ6{
    .figure = ChordFigure::kAnswer,
    .radius_text = "4cm",
    .given = ChordSide::kOH,
    .given_text = "3cm",
    .arc_colour = 7,
    .equation = "4^2=x^2+3^2",
    .difference = "4^2-3^2=16-9=7",
    .root_line = "x=",
    .value = "!7ﾝ",
    .double_text = "2*!7ﾝ=",
    .chord_value = "2!7ﾝ",
    .answer_line = "答　2!7ﾝcm",
    .reference = "教科書P193 問7　をしなさい。",
};

constexpr ChordRow kChordQ7{
    .figure = ChordFigure::kAnswer,
    .radius_text = "4cm",
    .given = ChordSide::kAH,
    .given_text = "3cm",
    .arc_colour = 9,
    .equation = "4^2=x^2+3^2",
    .difference = "4^2-3^2=16-9=7",
    .root_line = "x=",
    .value = "!7ﾝ",
    .double_text = "",
    .chord_value = "",
    .answer_line = "答　!7ﾝcm",
    .reference = "",
};

// The headings: the example's at the column edge, the answers' 72 px left of their margin.
constexpr ChordHeading kExampleHeading{
    .text = "例題2　弦ABの長さを求めなさい。", .x = 40, .xi0 = 40, .xi1 = 67};
constexpr ChordHeading kQ6Heading{.text = "問6　解答", .x = 36, .xi0 = std::nullopt, .xi1 = 108};
constexpr ChordHeading kQ7Heading{.text = "問7　解答", .x = 36, .xi0 = std::nullopt, .xi1 = 108};

void chord_with_heading(Ctx& c, const ChordRow& row, const ChordHeading& heading) {
  chord_scene(c, row, [&heading](Ctx& ctx) { open_with_heading(ctx, heading); });
}

// --- the distance between two points

// Points of the example, by their index in X() and Y().
constexpr int kPointA = 1;
constexpr int kPointB = 2;
constexpr int kPointC = 3;

// A leg or the hypotenuse: dots in colour 9, the label in 5.
void example_arc(Ctx& c, int p, int q, double side, const char* label) {
  cw::lesson::draw_arc(c, {p, q, 20, side, 5, 9, 5, sj(label)});
}

}  // namespace

void chord_distance_item(Ctx& c) {
  chord_distance_aims(c);
  chord_distance_menu(c);
}

void chord_distance_aims(Ctx& c) {
  cw::lesson::goal_screen(c, chord_distance_data().goal);
}

void chord_distance_menu(Ctx& c) {
  cw::lesson::item_menu(c, chord_distance_data().menu);
}

void chord_example_scene(Ctx& c) {
  chord_with_heading(c, kChordExample, kExampleHeading);
}

void chord_q6_scene(Ctx& c) {
  chord_with_heading(c, kChordQ6, kQ6Heading);
}

void chord_q7_scene(Ctx& c) {
  chord_with_heading(c, kChordQ7, kQ7Heading);
}

void two_point_distance_example(Ctx& c) {
  cw::lesson::clear_page(c);
  c.XI1 = 72;
  c.YI1 = 30;
  cw::lesson::write_at(c, 36, 30, 3, sj("例題 2点A(5,4),B(-1,-3)の間の距離を求めなさい。"));

  // The plane from -3 to 7 across and -5 to 6 up, 30 px a unit, with its grid and numbers.
  cw::lesson::draw_plane(
      c, {.x_from = -3, .x_to = 7, .y_from = -5, .y_to = 6, .left = 880, .top = 120, .unit = 30});
  cw::lesson::plot_point(c, {5, 4, "A"});
  cw::lesson::plot_point(c, {-1, -3, "B"});
  reveal_step(c);

  // AB, with C taking the x of A and the y of B.
  c.rt.set_draw_width(5);
  cw::lesson::set_grid_points(c, {{kPointA, 5, 4}, {kPointB, -1, -3}, {kPointC, 5, -3}});
  cw::lesson::draw_segment(c, kPointA, kPointB, 3);
  reveal_step(c);

  // The right triangle ABC; only C gets a letter here.
  c.X_s_a(1) = "";
  c.X_s_a(2) = "";
  c.X_s_a(3) = sj("C");
  cw::lesson::draw_outline(c, {kPointA, kPointB, kPointC}, "1", 10, {.sides = 3, .labels = 3});
  cw::lesson::draw_mark(c, {kPointC, kPointA, kPointB, 40, 1});
  reveal_step(c);

  reveal_step(c, {{0, "   <解答>", 60}, {0, "BC=", 60}});
  cw::lesson::write_lines(
      c, std::initializer_list<Line>{{0, "5-(-1)=5+1=", 0, true}, {3, "6", 0, true}});
  example_arc(c, kPointB, kPointC, 1, "6");
  reveal_step(c);
  reveal_step(c, {{0, "AC=", 60}});
  cw::lesson::write_lines(
      c, std::initializer_list<Line>{{0, "4-(-3)=4+3=", 0, true}, {3, "7", 0, true}});
  example_arc(c, kPointA, kPointC, -1, "7");
  reveal_step(c);
  cw::lesson::write_lines(c, std::initializer_list<Line>{{0, "AB=d　とすると", 60}});
  example_arc(c, kPointA, kPointB, 1, "d");
  reveal_step(c);
  reveal_step(c, {{0, "d^2=", 60}});
  reveal_step(c, {{0, "6^2+7^2=36+49=", 0, true}, {3, "85", 0, true}});
  cw::lesson::write_lines(c, std::initializer_list<Line>{
                                 {0, "d>0 だから", 60}, {3, "!85ﾝ", 0, true}, {5, "答　!85ﾝ", 60}});
}

void two_point_distance_answers(Ctx& c) {
  cw::lesson::clear_page(c);
  c.XI1 = 108;
  c.YI1 = 30;
  cw::lesson::write_at(c, 36, 30, 3, sj("問8 解答"));
  // Each numbered line starts 72 px left of the margin; its working stands at the margin.
  auto numbered = [&c](const char* text, double step) {
    cw::lesson::write_at(c, c.XI1 - 72, c.YI1 + step, 0, sj(text));
  };
  reveal_step(c);
  numbered("(1) x座標:4-2=2 ,y座標:8-1=7", 50);
  reveal_step(c);
  reveal_step(c, {{0, "AB^2=2^2+7^2=4+49=53"}, {0, "AB>0 だから AB="}, {5, "!53ﾝ", 0, true}});
  numbered("(2) x座標:3-(-2)=3+2=5 ,y座標:9-4=5", 60);
  reveal_step(c);
  reveal_step(c, {{0, "CD^2=5^2+5^2=2*5^2"}, {0, "CD>0 だから CD="}, {5, "5!2ﾝ", 0, true}});
  numbered("(3) x座標:-3-(-9)=-3+9=6 ,y座標:5-(-3)=5+3=8", 60);
  reveal_step(c);
  cw::lesson::write_lines(
      c, std::initializer_list<Line>{
             {0, "EF^2=6^2+8^2=36+64=100"}, {0, "EF>0 だから EF=!100ﾝ="}, {5, "10", 0, true}});
}

}  // namespace belvane

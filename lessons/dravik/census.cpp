// Item 1, choices 2 and 3: census and sample survey, and the diagram of population and sample.
#include "courseware/core/prompts.h"
#include "courseware/lesson/figure_points.h"
#include "courseware/lesson/scene.h"
#include "lessons/dravik/sample_survey.h"
#include "lessons/dravik/scene_parts.h"
#include "lessons/dravik/steps.h"

namespace dravik {

using cw::Ctx;
using cw::sj;
using cw::sng;

namespace {

// --- census and sample survey

constexpr Shown kCensusKinds[] = {
    text(1, 5, at(40, 20), "<全数調査と標本調査>"),
    text(2, 3, at(40, 70), "全数調査"),
    text(2, 0, at(40, 120), "　集団全部について調査すること"),
    text(3, 3, behind(), "(進路調査"),
    text(4, 3, behind(), ",歯科検診,入学試験の学力検査)"),
    text(5, 3, at(40, 170), "標本調査"),
    text(5, 0, at(40, 220), "　集団の一部を調査して、集団全体の傾向を推測する調査"),
    text(6, 3, at(40, 270), "　(社会生活基本調査"),
    text(7, 3, behind(), ",魚の数の調査,品質検査)"),
    text(8, 7, at(40, 320), "教科書P204 問1 をやろう。"),
    key_wait(9),
};

// The two questions of P204; the answers go behind them, one per key.
struct Question {
  std::string_view text;
  double y;
  std::string_view answer;
};
constexpr Question kP204[] = {
    {"(1)水質検査…", 370, "標本調査"},
    {"(2)手荷物検査…", 420, "全数調査"},
};

constexpr Shown kWhenSampling[] = {
    text(2, 3, at(40, 490), "Q 標本調査が行われるのはどんな場合?"),
    text(3, 0, at(40, 540), "全数調査だと、多くの手間や時間、費用がかかる場合"),
    text(4, 0, at(40, 590), "製品をこわすおそれがある場合"),
};

// --- population and sample

// Figure points, by their index in X() and Y().
enum DiagramPoint {
  kPopulation = 1,      // centre of the population ellipse
  kPopulationName = 2,  // "母集団"
  kPopulationText = 3,  // "性質を知りたい集団全体"
  kPopulationDisc = 4,  // the first of its six discs
  kArrow1Tail = 5,
  kArrow1Head = 6,
  kSample = 11,      // centre of the sample ellipse
  kSampleName = 12,  // "標本"
  kSampleText = 13,  // "取り出した一部の資料"
  kSampleDisc = 14,  // the first of its three discs
  kArrow2Tail = 15,
  kArrow2Head = 16,
  kSurvey = 17,          // "調査"
  kSampleProperty = 21,  // top-left of the cell "標本の性質"
  kArrow3Tail = 22,
  kArrow3Head = 23,
  kPopulationProperty = 24,  // top-left of the cell "母集団の性質"
  kSizeTitle = 31,           // "標本の大きさ"
  kAnswerColumn = 32,        // the answers' left margin (x only)
};

constexpr double kUnit = 38;  // SIZE of both frames

void set_point(Ctx& c, int i, double x, double y) {
  c.X_a(i) = sng(x);
  c.Y_a(i) = sng(y);
}

// A point `dx`, `dy` px from point `from`.
void offset_point(Ctx& c, int i, int from, double dx, double dy) {
  set_point(c, i, c.X_a(from) + dx, c.Y_a(from) + dy);
}

// Two frames of 13 x 8 units of 38 px side by side without grid, the right one from the left
// one's top-right corner; each ellipse centred at grid point (5, 4) of its frame, the other
// points placed from the centres and the frames' edges.
void set_diagram(Ctx& c) {
  cw::lesson::set_frame(c, {.x = 40, .y = 100, .columns = 13, .rows = 8, .size = kUnit});
  cw::lesson::set_grid_points(c, {{kPopulation, 5, 4}});
  offset_point(c, kPopulationName, kPopulation, -57, -75);
  offset_point(c, kPopulationText, kPopulation, -190, -25);
  offset_point(c, kPopulationDisc, kPopulation, -4 * kUnit + 10, 50);
  offset_point(c, kArrow1Tail, kPopulation, 5.5 * kUnit, 0);
  offset_point(c, kArrow1Head, kArrow1Tail, 2 * kUnit, 0);
  set_point(c, kPopulationProperty, c.X_a(kPopulation) - 95, c.GY2 + 2 * kUnit + 30);

  cw::lesson::set_frame(c, {.x = c.GX2, .y = c.GY1, .columns = 13, .rows = 8, .size = kUnit});
  cw::lesson::set_grid_points(c, {{kSample, 5, 4}});
  offset_point(c, kSampleName, kSample, -kUnit, -75);
  offset_point(c, kSampleText, kSample, -171, -25);
  offset_point(c, kSampleDisc, kSample, -2 * kUnit + 10, 50);
  set_point(c, kArrow2Tail, c.X_a(kSample), c.GY2);
  offset_point(c, kArrow2Head, kArrow2Tail, 0, 2 * kUnit);
  offset_point(c, kSurvey, kArrow2Tail, kUnit, kUnit / 2);
  set_point(c, kSampleProperty, c.X_a(kSample) - 3 * kUnit, c.Y_a(kArrow2Head) + 30);
  set_point(c, kArrow3Tail, c.GX1, c.Y_a(kSampleProperty) + 25);
  offset_point(c, kArrow3Head, kArrow3Tail, -2 * kUnit, 0);
  set_point(c, kSizeTitle, c.GX1, 30);
  c.X_a(kAnswerColumn) = sng(c.GX2 - 3 * kUnit + 10);
}

// An ellipse of half-axes 190 and 126.7 px at point i, outlined in colour 0, filled with 13.
void ellipse(Ctx& c, int i) {
  c.rt.fill_circle(c.X_a(i), c.Y_a(i), 5 * kUnit, 0, 13, 0, 0, 2.0 / 3.0);
}

// `count` discs of radius 19 px in colour 7 from point i, 57 px apart.
void discs(Ctx& c, int i, int count) {
  for (int k = 0; k < count; ++k)
    c.rt.fill_circle(c.X_a(i) + 1.5 * kUnit * k, c.Y_a(i), kUnit / 2, 7, 7);
}

void text_at_point(Ctx& c, int i, int colour, const char* text) {
  cw::lesson::write_at(c, c.X_a(i), c.Y_a(i), colour, sj(text));
}

// A property cell of 228 x 50 at point i: outline 3, fill 11, text 0.
void property_cell(Ctx& c, int i, const char* text) {
  centred_cell(c, {c.X_a(i), c.Y_a(i), 6 * kUnit, 50, 3, 11}, sj(text));
}

// The worked answer of P205 question 2, in the column right of the diagram.
constexpr std::string_view kPopulationAnswer[] = {"ある牛乳の工場で", "1日に製造している",
                                                  "パックづめされた", "牛乳"};
constexpr std::string_view kSampleAnswer[] = {"ある牛乳の工場で", "1日に製造している",
                                              "製品から選ばれた", "30本のパックづめ", "された牛乳"};

// Lines 50 px apart in the answer column from y, each in colour 5, then `last` in colour 0.
void answer_lines(Ctx& c, double y, std::span<const std::string_view> lines, const char* last) {
  for (std::string_view line : lines) {
    cw::lesson::write_at(c, c.X_a(kAnswerColumn), y, 5, sj(line));
    y += 50;
  }
  cw::lesson::write_at(c, c.X_a(kAnswerColumn), y, 0, sj(last));
}

}  // namespace

void census_versus_sample_scene(Ctx& c) {
  cw::lesson::clear_page(c);
  c.XI1 = 40;
  show_steps(c, kCensusKinds);
  // The questions, their ends kept in X(1..2), Y(1..2) for the answers.
  for (int i = 1; i <= 2; ++i) {
    const Question& q = kP204[i - 1];
    cw::lesson::write_at(c, c.XI1, q.y, 0, sj(q.text));
    c.X_a(i) = c.X;
    c.Y_a(i) = c.Y;
  }
  for (int i = 1; i <= 2; ++i) {
    cw::wait_any_key(c);
    cw::lesson::write_at(c, c.X_a(i), c.Y_a(i), 3, sj(kP204[i - 1].answer));
  }
  show_steps(c, kWhenSampling);
}

void population_sample_scene(Ctx& c) {
  cw::lesson::clear_page(c);
  c.rt.set_draw_width(5);
  centred_cell(c, {40, 30, 6 * kUnit, 50, 5, 4, 13}, sj("標本調査"));
  set_diagram(c);
  ellipse(c, kPopulation);
  text_at_point(c, kPopulationName, 5, "母集団");
  discs(c, kPopulationDisc, 6);
  cw::wait_any_key(c);

  text_at_point(c, kPopulationText, 0, "性質を知りたい集団全体");
  cw::wait_any_key(c);

  thick_arrow(c, kArrow1Tail, kArrow1Head);
  ellipse(c, kSample);
  text_at_point(c, kSampleName, 5, "標本");
  discs(c, kSampleDisc, 3);
  cw::wait_any_key(c);

  text_at_point(c, kSampleText, 0, "取り出した一部の資料");
  cw::wait_any_key(c);

  thick_arrow(c, kArrow2Tail, kArrow2Head);
  text_at_point(c, kSurvey, 0, "調査");
  cw::wait_any_key(c);

  property_cell(c, kSampleProperty, "標本の性質");
  cw::wait_any_key(c);

  // From the sample's properties back to the population's: "推測" over the arrow, on a flat arc
  // whose dots lie on the shaft in its colour.
  thick_arrow(c, kArrow3Tail, kArrow3Head);
  c.AAAX = 0;
  cw::lesson::draw_arc(c, {.from = kArrow3Tail,
                           .to = kArrow3Head,
                           .height = 0,
                           .side = 1,
                           .step = 10,
                           .dots = 3,
                           .label_colour = 5,
                           .label = sj("推測"),
                           .label_dy = -20});
  property_cell(c, kPopulationProperty, "母集団の性質");
  cw::wait_any_key(c);

  text_at_point(c, kSizeTitle, 3, "標本の大きさ");
  cw::lesson::write_at(c, c.X_a(kSizeTitle), 80, 0, sj("取り出した資料の個数"));
  cw::wait_any_key(c);

  cw::lesson::write_at(c, 44, 590, 7, sj("教科書P205 問2 をやろう。"));
  cw::wait_any_key(c);

  c.XI1 = c.X_a(kAnswerColumn);
  cw::lesson::write_at(c, c.XI1, 20, 3, sj("<解答>"));
  cw::lesson::write_on(c, 0, sj("母集団…"));
  cw::wait_any_key(c);

  answer_lines(c, 70, kPopulationAnswer, "標本…");
  cw::wait_any_key(c);

  answer_lines(c, 320, kSampleAnswer, "標本の大きさ…");
  cw::wait_any_key(c);

  cw::lesson::write_on(c, 5, sj("30"));
}

}  // namespace dravik

// Dravik's item 3, choices ③ to ⑤: estimating a population from a sample. Examples 1 and 2 draw
// the population and the sample as blocks of cells or balls with an arrow between them; every
// scene works its estimate out as fixed text, step by step.
#include <string_view>

#include "courseware/figures/arrows.h"
#include "courseware/formula/cells.h"
#include "courseware/lesson/figure_points.h"
#include "courseware/lesson/scene.h"
#include "lessons/dravik/dravik.h"
#include "lessons/dravik/scene_parts.h"
#include "lessons/dravik/steps.h"
#include "lessons/dravik/using_surveys.h"

namespace dravik {

using cw::Ctx;

namespace {

// The figure points, by their index in X() and Y().
constexpr int kPopulationCorner = 1;  // top-left of the population's first row
constexpr int kPopulationFar = 2;     // far corner of the population's frame box
constexpr int kBlockCorner = 3;       // top-left of the cell block
constexpr int kBlockFar = 4;          // far corner of the block; its y places the arrow's tip
constexpr int kSampleCorner = 5;      // top-left of the sample's first row
constexpr int kSampleFar = 6;         // far corner of the sample's frame box

// Both figures: 14 x 12 units of 35 px, no graph paper, the points in grid units (y upwards)
// converted to pixels of that frame.
void set_figure(Ctx& c, double x, double y) {
  cw::lesson::set_frame(c, {.x = x, .y = y, .columns = 14, .rows = 12, .size = 35});
}
void set_figure_points(Ctx& c) {
  cw::lesson::set_grid_points(c, {{kPopulationCorner, 0, 5},
                                  {kPopulationFar, 14, 0},
                                  {kBlockCorner, 0, 11},
                                  {kBlockFar, 3, 7},
                                  {kSampleCorner, 6, 11},
                                  {kSampleFar, 14, 7}});
}

// A row of cells of SIZE x SIZE from (x, y): squares (draw_cell_centered, no text) or balls
// (draw_circle_cell), then "……" right behind the last one unless `dots` is kNoDots. With
// `track`, the text cursor follows every cell but the first (XI2 = X, YI1 = Y).
enum class Shape { kSquare, kBall };
constexpr int kNoDots = -1;
struct CellRow {
  Shape shape;
  int count;
  int border, fill;
  int dots = kNoDots;  // the colour of "……"
  bool track = false;
};

void cell_row(Ctx& c, double x, double y, const CellRow& row) {
  c.HABA = c.SIZE;
  c.TATE = c.SIZE;
  c.A_s.clear();
  c.CCC2 = cw::sng(row.border);
  c.CCC3 = cw::sng(row.fill);
  c.X = cw::sng(x);
  c.Y = cw::sng(y);
  for (int k = 1; k <= row.count; ++k) {
    if (row.shape == Shape::kSquare)
      cw::draw_cell_centered(c);
    else
      draw_circle_cell(c);
    if (row.track && k > 1) {
      c.XI2 = c.X;
      c.YI1 = c.Y;
    }
  }
  if (row.dots != kNoDots) cw::lesson::draw_text(c, c.X, y, row.dots, cw::sj("……"));
}

// Rows first .. last of a block, 35 px apart, from the block's corner point.
void cell_rows(Ctx& c, int corner, int first, int last, const CellRow& row) {
  for (int r = first; r <= last; ++r)
    cell_row(c, c.X_a(corner), c.Y_a(corner) + c.SIZE * r, row);
}

// The frame box around a block: 4 px outside its corner points m and n, in colour 5.
void frame_box(Ctx& c, int m, int n) {
  c.M = static_cast<float>(m);
  c.N = static_cast<float>(n);
  c.rt.box(c.X_a(m) - 4, c.Y_a(m) - 4, c.X_a(n) + 4, c.Y_a(n) + 4, 5);
}

constexpr CellRow kWhitePupils{Shape::kSquare, 12, 0, 15, 0, true};
constexpr CellRow kLikingPupils{Shape::kSquare, 6, 0, 9, 0};
constexpr CellRow kOtherPupils{Shape::kSquare, 6, 0, 15};
constexpr CellRow kBlackBalls{Shape::kBall, 12, 14, 0, 3, true};
constexpr CellRow kWhiteBalls{Shape::kBall, 12, 14, 15, 0, true};
constexpr CellRow kSampledWhite{Shape::kBall, 6, 0, 15, 3};
constexpr CellRow kSampledBlack{Shape::kBall, 6, 14, 0, 3};

// --- example 1

// After the question: the frame at (704, 200) (nothing shows), the points, pen width 5; the
// question's second line kept in YI3.
void open_reading_figure(Ctx& c) {
  c.YI3 = c.YI1;
  set_figure(c, 704, 200);
  set_figure_points(c);
  c.rt.set_draw_width(5);
}

void reading_sample_and_arrow(Ctx& c) {
  draw_pupil_sample(c);
  draw_sample_arrow(c);
}

constexpr Shown kReadingEstimate[] = {
    text(1, 0, at(30, 20), "ある学校の全校生徒1500人から、100人を無作為に抽出してアンケートを"),
    text(1, 0, at(30, 70), "実施したら、読書が好きな人は60人だった。全校では何人と考えられますか?"),
    figure(1, open_reading_figure),
    figure(2, draw_pupil_population),
    text(2, 5, at(704, 385), "母集団(1500人)"),
    figure(3, reading_sample_and_arrow),
    text(3, 5, at(914, 175), "標本(100人)"),
    text(3, 3, at(914, 125), "好き(60人)"),
    text(3, 7, at(30, 120), "<解1>"),
    text(4, 0, behind(20, 20), "読書が好きな人の割合は、"),
    text(5, 3, behind(), "ﾀ60/100ﾀ"),
    text(6, 3, at(30, 210), "1500人では "),
    text(7, 0, behind(), "1500*ﾀ60/100ﾀ="),
    text(8, 5, behind(), "900(人)"),
    text(8, 7, at(30, 290), "<解2>"),
    text(9, 0, behind(), "読書が好きな人全体の人数をx人とすると"),
    text(9, 0, at(66, 350), "100:1500="),
    text(10, 0, behind(), "60:x"),
    text(11, 0, at(66, 410), "100x=60*1500"),
    text(12, 0, at(66, 480), " x=ﾀ60*1500/100ﾀ="),
    text(13, 0, behind(), "60*15="),
    text(13, 3, behind(), "900"),
    text(13, 5, at(66, 540), "答 およそ900人"),
};

// --- example 2

// The frame at (748, 90), set before any text of the scene.
void open_ball_figure(Ctx& c) {
  set_figure(c, 748, 90);
}

// After the question: its last line kept in V(1), the points, pen width 5, the population.
void ball_population(Ctx& c) {
  c.V_a(1) = c.YI1;
  set_figure_points(c);
  c.rt.set_draw_width(5);
  draw_ball_population(c);
}

// The population's top row: the white balls, shown one key after the black ones.
void white_ball_row(Ctx& c) {
  cell_rows(c, kPopulationCorner, 0, 0, kWhiteBalls);
}

void ball_sample_and_arrow(Ctx& c) {
  draw_ball_sample(c);
  draw_sample_arrow(c);
}

// The working's margin, from the fifth step on.
void set_ball_working_margin(Ctx& c) {
  c.XI1 = 108;
}

constexpr Shown kBlackBallEstimate[] = {
    figure(1, open_ball_figure),
    text(1, 3, at(40, 30), "例2 "),
    text(1, 0, behind(), "黒玉の中に、400個の白玉を入れよくかき混ぜ、"),
    text(1, 0, at(40, 80), "300個を無作為に抽出したら、30個が白玉だった。"),
    text(1, 3, at(40, 130), "黒玉の個数は？"),
    figure(1, ball_population),
    figure(2, white_ball_row),
    text(3, 5, at(748, 225), "母集団"),
    text(3, 0, at(748, 275), "黒玉？ 白玉400個"),
    figure(4, ball_sample_and_arrow),
    text(4, 5, at(958, 15), "標本"),
    text(4, 0, behind(), "300個"),
    text(4, 0, at(958, 65), "白玉30個"),
    figure(5, set_ball_working_margin),
    text(5, 0, at(36, 190), "黒玉の個数をx個とすると"),
    text(5, 0, at(108, 250), "x:400="),
    text(6, 0, behind(), "(300-30):30"),
    text(7, 0, at(108, 310), "x:400=270:30"),
    text(8, 0, at(108, 370), "x:400=27:3"),
    text(9, 0, at(108, 430), "3x=27*400"),
    text(10, 0, at(108, 490), " x=9*400="),
    text(11, 3, behind(), "3600"),
    text(11, 5, at(108, 550), "答 およそ3600個"),
    text(12, 7, at(44, 600), "教科書P213 問1　をしなさい。"),
};

// --- textbook P213 question 1

constexpr Shown kP213Q1Answer[] = {
    text(1, 3, at(30, 30), "教科書P213 問1解答"),
    text(2, 7, at(30, 80), "<解1>"),
    text(3, 0, behind(20, 20), "読書が好きな人の割合は、"),
    text(4, 3, behind(), "ﾀ28/40ﾀ"),
    text(5, 3, at(30, 170), "300人では "),
    text(6, 0, behind(), "300*ﾀ28/40ﾀ="),
    text(7, 0, behind(), "30*7="),
    text(8, 5, behind(), "210(人)"),
    text(8, 7, at(30, 250), "<解2>"),
    text(9, 0, behind(), "読書が好きな人全体の人数をx人とすると"),
    text(9, 0, at(30, 310), "40:300="),
    text(10, 0, behind(), "28:x"),
    text(11, 0, at(30, 370), "40x=28*300"),
    text(12, 0, at(30, 440), " x=ﾀ28*300/40ﾀ="),
    text(13, 0, behind(), "7*30="),
    text(13, 3, behind(), "210"),
    text(13, 5, at(30, 500), "答 およそ210人"),
};

// --- textbook P206 question 2 (no menu choice reaches it)

// The quotient 1525 x 1890 / 215 worked out as the runtime works it: T(1) = 2882250,
// T(2) = T(1) / 215, its text in T$(2).
void work_out_fish_count(Ctx& c) {
  c.T_a(1) = 2882250;
  c.T_a(2) = cw::sng(cw::divide(c.T_a(1), 215));
  c.T_s_a(2) = number_text(c, c.T_a(2));
}
void write_fish_count(Ctx& c) {
  cw::lesson::write_on(c, 3, c.T_s_a(2));
}

constexpr Shown kP206Q2Answer[] = {
    text(1, 3, at(108, 30), "教科書P206 問２解答"),
    text(2, 0, at(36, 90), "(1)母集団…池にいる魚全体"),
    text(2, 0, at(108, 150), "標本…2度目に捕獲した魚"),
    text(3, 0, at(36, 210), "(2)印をつけた魚が、湖全体にかたよりなく広がるから"),
    text(4, 0, at(36, 270), "(3)湖全体の魚の数をx匹とすると"),
    text(4, 0, at(108, 330), "215:1525=1890:x"),
    figure(5, work_out_fish_count),
    text(5, 0, at(108, 390), "215x=1525*1890"),
    text(6, 0, at(108, 460), " x=ﾀ1525*1890/215ﾀ="),
    figure(7, write_fish_count),
    text(7, 5, at(108, 540), "答 およそ13400匹"),
};

}  // namespace

// --- figure pieces

void draw_pupil_population(Ctx& c) {
  cell_rows(c, kPopulationCorner, 0, 4, kWhitePupils);
  frame_box(c, kPopulationCorner, kPopulationFar);
}

void draw_pupil_sample(Ctx& c) {
  cell_rows(c, kSampleCorner, 0, 2, kLikingPupils);
  cell_rows(c, kSampleCorner, 3, 3, kOtherPupils);
  frame_box(c, kSampleCorner, kSampleFar);
}

void draw_ball_population(Ctx& c) {
  cell_rows(c, kPopulationCorner, 1, 4, kBlackBalls);
  frame_box(c, kPopulationCorner, kPopulationFar);
}

void draw_ball_sample(Ctx& c) {
  cell_rows(c, kSampleCorner, 0, 0, kSampledWhite);
  cell_rows(c, kSampleCorner, 1, 3, kSampledBlack);
  frame_box(c, kSampleCorner, kSampleFar);
}

void draw_cell_block(Ctx& c) {
  // One cell at the corner, then three rows of three below it; the fill is whatever CCC3 holds.
  const int fill = static_cast<int>(c.CCC3);
  c.CCC1 = 3;
  cell_row(c, c.X_a(kBlockCorner), c.Y_a(kBlockCorner), {Shape::kSquare, 1, 0, fill});
  cell_rows(c, kBlockCorner, 1, 3, {Shape::kSquare, 3, 0, fill});
  frame_box(c, kBlockCorner, kBlockFar);
}

void draw_sample_arrow(Ctx& c) {
  c.rt.set_draw_width(10);
  c.ZX0 = cw::sng(c.X_a(kSampleCorner) + 4 * c.SIZE);
  c.ZY0 = cw::sng(c.Y_a(kBlockFar) + 8);
  c.ZX = c.ZX0;
  c.ZY = cw::sng(c.Y_a(kPopulationCorner) - 8);
  c.MUKI = 1;
  c.YA = 0;
  c.CCC2 = 3;
  c.NAGASA = 20;
  cw::draw_arrow(c);
  c.rt.set_draw_width(5);
}

// --- scenes

void reading_estimate_scene(Ctx& c) {
  open_scene(c, 30, 66, 30);
  show_steps(c, kReadingEstimate);
}

void black_ball_estimate_scene(Ctx& c) {
  open_scene(c, 40, 40, 30);
  show_steps(c, kBlackBallEstimate);
}

void p213_q1_answer_scene(Ctx& c) {
  open_scene(c, 30, 30, 30);
  show_steps(c, kP213Q1Answer);
}

void p206_q2_answer_scene(Ctx& c) {
  open_scene(c, 36, 108, 30);
  show_steps(c, kP206Q2Answer);
}

}  // namespace dravik

// Dravik's items 4 and 5: the worked answers to the textbook's pages P216 and P217, each opening
// with the page cell and the question-number cell.
#include "lessons/dravik/textbook_answers.h"

#include "courseware/core/prompts.h"
#include "courseware/lesson/scene.h"
#include "lessons/dravik/dravik.h"
#include "lessons/dravik/scene_parts.h"
#include "lessons/dravik/steps.h"

namespace dravik {

using cw::Ctx;

namespace {

// P216, questions 1 to 3. Questions 1 and 2 fill the left column at x 40, question 3 the right
// one at x 440; answer lines and reason headings stand 55 px below the line before them, the
// lines of a reason 50 px apart.
constexpr Shown kP216Questions1to3[] = {
    page_cell(1, at(40, 30), 280, "P216 解答"),
    number_cell(1, at(40, 100), "1"),
    text(2, 0, at(40, 155), "(1) 全数調査"),
    text(3, 0, at(40, 210), "(２) 母集団 ,"),
    text(4, 0, behind(), "標本"),
    number_cell(4, at(40, 260), "2"),
    text(5, 0, at(40, 315), "(1) 標本調査"),
    text(6, 0, at(40, 370), "(2) 標本調査"),
    text(7, 0, at(40, 425), "(3) 全数調査"),
    number_cell(7, at(440, 30), "3"),
    text(8, 3, at(520, 30), "適切なもの…(ウ)"),
    text(9, 3, at(440, 85), "適切でないもの…(ア),(イ)"),
    text(10, 3, at(440, 140), "<(ア)の理由>"),
    text(10, 0, at(440, 190), "国民全体の様子を調べるのに、中学生だけを選ぶと、"),
    text(10, 0, at(440, 240), "中学生とほかの世代とで傾向に違いがあった場合に"),
    text(10, 0, at(440, 290), "適切な結果が得られないから。"),
    text(11, 3, at(440, 345), "<(イ)の理由>"),
    text(11, 0, at(440, 395), "自分のホームページを見てくれた人や、"),
    text(11, 0, at(440, 445), "回答の呼びかけに応じてくれた人に"),
    text(11, 0, at(440, 495), "特定の傾向があった場合に適切な結果が"),
    text(11, 0, at(440, 545), "得られないから。"),
};

// P216, question 4.
constexpr Shown kP216Question4[] = {
    page_cell(1, at(120, 30), 280, "P216 解答"),
    number_cell(1, at(444, 30), "4"),
    text(2, 0, at(120, 85), "全体の不良品の個数をx個とすると、"),
    text(2, 0, at(120, 140), "10000:x=150:3"),
    text(3, 0, at(120, 195), "150x=30000"),
    text(4, 0, at(120, 265), "x=ﾀ30000/150ﾀ="),
    text(5, 5, behind(), "200"),
    text(5, 5, at(120, 335), "およそ　200個"),
};

// P217: the page cell at (80, 30) and the number cell 44 px right of it; a key.
constexpr Shown kP217Question1[] = {
    page_cell(1, at(80, 30), 240, "P217 解答"),
    number_cell(1, at(364, 30), "1"),
    text(2, 0, at(80, 90), "黒玉の個数をx個とすると"),
    text(2, 0, at(80, 150), "(x+400):400="),
    text(3, 0, behind(), "300:30"),
    text(4, 0, at(80, 210), "30(x+400)=300*400"),
    text(5, 0, at(80, 270), "30x+12000=120000"),
    text(6, 0, at(80, 330), "30x=120000-12000=108000"),
    text(7, 0, at(80, 390), " x="),
    text(8, 3, behind(), "3600"),
    text(8, 5, at(80, 450), "答 およそ3600個"),
};

// Question 2's table: the entry numbers from x 720, the weights beside them.
constexpr SampleTable kWeightTable{.left = 720, .value_heading = "重さ", .value_border = 0};

constexpr Shown kP217Question2Opening[] = {
    page_cell(1, at(80, 30), 240, "P217 解答"),
    number_cell(1, at(364, 30), "2"),
};

}  // namespace

// --- item 4

const cw::lesson::ItemMenu& p216_answers_menu_data() {
  static const cw::lesson::ItemMenu menu{
      .line = "P216(ラモスク)の解答 ①1,2,3　②4  　③終了",
      .scenes = {p216_questions1to3_scene, p216_question4_scene},
  };
  return menu;
}

void p216_answers_item(Ctx& c) {
  p216_answers_menu(c);
}

void p216_answers_menu(Ctx& c) {
  cw::lesson::item_menu(c, p216_answers_menu_data());
}

void p216_questions1to3_scene(Ctx& c) {
  open_scene(c, 40, 40, 30);
  show_steps(c, kP216Questions1to3);
}

void p216_question4_scene(Ctx& c) {
  open_scene(c, 120, 120, 30);
  show_steps(c, kP216Question4);
}

// --- item 5

const cw::lesson::ItemMenu& p217_answers_menu_data() {
  static const cw::lesson::ItemMenu menu{
      .line = "P217(ペリドナ)の解答 ①　②→解答　  ③終了",
      .scenes = {p217_question1_scene, p217_question2_scene},
  };
  return menu;
}

void p217_answers_item(Ctx& c) {
  p217_answers_menu(c);
}

void p217_answers_menu(Ctx& c) {
  cw::lesson::item_menu(c, p217_answers_menu_data());
}

void p217_question1_scene(Ctx& c) {
  open_scene(c, 40, 80, 30);
  show_steps(c, kP217Question1);
}

void p217_question2_scene(Ctx& c) {
  open_scene(c, 40, 80, 30);
  show_steps(c, kP217Question2Opening);
  cw::wait_any_key(c);

  // Ten of the 80 weights, drawn anew at every visit, then the empty table.
  sample_ten_of_eighty(c);
  cw::lesson::write_line(c, 0, cw::sj("パソコンで無作為に抽出します。"), 70);
  draw_sample_table(c, kWeightTable);
  cw::wait_any_key(c);

  reveal_sample(c, kWeightTable, "g");
}

}  // namespace dravik

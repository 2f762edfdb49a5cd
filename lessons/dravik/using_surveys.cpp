// Dravik's item 3: its entry, goal screen and menu, the questionnaire and the library sample.
#include "lessons/dravik/using_surveys.h"

#include "courseware/lesson/scene.h"
#include "lessons/dravik/scene_parts.h"
#include "lessons/dravik/steps.h"

namespace dravik {

using cw::Ctx;

namespace {

// The sheet on the right: a box filled with 13 and the two answer fields, drawn in the pen width
// the scene finds (no width is set here).
void draw_sheet(Ctx& c) {
  c.rt.fill_box(790, 10, 790 + 468, 10 + 350, 13);
}
void draw_first_answer_field(Ctx& c) {
  c.rt.box(908, 120, 908 + 288, 120 + 48, 0);
}
void draw_second_answer_field(Ctx& c) {
  c.rt.box(908, 270, 908 + 288, 270 + 48, 0);
}

// The sheet with its questions and the two questions to the learner come in the first step; the
// discussion of the questions follows a line or two per key. On the sheet a line is 50 px below
// the one before; in the left column continuation lines are 50 px apart and the markers 60 px
// below the line before them.
constexpr Shown kQuestionnaire[] = {
    figure(1, draw_sheet),
    text(1, 7, at(800, 20), "読書についてのアンケート"),
    text(1, 7, at(800, 70), "①"),
    text(1, 0, behind(), "読書は好きですか。"),
    figure(1, draw_first_answer_field),
    text(1, 7, at(800, 170), "②"),
    text(1, 0, behind(), "1日にどれぐらいの時間"),
    text(1, 0, at(836, 220), "本を読みますか。"),
    figure(1, draw_second_answer_field),
    label(1, 0, at(800, 320), "ご協力ありがとうございました。"),
    text(1, 0, at(30, 20), "りくとさんたちがつくったアンケート用紙は、"),
    text(1, 7, at(30, 70), "　"),
    text(1, 3, behind(), "答えやすくなっていますか?"),
    text(1, 7, at(30, 120), "　"),
    text(1, 3, behind(), "集計しやすくなっていますか?"),
    text(2, 7, at(30, 180), "①"),
    text(3, 0, behind(), "「はい、いいえ」や「好き、きらい」など"),
    text(3, 0, at(66, 230), "いろいろな答え方がある。"),
    text(4, 0, at(66, 280), "集計がたいへん"),
    text(5, 7, at(30, 340), "②"),
    text(6, 0, behind(), "1週間での平均か、1か月の平均かわからない。"),
    text(7, 0, at(66, 390), "1分単位か、10分単位かわからない。"),
    text(8, 7, at(30, 440), "アンケートを行うときは、"),
    text(9, 3, at(30, 490), "調査の目的にあわせて、質問のしかたを事前に"),
    text(9, 3, at(30, 540), "しっかりと決めておく。"),
};

// The question, then the answer in four lines 60 px apart.
constexpr Shown kLibrarySample[] = {
    text(1, 7, at(30, 20), "Q "),
    text(1, 3, behind(), "りくとさんは、図書室にいる人を対象に、標本調査をしたいと"),
    text(1, 3, at(66, 70), "考えています。この調査方法は適切でしょうか?"),
    text(2, 0, at(66, 130), "アンケート調査をすれば、読書が好きな人のデータが多く集まり、"),
    text(2, 0, at(66, 190), "かたよったデータを抽出したことになってしまう。"),
    text(2, 0, at(66, 250), "標本を無作為に抽出したことにはならないため、"),
    text(2, 0, at(66, 310), "全校生徒の傾向はつかめない。"),
};

}  // namespace

const cw::lesson::ItemMenu& using_surveys_menu_data() {
  static const cw::lesson::ItemMenu menu{
      .line = " ①ひろげよう　②話しあおう　③例１　④例２　⑤問１　⑥終了",
      .scenes = {questionnaire_scene, library_sample_scene, reading_estimate_scene,
                 black_ball_estimate_scene, p213_q1_answer_scene},
  };
  return menu;
}

void using_surveys_item(Ctx& c) {
  using_surveys_goal(c);
  using_surveys_menu(c);
}

void using_surveys_goal(Ctx& c) {
  static const std::vector<cw::lesson::GoalLine> goal = {
      {"標本調査を利用して、母集団全体の数量を推測しよう。"}};
  cw::lesson::goal_screen(c, goal);
}

void using_surveys_menu(Ctx& c) {
  cw::lesson::item_menu(c, using_surveys_menu_data());
}

void questionnaire_scene(Ctx& c) {
  open_scene(c, 30, 66, 30);
  show_steps(c, kQuestionnaire);
}

void library_sample_scene(Ctx& c) {
  open_scene(c, 30, 66, 30);
  show_steps(c, kLibrarySample);
}

}  // namespace dravik

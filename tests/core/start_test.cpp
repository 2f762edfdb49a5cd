/*
 * Checks program start-up, reseeding, run_program, the error screen and lesson_main's handling of
 * a malformed key script. Fresh builds a Runtime on a RecordingBackend whose clock always returns
 * one fixed string. recording_menu stands in for the main menu: it notes in the global `seen` the
 * font, pen, recorded commands and first random number, then ends the program, so program_start is
 * expected to throw ProgramEnd. Random seeds are checked by comparing with a separate Random given
 * the same seed. The error tests raise a fault inside the menu and check the cleared screen and
 * the one line of text that follows.
 */
#include "courseware/core/start.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "courseware/runtime/error.h"
#include "courseware/runtime/recording_backend.h"

namespace cw {
namespace {

// A program context on a fresh recording backend, as the process has it before start-up.
class Fresh {
 public:
  // The key script is parsed into the backend before the Runtime takes ownership of it. rec_ keeps
  // a raw pointer because the unique_ptr is moved away.
  explicit Fresh(const std::string& clock, const std::string& keys = "") {
    auto rec = std::make_unique<RecordingBackend>();
    rec_ = rec.get();
    rec_->script.set(parse_key_script(keys));
    rt_ = std::make_unique<Runtime>(std::move(rec));
    // The clock string is captured by value, so every clock read returns the same time after the
    // constructor's argument is gone.
    rt_->set_clock([clock] { return clock; });
    ctx_ = std::make_unique<Ctx>(*rt_);
  }
  Ctx& c() { return *ctx_; }
  Runtime& rt() { return *rt_; }
  RecordingBackend& rec() { return *rec_; }

 private:
  RecordingBackend* rec_;
  // Members are destroyed in reverse order, so ctx_, which refers to *rt_, goes before the
  // Runtime, and the Runtime goes before the backend that rec_ points into.
  std::unique_ptr<Runtime> rt_;
  std::unique_ptr<Ctx> ctx_;
};

// What a main menu finds when start-up enters it.
struct Seen {
  // Global across tests, so each test resets it with `seen = {}` before running the start-up.
  int calls = 0;
  Font font;
  int pen = 0;
  size_t commands = 0;
  bool drew = false;
  double first_random = -1;
};
Seen seen;

void recording_menu(Ctx& c) {
  ++seen.calls;
  seen.font = c.rt.font();
  seen.pen = c.rt.draw_width();
  // This cast holds only for a Runtime built by Fresh, whose backend is a RecordingBackend.
  auto& rec = static_cast<RecordingBackend&>(c.rt.backend());
  seen.commands = rec.cmds.size();
  for (const DrawCmd& d : rec.cmds)
    if (d.op != Op::kFont && d.op != Op::kPen) seen.drew = true;
  seen.first_random = c.rt.rnd();
  // Ends the run here, which makes program_start throw ProgramEnd instead of looping in a real
  // menu.
  c.rt.end_program();
}

// The first value a fresh Random gives after that seed. The runtime's rnd must match it when
// seeded the same way.
double first_random_after_seed(int seed) {
  Random r;
  r.seed(seed);
  return r.next();
}

TEST(ProgramStart, LeavesTheStartUpStateAndEntersTheMainMenu) {
  seen = {};
  Fresh f("12:34:56");
  Ctx& c = f.c();
  EXPECT_THROW(program_start(c, "Ardwyn", recording_menu), ProgramEnd);
  EXPECT_EQ(seen.calls, 1);

  EXPECT_EQ(seen.font.face, "ｺﾞｼｯｸ");
  EXPECT_EQ(seen.font.size, 16);
  EXPECT_FALSE(seen.font.bold);
  EXPECT_FALSE(seen.font.italic);
  EXPECT_EQ(seen.pen, 3);
  EXPECT_FALSE(seen.drew) << "nothing is drawn before the main menu";

  // The clock "12:34:56" gives 12 + 34 + 56 = 102, used both as A and as the seed.
  EXPECT_EQ(c.A, 12 + 34 + 56);
  EXPECT_EQ(seen.first_random, first_random_after_seed(102));
  EXPECT_EQ(c.TITLE_s, "Ardwyn");
  EXPECT_EQ(c.CCC1, 4);
  EXPECT_EQ(c.SAIGO, 23);
  EXPECT_EQ(c.KAIX, 1056);
  EXPECT_EQ(c.KAIY, 648);
  EXPECT_EQ(c.PI, 3.14159f);

  // Everything else as the process began.
  EXPECT_EQ(c.X, 0);
  EXPECT_EQ(c.Y, 0);
  EXPECT_EQ(c.AINP, 0);
  EXPECT_EQ(c.JYOU, 0);
  EXPECT_EQ(c.DR, 0);
  EXPECT_EQ(c.B, 0);
  EXPECT_EQ(c.AA_s, "");
  EXPECT_EQ(c.A_s, "");
  EXPECT_EQ(c.AINP_s, "");
}

TEST(ProgramStart, DimensionsTheSharedArrays) {
  seen = {};
  Fresh f("00:00:00");
  Ctx& c = f.c();
  EXPECT_THROW(program_start(c, "Belvane", recording_menu), ProgramEnd);
  struct Bound {
    const char* name;
    int got, want;
  };
  const std::vector<Bound> bounds = {
      {"F$", c.F_s_a.bound(), 40},
      {"F", c.F_a.bound(), 40},
      {"T$", c.T_s_a.bound(), 80},
      {"T", c.T_a.bound(), 80},
      {"SFU", c.SFU_a.bound(), 23},
      {"TANI$", c.TANI_s_a.bound(), 6},
      {"TKAI$ 1", c.TKAI_s_a.bound1(), 5},
      {"TKAI$ 2", c.TKAI_s_a.bound2(), 2},
      {"KKAI$", c.KKAI_s_a.bound(), 10},
      {"XW", c.XW_a.bound(), 5},
      {"YW", c.YW_a.bound(), 5},
      {"G 1", c.G_a.bound1(), 10},
      {"G 2", c.G_a.bound2(), 2},
      {"X", c.X_a.bound(), 40},
      {"Y", c.Y_a.bound(), 40},
      {"R", c.R_a.bound(), 10},
      {"H", c.H_a.bound(), 10},
      {"HH", c.HH_a.bound(), 10},
      {"X$", c.X_s_a.bound(), 20},
      {"Y$", c.Y_s_a.bound(), 20},
      {"XX", c.XX_a.bound(), 5},
      {"YY", c.YY_a.bound(), 5},
      {"RAB$", c.RAB_s_a.bound(), 10},
      {"RABM$", c.RABM_s_a.bound(), 10},
      {"R1B$", c.R1B_s_a.bound(), 10},
      {"U", c.U_a.bound(), 40},
      {"V", c.V_a.bound(), 40},
  };
  for (const Bound& b : bounds) EXPECT_EQ(b.got, b.want) << b.name;
  // Index 0 is there and starts empty.
  EXPECT_EQ(c.X_a(0), 0);
  EXPECT_EQ(c.G_a(0, 0), 0);
  EXPECT_EQ(c.T_s_a(0), "");
  // 40 is the last valid index of X, so 41 raises a RuntimeError.
  EXPECT_THROW(c.X_a(41), RuntimeError);
  EXPECT_EQ(c.TITLE_s, "Belvane");
}

TEST(ProgramStart, SeedIsHoursPlusMinutesPlusSeconds) {
  struct Case {
    const char* clock;
    float seed;
  };
  const std::vector<Case> cases = {
      {"00:00:00", 0}, {"23:59:59", 141}, {"01:02:03", 6}, {"03:02:01", 6}, {"10:20:30", 60}};
  for (const Case& k : cases) {
    seen = {};
    Fresh f(k.clock);
    EXPECT_THROW(program_start(f.c(), "Corlith", recording_menu), ProgramEnd);
    EXPECT_EQ(f.c().A, k.seed) << k.clock;
    EXPECT_EQ(seen.first_random, first_random_after_seed(static_cast<int>(k.seed))) << k.clock;
  }
}

TEST(ReseedRandom, SeedsAgainFromTheClock) {
  Fresh f("10:20:30");
  // Seeding with 99 first shows that reseed_random replaces an earlier seed; it then seeds with 10
  // + 20 + 30 = 60.
  f.rt().randomize(99);
  reseed_random(f.c());
  EXPECT_EQ(f.c().A, 60);
  EXPECT_EQ(f.rt().rnd(), first_random_after_seed(60));
}

TEST(RunProgram, EndsWithStatusZero) {
  seen = {};
  Fresh f("00:00:00");
  // The ProgramEnd raised by recording_menu is turned into exit status 0.
  EXPECT_EQ(run_program(f.c(), "Ardwyn", recording_menu), 0);
  EXPECT_EQ(seen.calls, 1);
}

// --- the error screen ---------------------------------------------------------------------------

struct ErrorCase {
  int line, number;
  std::string report;  // UTF-8
};

// Points at the current parameter, because raising_menu must be a plain function and can't capture
// it.
const ErrorCase* raising;

void raising_menu(Ctx&) {
  throw RuntimeError(raising->number, raising->line, "test");
}

class ErrorScreen : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorScreen, ReportsLineAndErrorNumber) {
  raising = &GetParam();
  Fresh f("00:00:00", "ab{enter}{right}");
  // CCC1 is set to 0 to show that the report uses its own colour 13, not the one in force.
  f.c().CCC1 = 0;
  EXPECT_THROW(program_start(f.c(), "Ardwyn", raising_menu), ProgramEnd);
  const auto& cmds = f.rec().cmds;
  ASSERT_GE(cmds.size(), 2u);
  // The report is the last command and the clear is just before it. All four keys get used up, yet
  // nothing else is drawn after the text.
  const DrawCmd& clear = cmds[cmds.size() - 2];
  const DrawCmd& text = cmds.back();  // keys change nothing afterwards
  EXPECT_EQ(clear.op, Op::kClear);
  EXPECT_EQ(text.op, Op::kText);
  EXPECT_EQ(text.text, GetParam().report + "エラーが発生しました。マウスで×をクリックして下さい。");
  EXPECT_EQ(text.x1, 288);
  EXPECT_EQ(text.y1, 432);
  EXPECT_EQ(text.fx, 1);
  EXPECT_EQ(text.fy, 1);
  EXPECT_EQ(text.color, 13);
  EXPECT_EQ(f.rec().script.remaining(), 0u) << "the screen waits on, ignoring keys";
  EXPECT_EQ(f.c().A, static_cast<float>(GetParam().line));
  EXPECT_EQ(f.c().B, static_cast<float>(GetParam().number));
}

INSTANTIATE_TEST_SUITE_P(Reports, ErrorScreen,
                         ::testing::Values(ErrorCase{120, 5, " 120, 5"}, ErrorCase{7, 11, " 7, 11"},
                                           ErrorCase{12345, 6, " 12345, 6"}));

TEST(ErrorHandler, KeepsTheNumberTextsWithTheirBlanks) {
  Fresh f("00:00:00");
  EXPECT_THROW(error_handler(f.c(), 120, 5), ProgramEnd);
  // Unlike numbers_to_strings, the handler keeps the leading blank in both number texts.
  EXPECT_EQ(f.c().A_s, " 120");
  EXPECT_EQ(f.c().B_s, " 5");
}

int fault_line = 0;

void italic_fault_menu(Ctx& c) {
  c.rt.set_font_name("Times New Roman");
  c.rt.set_font_size(8);
  c.rt.set_font_italic(-1);
  // Records the line of the next statement. X is still 0 there, so the division fails, and the
  // report must start with that line and error 11.
  fault_line = __LINE__ + 1;
  c.X = sng(divide(1, c.X));
}

TEST(ErrorHandler, WritesInTheFontInForceAtTheFault) {
  Fresh f("00:00:00");
  EXPECT_THROW(program_start(f.c(), "Ardwyn", italic_fault_menu), ProgramEnd);
  const DrawCmd& text = f.rec().cmds.back();
  ASSERT_EQ(text.op, Op::kText);
  EXPECT_EQ(text.font.face, "Times New Roman");
  EXPECT_EQ(text.font.size, 8);
  EXPECT_TRUE(text.font.italic);
  EXPECT_EQ(text.text.rfind(" " + std::to_string(fault_line) + ", 11", 0), 0u) << text.text;
}

TEST(LessonMain, AMalformedOffscreenKeyScriptIsAUsageError) {
  struct Case {
    const char* keys;
    int status;
    const char* message;  // what stderr must hold
  };
  const Case cases[] = {
      {"1{enter", 2, "ardwyn: unclosed { in key script\n"},
      {"{f1}", 2, "ardwyn: unknown key {f1}\n"},
      {"{", 2, "ardwyn: unclosed { in key script\n"},
      {"5{enter}", 0, ""},  // a sound script runs, and the program ends when it is used up
  };
  // Static so that the lambda, which captures nothing, can still count menu entries.
  static int menus_entered;
  for (const Case& t : cases) {
    menus_entered = 0;
    std::string program = "/some/dir/ardwyn", flag = "--offscreen", keys = t.keys;
    char* argv[] = {program.data(), flag.data(), keys.data(), nullptr};
    ::testing::internal::CaptureStderr();
    // The menu reads keys forever, so with a valid script only running out of keys ends it, with
    // status 0. A malformed script returns 2 and prints a message named after the program's base
    // name, without entering the menu.
    int status = lesson_main(3, argv, "Ardwyn", [](Ctx& c) {
      ++menus_entered;
      for (;;) c.rt.inkey();
    });
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), t.message) << t.keys;
    EXPECT_EQ(status, t.status) << t.keys;
    EXPECT_EQ(menus_entered, t.status == 0 ? 1 : 0) << t.keys;
  }
}

}  // namespace
}  // namespace cw

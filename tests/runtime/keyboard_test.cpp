/*
 * Checks the key-script parser and key names, the order in which Runtime::inkey hands out keys,
 * and the script's per-key hook. Keys pushed onto the runtime's queue come out before scripted
 * ones, and the hook fires for every key taken from the script, whether it is read or dropped.
 */
#include <gtest/gtest.h>

#include "courseware/runtime/error.h"
#include "courseware/runtime/keyboard.h"
#include "courseware/runtime/recording_backend.h"
#include "courseware/runtime/runtime.h"

namespace cw {
namespace {

TEST(Keyboard, ScriptNamesTheSpecialKeys) {
  // Each brace name becomes one control character: {enter} is \r, {bs} \b, {del} \f, and right,
  // left, up and down are \x1C to \x1F in that order; plain characters stay as they are.
  auto keys = parse_key_script("1/{enter}{bs}{del}{right}{left}{up}{down}a");
  std::vector<Text> want = {"1", "/", "\r", "\b", "\f", "\x1C", "\x1D", "\x1E", "\x1F", "a"};
  EXPECT_EQ(keys, want);
  // An unknown name or an unclosed brace throws std::invalid_argument.
  EXPECT_THROW(parse_key_script("{nope}"), std::invalid_argument);
  EXPECT_THROW(parse_key_script("{enter"), std::invalid_argument);
  EXPECT_EQ(key_name("\r"), "{enter}");
  EXPECT_EQ(key_name("7"), "7");
}

TEST(Keyboard, InkeyGivesTheOldestKeyAndNeverWaitsForOne) {
  auto rec = std::make_unique<RecordingBackend>();
  RecordingBackend* r = rec.get();
  Runtime rt(std::move(rec));
  rt.keys().push("a");
  rt.keys().push("b");
  r->script.set(parse_key_script("c"));
  // The two pushed keys come out first, in push order, and the scripted "c" follows.
  EXPECT_EQ(rt.inkey(), "a");
  EXPECT_EQ(rt.inkey(), "b");
  EXPECT_EQ(rt.inkey(), "c");
  // An exhausted script ends the run cleanly.
  EXPECT_THROW(rt.inkey(), ProgramEnd);
}

TEST(Keyboard, ScriptHookSeesEveryKeyBeforeItIsRead) {
  auto rec = std::make_unique<RecordingBackend>();
  RecordingBackend* r = rec.get();
  Runtime rt(std::move(rec));
  std::vector<size_t> seen;
  r->script.set(parse_key_script("xy"));
  r->script.on_key([&](size_t i) { seen.push_back(i); });
  rt.inkey();
  rt.idle();  // the error screen's wait drops keys
  // Index 0 is the key inkey read and index 1 the one idle dropped, so the hook counts dropped
  // keys too.
  EXPECT_EQ(seen, (std::vector<size_t>{0, 1}));
  EXPECT_TRUE(rt.keys().empty());
}

}  // namespace
}  // namespace cw

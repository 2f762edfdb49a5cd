// Checks of Dravik's revealed scenes: where each text stands, in which colour, and after how many
// key waits it appears.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "courseware/runtime/canvas.h"
#include "tests/ardwyn/screen.h"
#include "tests/dravik/dravik_support.h"

namespace cw::dravik_test {

// A text as the screen shows it: its glyphs up to the first fraction ("*" shows as "×"), its
// top-left corner, or kBehind for a text that goes on from the one before it on line y.
inline constexpr double kBehind = -1;
struct Placed {
  int step;  // 1 + the key waits before it
  int colour;
  double x, y;
  std::string_view text;
};

// Dravik's key waits among the first `end` commands.
inline int waits_before(const std::vector<DrawCmd>& cmds, size_t end) {
  return key_waits(std::vector<DrawCmd>(cmds.begin(), cmds.begin() + static_cast<long>(end)));
}

// Finds each text in order: a placed one by the glyph at its corner (an italic letter first
// stands 4 px right and 22 px up: give that glyph's corner), a behind one by the first glyph on
// its line in its colour and step after the glyphs of the text before it. Each must read as
// given, in its colour, after step - 1 key waits.
inline void expect_placed(const std::vector<DrawCmd>& cmds, std::span<const Placed> texts,
                          const std::string& scene) {
  std::vector<int> steps(cmds.size());  // 1 + the key waits before each command
  for (size_t i = 0, n = 1; i < cmds.size(); ++i) {
    steps[i] = static_cast<int>(n);
    n += cmds[i].op == Op::kText && cmds[i].text == "何" && cmds[i].x1 == 128 && cmds[i].y1 == 648;
  }
  size_t from = 0;
  for (const Placed& t : texts) {
    const std::string what = scene + ": \"" + std::string(t.text) + "\"";
    size_t i = from;
    for (; i < cmds.size(); ++i) {
      const DrawCmd& d = cmds[i];
      if (d.op != Op::kText || d.y1 != t.y) continue;
      if (t.x == kBehind ? d.color == t.colour && steps[i] == t.step : d.x1 == t.x) break;
    }
    ASSERT_LT(i, cmds.size()) << what << " not found";
    const std::vector<DrawCmd> rest(cmds.begin() + static_cast<long>(i), cmds.end());
    int colour = -1;
    const std::string shown = test::text_at(rest, cmds[i].x1, t.y, &colour);
    EXPECT_EQ(shown.substr(0, t.text.size()), t.text) << what;
    EXPECT_EQ(colour, t.colour) << what;
    EXPECT_EQ(steps[i], t.step) << what;
    // Past this text's glyphs (counted as characters: every glyph is one).
    size_t glyphs = 0;
    for (unsigned char ch : t.text) glyphs += (ch & 0xC0) != 0x80;
    from = i;
    for (; from < cmds.size() && glyphs > 0; ++from)
      glyphs -= cmds[from].op == Op::kText && cmds[from].y1 > t.y - 25 && cmds[from].y1 < t.y + 25;
  }
}

// How many commands match `line` exactly (its to_string form).
inline int count_drawn(const std::vector<DrawCmd>& cmds, const std::string& line) {
  int n = 0;
  for (const DrawCmd& d : cmds) n += to_string(d) == line;
  return n;
}

}  // namespace cw::dravik_test

// The recording backend: every drawing call, font change and pen change as a DrawCmd, for tests.
#pragma once

#include <string>
#include <vector>

#include "courseware/runtime/canvas.h"
#include "courseware/runtime/scripted.h"

namespace cw {

class RecordingBackend : public Backend {
 public:
  void draw(const DrawCmd& cmd) override { cmds.push_back(cmd); }
  void service() override {}
  void pump(KeyQueue& q, int wait_ms) override { script.pump(q, wait_ms); }
  void idle(int wait_ms) override { script.drop(wait_ms); }
  int64_t ticks_ms() override { return script.ticks(); }

  // Every command, one line each.
  std::string dump() const;
  // The drawing commands only (no font or pen changes).
  std::vector<DrawCmd> drawn() const;

  std::vector<DrawCmd> cmds;
  ScriptedKeys script;
};

}  // namespace cw

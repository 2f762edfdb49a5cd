// A test backend with a clock that runs only while the program waits for input: keys arrive at
// given times, and a poll before the next key's time finds nothing. A run that waits past a
// minute ends (ProgramEnd).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "courseware/runtime/canvas.h"
#include "courseware/runtime/error.h"

namespace cw::test {

class ClockBackend : public Backend {
 public:
  struct Timed {
    int64_t t;
    DrawCmd cmd;
  };

  explicit ClockBackend(std::vector<std::pair<int64_t, Text>> keys = {}) : keys_(std::move(keys)) {}
  void draw(const DrawCmd& cmd) override { cmds.push_back({now_, cmd}); }
  void service() override {}
  void pump(KeyQueue& q, int wait_ms) override {
    ++polls;
    now_ += wait_ms;
    if (next_ < keys_.size() && keys_[next_].first <= now_) {
      q.push(keys_[next_++].second);
      return;
    }
    if (next_ == keys_.size() && now_ > 60000) throw ProgramEnd{};
  }
  void idle(int wait_ms) override { now_ += wait_ms; }
  int64_t ticks_ms() override { return now_; }

  std::vector<Timed> cmds;
  int polls = 0;

 private:
  std::vector<std::pair<int64_t, Text>> keys_;
  size_t next_ = 0;
  int64_t now_ = 0;
};

}  // namespace cw::test

// A test backend with a clock that runs only while the program waits for input: keys arrive at
// given times, a poll that waits past the next key's time ends at that time with the key, and a
// poll that ends before it finds nothing. A run that waits past a
// minute ends (ProgramEnd).
#pragma once

#include <algorithm>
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
  // A key that comes during the wait ends it at once, as in the window.
  void pump(KeyQueue& q, int wait_ms) override {
    ++polls;
    if (next_ < keys_.size() && keys_[next_].first <= now_ + wait_ms) {
      now_ = std::max(now_, keys_[next_].first);
      q.push(keys_[next_++].second);
      return;
    }
    now_ += wait_ms;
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

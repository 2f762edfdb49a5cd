// Keys from a script, for the recording and offscreen backends. When the script is exhausted and
// the program asks for another key, the run ends cleanly (ProgramEnd).
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "courseware/runtime/canvas.h"
#include "courseware/runtime/error.h"

namespace cw {

class ScriptedKeys {
 public:
  void set(std::vector<Text> keys) {
    keys_ = std::move(keys);
    next_ = 0;
  }
  void add(const Text& k) { keys_.push_back(k); }
  // Called with the index of the key just before it is handed out (a key wait is on screen).
  void on_key(std::function<void(size_t)> hook) { hook_ = std::move(hook); }
  size_t consumed() const { return next_; }
  size_t remaining() const { return keys_.size() - next_; }

  // The program waits up to `wait_ms` for a key: the next key of the script comes 30 ms into the
  // wait (a quick typist), or at its end when the wait is shorter.
  void pump(KeyQueue& q, int wait_ms) { take(q, std::min(wait_ms, kKeyAfterMs)); }
  // The program waits `wait_ms` for window events only: the key that comes meanwhile is lost.
  void drop(int wait_ms) {
    KeyQueue ignored;
    take(ignored, wait_ms);
  }
  int64_t ticks() { return ++ticks_; }

 private:
  static constexpr int kKeyAfterMs = 30;
  void take(KeyQueue& q, int wait_ms) {
    ticks_ += wait_ms;
    if (next_ >= keys_.size()) throw ProgramEnd{};
    if (hook_) hook_(next_);
    q.push(keys_[next_++]);
  }

  std::vector<Text> keys_;
  size_t next_ = 0;
  int64_t ticks_ = 0;
  std::function<void(size_t)> hook_;
};

}  // namespace cw

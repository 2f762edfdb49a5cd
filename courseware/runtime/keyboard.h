// The keyboard queue: keys as one-character texts, oldest first.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "courseware/runtime/text.h"

namespace cw {

namespace key {
constexpr char kBackspace = 8;
constexpr char kDelete = 12;  // the Delete key gives code 12, which clears a number entry
constexpr char kEnter = 13;
constexpr char kRight = 28;
constexpr char kLeft = 29;
constexpr char kUp = 30;
constexpr char kDown = 31;
}  // namespace key

class KeyQueue {
 public:
  void push(Text k) { q_.push_back(std::move(k)); }
  bool empty() const { return q_.empty(); }
  size_t size() const { return q_.size(); }
  Text pop() {
    if (q_.empty()) return Text();
    Text k = std::move(q_.front());
    q_.pop_front();
    return k;
  }
  void clear() { q_.clear(); }

 private:
  std::deque<Text> q_;
};

// A key script for tests and the snapshot tool: each character is a key, and the names
// {enter}, {bs}, {del}, {right}, {left}, {up}, {down} stand for the special keys.
// Throws std::invalid_argument on an unknown {name}.
std::vector<Text> parse_key_script(std::string_view script);

// A key as the script would write it, for logs and dumps.
std::string key_name(const Text& k);

}  // namespace cw

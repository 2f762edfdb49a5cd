// Test support: a program context on the recording backend with scripted keys, and small queries
// over what was drawn.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "courseware/core/globals.h"
#include "courseware/runtime/recording_backend.h"

namespace cw::test {

class Harness {
 public:
  // A fresh program context; its arrays are dimensioned as start-up does, and the runtime is in
  // the state start-up leaves (Gothic 16, pen 3).
  explicit Harness(const std::string& key_script = "");

  Ctx& c() { return *ctx_; }
  Runtime& rt() { return *rt_; }
  RecordingBackend& rec() { return *rec_; }
  std::vector<DrawCmd>& cmds() { return rec_->cmds; }

  // Queues more keys (key script syntax).
  void keys(const std::string& script);
  // Forgets what was drawn so far.
  void clear() { rec_->cmds.clear(); }
  // The drawing commands of one kind.
  std::vector<DrawCmd> of(Op op) const;
  // The texts drawn, in order, as UTF-8.
  std::vector<std::string> texts() const;
  // All texts drawn, joined.
  std::string joined_text() const;
  std::string dump() const { return rec_->dump(); }

 private:
  RecordingBackend* rec_;
  std::unique_ptr<Runtime> rt_;
  std::unique_ptr<Ctx> ctx_;
};

// Puts a context in the state start-up leaves: Gothic 16, pen 3, the arrays, the number field,
// CCC1 = 4, PI.
void init_like_start(Ctx& c);

// Runs `draw` on a fresh context on the offscreen backend (start-up state, no keys unless given)
// and writes the page as PNG, for looking at a screen. Returns false if the PNG was not written.
bool snapshot_png(const std::string& path, const std::function<void(Ctx&)>& draw,
                  const std::string& key_script = "");

}  // namespace cw::test

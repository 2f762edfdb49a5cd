/*
 * Builds test contexts on two backends. Harness owns a Runtime over a RecordingBackend and keeps a
 * raw pointer to that backend to feed it scripted keys and read back the drawn commands, which it
 * filters by kind. snapshot_png runs a drawing function on an offscreen backend and writes the
 * page out. Both first put the context in start-up state with init_like_start.
 */
#include "tests/support/harness.h"

#include "courseware/core/start.h"
#include "courseware/runtime/keyboard.h"
#include "courseware/runtime/offscreen_backend.h"

namespace cw::test {

void init_like_start(Ctx& c) {
  c.rt.set_font_name(sj("ｺﾞｼｯｸ"));
  c.rt.set_font_size(16);
  c.rt.set_draw_width(3);
  c.SAIGO = 23;
  dimension_shared_arrays(c);
  c.KAIX = 1056;
  c.KAIY = 648;
  c.CCC1 = 4;
  c.PI = 3.14159f;
}

Harness::Harness(const std::string& key_script) {
  auto rec = std::make_unique<RecordingBackend>();
  // The pointer is taken before the backend moves into the Runtime, which owns it from then on;
  // the pointer is valid only while rt_ lives.
  rec_ = rec.get();
  rt_ = std::make_unique<Runtime>(std::move(rec));
  ctx_ = std::make_unique<Ctx>(*rt_);
  init_like_start(*ctx_);
  // Drops whatever init_like_start drew, so the queries start from an empty list.
  rec_->cmds.clear();
  keys(key_script);
}

void Harness::keys(const std::string& script) {
  // Keys are appended after any still waiting in the script.
  for (const Text& k : parse_key_script(script)) rec_->script.add(k);
}

std::vector<DrawCmd> Harness::of(Op op) const {
  std::vector<DrawCmd> out;
  for (const DrawCmd& c : rec_->cmds)
    if (c.op == op) out.push_back(c);
  return out;
}

std::vector<std::string> Harness::texts() const {
  std::vector<std::string> out;
  for (const DrawCmd& c : rec_->cmds)
    if (c.op == Op::kText) out.push_back(c.text);
  return out;
}

std::string Harness::joined_text() const {
  std::string s;
  for (const auto& t : texts()) s += t;
  return s;
}

bool snapshot_png(const std::string& path, const std::function<void(Ctx&)>& draw,
                  const std::string& key_script) {
  auto off = std::make_unique<OffscreenBackend>();
  OffscreenBackend* backend = off.get();
  backend->script.set(parse_key_script(key_script));
  Runtime rt(std::move(off));
  auto c = std::make_unique<Ctx>(rt);
  init_like_start(*c);
  try {
    draw(*c);
  } catch (const ProgramEnd&) {
  }
  return backend->write_png(path);
}

}  // namespace cw::test

#include "tests/support/harness.h"

#include "courseware/core/start.h"
#include "courseware/runtime/keyboard.h"

namespace cw::test {

Harness::Harness(const std::string& key_script) {
  auto rec = std::make_unique<RecordingBackend>();
  rec_ = rec.get();
  rt_ = std::make_unique<Runtime>(std::move(rec));
  ctx_ = std::make_unique<Ctx>(*rt_);
  rt_->set_font_name(sj("ｺﾞｼｯｸ"));
  rt_->set_font_size(16);
  rt_->set_draw_width(3);
  ctx_->SAIGO = 23;
  dimension_shared_arrays(*ctx_);
  ctx_->KAIX = 1056;
  ctx_->KAIY = 648;
  ctx_->CCC1 = 4;
  ctx_->PI = 3.14159f;
  rec_->cmds.clear();
  keys(key_script);
}

void Harness::keys(const std::string& script) {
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

}  // namespace cw::test

// The offscreen backend: the page drawn by cairo into an image, keys from a script, PNG
// snapshots on request.
#pragma once

#include <cmath>
#include <string>

#include "courseware/runtime/cairo_canvas.h"
#include "courseware/runtime/scripted.h"

namespace cw {

class OffscreenBackend : public Backend {
 public:
  explicit OffscreenBackend(double scale = 1)
      : canvas_(static_cast<int>(std::lround(kPageWidth * scale)),
                static_cast<int>(std::lround(kPageHeight * scale)), scale) {}
  void draw(const DrawCmd& cmd) override { canvas_.draw(cmd); }
  void service() override {}
  void pump(KeyQueue& q, int wait_ms) override { script.pump(q, wait_ms); }
  void idle(int wait_ms) override { script.drop(wait_ms); }
  int64_t ticks_ms() override { return script.ticks(); }

  bool write_png(const std::string& path) { return canvas_.write_png(path); }
  CairoCanvas& canvas() { return canvas_; }

  ScriptedKeys script;

 private:
  CairoCanvas canvas_;
};

}  // namespace cw

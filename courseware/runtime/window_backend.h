// The window backend: an SDL2 window, opened maximised and resizable, that shows the page scaled
// to the window with its aspect kept. The page is rendered by cairo at the window's own scale
// (not a stretched bitmap); the commands that still show are kept (KeptCommands) so that the page
// can be rendered again when the window changes size. Closing the window in any way a desktop
// does it (the close button, or destroying the window) ends the program cleanly.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "courseware/runtime/canvas.h"
#include "courseware/runtime/kept_commands.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace cw {

class CairoCanvas;

class WindowBackend : public Backend {
 public:
  // Opens the window, on a video driver that shows it to a person (video_drivers.h) and nothing
  // else; throws std::runtime_error saying why (no display, a display that cannot be reached, or
  // only drivers that show no window) when it cannot, with SDL shut down again.
  explicit WindowBackend(const std::string& title);
  ~WindowBackend() override;

  void draw(const DrawCmd& cmd) override;
  void service() override;
  void pump(KeyQueue& q, int wait_ms) override;
  void idle(int wait_ms) override;
  int64_t ticks_ms() override;

  const KeptCommands& kept() const { return kept_; }

 private:
  void handle(const SDL_Event& ev, KeyQueue* q);
  void present();
  void rebuild();
  // The size in pixels of what the picture goes to; false when there is none yet.
  bool target_size(int& w, int& h);
  // True once the window was closed; throws DisplayLost when the display went away.
  bool closing();

  SDL_Window* window_ = nullptr;
  // Where there is no plain window framebuffer (Wayland): the renderer and the texture of the
  // window's size in pixels that show the page. Null on X11, where the window's surface does.
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::unique_ptr<CairoCanvas> canvas_;
  KeptCommands kept_;
  bool dirty_ = true;
  // What changed on the page since the last present: the whole window, or a rectangle of it.
  // A cursor blinking at a number prompt then costs a few pixels, not a whole frame.
  bool whole_window_dirty_ = true;
  PageRect damage_{0, 0, 0, 0};
  bool closed_ = false;
  int64_t last_present_ = 0;
};

}  // namespace cw

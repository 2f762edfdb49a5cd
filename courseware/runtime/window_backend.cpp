#include "courseware/runtime/window_backend.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "courseware/runtime/cairo_canvas.h"
#include "courseware/runtime/error.h"
#include "courseware/runtime/key_map.h"
#include "courseware/runtime/video_drivers.h"
#include "courseware/runtime/wayland_display.h"
#include "courseware/runtime/x11_guard.h"

namespace cw {

namespace {

// The video drivers this SDL has, in the order it tries them.
std::vector<std::string> offered_video_drivers() {
  std::vector<std::string> drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) drivers.emplace_back(SDL_GetVideoDriver(i));
  return drivers;
}

// Ends SDL's video again and reports why the window cannot open.
[[noreturn]] void refuse(const std::string& cause) {
  SDL_Quit();
  throw std::runtime_error(cause);
}

}  // namespace

WindowBackend::WindowBackend(const std::string& title) {
  // Only a driver that shows a window to a person: SDL would otherwise fall back to one that
  // draws nowhere (offscreen, dummy), and the lesson would run unseen. The choice is made before
  // SDL starts, so a refusal without a display touches nothing.
  const DisplayEnvironment env = DisplayEnvironment::current();
  VideoDriverChoice choice = choose_video_drivers(offered_video_drivers(), env);
  if (choice.drivers.empty()) throw std::runtime_error(choice.refusal);
  // A lesson needs a keyboard, and SDL's Wayland driver crashes on a compositor without a seat
  // (a headless one): ask the compositor first.
  if (names_driver(choice.drivers, "wayland")) {
    const std::string missing = wayland::keyboard_missing();
    if (!missing.empty()) {
      choice.drivers = without_driver(choice.drivers, "wayland");
      if (choice.drivers.empty())
        throw std::runtime_error(missing + "; start the lesson from a desktop session with a keyboard");
    }
  }
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, choice.drivers.c_str(), SDL_HINT_OVERRIDE);
  x11::install_error_guard();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) refuse(no_connection(choice.drivers, env));
  // An SDL that reads the SDL_VIDEODRIVER variable itself, not the hint, could still have
  // fallen back to a driver that draws nowhere.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || !shows_a_window(driver)) refuse(no_connection(choice.drivers, env));
  const bool on_x11 = SDL_strcasecmp(driver, "x11") == 0;
  // The page is drawn by cairo on the CPU. X11 gives the window a plain framebuffer: keep to it
  // (no GL context, which would load a software GL driver of its own and cost a hundred
  // megabytes). SDL's Wayland driver has none; there the page goes to a texture of the window's
  // size in pixels, so that it is sharp at any output scale.
  if (on_x11) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Rect usable{0, 0, kPageWidth, kPageHeight};
  SDL_GetDisplayUsableBounds(0, &usable);
  // Created at the usable size and maximised after: a Wayland compositor (weston) drops a client
  // whose first frame says maximised at a size other than the one it configures.
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             usable.w, usable.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) refuse(SDL_GetError());
  SDL_MaximizeWindow(window_);
  // A window with nothing to draw on would stay blank: as unseen as no window.
  if (!on_x11) {
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
      const std::string why =
          std::string("the ") + driver + " window has no renderer to draw with (" + SDL_GetError() + ")";
      SDL_DestroyWindow(window_);
      refuse(why);
    }
  } else if (!SDL_GetWindowSurface(window_)) {
    const std::string why =
        std::string("the ") + driver + " window has no surface to draw on (" + SDL_GetError() + ")";
    SDL_DestroyWindow(window_);
    refuse(why);
  }
  x11::watch_window(window_);
  wayland::watch_window(window_);
  // Keys, not text: SDL starts text input with its video, and while it is on, every key goes to
  // the desktop's input method first, which in kana mode keeps it as a composition. The lessons
  // read single keys, so the input method never sees them (lesson_key).
  SDL_StopTextInput();
  rebuild();
}

WindowBackend::~WindowBackend() {
  canvas_.reset();
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (x11::window_gone()) {
    // Destroyed by someone else. SDL takes the window down by hiding it first and waiting for
    // the server to confirm, which a window that no longer exists never does: let SDL read the
    // unmapping that came with the destruction; if it has not come, leave SDL as it is (the
    // process is ending, and the server frees what it held).
    SDL_PumpEvents();
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN) return;
  }
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

int64_t WindowBackend::ticks_ms() { return static_cast<int64_t>(SDL_GetTicks64()); }

bool WindowBackend::target_size(int& w, int& h) {
  if (renderer_) return SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0;
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (!target) return false;
  w = target->w, h = target->h;
  return w > 0 && h > 0;
}

void WindowBackend::rebuild() {
  int w = kPageWidth, h = kPageHeight;
  if (!target_size(w, h)) SDL_GetWindowSizeInPixels(window_, &w, &h);
  w = std::max(w, 1), h = std::max(h, 1);
  double scale = std::min(static_cast<double>(w) / kPageWidth, static_cast<double>(h) / kPageHeight);
  double ox = std::floor((w - kPageWidth * scale) / 2), oy = std::floor((h - kPageHeight * scale) / 2);
  canvas_ = std::make_unique<CairoCanvas>(w, h, scale, ox, oy);
  for (const DrawCmd& c : kept_.commands()) canvas_->draw(c);
  if (renderer_) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 w, h);
  }
  dirty_ = true;
  whole_window_dirty_ = true;
}

void WindowBackend::draw(const DrawCmd& c) {
  if (c.op == Op::kClear) {
    kept_.clear();
    canvas_->clear();
    dirty_ = true;
    whole_window_dirty_ = true;
    return;
  }
  if (!kept_.add(c)) return;
  canvas_->draw(c);
  dirty_ = true;
  const PageRect r = visible_part(ink_extent(c));
  if (r.empty()) return;
  damage_ = damage_.empty() ? r
                            : PageRect{std::min(damage_.x1, r.x1), std::min(damage_.y1, r.y1),
                                       std::max(damage_.x2, r.x2), std::max(damage_.y2, r.y2)};
}

bool WindowBackend::closing() {
  // SDL reports a broken compositor connection as a quit: a lost display, not a close.
  if (wayland::display_lost())
    throw DisplayLost("lost the display (" + wayland::display_name() +
                      "): the compositor ended or dropped the connection; start the lesson again "
                      "from a desktop session");
  if (x11::window_gone()) closed_ = true;
  return closed_;
}

void WindowBackend::present() {
  int w = 0, h = 0;
  if (!target_size(w, h)) return;
  if (w != canvas_->width() || h != canvas_->height()) rebuild();
  cairo_surface_t* s = canvas_->surface();
  cairo_surface_flush(s);
  CairoCanvas::DeviceRect d{0, 0, w, h};
  if (!whole_window_dirty_) d = canvas_->device_rect(damage_.x1, damage_.y1, damage_.x2, damage_.y2);
  if (d.w > 0 && d.h > 0) {
    // Only the changed rows and columns are converted and sent to the display.
    const int source_stride = cairo_image_surface_get_stride(s);
    const unsigned char* source =
        cairo_image_surface_get_data(s) + d.y * source_stride + d.x * 4;
    const SDL_Rect rect{d.x, d.y, d.w, d.h};
    if (renderer_) {
      // The texture keeps the page; the whole of it is shown, as a GL frame has no old content.
      if (texture_) {
        SDL_UpdateTexture(texture_, &rect, source, source_stride);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
      }
    } else {
      // Straight to the window's own surface: no GPU renderer, little memory.
      SDL_Surface* target = SDL_GetWindowSurface(window_);
      unsigned char* dest = static_cast<unsigned char*>(target->pixels) + d.y * target->pitch +
                            d.x * target->format->BytesPerPixel;
      SDL_ConvertPixels(d.w, d.h, SDL_PIXELFORMAT_XRGB8888, source, source_stride,
                        target->format->format, dest, target->pitch);
      if (whole_window_dirty_)
        SDL_UpdateWindowSurface(window_);
      else
        SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
    }
  }
  dirty_ = false;
  whole_window_dirty_ = false;
  damage_ = {0, 0, 0, 0};
  last_present_ = ticks_ms();
}

void WindowBackend::handle(const SDL_Event& ev, KeyQueue* q) {
  switch (ev.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_SYSWMEVENT:
      if (x11::destroys_window(ev)) closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (ev.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
      if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) rebuild();
      if (ev.window.event == SDL_WINDOWEVENT_EXPOSED) dirty_ = whole_window_dirty_ = true;
      break;
    case SDL_KEYDOWN:
      if (q) {
        Text k = lesson_key(ev.key.keysym);
        if (!k.empty()) q->push(std::move(k));
      }
      break;
    default:
      break;
  }
}

void WindowBackend::service() {
  SDL_Event ev;
  // Events other than keys only; keys stay in SDL's queue until the program polls for them.
  SDL_PumpEvents();
  while (SDL_PeepEvents(&ev, 1, SDL_GETEVENT, SDL_QUIT, SDL_SYSWMEVENT) > 0) handle(ev, nullptr);
  if (closing()) throw ProgramEnd{};
  if (dirty_ && ticks_ms() - last_present_ >= 15) present();
}

void WindowBackend::pump(KeyQueue& q, int wait_ms) {
  if (closing()) throw ProgramEnd{};
  if (dirty_) present();
  SDL_Event ev;
  if (SDL_WaitEventTimeout(&ev, wait_ms)) {
    handle(ev, &q);
    while (SDL_PollEvent(&ev)) handle(ev, &q);
  }
  if (closing()) throw ProgramEnd{};
  if (dirty_) present();
}

void WindowBackend::idle(int wait_ms) {
  if (closing()) throw ProgramEnd{};
  if (dirty_) present();
  SDL_Event ev;
  if (SDL_WaitEventTimeout(&ev, wait_ms)) {
    handle(ev, nullptr);
    while (SDL_PollEvent(&ev)) handle(ev, nullptr);
  }
  if (closing()) throw ProgramEnd{};
}

}  // namespace cw

#include "courseware/runtime/window_backend.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "courseware/runtime/cairo_canvas.h"
#include "courseware/runtime/error.h"

namespace cw {
namespace {

struct Rect {
  double x1, y1, x2, y2;
};

size_t code_points(const std::string& utf8) {
  return static_cast<size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char ch) { return (ch & 0xC0) != 0x80; }));
}

// What a command can touch on the page (generously).
Rect extent(const DrawCmd& c) {
  double p = c.pen + 1;
  switch (c.op) {
    case Op::kLine:
    case Op::kBox:
    case Op::kFillBox:
      return {std::min(c.x1, c.x2) - p, std::min(c.y1, c.y2) - p, std::max(c.x1, c.x2) + p,
              std::max(c.y1, c.y2) + p};
    case Op::kCircle: {
      double rx = c.r + p, ry = c.r * std::fabs(c.aspect) + p;
      return {c.x1 - rx, c.y1 - ry, c.x1 + rx, c.y1 + ry};
    }
    case Op::kConnect: {
      Rect r{1e9, 1e9, -1e9, -1e9};
      for (const Point& q : c.pts) {
        r.x1 = std::min(r.x1, q.x - p), r.y1 = std::min(r.y1, q.y - p);
        r.x2 = std::max(r.x2, q.x + p), r.y2 = std::max(r.y2, q.y + p);
      }
      return r;
    }
    case Op::kText: {
      double em = c.font.size;
      double w = em * c.fx * static_cast<double>(code_points(c.text) + 1);
      return {c.x1 - em * c.fx, c.y1 - em * c.fy, c.x1 + w, c.y1 + 2 * em * c.fy};
    }
    default:
      return {0, 0, 0, 0};
  }
}

bool off_page(const Rect& r) {
  return r.x2 < 0 || r.y2 < 0 || r.x1 > kPageWidth || r.y1 > kPageHeight;
}

}  // namespace

WindowBackend::WindowBackend(const std::string& title) {
  // The page is drawn by cairo on the CPU; keep SDL's window framebuffer plain (no GL context,
  // which would load a software GL driver of its own and cost a hundred megabytes).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
  SDL_Rect usable{0, 0, kPageWidth, kPageHeight};
  SDL_GetDisplayUsableBounds(0, &usable);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             usable.w, usable.h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED |
                                 SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) throw std::runtime_error(SDL_GetError());
  SDL_StartTextInput();
  rebuild();
}

WindowBackend::~WindowBackend() {
  canvas_.reset();
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

int64_t WindowBackend::ticks_ms() { return static_cast<int64_t>(SDL_GetTicks64()); }

void WindowBackend::rebuild() {
  int w = kPageWidth, h = kPageHeight;
  SDL_GetWindowSizeInPixels(window_, &w, &h);
  w = std::max(w, 1), h = std::max(h, 1);
  double scale = std::min(static_cast<double>(w) / kPageWidth, static_cast<double>(h) / kPageHeight);
  double ox = std::floor((w - kPageWidth * scale) / 2), oy = std::floor((h - kPageHeight * scale) / 2);
  canvas_ = std::make_unique<CairoCanvas>(w, h, scale, ox, oy);
  for (const DrawCmd& c : list_) canvas_->draw(c);
  dirty_ = true;
}

void WindowBackend::forget_covered(const DrawCmd& box) {
  Rect b{std::min(box.x1, box.x2), std::min(box.y1, box.y2), std::max(box.x1, box.x2),
         std::max(box.y1, box.y2)};
  if ((b.x2 - b.x1) * (b.y2 - b.y1) < 64 * 64) return;
  std::erase_if(list_, [&](const DrawCmd& c) {
    Rect r = extent(c);
    return r.x1 >= b.x1 && r.y1 >= b.y1 && r.x2 <= b.x2 && r.y2 <= b.y2;
  });
}

void WindowBackend::draw(const DrawCmd& c) {
  switch (c.op) {
    case Op::kFont:
    case Op::kPen:
      return;
    case Op::kClear:
      list_.clear();
      canvas_->clear();
      dirty_ = true;
      return;
    default:
      break;
  }
  if (off_page(extent(c))) return;  // e.g. text measured below the page
  if (c.op == Op::kFillBox) forget_covered(c);
  list_.push_back(c);
  canvas_->draw(c);
  dirty_ = true;
}

void WindowBackend::present() {
  // The page goes straight to the window's own surface: no GPU renderer, little memory.
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (!target) return;
  if (target->w != canvas_->width() || target->h != canvas_->height()) {
    rebuild();
    target = SDL_GetWindowSurface(window_);
    if (!target) return;
  }
  cairo_surface_t* s = canvas_->surface();
  cairo_surface_flush(s);
  SDL_ConvertPixels(target->w, target->h, SDL_PIXELFORMAT_XRGB8888,
                    cairo_image_surface_get_data(s), cairo_image_surface_get_stride(s),
                    target->format->format, target->pixels, target->pitch);
  SDL_UpdateWindowSurface(window_);
  dirty_ = false;
  last_present_ = ticks_ms();
}

void WindowBackend::handle(const SDL_Event& ev, KeyQueue* q) {
  switch (ev.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (ev.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
      if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) rebuild();
      if (ev.window.event == SDL_WINDOWEVENT_EXPOSED) dirty_ = true;
      break;
    case SDL_TEXTINPUT:
      if (q) {
        for (const char* p = ev.text.text; *p; ++p)
          if (*p >= 0x20 && *p < 0x7F) q->push(Text(1, *p));
      }
      break;
    case SDL_KEYDOWN: {
      char code = 0;
      switch (ev.key.keysym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: code = key::kEnter; break;
        case SDLK_BACKSPACE: code = key::kBackspace; break;
        case SDLK_DELETE: code = key::kDelete; break;
        case SDLK_RIGHT: code = key::kRight; break;
        case SDLK_LEFT: code = key::kLeft; break;
        case SDLK_UP: code = key::kUp; break;
        case SDLK_DOWN: code = key::kDown; break;
        default: break;
      }
      if (code && q) q->push(Text(1, code));
      break;
    }
    default:
      break;
  }
}

void WindowBackend::service() {
  SDL_Event ev;
  // Events other than keys only; keys stay in SDL's queue until the program polls for them.
  SDL_PumpEvents();
  while (SDL_PeepEvents(&ev, 1, SDL_GETEVENT, SDL_QUIT, SDL_SYSWMEVENT) > 0) handle(ev, nullptr);
  if (closed_) throw ProgramEnd{};
  if (dirty_ && ticks_ms() - last_present_ >= 15) present();
}

void WindowBackend::pump(KeyQueue& q, int wait_ms) {
  if (dirty_) present();
  SDL_Event ev;
  if (SDL_WaitEventTimeout(&ev, wait_ms)) {
    handle(ev, &q);
    while (SDL_PollEvent(&ev)) handle(ev, &q);
  }
  if (closed_) throw ProgramEnd{};
  if (dirty_) present();
}

void WindowBackend::idle(int wait_ms) {
  if (dirty_) present();
  SDL_Event ev;
  if (SDL_WaitEventTimeout(&ev, wait_ms)) {
    handle(ev, nullptr);
    while (SDL_PollEvent(&ev)) handle(ev, nullptr);
  }
  if (closed_) throw ProgramEnd{};
}

}  // namespace cw

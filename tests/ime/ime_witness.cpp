// A window that takes text input the way SDL programs do by default (SDL_StartTextInput), for the
// input-method test: it writes every composition the input method shows it ("editing ...") and
// every text it commits ("text ...") to stdout, a line each, so that the test can see that the
// input method is on and in kana mode before it starts a lesson. It ends when it is closed or
// sent SIGTERM.
#include <SDL.h>

#include <cstdio>

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "ime_witness: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("IME witness", 0, 0, 320, 120, SDL_WINDOW_SHOWN);
  if (!window) {
    std::fprintf(stderr, "ime_witness: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_StartTextInput();
  std::printf("ready\n");
  std::fflush(stdout);
  SDL_Event ev;
  while (SDL_WaitEvent(&ev)) {
    if (ev.type == SDL_QUIT) break;
    if (ev.type == SDL_TEXTEDITING && ev.edit.text[0]) std::printf("editing %s\n", ev.edit.text);
    if (ev.type == SDL_TEXTINPUT) std::printf("text %s\n", ev.text.text);
    std::fflush(stdout);
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

// The yardstick for the app's own window: the least a program can do on the
// same drawing path (a software renderer, no GL, the same window size).
//   trivial_window still   draws once, then sleeps in SDL's event wait
//   trivial_window redraw  clears, fills a few rectangles and presents the
//                          whole window on every frame, 30 a second
// Runs until killed or its window is closed.

#include <SDL.h>

#include <cstring>

int main(int argc, char** argv) {
  const bool redraw = argc > 1 && std::strcmp(argv[1], "redraw") == 0;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("trivial", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 448, 795, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!renderer) return 1;
  const auto draw = [&](Uint32 frame) {
    SDL_SetRenderDrawColor(renderer, 16, 16, 20, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (int i = 0; i < 4; ++i) {
      SDL_SetRenderDrawColor(renderer, Uint8(60 * i), 120, Uint8(frame % 256), 200);
      const SDL_Rect r{40 + 90 * i, 200, 80, 80};
      SDL_RenderFillRect(renderer, &r);
    }
    SDL_RenderPresent(renderer);
  };
  draw(0);
  const Uint32 start = SDL_GetTicks();
  for (Uint32 frame = 1;;) {
    const int due = int(start + frame * 1000 / 30) - int(SDL_GetTicks());
    if (redraw && due <= 0) {
      draw(frame++);
      continue;
    }
    SDL_Event e;
    const bool got = redraw ? SDL_WaitEventTimeout(&e, due) : SDL_WaitEvent(&e);
    if (got && e.type == SDL_QUIT) break;
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

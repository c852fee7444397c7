// The yardstick for launching: prints the milliseconds until a bare SDL window shows its first picture.
#include <SDL.h>

#include <cstdio>

#include "stopwatch.h"

int main() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_Init(SDL_INIT_VIDEO) == 0 ? SDL_CreateWindow("bare", 0, 0, 720, 1280, 0) : nullptr;
    if (!window) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }
    SDL_FillRect(SDL_GetWindowSurface(window), nullptr, 0x231C63);
    SDL_UpdateWindowSurface(window);
    std::printf("%.0f\n", tarvexo::MillisecondsSinceLaunch());
    SDL_Quit();
}

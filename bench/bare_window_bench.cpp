// The yardstick for launching: prints the milliseconds until a bare SDL window shows its first picture.
#include <SDL.h>

#include <cstdio>
#include <string_view>

#include "stopwatch.h"

// It takes no arguments, and links SDL alone so as to launch as fast as a window can.
int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::printf(
            "Usage: bare_window_bench\nPrints the milliseconds until a bare SDL window shows its first picture.\n");
        return 0;
    }
    if (argc > 1) {
        std::fprintf(stderr, "bare_window_bench: takes no arguments, and was given %s\n", argv[1]);
        return 2;
    }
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

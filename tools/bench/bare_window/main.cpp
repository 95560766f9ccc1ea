// The yardstick for the game's launch and memory: a window, a graphics context and one frame. It then prints its
// peak resident size in megabytes, and ends.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "bench/meters.h"

int main(int, char**) {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("Bare window", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "no bare window: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    std::printf("%f\n", qs::bench::PeakResidentMb());
    std::fflush(stdout);
    SDL_Quit();
    return EXIT_SUCCESS;
}

// The floor IdleBench measures the game against: a raw SDL program with the game's window (640 x 960,
// resizable) and renderer, showing one screen-sized picture letterboxed, drawn again only when the
// window asks (exposed, resized), and otherwise asleep in SDL_WaitEvent. What an idle screen costs
// when nothing at all is spent on it.
//   IdleFloor software|accelerated
// Prints "ready" once the first frame is presented.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

void Draw(SDL_Renderer* renderer, SDL_Texture* picture) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const float scale = std::min(static_cast<float>(width) / 640.0f, static_cast<float>(height) / 960.0f);
    const SDL_FRect at{(static_cast<float>(width) - 640 * scale) / 2, (static_cast<float>(height) - 960 * scale) / 2,
                       640 * scale, 960 * scale};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopyF(renderer, picture, nullptr, &at);
    SDL_RenderPresent(renderer);
}

} // namespace

int main(int argc, char** argv) {
    const bool software = argc > 1 && std::strcmp(argv[1], "software") == 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "IdleFloor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("IdleFloor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 640, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (window == nullptr || renderer == nullptr) {
        std::fprintf(stderr, "IdleFloor: %s\n", SDL_GetError());
        return 1;
    }
    // A picture as big as the game's screen, so the floor holds a screen's pixels as the game does.
    std::vector<Uint32> pixels(640 * 960);
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 640; ++x)
            pixels[static_cast<std::size_t>(y * 640 + x)] = 0xff000000u | static_cast<Uint32>(x / 3) << 16 |
                                                            static_cast<Uint32>(y / 4) << 8 | 0x73u;
    SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 640, 960);
    SDL_UpdateTexture(picture, nullptr, pixels.data(), 640 * 4);
    Draw(renderer, picture);
    std::printf("ready\n");
    std::fflush(stdout);

    SDL_Event event;
    while (SDL_WaitEvent(&event) != 0) {
        if (event.type == SDL_QUIT) break;
        if (event.type == SDL_WINDOWEVENT &&
            (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
            Draw(renderer, picture);
    }
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

// Software rendering cost at the 640 x 960 reference size: screenshots and headless runs draw this way,
// and it bounds what the windowed game costs on a machine without a GPU.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "backends/sdl/RenderResources.h"
#include "backends/sdl/SoftwareCanvasRenderer.h"
#include "engine/backend/DrawList.h"

namespace {

using namespace Quorlan::Tapstride;

constexpr double FrameBudgetSeconds = 1.0 / 60.0;
constexpr int TextsPerScreen = 40;

// The tests' sprite, found from this file's place in the source tree (benchmarks have no data folder of their own).
const std::filesystem::path TestData =
    std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" / "data" / "backends";

void AddQuad(Engine::DrawList& list, float x, float y, float size, Engine::Color32 color,
             Engine::TextureKey texture = {}) {
    Engine::Geometry& quad = list.AddGeometry();
    quad.texture = std::move(texture);
    quad.vertices = {{{x, y}, {0, 0}, color},
                     {{x + size, y}, {1, 0}, color},
                     {{x + size, y + size}, {1, 1}, color},
                     {{x, y + size}, {0, 1}, color}};
    quad.indices = {0, 1, 2, 0, 2, 3};
}

/// A screen like the shop: a background, rows of icons and panels, and many numbers.
Engine::DrawList TextScreen(int frame) {
    Engine::DrawList list;
    AddQuad(list, 0, 0, 960, {43, 63, 115, 255});
    for (int i = 0; i < TextsPerScreen; ++i) {
        float y = 930.0f - static_cast<float>(i) * 23.0f;
        AddQuad(list, 16, y - 20, 20, {255, 255, 255, 255}, {"badge.svg", 20, 20});
        Engine::TextLine& text = list.AddText();
        text.font = "RobotoSlab-Regular";
        text.pixelSize = 18;
        text.text = "Upgrade " + std::to_string(i) + ": " + std::to_string(1250 + i * 7 + frame) + " $/s";
        text.color = Engine::Color::white();
        text.position = {44, y};
    }
    return list;
}

struct Renderer {
    Backends::Sdl::RenderResources resources{TestData};
    Backends::Sdl::SoftwareCanvasRenderer canvas{resources};
};

/// Renders `listFor(frame)` once per iteration, timing only the rendering (the first list warms the caches,
/// as a screen that has been up for a while has), and reports the mean share of a 60 Hz frame.
template <class ListFor> void RenderFrames(benchmark::State& state, ListFor listFor) {
    Renderer renderer;
    renderer.canvas.Render(listFor(0));
    double seconds = 0;
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const Engine::DrawList& list = listFor(++frame);
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        renderer.canvas.Render(list);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["share_of_16.7ms"] = seconds / static_cast<double>(state.iterations()) / FrameBudgetSeconds;
}

void UnchangedTexts(benchmark::State& state) {
    Engine::DrawList screen = TextScreen(0);
    RenderFrames(state, [&](int) -> const Engine::DrawList& { return screen; });
}
BENCHMARK(UnchangedTexts)->Unit(benchmark::kMillisecond);

void AllTextsChanged(benchmark::State& state) {
    Engine::DrawList screen;
    RenderFrames(state, [&](int frame) -> const Engine::DrawList& {
        screen = TextScreen(frame); // every counter ticked
        return screen;
    });
}
BENCHMARK(AllTextsChanged)->Unit(benchmark::kMillisecond);

/// 1,000 objects: 900 small sprites and solid quads, 100 text lines, spread over the canvas.
void ThousandObjects(benchmark::State& state) {
    Engine::DrawList list;
    AddQuad(list, 0, 0, 960, {26, 36, 70, 255});
    for (int i = 0; i < 1000; ++i) {
        float x = static_cast<float>((i * 37) % 600);
        float y = static_cast<float>((i * 53) % 920);
        if (i % 10 == 9) {
            Engine::TextLine& text = list.AddText();
            text.font = "RobotoSlab-Regular";
            text.pixelSize = 24;
            text.text = "+" + std::to_string(i % 50);
            text.color = Engine::Color::white();
            text.position = {x, y + 30};
            text.outlineWidth = 2;
        } else if (i % 2 == 0) {
            AddQuad(list, x, y, 40, {255, 255, 255, 255}, {"badge.svg", 40, 40});
        } else {
            AddQuad(list, x, y, 40, {60, 196, 124, 200});
        }
    }
    RenderFrames(state, [&](int) -> const Engine::DrawList& { return list; });
}
BENCHMARK(ThousandObjects)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

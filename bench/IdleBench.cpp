// What the game costs a machine while it is left open, side by side in one run with IdleFloor (a raw SDL
// program of the same window and renderer that draws only when the window asks):
//   1. start: from before the window is made to the main scene built behind the loading picture (the
//      floor: to its first frame presented), each in a fresh child process, median of five; without the
//      picture cache, with it empty (the first start) and with it filled by the start before (later ones);
//   2. idle CPU of the main screen in a window over 30 seconds, both processes at once;
//   3. the same with both windows hidden (unmapped: what a minimised window gets);
//   4. resident memory after 100 window resizes, 300 ms apart, so each size is held long enough to be
//      rasterised at;
//   5. the software draw of the main screen at rest, while tapping and with the combo bar full, against
//      the bare SDL calls that draw the same pixels with every texture made in advance.
// The floor keeps SDL's defaults: its software renderer shows each frame through a GL texture, which the game
// does not; SDL_FRAMEBUFFER_ACCELERATION=0 in the environment gives both the direct X11 path.
// 2-4 need a display; 3 and 4 need X11 (they move the windows from outside, as a window manager would).
// Without a display the children run on SDL's offscreen driver and 3-4 are skipped.
//   IdleBench [--renderer software|accelerated] [--seconds N] [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

#include "app/GameRun.h"
#include "app/ScriptParser.h"
#include "backends/IBackend.h"
#include "backends/sdl/AxisAlignedQuad.h"
#include "backends/sdl/RenderResources.h"
#include "backends/sdl/SoftwareCanvasRenderer.h"
#include "backends/sdl/TextTextureCache.h"
#include "engine/backend/RecordingRenderer.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaling.h"
#include "support/ExternalWindows.h"
#include "support/QuietLog.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace Quorlan::Tapstride;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

std::string rendererName = "software";
/// Per state (rest, tapping, combo): the game's and the floor's milliseconds a draw.
std::pair<double, double> drawFigures[3];
int idleSeconds = 30;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// ---- child processes ----------------------------------------------------------------------------------

struct Child {
    pid_t pid = -1;
    std::string name;

    Child(std::string label, std::vector<std::string> arguments) : name(std::move(label)) {
        std::vector<char*> argv;
        for (auto& a : arguments)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    /// User and system CPU seconds of every thread so far.
    [[nodiscard]] double CpuSeconds() const {
        std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        double ticks = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i)
            if (i == 14 || i == 15) ticks += std::stod(field);
        return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    /// Resident memory in MB.
    [[nodiscard]] double RssMegabytes() const {
        std::ifstream in("/proc/" + std::to_string(pid) + "/status");
        std::string line;
        while (std::getline(in, line))
            if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
        return 0;
    }
};

/// Percent of one core each child used over `seconds`.
std::pair<double, double> CpuPercent(const Child& game, const Child& floor, int seconds) {
    const double game0 = game.CpuSeconds(), floor0 = floor.CpuSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    return {(game.CpuSeconds() - game0) * 100 / seconds, (floor.CpuSeconds() - floor0) * 100 / seconds};
}

// ---- windows moved from outside -----------------------------------------------------------------------


// ---- start-up, each in a fresh process ------------------------------------------------------------------

/// Runs `work` in a forked child and returns the milliseconds it reports.
template <class Work> double InChild(Work work) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    std::fflush(stdout); // or the child's copy of the buffer is printed again
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeEnds[0]);
        const double ms = work();
        (void)!write(pipeEnds[1], &ms, sizeof ms);
        _exit(0);
    }
    close(pipeEnds[1]);
    double ms = -1;
    if (read(pipeEnds[0], &ms, sizeof ms) != static_cast<ssize_t>(sizeof ms)) ms = -1;
    close(pipeEnds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return ms;
}

/// `rasterCache` empty: the window keeps no pictures on disk.
double GameStartMs(const std::filesystem::path& rasterCache = {}) {
    return InChild([&rasterCache] {
        Testing::TemporaryFolder data{"tapstride-bench"};
        Testing::QuietLog quiet;
        App::GameRunOptions options;
        options.headless = false;
        options.dataDirectory = data.path();
        options.rasterCacheFolder = rasterCache;
        options.renderer = Backends::Sdl::ParseRendererChoice(rendererName);
        const Clock::time_point start = Clock::now();
        auto run = std::make_unique<App::GameRun>(std::move(options));
        for (int frame = 0; frame < 600 && Engine::GameObject::FindInLoadedScenes("CanvasMain") == nullptr; ++frame)
            run->RunFrame();
        const double ms = MillisecondsSince(start);
        return Engine::GameObject::FindInLoadedScenes("CanvasMain") != nullptr ? ms : -1.0;
    });
}

double FloorStartMs() {
    return InChild([] {
        const Clock::time_point start = Clock::now();
        SDL_Init(SDL_INIT_VIDEO);
        SDL_Window* window = SDL_CreateWindow("IdleFloor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 640, 960,
                                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        SDL_Renderer* renderer =
            SDL_CreateRenderer(window, -1,
                               rendererName == "software" ? SDL_RENDERER_SOFTWARE
                                                          : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        SDL_Texture* picture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 640, 960);
        std::vector<Uint32> pixels(640 * 960, 0xff2b3f73u);
        SDL_UpdateTexture(picture, nullptr, pixels.data(), 640 * 4);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        return MillisecondsSince(start);
    });
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void Row(const std::string& what, double game, double floor, const char* unit, bool ratio = true) {
    std::printf("| %-44s | %8.2f %-3s | %8.2f %-3s | ", what.c_str(), game, unit, floor, unit);
    if (ratio && floor > 0)
        std::printf("%5.2fx |\n", game / floor);
    else
        std::printf("%+5.2f  |\n", game - floor);
}

void MeasureProcesses() {
    const char* display = std::getenv("DISPLAY");
    const bool windowed = display != nullptr && *display != '\0';
    if (!windowed) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::printf("\nDisplay: %s; renderer: %s\n\n", windowed ? display : "none (SDL offscreen driver)",
                rendererName.c_str());
    std::printf("| %-44s | %-12s | %-12s | ratio  |\n", "what", "game", "floor");
    std::printf("|%s|%s|%s|%s|\n", std::string(46, '-').c_str(), std::string(14, '-').c_str(),
                std::string(14, '-').c_str(), std::string(8, '-').c_str());

    // Cold: the first start, which also writes the picture cache; warm: every later start, which reads it.
    Testing::TemporaryFolder caches{"tapstride-bench-cache"};
    std::vector<double> uncached, cold, warm, floorStarts;
    for (int i = 0; i < 5; ++i) {
        uncached.push_back(GameStartMs());
        const std::filesystem::path fresh = caches / ("cold" + std::to_string(i));
        cold.push_back(GameStartMs(fresh));
        warm.push_back(GameStartMs(fresh));
        floorStarts.push_back(FloorStartMs());
    }
    const double floorStart = Median(floorStarts);
    Row("start to main scene ready, no picture cache", Median(uncached), floorStart, "ms");
    Row("start, cold picture cache (first start)", Median(cold), floorStart, "ms");
    Row("start, warm picture cache (later starts)", Median(warm), floorStart, "ms");

    Testing::TemporaryFolder data{"tapstride-bench"};
    Child game("game", {TAPSTRIDE_GAME_BINARY, "--data-dir", data.path().string(), "--cache-dir",
                        (caches / "idle").string(), "--renderer", rendererName});
    Child floor("floor", {IDLE_FLOOR_BINARY, rendererName});
    if (game.pid <= 0 || floor.pid <= 0) {
        std::printf("could not start the game or the floor\n");
        return;
    }
    // The loading picture stands three seconds; then the main screen is up and settled.
    std::this_thread::sleep_for(std::chrono::seconds(6));
    auto [gameIdle, floorIdle] = CpuPercent(game, floor, idleSeconds);
    Row("idle main screen, CPU % of a core, " + std::to_string(idleSeconds) + " s", gameIdle, floorIdle, "%",
        false);

    Bench::ExternalWindows windows;
    if (windowed && windows.open()) {
        windows.Hide(game.pid);
        windows.Hide(floor.pid);
        std::this_thread::sleep_for(std::chrono::seconds(2));
        auto [gameHidden, floorHidden] = CpuPercent(game, floor, idleSeconds);
        Row("hidden (unmapped), CPU % of a core", gameHidden, floorHidden, "%", false);
        windows.Show(game.pid);
        windows.Show(floor.pid);
        std::this_thread::sleep_for(std::chrono::seconds(1));

        const double gameBefore = game.RssMegabytes(), floorBefore = floor.RssMegabytes();
        for (int i = 0; i < 100; ++i) {
            // Sizes from half the canvas to twice it and back, each a different scale.
            const int step = i < 50 ? i : 99 - i;
            const auto width = static_cast<unsigned>(320 + step * 20);
            windows.Resize(game.pid, width, width * 3 / 2);
            windows.Resize(floor.pid, width, width * 3 / 2);
            std::this_thread::sleep_for(milliseconds(300));
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
        Row("resident memory before resizing", gameBefore, floorBefore, "MB");
        Row("resident memory after 100 resizes", game.RssMegabytes(), floor.RssMegabytes(), "MB");
    } else {
        std::printf("(hidden and resize figures need an X11 display)\n");
        Row("resident memory on the main screen", game.RssMegabytes(), floor.RssMegabytes(), "MB");
    }
    std::printf("\n");
}

// ---- software draw against bare SDL calls ------------------------------------------------------------

struct NullBuffer final : std::streambuf {
    int overflow(int c) override { return c; }
};
NullBuffer nullBuffer;
std::ostream nullOutput(&nullBuffer);

/// The draw list of the main screen after `script`, played headless from a fresh start.
Engine::DrawList MainScreenList(const std::string& script) {
    Testing::TemporaryFolder data{"tapstride-bench"};
    Testing::QuietLog quiet;
    App::GameRunOptions options;
    options.headless = true;
    options.scripted = true;
    options.dataDirectory = data.path();
    options.output = &nullOutput;
    Engine::DrawList list;
    {
        App::GameRun run(std::move(options));
        run.driver().Run(App::ScriptParser::Parse("seconds 4\n" + script, "bench"), "bench");
        list.CopyFrom(dynamic_cast<Engine::RecordingRenderer&>(run.backend().renderer()).lastFrame());
    }
    return list;
}

std::string Taps(int count) {
    std::string script;
    for (int i = 0; i < count; ++i)
        script += "tap CanvasMain/Sneaker\n";
    return script;
}

const Engine::DrawList& ListFor(int state) {
    static const Engine::DrawList rest = MainScreenList("seconds 2");
    static const Engine::DrawList tapping = MainScreenList(Taps(8));
    static const Engine::DrawList combo = MainScreenList(Taps(150));
    return state == 0 ? rest : state == 1 ? tapping : combo;
}

/// The same pixels as the game's draw, as bare SDL calls on textures all made beforehand: one copy per
/// upright rectangle, triangles for the rest, one copy per text raster.
class FloorReplay {
public:
    FloorReplay(SDL_Renderer& renderer, Backends::Sdl::RenderResources& resources, const Engine::DrawList& list)
        : target(&renderer), texts(renderer, resources.fonts, 4096) {
        const auto viewport = Engine::CanvasScaling::Fit({640, 960});
        for (const Engine::DrawCommand& command : list) {
            Op op;
            if (command.kind == Engine::DrawCommand::Kind::Geometry) {
                const Engine::Geometry& g = command.geometry;
                if (!g.texture.empty()) op.texture = TextureFor(resources, g.texture);
                SetClip(op, g.clip, viewport);
                std::vector<SDL_Vertex> vertices;
                for (const Engine::Vertex& v : g.vertices) {
                    Engine::Vector2 at = viewport.CanvasToWindow(v.position);
                    vertices.push_back({{at.x, at.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, 1 - v.uv.y}});
                }
                int tw = 1, th = 1;
                if (op.texture) SDL_QueryTexture(op.texture, nullptr, nullptr, &tw, &th);
                bool allQuads = g.indices.size() % 6 == 0;
                std::vector<Op> quads;
                for (std::size_t i = 0; allQuads && i < g.indices.size(); i += 6) {
                    auto quad = Backends::Sdl::ReadAxisAlignedQuad(vertices.data(), g.indices.data() + i);
                    if (!quad) {
                        // No area: nothing to draw. Anything else is drawn as triangles.
                        allQuads = vertices[g.indices[i]].position.x == vertices[g.indices[i + 2]].position.x ||
                                   vertices[g.indices[i]].position.y == vertices[g.indices[i + 2]].position.y;
                        continue;
                    }
                    Op q = op;
                    q.quad = true;
                    q.color = quad->color;
                    q.dst = {std::round(quad->window.x), std::round(quad->window.y), std::round(quad->window.w),
                             std::round(quad->window.h)};
                    q.src = {static_cast<int>(std::lround(quad->texture.x * static_cast<float>(tw))),
                             static_cast<int>(std::lround(quad->texture.y * static_cast<float>(th))),
                             std::max(1, static_cast<int>(std::lround(quad->texture.w * static_cast<float>(tw)))),
                             std::max(1, static_cast<int>(std::lround(quad->texture.h * static_cast<float>(th))))};
                    quads.push_back(q);
                }
                if (allQuads) {
                    ops.insert(ops.end(), quads.begin(), quads.end());
                } else {
                    op.vertices = std::move(vertices);
                    op.indices.assign(g.indices.begin(), g.indices.end());
                    ops.push_back(std::move(op));
                }
            } else {
                const Engine::TextLine& line = command.text;
                const int outline = line.outlineWidth > 0 ? static_cast<int>(std::lround(line.outlineWidth)) : 0;
                const Backends::Sdl::TextRaster* raster = texts.Get(line.font, line.pixelSize, outline, line.text);
                if (raster == nullptr) continue;
                Engine::Vector2 at = viewport.CanvasToWindow(line.position);
                SetClip(op, line.clip, viewport);
                if (raster->outline) {
                    Op o = op;
                    o.quad = true;
                    o.texture = raster->outline.get();
                    o.color = SDL_Color{0, 0, 0, 255};
                    o.whole = true;
                    o.dst = {at.x - static_cast<float>(raster->outlineWidth), at.y - static_cast<float>(raster->outlineWidth),
                             static_cast<float>(raster->width + 2 * raster->outlineWidth),
                             static_cast<float>(raster->height + 2 * raster->outlineWidth)};
                    ops.push_back(o);
                }
                op.quad = true;
                op.whole = true;
                op.texture = raster->fill.get();
                op.color = {255, 255, 255, 255};
                op.dst = {at.x, at.y, static_cast<float>(raster->width), static_cast<float>(raster->height)};
                ops.push_back(op);
            }
        }
    }

    void Draw() {
        SDL_RenderSetClipRect(target, nullptr);
        SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
        SDL_RenderClear(target);
        for (const Op& op : ops) {
            SDL_RenderSetClipRect(target, op.clipped ? &op.clip : nullptr);
            if (op.quad) {
                if (op.texture == nullptr) {
                    // A large opaque fill unblended, as the game does: the same pixels, faster.
                    const bool opaque = op.color.a == 255 && op.dst.w * op.dst.h >= 256 * 256;
                    if (opaque) SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
                    SDL_SetRenderDrawColor(target, op.color.r, op.color.g, op.color.b, op.color.a);
                    SDL_RenderFillRectF(target, &op.dst);
                    if (opaque) SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
                } else {
                    SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
                    SDL_SetTextureAlphaMod(op.texture, op.color.a);
                    SDL_RenderCopyF(target, op.texture, op.whole ? nullptr : &op.src, &op.dst);
                }
            } else {
                SDL_RenderGeometry(target, op.texture, op.vertices.data(), static_cast<int>(op.vertices.size()),
                                   op.indices.data(), static_cast<int>(op.indices.size()));
            }
        }
        SDL_RenderFlush(target);
    }

private:
    struct Op {
        SDL_Texture* texture = nullptr;
        bool quad = false;
        bool whole = false;
        SDL_Color color{255, 255, 255, 255};
        SDL_Rect src{};
        SDL_FRect dst{};
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        bool clipped = false;
        SDL_Rect clip{};
    };

    static void SetClip(Op& op, const std::optional<Engine::Rect>& clip, const Engine::CanvasScaling& viewport) {
        if (!clip) return;
        Engine::Vector2 a = viewport.CanvasToWindow({clip->xMin(), clip->yMax()});
        Engine::Vector2 b = viewport.CanvasToWindow({clip->xMax(), clip->yMin()});
        op.clipped = true;
        op.clip = {static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)),
                   static_cast<int>(std::lround(b.x - a.x)), static_cast<int>(std::lround(b.y - a.y))};
    }

    SDL_Texture* TextureFor(Backends::Sdl::RenderResources& resources, const Engine::TextureKey& key) {
        for (auto& [k, texture] : textures)
            if (k == key) return texture.get();
        SDL_Surface* surface = resources.sprites.Get(key);
        Backends::Sdl::TexturePtr texture(surface ? SDL_CreateTextureFromSurface(target, surface) : nullptr);
        if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        textures.emplace_back(key, std::move(texture));
        return textures.back().second.get();
    }

    SDL_Renderer* target;
    Backends::Sdl::TextTextureCache texts;
    std::vector<std::pair<Engine::TextureKey, Backends::Sdl::TexturePtr>> textures;
    std::vector<Op> ops;
};

const char* StateName(int state) {
    return state == 0 ? "rest" : state == 1 ? "tapping" : "combo";
}

/// The game's draw and the floor's alternate, one each an iteration, on two targets of their own, so a
/// machine busy with other work slows both alike; the ratio is of their summed times.
void SoftwareDraw(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    const Engine::DrawList& list = ListFor(which);
    Backends::Sdl::RenderResources resources;
    Backends::Sdl::SoftwareCanvasRenderer game(resources);
    Backends::Sdl::SoftwareCanvasRenderer floorTarget(resources); // its target, drawn on by bare calls
    FloorReplay floor(const_cast<SDL_Renderer&>(floorTarget.drawer().renderer()), resources, list);
    game.Render(list); // warm: every texture and text made
    floor.Draw();
    double gameSeconds = 0, floorSeconds = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        game.Render(list);
        Clock::time_point middle = Clock::now();
        floor.Draw();
        Clock::time_point end = Clock::now();
        gameSeconds += std::chrono::duration<double>(middle - start).count();
        floorSeconds += std::chrono::duration<double>(end - middle).count();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["game_ms"] = gameSeconds / n * 1000;
    state.counters["floor_ms"] = floorSeconds / n * 1000;
    state.counters["ratio"] = floorSeconds > 0 ? gameSeconds / floorSeconds : 0;
    state.SetLabel(StateName(which));
    drawFigures[which] = {gameSeconds / n * 1000, floorSeconds / n * 1000};
}

BENCHMARK(SoftwareDraw)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--renderer" && i + 1 < argc) {
            rendererName = argv[++i];
        } else if (a == "--seconds" && i + 1 < argc) {
            idleSeconds = std::max(1, std::atoi(argv[++i]));
        } else {
            rest.push_back(argv[i]);
        }
    }
    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    MeasureProcesses();
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\n");
    for (int s = 0; s < 3; ++s)
        if (drawFigures[s].second > 0)
            Row(std::string("software draw of the main screen, ") + StateName(s), drawFigures[s].first,
                drawFigures[s].second, "ms");
    benchmark::Shutdown();
    return 0;
}

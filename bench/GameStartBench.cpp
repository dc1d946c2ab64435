// The whole game, headless, as the executable runs it (desktop services in a fresh data folder, a scripted
// clock, the game's own scenes and start-up hooks):
// - GameStart: from before the run is made to the end of the first frame (the loading scene's picture is
//   up), and to the main scene loaded behind it, in milliseconds. Inside the process, so the loader and
//   static start-up before main are not in it; tools/bench_game.sh times whole processes.
// - MainScreenFrame: one frame of the main screen once the loading screen has gone (update, layout and the
//   draw list; headless frames rasterise nothing).
// - MainScreenSoftwareFrame: the same frame, then its draw list rendered by the software renderer that
//   screenshots use, at 640 x 960.
// Both frames report their mean share of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <streambuf>

#include "app/GameRun.h"
#include "backends/IBackend.h"
#include "backends/sdl/RenderResources.h"
#include "backends/sdl/SoftwareCanvasRenderer.h"
#include "engine/backend/RecordingRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/QuietLog.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace Quorlan::Tapstride;
using Clock = std::chrono::steady_clock;

constexpr double FrameBudgetSeconds = 1.0 / 60.0;
/// Longer than the loading screen's minimum time, so the main screen is up and the loading scene gone.
constexpr int FramesToMainScreen = 300;
/// A main scene that never appears stops the measurement here instead of spinning.
constexpr int MostFramesToLoad = 600;

/// Swallows the scripts' dumps.
struct NullBuffer final : std::streambuf {
    int overflow(int c) override { return c; }
};
NullBuffer nullBuffer;
std::ostream nullOutput(&nullBuffer);

/// How `tapstride --headless --script` starts the game.
App::GameRunOptions ScriptedHeadless(const std::filesystem::path& dataDirectory) {
    App::GameRunOptions options;
    options.headless = true;
    options.scripted = true;
    options.dataDirectory = dataDirectory;
    options.output = &nullOutput;
    return options;
}

/// The game as `tapstride --headless --script` starts it, in a fresh data folder.
struct Game {
    Testing::QuietLog quiet;
    Testing::TemporaryFolder data{"tapstride-bench"};
    std::unique_ptr<App::GameRun> run = std::make_unique<App::GameRun>(ScriptedHeadless(data.path()));

    Game() = default;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            if (!run->RunFrame()) throw std::runtime_error("the game stopped");
        }
    }
};

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void GameStart(benchmark::State& state) {
    double firstFrameMs = 0;
    double mainReadyMs = 0;
    int framesToMain = 0;
    for (auto _ : state) {
        // The folder is made outside the timing: a player's data folder is there before the game starts.
        Testing::TemporaryFolder data{"tapstride-bench"};
        Testing::QuietLog quiet;
        App::GameRunOptions options = ScriptedHeadless(data.path());

        const Clock::time_point start = Clock::now();
        auto run = std::make_unique<App::GameRun>(std::move(options));
        run->RunFrame();
        firstFrameMs = MillisecondsSince(start);
        framesToMain = 1;
        while (Engine::GameObject::FindInLoadedScenes("CanvasMain") == nullptr && framesToMain < MostFramesToLoad) {
            run->RunFrame();
            ++framesToMain;
        }
        mainReadyMs = MillisecondsSince(start);
        state.SetIterationTime(mainReadyMs / 1000.0);

        state.PauseTiming();
        run.reset();
        if (framesToMain >= MostFramesToLoad) {
            state.SkipWithError("the main scene never loaded");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["first_frame_ms"] = firstFrameMs;
    state.counters["main_ready_ms"] = mainReadyMs;
    state.counters["frames_to_main"] = framesToMain;
}
BENCHMARK(GameStart)->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true)->UseManualTime()->Unit(
    benchmark::kMillisecond);

/// Times `frame()` once per iteration on the main screen and reports the mean share of a 60 Hz frame.
template <class Frame> void MainScreenFrames(benchmark::State& state, Game& game, Frame frame) {
    game.RunFrames(FramesToMainScreen);
    if (Engine::SceneManager::GetSceneByBuildIndex(0) != nullptr) {
        state.SkipWithError("the loading screen is still up");
        return;
    }
    frame();
    double seconds = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        frame();
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters["share_of_16.7ms"] = seconds / static_cast<double>(state.iterations()) / FrameBudgetSeconds;
}

void MainScreenFrame(benchmark::State& state) {
    Game game;
    MainScreenFrames(state, game, [&] { game.RunFrames(1); });
}
BENCHMARK(MainScreenFrame)->Unit(benchmark::kMicrosecond);

void MainScreenSoftwareFrame(benchmark::State& state) {
    Game game;
    // A renderer of its own, as a screenshot makes on the backend's resources; the game's assets.
    Backends::Sdl::RenderResources resources;
    Backends::Sdl::SoftwareCanvasRenderer canvas(resources);
    auto& recorder = dynamic_cast<Engine::RecordingRenderer&>(game.run->backend().renderer());
    MainScreenFrames(state, game, [&] {
        game.RunFrames(1);
        canvas.Render(recorder.lastFrame());
    });
}
BENCHMARK(MainScreenSoftwareFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

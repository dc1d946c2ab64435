// Heap allocations and time per tap on the main sneaker, once its pools are warm (the first 15 texts exist),
// counted by a replaced global operator new:
// - TapClick: the sneaker's own tap path (cash, tap count, floating text, burst, gold chance, combo bar,
//   dirt, tap animation), with a frame after each tap, not counted, so texts rise and come back;
// - TapThroughInput: a whole tap as a player makes it, press and release a frame apart, through the event
//   system, with everything else a frame does (physics, animation, rendering) included;
// - TwoFramesWithoutTap: the same two frames with no tap, the part of TapThroughInput that is not the tap's.
// The argument is MaxChance: 1 << 30 for the usual tap, 1 for a tap that finds a gold bar every time.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include "config/GameSession.h"
#include "config/Settings.h"
#include "engine/backend/FixedAdvanceTextRasterizer.h"
#include "engine/backend/RecordingRenderer.h"
#include "engine/backend/ScriptedInputSource.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/EngineLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"
#include "platform/FakeServices.h"
#include "platform/Services.h"
#include "player/PlayerAccount.h"
#include "support/QuietLog.h"
#include "support/TapSceneBuilder.h"
#include "support/TemporaryFolder.h"
#include "tapping/ITapGate.h"
#include "tapping/MainKebab.h"
#include "ui/helpers/ErrorCanvas.h"

#include "support/CountingAllocator.h"


namespace {

using namespace Quorlan::Tapstride;
namespace TapScene = Quorlan::Tapstride::Testing::TapScene;

constexpr double FrameSeconds = 1.0 / 60.0;
constexpr Engine::Vector2 OnSneaker{320, 528};
/// Taps before measuring: every text of the pool exists and has come back at least once.
constexpr int WarmUpTaps = 40;

struct OpenGate final : ITapGate {
    [[nodiscard]] bool CanClick() const override { return true; }
};

/// The main screen's tapping corner, headless, as the tests build it.
class TapWorld {
public:
    explicit TapWorld(int maxChance) : fakes(Platform::InstallFakeServices(folder.path())) {
        Config::Settings::Instance().LoadDefaults();
        loop.inputSource(&input);
        loop.renderer(&renderer);
        loop.textRasterizer(&metrics);
        loop.AddSystem(Engine::Physics2D::system());
        loop.AddSystem(ui);
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Game");
        canvas = &scene.CreateRoot("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        scene.CreateRoot("EventSystem").AddComponent<Engine::EventSystem>();
        Helpers::UI::ErrorCanvas::Create(scene);
        ITapGate::Instance(&gate);

        TapScene::Element(*canvas, "Header", {0, 860, 640, 100}).AddComponent<Player::PlayerAccount>();
        kebab = &TapScene::BuildSneaker(*canvas, *tapEffect, *tapText, maxChance);
        TapScene::BuildComboBar(*canvas, brush.get(), 50, 10);

        for (int i = 0; i < WarmUpTaps; ++i)
            TapThroughInput();
        for (int i = 0; i < 90; ++i)
            loop.RunFrame(FrameSeconds);
    }

    ~TapWorld() {
        ITapGate::Instance(nullptr);
        loop.RemoveSystem(ui);
        loop.RemoveSystem(Engine::Physics2D::system());
    }

    void TapThroughInput() {
        input.Press(OnSneaker);
        loop.RunFrame(FrameSeconds);
        input.Release(OnSneaker);
        loop.RunFrame(FrameSeconds);
    }

    /// Drops the fakes after the loop and its scene are gone, and before the data folder goes.
    struct Cleanup {
        ~Cleanup() { Platform::Services::Current().Reset(); }
    };

    Testing::QuietLog quiet;
    Testing::TemporaryFolder folder{"tapstride-tapbench"};
    Cleanup cleanup;
    Platform::FakeServices fakes;
    // The registry and the managers the tap reaches; goes after the loop and its scene.
    Config::GameSession session;
    OpenGate gate;
    std::unique_ptr<Engine::GameObject> tapEffect = TapScene::TapEffectTemplate(1);
    std::unique_ptr<Engine::GameObject> tapText = TapScene::TapTextTemplate();
    std::unique_ptr<Engine::GameObject> brush = TapScene::BrushTemplate();
    Engine::FixedAdvanceTextRasterizer metrics{0.5f, 1.0f, 0.8f};
    Engine::ScriptedInputSource input;
    Engine::RecordingRenderer renderer;
    Engine::UISystem ui;
    Engine::EngineLoop loop;
    Engine::GameObject* canvas = nullptr;
    MainKebab* kebab = nullptr;
};

void TapClick(benchmark::State& state) {
    TapWorld world(static_cast<int>(state.range(0)));
    long long counted = 0;
    long long taps = 0;
    for (auto _ : state) {
        const long long before = Bench::AllocationCount();
        world.kebab->Click(OnSneaker);
        counted += Bench::AllocationCount() - before;
        ++taps;
        state.PauseTiming();
        world.loop.RunFrame(FrameSeconds);
        state.ResumeTiming();
    }
    state.counters["allocs_per_tap"] = benchmark::Counter(static_cast<double>(counted) / static_cast<double>(taps));
}
BENCHMARK(TapClick)->Arg(1 << 30)->Arg(1);

void TapThroughInput(benchmark::State& state) {
    TapWorld world(static_cast<int>(state.range(0)));
    long long counted = 0;
    long long taps = 0;
    for (auto _ : state) {
        const long long before = Bench::AllocationCount();
        world.TapThroughInput();
        counted += Bench::AllocationCount() - before;
        ++taps;
    }
    state.counters["allocs_per_tap"] = benchmark::Counter(static_cast<double>(counted) / static_cast<double>(taps));
}
BENCHMARK(TapThroughInput)->Arg(1 << 30)->Arg(1);

/// The same two frames without a tap: what TapThroughInput counts that is not the tap's.
void TwoFramesWithoutTap(benchmark::State& state) {
    TapWorld world(1 << 30);
    long long counted = 0;
    long long pairs = 0;
    for (auto _ : state) {
        const long long before = Bench::AllocationCount();
        world.loop.RunFrame(FrameSeconds);
        world.loop.RunFrame(FrameSeconds);
        counted += Bench::AllocationCount() - before;
        ++pairs;
    }
    state.counters["allocs_per_pair"] = benchmark::Counter(static_cast<double>(counted) / static_cast<double>(pairs));
}
BENCHMARK(TwoFramesWithoutTap);

} // namespace

BENCHMARK_MAIN();

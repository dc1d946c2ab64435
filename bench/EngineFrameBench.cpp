// Cost of one engine frame over a 1,000-object tree, run headless: as a share of a 60 Hz frame, and in heap
// allocations per steady-state frame (counted by a replaced global operator new). The tree builder and the
// per-object decoration are separate so that layout and rendering workloads can be added beside this one.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <new>

#include "engine/backend/RecordingRenderer.h"
#include "engine/backend/ScriptedInputSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/EngineLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/layout/LayoutPass.h"

#include "support/CountingAllocator.h"


namespace {

using namespace Quorlan::Tapstride;

constexpr double FrameBudgetSeconds = 1.0 / 60.0;
constexpr double FrameSeconds = 1.0 / 60.0;

/// Typical per-frame game work: reads time, moves its rect a little, keeps a countdown.
class Ticker final : public Engine::ComponentOf<Ticker> {
public:
    float countdown = 5;

protected:
    void Update() override {
        countdown -= 0.016f;
        if (countdown < 0) countdown += 5;
        auto& rect = rectTransform();
        rect.anchoredPosition({rect.anchoredPosition().x, countdown});
    }
};

/// A component with a routine that waits every frame, and one that waits seconds, as popups' countdowns do.
class Waiter final : public Engine::ComponentOf<Waiter> {
public:
    int ticks = 0;

protected:
    void Start() override {
        StartCoroutine(EveryFrame(this));
        StartCoroutine(EverySecond(this));
    }

private:
    static Engine::Routine EveryFrame(Waiter* self) {
        for (;;) {
            co_await Engine::NextFrame{};
            ++self->ticks;
        }
    }
    static Engine::Routine EverySecond(Waiter* self) {
        for (;;) {
            co_await Engine::WaitForSeconds{1};
            ++self->ticks;
        }
    }
};

using Decorate = std::function<void(Engine::GameObject& object, int index)>;

/// 10 panels x 10 rows x 9 items, plus the rows and panels themselves: 1,000 objects under one root.
int BuildTree(Engine::Scene& scene, const Decorate& decorate) {
    Engine::GameObject& root = scene.CreateRoot("Canvas");
    int count = 0;
    for (int p = 0; p < 10; ++p) {
        Engine::GameObject& panel = root.AddChild("Panel");
        decorate(panel, count++);
        for (int r = 0; r < 10; ++r) {
            Engine::GameObject& row = panel.AddChild("Row");
            decorate(row, count++);
            for (int i = 0; i < 8; ++i)
                decorate(row.AddChild("Item"), count++);
        }
    }
    while (count < 1000)
        decorate(root.AddChild("Extra"), count++);
    return count;
}

void UpdateOnly(Engine::GameObject& object, int index) {
    object.AddComponent<Ticker>();
    if (index % 10 == 0) object.AddComponent<Waiter>();
}

/// A screen's worth of UI: panels are fitted columns of rows, rows lay their items out in a grid, and the
/// items are images and labels, as the shop and research lists are built.
void ScreenOfWidgets(Engine::GameObject& object, int index) {
    const std::string& name = object.name();
    if (name == "Panel") {
        auto& column = object.AddComponent<Engine::VerticalLayoutGroup>();
        column.spacing(4);
        column.childForceExpandHeight(false);
        object.AddComponent<Engine::ContentSizeFitter>().verticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
        object.AddComponent<Engine::Image>();
    } else if (name == "Row") {
        object.rectTransform().sizeDelta({600, 80});
        auto& grid = object.AddComponent<Engine::GridLayoutGroup>();
        grid.cellSize({64, 64});
        grid.spacing({8, 8});
        object.AddComponent<Engine::Image>();
    } else if (index % 2 == 0) {
        object.AddComponent<Engine::Image>().color({1, 0.5f, 0.2f, 1});
    } else {
        auto& label = object.AddComponent<Engine::Text>();
        label.text("$" + std::to_string(index * 137) + "/sec");
        label.fontSize(18);
        label.resizeTextForBestFit(index % 3 == 0);
    }
}

struct HeadlessWorld {
    Engine::EngineLoop loop;
    Engine::ScriptedInputSource input;
    Engine::RecordingRenderer renderer;
    Engine::UISystem ui;

    explicit HeadlessWorld(const Decorate& decorate, bool withUI = false) {
        loop.inputSource(&input);
        loop.renderer(&renderer);
        if (withUI) loop.AddSystem(ui);
        BuildTree(Engine::SceneManager::CreateScene("Bench"), decorate);
        // Warm up: Start calls, routine slots and every reused buffer reach their steady size.
        for (int i = 0; i < 120; ++i)
            loop.RunFrame(FrameSeconds);
    }
};

void RunFrames(benchmark::State& state, const Decorate& decorate, bool withUI = false) {
    HeadlessWorld world(decorate, withUI);
    double seconds = 0;
    long long before = Bench::AllocationCount();
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        world.loop.RunFrame(FrameSeconds);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    long long allocated = Bench::AllocationCount() - before;
    double frames = static_cast<double>(state.iterations());
    state.counters["share_of_16.7ms"] = seconds / frames / FrameBudgetSeconds;
    state.counters["allocations_per_frame"] = static_cast<double>(allocated) / frames;
}

void BM_EngineFrame_UpdateOnly_1000Objects(benchmark::State& state) {
    RunFrames(state, UpdateOnly);
}
BENCHMARK(BM_EngineFrame_UpdateOnly_1000Objects);

/// The whole frame of a 1,000-object UI: pointer dispatch, layout, and drawing into the DrawList.
void BM_EngineFrame_UI_1000Objects(benchmark::State& state) {
    RunFrames(state, ScreenOfWidgets, true);
}
BENCHMARK(BM_EngineFrame_UI_1000Objects);

/// The layout pass alone over the same tree: every fitter and group recomputed, as each frame does.
void BM_Layout_1000ObjectUITree(benchmark::State& state) {
    HeadlessWorld world(ScreenOfWidgets, true);
    long long before = Bench::AllocationCount();
    for (auto _ : state)
        Engine::LayoutPass::Run();
    state.counters["allocations_per_pass"] =
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Layout_1000ObjectUITree);

} // namespace

BENCHMARK_MAIN();

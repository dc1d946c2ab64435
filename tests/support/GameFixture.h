#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "config/Culture.h"
#include "config/GameSession.h"
#include "engine/backend/FixedAdvanceTextRasterizer.h"
#include "engine/backend/RecordingRenderer.h"
#include "engine/backend/ScriptedInputSource.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/scene/EngineLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISystem.h"
#include "platform/FakeServices.h"
#include "support/TemporaryFolder.h"

namespace Quorlan::Tapstride::Engine {
class EventSystem;
}

namespace Quorlan::Tapstride::Testing {

/// The game as a test starts it, fresh for every test:
/// - fake platform services over a new temporary data directory (removed afterwards), the fake clock at
///   2024-01-01 00:00:00 UTC;
/// - the invariant culture, so texts read the same on every machine;
/// - the registry with its defaults, and the database "data.sqlite" in that directory on first use;
/// - no upgrade or research manager yet: the first Instance() builds them from the real catalogue (or
///   from UseAssets());
/// - a running engine loop with physics and UI, one loaded scene holding a "Canvas" (with its Canvas) and
///   an "EventSystem", scripted input, a recording renderer and fixed text metrics (half the font size
///   per character).
/// The log speaks on standard error: a test that provokes lines on purpose puts a QuietLog or a LogCapture
/// around the call, so that a run shows only the lines nobody expected.
class GameFixture : public ::testing::Test {
protected:
    GameFixture();
    ~GameFixture() override;

    /// A new root object of the scene; Awake runs as components are added.
    Engine::GameObject& Create(const std::string& name);
    /// A UI object under `parent` (the canvas by default) whose rect is `at` in canvas coordinates.
    Engine::GameObject& UIElement(const std::string& name, Engine::Rect at, Engine::GameObject* parent = nullptr);

    /// Runs frames of `seconds` each (fixed steps, routines and end-of-frame included).
    void Frame(double seconds = 1.0 / 60);
    void Frames(int count, double seconds = 1.0 / 60);
    /// Presses and releases the primary pointer at a canvas position, one frame each: a click.
    void Tap(Engine::Vector2 at);
    /// Delivers an app event (focus, pause, quit) through the input path in the next frame, and runs it.
    void SendAppEvent(Engine::AppEvent event);

    /// The fake clock's Unix time in whole seconds, and moving it.
    [[nodiscard]] std::int32_t Now() const;
    void AdvanceClock(std::int64_t seconds);

    /// What a new launch of the game would find: the managers and the database connection are dropped,
    /// the registry gets its defaults again and then the values of the `settings` table. The scene and its
    /// components stay; the managers are built again on their next Instance().
    void Relaunch();

    /// Reads content from this folder until the end of the test; the managers are built anew from it.
    void UseAssets(const std::filesystem::path& folder);
    /// An assets folder of the test's own whose "Shop/objects.json" holds `objectsJson`, with a picture at
    /// "sprites/thumb.svg" for entries to name as their thumbnail; then UseAssets on it.
    void UseCatalogue(const std::string& objectsJson);
    /// Runs one SQL statement on the game's "data.sqlite" (created with its tables when missing) through a
    /// connection of its own: rows the game itself would never write.
    void ExecuteSql(const std::string& sql);

    [[nodiscard]] const std::filesystem::path& DataDirectory() const { return environment.dataDirectory.path(); }
    [[nodiscard]] const Platform::FakeServices& Fakes() const { return environment.fakes; }

private:
    /// Lives longer than the loop, so that components going with the scene still find their services.
    struct Environment {
        Environment();
        ~Environment();
        Environment(const Environment&) = delete;
        Environment& operator=(const Environment&) = delete;

        TemporaryFolder dataDirectory{"tapstride-game"};
        Platform::FakeServices fakes;
        Config::Culture::Scope culture{Config::Culture::Invariant()};
        // Everything of the game the test builds; closed first, before the services it was built over.
        Config::GameSession session;
    };
    Environment environment;

protected:
    Engine::FixedAdvanceTextRasterizer metrics{0.5f, 1.0f, 0.8f};
    Engine::ScriptedInputSource input;
    Engine::RecordingRenderer renderer;
    Engine::UISystem ui;
    Engine::EngineLoop loop;
    Engine::Scene& scene;
    Engine::GameObject* canvas = nullptr;
    Engine::EventSystem* eventSystem = nullptr;
};

} // namespace Quorlan::Tapstride::Testing

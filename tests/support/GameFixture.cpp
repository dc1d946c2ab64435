/*
 * Builds a small running game for each test and steps it frame by frame. The constructor wires
 * scripted input, a recording renderer and fixed text metrics into the loop, then adds physics, UI
 * and the scene's basic objects. Input and app events are only queued until a frame runs. Relaunch
 * and the asset helpers make the game's managers start over.
 */
#include "support/GameFixture.h"

#include <fstream>

#include "config/GameSession.h"
#include "config/Settings.h"
#include "engine/physics/Physics2D.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "persistence/SQLConnection.h"
#include "persistence/sqlite/Database.h"
#include "platform/Services.h"
#include "platform/clock/FakeClock.h"
#include "support/GameState.h"
#include "shop/UpgradeManagement.h"
#include "tokens/TokensManagement.h"

namespace Quorlan::Tapstride::Testing {

namespace {

// Replaces an earlier file, and binary mode keeps the text byte for byte on every platform.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

} // namespace

GameFixture::Environment::Environment()
    : fakes(Platform::InstallFakeServices(dataDirectory.path())) {
    Config::Settings::Instance().LoadDefaults();
}

GameFixture::Environment::~Environment() {
    Platform::Services::Current().Reset();
}

GameFixture::GameFixture() : scene(Engine::SceneManager::CreateScene("Game")) {
    loop.inputSource(&input);
    loop.renderer(&renderer);
    loop.textRasterizer(&metrics);
    loop.AddSystem(Engine::Physics2D::system());
    loop.AddSystem(ui);
    canvas = &scene.CreateRoot("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    eventSystem = &scene.CreateRoot("EventSystem").AddComponent<Engine::EventSystem>();
}

GameFixture::~GameFixture() {
    loop.RemoveSystem(ui);
    loop.RemoveSystem(Engine::Physics2D::system());
}

Engine::GameObject& GameFixture::Create(const std::string& name) {
    return scene.CreateRoot(name);
}

Engine::GameObject& GameFixture::UIElement(const std::string& name, Engine::Rect at, Engine::GameObject* parent) {
    Engine::GameObject& object = (parent ? *parent : *canvas).AddChild(name);
    Engine::RectTransform& rect = object.rectTransform();
    // With both anchors and the pivot at one corner, sizeDelta is the size itself and
    // anchoredPosition the offset of that corner: a 100 x 50 rect at (10, 20) lands just there.
    rect.anchorMin({0, 0});
    rect.anchorMax({0, 0});
    rect.pivot({0, 0});
    rect.anchoredPosition(at.position());
    rect.sizeDelta(at.size());
    return object;
}

void GameFixture::Frame(double seconds) {
    loop.RunFrame(seconds);
}

void GameFixture::Frames(int count, double seconds) {
    for (int i = 0; i < count; ++i)
        loop.RunFrame(seconds);
}

void GameFixture::Tap(Engine::Vector2 at) {
    // Press and release get a frame each, so the UI sees the pointer go down before it comes up.
    input.Press(at);
    Frame();
    input.Release(at);
    Frame();
}

void GameFixture::SendAppEvent(Engine::AppEvent event) {
    input.App(event);
    Frame();
}

std::int32_t GameFixture::Now() const {
    // Whole seconds, with the rest cut off: 1999 ms gives 1.
    return static_cast<std::int32_t>(environment.fakes.Clock->NowUnixMilliseconds() / 1000);
}

void GameFixture::AdvanceClock(std::int64_t seconds) {
    environment.fakes.Clock->Advance(seconds * 1000);
}

void GameFixture::Relaunch() {
    ForgetSavedGame();
    // Defaults go first, so that a setting without a saved value gets its default and the saved
    // ones then replace theirs.
    Config::Settings::Instance().LoadDefaults();
    Config::Settings::Instance().LoadSave();
}

void GameFixture::UseAssets(const std::filesystem::path& folder) {
    // The managers hold sprites of the folder they were built from.
    Config::GameSession::Get().Drop<Tokens::TokensManagement, Shop::UpgradeManagement>();
    Engine::Resources::UseAssetsFolder(folder);
}

void GameFixture::UseCatalogue(const std::string& objectsJson) {
    // Lies inside the test's temporary directory, so it is removed with it.
    const std::filesystem::path folder = DataDirectory() / "test-assets";
    WriteFile(folder / "Shop" / "objects.json", objectsJson);
    WriteFile(folder / "sprites" / "thumb.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="80"><rect width="80" height="80"/></svg>)");
    UseAssets(folder);
}

void GameFixture::ExecuteSql(const std::string& sql) {
    SQL::SQLConnection& game = SQL::SQLConnection::Instance();
    // The game's connection is closed before the second one opens the same file, so the two are
    // not open together here.
    game.CloseConnection();
    SQL::Database database(game.DatabasePath(), SQL::Database::OpenMode::ReadWrite);
    database.Execute(sql);
}

} // namespace Quorlan::Tapstride::Testing

/*
 * Builds the small scene that the automation tests act on, and reports back through a
 * ButtonSceneLog owned by the caller. Clicks are counted by the button's listener, while a watcher
 * component records focus and pause events and typed text. Scripts address the objects by their
 * paths, and the tests rely on the names, positions and order used here.
 */
#include "ButtonScene.h"

#include "Placement.h"
#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Quorlan::Tapstride::App::Testing {
namespace {

class Watcher final : public Engine::ComponentOf<Watcher> {
public:
    // Used without a null check, so it has to be set before the first frame or application event.
    // BuildButtonScene does so right after adding the component.
    ButtonSceneLog* log = nullptr;

    void OnApplicationFocus(bool focused) override { log->appEvents.push_back(focused ? "focus true" : "focus false"); }
    void OnApplicationPause(bool paused) override { log->appEvents.push_back(paused ? "pause true" : "pause false"); }

protected:
    // Runs on every frame and appends, so the log gathers all the text typed over the life of the
    // scene.
    void Update() override { log->typed += Engine::Input::inputString(); }
};

} // namespace

void BuildButtonScene(ButtonSceneLog& log) {
    Engine::Scene& scene = Engine::SceneManager::CreateScene("ButtonScene");
    scene.CreateRoot("EventSystem").AddComponent<Engine::EventSystem>();
    Engine::GameObject& canvas = scene.CreateRoot("Canvas");
    canvas.AddComponent<Engine::Canvas>();

    Engine::GameObject& labelObject = PlaceChild(canvas, "Label", {320, 700}, {400, 60});
    auto& label = labelObject.AddComponent<Engine::Text>();
    label.text("Hello");

    Engine::GameObject& buttonObject = PlaceChild(canvas, "Button", {320, 480}, {200, 80});
    buttonObject.AddComponent<Engine::Image>().color(Engine::Color(1.0f, 0.48f, 0.18f, 1.0f));
    auto& button = buttonObject.AddComponent<Engine::Button>();
    // The listener keeps references to the log and the label, so the caller's log must outlive the
    // scene.
    button.onClick.AddListener([&log, &label] {
        ++log.clicks;
        label.text("Clicked " + std::to_string(log.clicks));
    });

    auto& bar = PlaceChild(canvas, "Bar", {320, 200}, {300, 20}).AddComponent<Engine::Image>();
    bar.type(Engine::ImageType::Filled);
    bar.fillMethod(Engine::FillMethod::Horizontal);
    // A quarter is exact in binary, so the fill reads back as 0.25.
    bar.fillAmount(0.25f);

    PlaceChild(canvas, "Hidden", {100, 100}, {50, 50}).SetActive(false);
    // It has no size, as it only listens and is never tapped.
    PlaceChild(canvas, "Watcher", {0, 0}, {0, 0}).AddComponent<Watcher>().log = &log;
}

} // namespace Quorlan::Tapstride::App::Testing

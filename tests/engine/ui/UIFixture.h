#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/FixedAdvanceTextRasterizer.h"
#include "engine/backend/RecordingRenderer.h"
#include "engine/backend/ScriptedInputSource.h"
#include "engine/core/Rect.h"
#include "engine/scene/EngineLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/events/EventHandlers.h"

namespace Quorlan::Tapstride::Engine::Testing {

/// Writes every pointer event it receives as "name.Event", and keeps the data of its clicks.
class PointerLog final : public ComponentOf<PointerLog>,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IPointerClickHandler,
                         public IPointerEnterHandler,
                         public IPointerExitHandler {
public:
    explicit PointerLog(std::vector<std::string>& into) : lines(&into) {}

    void OnPointerDown(PointerEventData&) override { Add("Down"); }
    void OnPointerUp(PointerEventData&) override { Add("Up"); }
    void OnPointerClick(PointerEventData& data) override {
        Add("Click");
        clicks.push_back(data);
    }
    void OnPointerEnter(PointerEventData&) override { Add("Enter"); }
    void OnPointerExit(PointerEventData&) override { Add("Exit"); }

    std::vector<PointerEventData> clicks;

private:
    void Add(const char* what) { lines->push_back(gameObject().name() + "." + what); }
    std::vector<std::string>* lines;
};

/// A running loop with the UI system, a canvas, an event system, scripted input, a recording renderer and
/// fixed text metrics (half the size per character, lines one size high, ascent 0.8 of it).
class UIFixture : public ::testing::Test {
protected:
    UIFixture() {
        loop.inputSource(&input);
        loop.renderer(&renderer);
        loop.textRasterizer(&metrics);
        loop.AddSystem(ui);
        canvas = &scene.CreateRoot("Canvas");
        canvas->AddComponent<Canvas>();
        events = &scene.CreateRoot("EventSystem").AddComponent<EventSystem>();
    }

    /// An object whose rect is `at` in canvas coordinates (anchored at its parent's bottom-left).
    GameObject& Element(const std::string& name, Rect at, GameObject* parent = nullptr) {
        GameObject& object = (parent ? *parent : *canvas).AddChild(name);
        RectTransform& rect = object.rectTransform();
        rect.anchorMin({0, 0});
        rect.anchorMax({0, 0});
        rect.pivot({0, 0});
        rect.anchoredPosition(at.position());
        rect.sizeDelta(at.size());
        return object;
    }
    /// An element with an image, so pointers hit it.
    Image& Panel(const std::string& name, Rect at, GameObject* parent = nullptr) {
        return Element(name, at, parent).AddComponent<Image>();
    }

    void Frame() { loop.RunFrame(1.0 / 60); }
    void Tap(Vector2 at, int button = 0) {
        input.Press(at, 0, button);
        Frame();
        input.Release(at, 0, button);
        Frame();
    }
    void Drag(Vector2 from, Vector2 to, int steps = 4) {
        input.Press(from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            input.Move(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            Frame();
        }
        input.Release(to);
        Frame();
    }
    const DrawList& Drawn() const { return renderer.lastFrame(); }

    FixedAdvanceTextRasterizer metrics{0.5f, 1.0f, 0.8f};
    ScriptedInputSource input;
    RecordingRenderer renderer;
    UISystem ui;
    EngineLoop loop;
    Scene& scene = SceneManager::CreateScene("UI");
    GameObject* canvas = nullptr;
    EventSystem* events = nullptr;
};

} // namespace Quorlan::Tapstride::Engine::Testing

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/Settings.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "player/PlayerAccount.h"
#include "support/GameFixture.h"
#include "support/TapSceneBuilder.h"
#include "tapping/ITapGate.h"
#include "ui/helpers/ErrorCanvas.h"

namespace Quorlan::Tapstride::Testing {

/// The main screen's tapping corner as the scene builder will lay it out: the account, the sneaker with
/// its picture and dirt overlay, the combo bar with its soap button and brush, the effect templates, and
/// a screen-navigation stand-in that lets taps through unless a test closes it. Each piece is built on
/// demand, its fields set before it becomes active, as an editor would have them.
class TapFixture : public GameFixture {
protected:
    /// Lets taps through while `open`; `covered` stands for a window over the main screen.
    struct Gate final : ITapGate {
        bool open = true;
        bool covered = false;
        [[nodiscard]] bool CanClick() const override { return open; }
        [[nodiscard]] bool Covered() const override { return covered; }
    };

    static constexpr Engine::Vector2 OnSneaker{320, 528};
    static constexpr Engine::Vector2 OnSoapButton{468, 348};
    static constexpr Engine::Vector2 OffEverything{40, 40};

    TapFixture() {
        Engine::Random::InitState(4);
        effectCanvas = &Helpers::UI::ErrorCanvas::Create(scene);
        ITapGate::Instance(&gate);
    }
    ~TapFixture() override { ITapGate::Instance(nullptr); }

    Player::PlayerAccount& MakeAccount() {
        Engine::GameObject& header = UIElement("Header", {0, 860, 640, 100});
        header.SetActive(false);
        account = &header.AddComponent<Player::PlayerAccount>();
        header.SetActive(true);
        return *account;
    }

    /// The sneaker, with the account it pays into (made first unless there is one already).
    MainKebab& MakeSneaker(int maxChance = 1 << 30) {
        if (account == nullptr) MakeAccount();
        kebab = &TapScene::BuildSneaker(*canvas, *tapEffect, *tapText, maxChance);
        dirt = kebab->gameObject().GetChild(1).GetComponent<DirtCreator>();
        return *kebab;
    }

    ComboBar& MakeComboBar(float maxClickToCombo = 50, float comboTime = 10) {
        combo = &TapScene::BuildComboBar(*canvas, brush.get(), maxClickToCombo, comboTime);
        brushes = combo->GetComponent<ClearShoe>();
        fill = combo->Fillbar;
        comboWindow = combo->ComboWindow;
        arrow = combo->Arrow;
        return *combo;
    }

    /// The floating texts now in flight.
    [[nodiscard]] std::vector<Engine::GameObject*> TextsInFlight() const {
        std::vector<Engine::GameObject*> shown;
        for (std::size_t i = 0; i < effectCanvas->childCount(); ++i) {
            Engine::GameObject& child = effectCanvas->GetChild(i);
            if (child.activeSelf() && child.GetComponent<OneKebabPoint>()) shown.push_back(&child);
        }
        return shown;
    }

    [[nodiscard]] static std::string Label(const Engine::GameObject& text) {
        return text.GetComponent<Engine::Text>()->text();
    }

    Config::Settings& settings = Config::Settings::Instance();
    Gate gate;
    Engine::GameObject* effectCanvas = nullptr;
    // Without gravity, so that a test sees a burst's own push.
    std::unique_ptr<Engine::GameObject> tapEffect = TapScene::TapEffectTemplate(0);
    std::unique_ptr<Engine::GameObject> tapText = TapScene::TapTextTemplate();
    std::unique_ptr<Engine::GameObject> brush = TapScene::BrushTemplate();

    Player::PlayerAccount* account = nullptr;
    MainKebab* kebab = nullptr;
    DirtCreator* dirt = nullptr;
    ComboBar* combo = nullptr;
    ClearShoe* brushes = nullptr;
    Engine::Image* fill = nullptr;
    Engine::GameObject* comboWindow = nullptr;
    Engine::GameObject* arrow = nullptr;
};

} // namespace Quorlan::Tapstride::Testing

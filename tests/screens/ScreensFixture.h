#pragma once

#include <string>

#include "config/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "player/PlayerAccount.h"
#include "support/GameFixture.h"
#include "ui/helpers/ErrorCanvas.h"

namespace Quorlan::Tapstride::Screens::Testing {

/// The first upgrade of the shop's catalogue, and so the first research token.
inline constexpr const char* First = "lace_stand";

/// The main scene as far as the shop and research windows need it: the player account and the error
/// canvas the flying box uses. The windows themselves are built by each test with the real builders.
class ScreensFixture : public Tapstride::Testing::GameFixture {
protected:
    ScreensFixture() {
        Engine::GameObject& header = Create("Account");
        account = &header.AddComponent<Player::PlayerAccount>();
        Helpers::UI::ErrorCanvas::Create(scene);
    }

    void GiveCash(double cash) { account->Cash(cash); }

    /// Taps the middle of an object as the player would.
    void TapOn(const Engine::GameObject& object) { Tap(object.rectTransform().worldRect().center()); }

    /// A window is shown as navigation shows it; one more frame lets layout place the rows.
    void Show(Engine::GameObject& window) {
        window.SetActive(true);
        Frames(2);
    }

    Config::Settings& settings = Config::Settings::Instance();
    Player::PlayerAccount* account = nullptr;
};

} // namespace Quorlan::Tapstride::Screens::Testing

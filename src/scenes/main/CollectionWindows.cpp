/*
 * Builds the skin, avatar and achievement windows on the canvas and appends a toolbar entry for
 * each group. BuildCollectionWindows must run before the toolbar is made from those entries, and
 * WireCollectionBadges after it, since that one looks up the finished badge by its path.
 */
#include "accessories/screen/AvatarWindowsBuilder.h"
#include "achievements/AchievmentContent.h"
#include "achievements/AchievmentManagement.h"
#include "achievements/AchievmentWindowBuilder.h"
#include "engine/core/Log.h"
#include <exception>
#include <string>

#include "engine/scene/GameObject.h"
#include "scenes/Tuning.h"
#include "scenes/main/MainSceneParts.h"
#include "skins/screen/SkinWindowsBuilder.h"
#include "ui/helpers/HideAtStart.h"

namespace Quorlan::Tapstride::Scenes::MainScene {

void BuildCollectionWindows(Engine::GameObject& canvas, const Tuning& tuning, Engine::AudioSource* click,
                            Windows& windows) {
    Skins::SkinWindowsLayout skinsLayout;
    skinsLayout.PanelCenter = tuning.layout.WindowCenter;
    skinsLayout.PanelSize = tuning.layout.WindowSize;
    Skins::SkinWindows skins = Skins::BuildSkinWindows(canvas, skinsLayout);
    MakeWindow(skins.PackList, skins.PackListClose, click);
    // The skin list is opened from the pack list, so closing it goes back there; the pack list
    // keeps the default, which closes every window.
    MakeWindow(skins.SkinList, skins.SkinListClose, click, CloseGoes::Back);
    // The last two values are badge and pointer: this entry has no badge but gets the bouncing
    // arrow. Entries stand in the toolbar in the order they are pushed.
    windows.toolbar.push_back({"Skins", "sprites/ui/icons/skins", "Skins", &skins.PackList, false, true});

    Accessories::AvatarWindowsLayout avatarLayout;
    avatarLayout.PanelCenter = tuning.layout.WindowCenter;
    avatarLayout.PanelSize = tuning.layout.WindowSize;
    Accessories::AvatarWindows avatar = Accessories::BuildAvatarWindows(canvas, avatarLayout);
    MakeWindow(avatar.Avatar, avatar.AvatarClose, click);
    MakeWindow(avatar.Chooser, avatar.ChooserClose, click, CloseGoes::Back);
    windows.toolbar.push_back({"Avatar", "sprites/ui/icons/avatar", "Avatar", &avatar.Avatar});

    Achievment::AchievmentWindowLayout achievementsLayout;
    achievementsLayout.PanelCenter = tuning.layout.WindowCenter;
    achievementsLayout.PanelSize = tuning.layout.WindowSize;
    // If loading throws, the assignment never happens and the window is built from this default
    // content.
    Achievment::AchievmentContent content;
    try {
        content = Achievment::AchievmentContent::Load();
    } catch (const std::exception& error) {
        // The screen still opens, empty; the rest of the game does not depend on it.
        Engine::Log::Error(std::string("Achievements not loaded: ") + error.what());
    }
    Achievment::AchievmentWindow achievements = Achievment::BuildAchievmentWindow(canvas, content, achievementsLayout);
    MakeWindow(achievements.Window, achievements.CloseButton, click);
    // WireCollectionBadges finds the button by the name "Achievements", not by the caption
    // "Awards", and the true asks for the badge it looks up. Changing either one leaves the badge
    // unwired.
    windows.toolbar.push_back({"Achievements", "sprites/ui/icons/achievements", "Awards", &achievements.Window, true});
}

void WireCollectionBadges(Engine::GameObject& canvas, const Windows&) {
    Engine::GameObject* window = canvas.Find("Popup_Achievments");
    Engine::GameObject* badge = canvas.Find("Toolbar/Achievements/Badge");
    // With either object missing, the window is neither wired nor woken here, and no message is
    // logged.
    if (window == nullptr || badge == nullptr) return;
    auto* screen = window->GetComponent<Achievment::AchievmentManagement>();
    screen->Notification = badge;
    // Woken with the scene rather than at its first showing, so that the rows follow their counters from the
    // start and the badge tells of a tier reached while the screen was never opened.
    window->AddComponent<Helpers::UI::HideAtStart>().Then = [screen, badge] {
        badge->SetActive(screen->AnyClaimable());
    };
    // Comes last so that the badge and the callback are in place before the window wakes.
    window->SetActive(true);
}

} // namespace Quorlan::Tapstride::Scenes::MainScene

#include "accessories/screen/AvatarWindowsBuilder.h"
#include "engine/scene/GameObject.h"
#include "scenes/Tuning.h"
#include "scenes/main/MainSceneParts.h"
#include "skins/screen/SkinWindowsBuilder.h"

namespace Quorlan::Tapstride::Scenes::MainScene {

void BuildCollectionWindows(Engine::GameObject& canvas, const Tuning& tuning, Engine::AudioSource* click,
                            Windows& windows) {
    Skins::SkinWindowsLayout skinsLayout;
    skinsLayout.PanelCenter = tuning.layout.WindowCenter;
    skinsLayout.PanelSize = tuning.layout.WindowSize;
    Skins::SkinWindows skins = Skins::BuildSkinWindows(canvas, skinsLayout);
    MakeWindow(skins.PackList, skins.PackListClose, click);
    MakeWindow(skins.SkinList, skins.SkinListClose, click, CloseGoes::Back);
    windows.toolbar.push_back({"Skins", "sprites/ui/icons/skins", "Skins", &skins.PackList});

    Accessories::AvatarWindowsLayout avatarLayout;
    avatarLayout.PanelCenter = tuning.layout.WindowCenter;
    avatarLayout.PanelSize = tuning.layout.WindowSize;
    Accessories::AvatarWindows avatar = Accessories::BuildAvatarWindows(canvas, avatarLayout);
    MakeWindow(avatar.Avatar, avatar.AvatarClose, click);
    MakeWindow(avatar.Chooser, avatar.ChooserClose, click, CloseGoes::Back);
    windows.toolbar.push_back({"Avatar", "sprites/ui/icons/avatar", "Avatar", &avatar.Avatar});
}

void WireCollectionBadges(Engine::GameObject&, const Windows&) {}

} // namespace Quorlan::Tapstride::Scenes::MainScene

#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "accessories/AccessoriesManagement.h"
#include "engine/res/Resources.h"
#include "engine/ui/Image.h"
#include "platform/remote/FakeRemoteSettings.h"
#include "skins/PlayerController.h"
#include "skins/SkinManagement.h"
#include "support/GameFixture.h"

namespace Quorlan::Tapstride::Testing {

/// The game with its skin and accessory registries forgotten before and after each test, and the main
/// sneaker built as the scene builder does (fields set before the object becomes active), whose
/// PlayerController registers both collections.
class CollectionsFixture : public GameFixture {
protected:
    CollectionsFixture() { ForgetCollections(); }
    ~CollectionsFixture() override { ForgetCollections(); }

    /// The main sneaker: an image under the canvas and the controller showing skins on it.
    Player::PlayerController& MakeController() {
        Engine::GameObject& sneaker = UIElement("MainSneaker", {140, 400, 360, 260});
        sneaker.SetActive(false);
        shoe = &sneaker.AddComponent<Engine::Image>();
        controller = &sneaker.AddComponent<Player::PlayerController>();
        controller->Shoe = shoe;
        sneaker.SetActive(true);
        return *controller;
    }

    /// What a new launch finds (the registry and the saved tables), with a new main sneaker.
    Player::PlayerController& RelaunchWithController() {
        if (controller != nullptr) {
            Engine::Destroy(controller->gameObject());
            Frame();
        }
        Relaunch();
        ForgetCollections();
        return MakeController();
    }

    /// An assets folder of the test's own: the pack files (file name without ".json" to its text) under
    /// "Skins", the avatar items as "Accessories/objects.json", and a picture "sprites/thumb.svg".
    void UseContent(const std::map<std::string, std::string>& packFiles, const std::string& accessoriesJson) {
        const std::filesystem::path folder = DataDirectory() / "collections-assets";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "Skins");
        for (const auto& [name, text] : packFiles)
            WriteFile(folder / "Skins" / (name + ".json"), text);
        WriteFile(folder / "Accessories" / "objects.json", accessoriesJson);
        WriteFile(
            folder / "sprites" / "thumb.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96"><rect width="96" height="96"/></svg>)");
        // The screens built over this content wear the game's own interface art and animations.
        for (const char* shared : {"anim", "sprites/ui", "sprites/icons"})
            std::filesystem::create_directory_symlink(gameAssets / shared, folder / shared);
        ForgetCollections();
        UseAssets(folder);
    }

    void SetSkinCostMultiplier(float multiplier) {
        Fakes().RemoteSettings->SetFloat("skin_cost_multiplier", multiplier);
        Fakes().RemoteSettings->RaiseUpdated();
    }

    static void WriteFile(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }

    static void ForgetCollections() {
        Skins::SkinManagement::ResetInstance();
        Accessories::AccessoriesManagement::ResetInstance();
    }

    const std::filesystem::path gameAssets = Engine::Resources::AssetsFolder();
    Engine::Image* shoe = nullptr;
    Player::PlayerController* controller = nullptr;
};

} // namespace Quorlan::Tapstride::Testing

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "skins/Skin.h"
#include "skins/SkinPack.h"

namespace Quorlan::Tapstride::Engine {
struct Sprite;
}

namespace Quorlan::Tapstride::Skins {

/// Every skin and skin pack of the game: built from the pack files of the folder "Skins", with what the
/// player owns and wears restored from the `skins_packs` and `skins` tables. A skin is known by its key,
/// the pack name and the skin name joined by one underscore ("classic_default"); skin names repeat across
/// packs, keys do not. Ownership and selection live in memory and reach the tables when the save guard
/// calls SaveSkins.
///
/// One per game session, created empty on the first Instance(); filled by RegisterSkins when the main screen's
/// PlayerController is created (it shows the selected skin, so it must exist first). Main thread only.
class SkinManagement {
public:
    /// The name of each pack's free skin, put on as its pack registers.
    static constexpr std::string_view DefaultSkinName = "default";

    [[nodiscard]] static SkinManagement& Instance();
    /// Forgets the registry (its skins, and the skin PlayerController shows), so that the next Instance()
    /// starts empty: tests, and content read from another assets folder.
    static void ResetInstance();

    SkinManagement(const SkinManagement&) = delete;
    SkinManagement& operator=(const SkinManagement&) = delete;
    ~SkinManagement();

    /// Builds the registry from the pack files (emptying it first when it was built before), then applies
    /// the saved packs and skins. Each pack's "default" skin is put on as it registers, so the last pack's
    /// stays on display unless a saved selection says otherwise. Errors of the content (ContentError naming
    /// the file and entry), of a duplicate key (SkinAlreadyRegisterException, also logged with the entry)
    /// and of the tables propagate; the registry then stays uninitialised.
    void RegisterSkins();
    /// Registers one skin under CreateSkinName(pack_name, name) and puts it on when it is named "default".
    /// Raises SkinAlreadyRegisterException "Skin <pack>_<name> already register!" for a key taken already;
    /// nothing is registered then. Does not add the skin to `pack`.
    Skin& RegisterSkin(const Engine::Sprite* sprite, std::string_view name, std::string_view pack_name,
                       std::int32_t cost, std::int32_t boxes, SkinPack& pack, bool limited, bool droppable);
    /// The key of a skin: "<shoe>_<name>".
    [[nodiscard]] static std::string CreateSkinName(std::string_view shoe, std::string_view name);

    /// The skin registered under the key, or null.
    [[nodiscard]] Skin* GetSkin(std::string_view name) const;
    /// Every pack in registration order (a new list).
    [[nodiscard]] std::vector<SkinPack*> GetSkinPacks() const;
    /// Every skin in registration order (a new list).
    [[nodiscard]] std::vector<Skin*> GetSkins() const;
    /// True once RegisterSkins has completed.
    [[nodiscard]] bool GetIsInitialized() const { return isInitialized; }

    /// Marks owned every registered pack the `skins_packs` table names; other names are skipped.
    void LoadOwnedSkinsPacks();
    /// Applies the `skins` table: an owned row owns its skin (and pack), a selected row then puts it on.
    /// Rows of skins no longer registered are skipped.
    void LoadSkins();

    /// Writes the owned packs, then one row per registered skin (owned or not, selected or not). Called by
    /// the save guard right after the accessories; errors of the tables propagate. Before RegisterSkins has
    /// completed it writes nothing (and logs it): the saved state was not read, so every purchase would be
    /// written back as unowned.
    void SaveSkins();
    /// Writes the names of the owned packs, in registration order; nothing before RegisterSkins completed.
    void SaveSkinsPacks();

private:
    SkinManagement() = default;

    /// Drops every skin and pack; PlayerController stops pointing at any of them.
    void Clear();
    SkinPack& AddPack(std::string_view name, std::int32_t cost);

    // Owned in registration order; the maps find them by key and by pack name.
    std::vector<std::unique_ptr<Skin>> skinsInOrder;
    std::vector<std::unique_ptr<SkinPack>> packsInOrder;
    std::map<std::string, Skin*, std::less<>> skins;
    std::map<std::string, SkinPack*, std::less<>> skinsPacks;
    bool isInitialized = false;
};

} // namespace Quorlan::Tapstride::Skins

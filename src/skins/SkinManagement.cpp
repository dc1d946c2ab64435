/*
 * Keeps the registry of skins and packs, filling it from the content files and then from the saved
 * tables. The two ordered vectors own the objects, and the two maps find them by name through
 * plain pointers, so both sides must be filled and cleared together. RegisterSkins has to succeed
 * before SaveSkins writes anything. It also needs a live PlayerController, because registering a
 * default skin puts it on at once.
 */
#include "skins/SkinManagement.h"

#include <stdexcept>
#include <utility>

#include "config/GameSession.h"
#include "engine/core/Log.h"
#include "persistence/SQLConnection.h"
#include "skins/PlayerController.h"
#include "skins/ShoeSkinsObject.h"
#include "collections/SkinAlreadyRegisterException.h"

namespace Quorlan::Tapstride::Skins {

SkinManagement& SkinManagement::Instance() {
    return Config::GameSession::Get().Ensure<SkinManagement>([] { return std::unique_ptr<SkinManagement>(new SkinManagement()); });
}

void SkinManagement::ResetInstance() {
    Config::GameSession::Get().Drop<SkinManagement>();
}

SkinManagement::~SkinManagement() {
    Clear();
}

void SkinManagement::Clear() {
    // Whatever the sneaker shows came from this registry: it must not keep pointing at a dropped skin.
    if (Player::PlayerController* controller = Player::PlayerController::Instance()) {
        controller->ForgetSkin();
    }
    // The maps go first because they point into the vectors, and the skins go before the packs
    // because each skin holds a reference to its pack.
    skins.clear();
    skinsPacks.clear();
    skinsInOrder.clear();
    packsInOrder.clear();
    isInitialized = false;
}

void SkinManagement::RegisterSkins() {
    // Also after a registration that stopped half way, so that trying again meets no leftovers.
    if (isInitialized || !skinsInOrder.empty() || !packsInOrder.empty()) {
        Clear();
    }
    // All files are read and checked before the first pack is added, so a content error leaves the
    // registry empty.
    const std::vector<ShoeSkinsObject> assets = ShoeSkinsObject::LoadAll();
    for (const ShoeSkinsObject& asset : assets) {
        // The pack is in the registry before its skins, so that a registration that stops half way leaves
        // no skin pointing at a pack that is gone.
        SkinPack& pack = AddPack(asset.ShoeName, asset.BoxesCount);
        for (const SkinObject& object : asset.Skins) {
            try {
                Skin& skin = RegisterSkin(object.Sprite, object.Name, asset.ShoeName, object.Cost, object.Boxes, pack,
                                          object.Limited, object.Drop);
                pack.AddSkin(skin);
            } catch (const SkinAlreadyRegisterException& error) {
                // The log names the content entry, which the exception does not know; the rethrow
                // then ends the registration.
                Engine::Log::Error(object.Where + ": " + error.what());
                throw;
            }
        }
    }
    // The saved state comes after all content is registered, so that a saved selection replaces
    // the default skin put on during registration.
    LoadOwnedSkinsPacks();
    LoadSkins();
    // Set last: after any exception above it stays false, and saving is refused.
    isInitialized = true;
}

SkinPack& SkinManagement::AddPack(std::string_view name, std::int32_t cost) {
    if (skinsPacks.find(name) != skinsPacks.end()) {
        throw std::invalid_argument("Skin pack " + std::string(name) + " already register!");
    }
    // The vector may move its unique_ptrs as it grows, but the pack itself stays put, so
    // references and map pointers remain valid.
    packsInOrder.push_back(std::make_unique<SkinPack>(std::string(name), false, cost));
    SkinPack& pack = *packsInOrder.back();
    skinsPacks.emplace(pack.Name(), &pack);
    return pack;
}

Skin& SkinManagement::RegisterSkin(const Engine::Sprite* sprite, std::string_view name, std::string_view pack_name,
                                   std::int32_t cost, std::int32_t boxes, SkinPack& pack, bool limited,
                                   bool droppable) {
    // Skins are unique by pack and name together, so two packs may each have a "default". The
    // joined key decides: pack "a_b" with skin "c" and pack "a" with skin "b_c" both give "a_b_c",
    // and the second is refused.
    std::string key = CreateSkinName(pack_name, name);
    if (skins.find(key) != skins.end()) {
        throw SkinAlreadyRegisterException("Skin " + key + " already register!");
    }
    skinsInOrder.push_back(std::make_unique<Skin>(sprite, std::string(name), std::string(pack_name), cost, boxes, pack,
                                                  limited, droppable));
    Skin& skin = *skinsInOrder.back();
    skins.emplace(std::move(key), &skin);
    // With several default skins the last one registered stays on until the saved selection is
    // loaded. SelectSkin throws if the skin is not free, which ReadSkin has ruled out for content
    // files.
    if (skin.GetSkinName() == DefaultSkinName) {
        skin.SelectSkin();
    }
    return skin;
}

std::string SkinManagement::CreateSkinName(std::string_view shoe, std::string_view name) {
    std::string key;
    key.reserve(shoe.size() + 1 + name.size());
    key.append(shoe).append("_").append(name);
    return key;
}

// Expects the full key made by CreateSkinName, such as "classic_default", and returns null for an
// unknown one.
Skin* SkinManagement::GetSkin(std::string_view name) const {
    auto found = skins.find(name);
    return found == skins.end() ? nullptr : found->second;
}

// The pointers are borrowed, in registration order, and are valid until the next Clear.
std::vector<SkinPack*> SkinManagement::GetSkinPacks() const {
    std::vector<SkinPack*> packs;
    packs.reserve(packsInOrder.size());
    for (const auto& pack : packsInOrder) {
        packs.push_back(pack.get());
    }
    return packs;
}

std::vector<Skin*> SkinManagement::GetSkins() const {
    std::vector<Skin*> list;
    list.reserve(skinsInOrder.size());
    for (const auto& skin : skinsInOrder) {
        list.push_back(skin.get());
    }
    return list;
}

void SkinManagement::LoadOwnedSkinsPacks() {
    for (const std::string& name : SQL::SQLConnection::Instance().GetSkinsPacks()) {
        auto found = skinsPacks.find(name);
        // A pack the content no longer has leaves a harmless row behind; one bought already stays bought.
        if (found != skinsPacks.end() && !found->second->Owned()) {
            found->second->Buy();
        }
    }
}

void SkinManagement::LoadSkins() {
    for (const auto& [shoe, rows] : SQL::SQLConnection::Instance().GetSkins()) {
        for (const SQL::SkinDataPack& row : rows) {
            Skin* skin = GetSkin(CreateSkinName(shoe, row.SkinName));
            if (skin == nullptr) {
                continue;
            }
            // Ownership is applied before the selection, since one row can carry both. A row
            // marked unowned takes nothing away: a free skin stays owned and can still be worn.
            if (row.Owned) {
                skin->BuySkin();
            }
            if (!row.Selected) {
                continue;
            }
            // Only an owned skin can be worn; a damaged row must not cost the player the rest of the save.
            if (!skin->IsOwned()) {
                Engine::Log::Error("Skin " + CreateSkinName(shoe, row.SkinName) +
                                   " is saved as selected but not owned; the display stays as it is");
                continue;
            }
            // If several rows are marked as selected, the last one read wins.
            skin->SelectSkin();
        }
    }
}

void SkinManagement::SaveSkins() {
    // A registry that never loaded the tables would write every purchase back as unowned.
    if (!isInitialized) {
        Engine::Log::Error("Skins are not registered: the skin tables keep what the last save wrote");
        return;
    }
    SaveSkinsPacks();
    std::vector<SQL::SkinDataPack> rows;
    rows.reserve(skinsInOrder.size());
    for (const auto& skin : skinsInOrder) {
        // The selected flag is asked of PlayerController at this moment, so without a controller
        // every row is written as unselected.
        rows.push_back(SQL::SkinDataPack{.ShoeName = skin->GetPackName(),
                                         .SkinName = skin->GetSkinName(),
                                         .Selected = skin->IsSelected(),
                                         .Owned = skin->IsOwned()});
    }
    SQL::SQLConnection::Instance().WriteSkins(rows);
}

void SkinManagement::SaveSkinsPacks() {
    // The same guard as in SaveSkins, for a call made directly, but without a log entry.
    if (!isInitialized) {
        return;
    }
    std::vector<std::string> names;
    for (const auto& pack : packsInOrder) {
        if (pack->Owned()) {
            names.push_back(pack->Name());
        }
    }
    SQL::SQLConnection::Instance().WriteSkinsPacks(names);
}

} // namespace Quorlan::Tapstride::Skins

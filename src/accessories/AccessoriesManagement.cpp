/*
 * Keeps the session's avatar items in two views of the same objects: a vector that owns them in
 * registration order and a map from name to address. RegisterSkins empties both, fills them from
 * the content and then applies the saved rows; SaveAccessories later writes the flags back. What
 * is worn is a flag on the item and, for accessories, also an entry in the slot array, so code
 * that changes a slot has to update both.
 */
#include "accessories/AccessoriesManagement.h"

#include <stdexcept>
#include <utility>

#include "accessories/AccessoriesObjectsPack.h"
#include "config/GameSession.h"
#include "engine/core/Log.h"
#include "persistence/SQLConnection.h"
#include "collections/SkinAlreadyRegisterException.h"

namespace Quorlan::Tapstride::Accessories {

AccessoriesManagement& AccessoriesManagement::Instance() {
    // The constructor is private, which std::make_unique cannot reach; a lambda written inside a
    // member function can.
    return Config::GameSession::Get().Ensure<AccessoriesManagement>([] { return std::unique_ptr<AccessoriesManagement>(new AccessoriesManagement()); });
}

void AccessoriesManagement::ResetInstance() {
    Config::GameSession::Get().Drop<AccessoriesManagement>();
}

AccessoriesManagement::~AccessoriesManagement() = default;

void AccessoriesManagement::Clear() {
    // The multiplier counts what is worn: items about to go take their share with them.
    for (const auto& accessory : accessoriesInOrder) {
        // Goes through the items rather than the slots because worn clothes occupy no slot. With
        // three items worn the multiplier steps from 1.15 down to 1.0.
        accessory->DeselectAccesory();
    }
    // The slots hold plain pointers to the items, so they are emptied before the vector destroys
    // what they point to.
    selectedAccessories = {};
    accessories.clear();
    accessoriesInOrder.clear();
    isInitialized = false;
}

void AccessoriesManagement::RegisterSkins() {
    // Also after a registration that stopped half way, so that trying again meets no leftovers.
    Clear();
    const AccessoriesObjectsPack content = AccessoriesObjectsPack::Load();
    for (const AccessoryObject& object : content.objects) {
        try {
            RegisterAccessory(object.Sprite, object.Name, object.Cost, object.UnlockLvl, object.AccessoryType,
                              object.PaymentType);
        } catch (const Skins::SkinAlreadyRegisterException& error) {
            // The exception carries only the item's name; the log line adds which content entry it
            // came from.
            Engine::Log::Error(object.Where + ": " + error.what());
            throw;
        }
    }
    LoadAccessories();
    // Set last: an exception from any step above leaves it false, and SaveAccessories then refuses
    // to overwrite the saved rows.
    isInitialized = true;
}

Accessory& AccessoriesManagement::RegisterAccessory(const Engine::Sprite* sprite, std::string_view name,
                                                    std::int32_t cost, std::int32_t unlock_lvl,
                                                    AccessoryType accessoryType, PaymentType paymentType) {
    // Checked before either container changes, so a duplicate leaves the first item of that name
    // in place.
    if (accessories.find(name) != accessories.end()) {
        throw Skins::SkinAlreadyRegisterException("Accessory " + std::string(name) + " already register!");
    }
    accessoriesInOrder.push_back(std::make_unique<Accessory>(sprite, std::string(name), cost, unlock_lvl, accessoryType,
                                                             paymentType, BonusType::HIGHER_INCOME, 1.0f));
    // Each item has its own heap allocation, so this reference and the pointers in the map and
    // slots stay valid when the vector grows.
    Accessory& accessory = *accessoriesInOrder.back();
    accessories.emplace(accessory.GetSkinName(), &accessory);
    return accessory;
}

std::vector<Accessory*> AccessoriesManagement::GetAccessories() const {
    std::vector<Accessory*> list;
    list.reserve(accessoriesInOrder.size());
    for (const auto& accessory : accessoriesInOrder) {
        list.push_back(accessory.get());
    }
    return list;
}

Accessory* AccessoriesManagement::GetAccessory(std::string_view name) const {
    auto found = accessories.find(name);
    return found == accessories.end() ? nullptr : found->second;
}

void AccessoriesManagement::LoadAccessories() {
    bool clothesWorn = false;
    for (const SQL::AccessoryDataPack& row : SQL::SQLConnection::Instance().GetAccessories()) {
        Accessory* accessory = GetAccessory(row.AccessoryName);
        if (accessory == nullptr) {
            continue;
        }
        if (row.Owned) {
            // Ownership is only ever switched on here: a row that says unowned does not take away
            // an item that costs 0 and is owned from construction.
            accessory->BuyAccessories();
        }
        if (!row.Selected) {
            continue;
        }
        // Clothes are told apart by type and never reach the slot code below; the first selected
        // row wins.
        if (accessory->GetAccessoryType() != AccessoryType::ACCESSORY) {
            if (clothesWorn) {
                Engine::Log::Error("Too much clothes is selected.");
            } else {
                accessory->SelectAccessories();
            }
            clothesWorn = true;
            continue;
        }
        if (!IsFreeSlot()) {
            Engine::Log::Error("Too much accessories is selected. Deselect " + accessory->GetSkinName());
            continue;
        }
        // Cannot be -1 here, since a free slot was just confirmed. With slots 0 and 1 filled by
        // earlier rows it gives 2.
        const std::int32_t slot = GetFirstFreeSlot();
        Engine::Log::Error("First free slot : " + std::to_string(slot));
        selectedAccessories[static_cast<std::size_t>(slot)] = accessory;
        // Wearing an item does not touch its slot number, so the array entry and the number are
        // both set by hand.
        accessory->SetId(slot);
        accessory->SelectAccessories();
    }
}

void AccessoriesManagement::SaveAccessories() {
    // A registry that never loaded the table would write every purchase back as unowned.
    if (!isInitialized) {
        Engine::Log::Error("Accessories are not registered: the accessories table keeps what the last save wrote");
        return;
    }
    std::vector<SQL::AccessoryDataPack> rows;
    rows.reserve(accessoriesInOrder.size());
    for (const auto& accessory : accessoriesInOrder) {
        // The slot number is not part of the row. If the only worn accessory sits in slot 3, it is
        // saved as selected and comes back in slot 0 on the next load.
        rows.push_back(SQL::AccessoryDataPack{.AccessoryName = accessory->GetSkinName(),
                                              .Owned = accessory->IsOwned(),
                                              .Selected = accessory->IsSelected()});
    }
    SQL::SQLConnection::Instance().WriteAccessories(rows);
}

std::int32_t AccessoriesManagement::GetFreeSlotsCount() const {
    std::int32_t free = 0;
    for (const Accessory* slot : selectedAccessories) {
        if (slot == nullptr) {
            ++free;
        }
    }
    return free;
}

std::int32_t AccessoriesManagement::GetFirstFreeSlot() const {
    for (std::size_t slot = 0; slot < SlotsCount; ++slot) {
        if (selectedAccessories[slot] == nullptr) {
            return static_cast<std::int32_t>(slot);
        }
    }
    return -1;
}

void AccessoriesManagement::SelectSlot(std::int32_t id, Accessory& accessory) {
    // All the checks come before the first write, so an exception leaves the slot, the item and
    // the multiplier as they were.
    if (id < 0 || static_cast<std::size_t>(id) >= SlotsCount) {
        throw std::out_of_range("Accessory slot " + std::to_string(id) + " does not exist");
    }
    // A reference to the array element, so the assignment further down fills the slot itself.
    Accessory*& slot = selectedAccessories[static_cast<std::size_t>(id)];
    if (slot != nullptr) {
        throw std::logic_error("Slot is already selected!");
    }
    // A clothes item is worn without a slot, and an accessory fills one slot: otherwise the multiplier and
    // the slots would disagree about what is worn.
    if (accessory.GetAccessoryType() != AccessoryType::ACCESSORY) {
        throw std::invalid_argument("Accessory " + accessory.GetSkinName() + " is clothes and takes no slot");
    }
    if (accessory.GetSlot() >= 0) {
        throw std::invalid_argument("Accessory " + accessory.GetSkinName() + " is in slot " +
                                    std::to_string(accessory.GetSlot()) + " already");
    }
    slot = &accessory;
    accessory.SelectAccessories();
    accessory.SetId(id);
}

void AccessoriesManagement::DeselectAccessory(Accessory& accessory) {
    const std::int32_t id = accessory.GetSlot();
    Engine::Log::Error("Accesory slot : " + std::to_string(id));
    // Clothes have slot -1 and return here still worn; taking them off needs DeselectAccesory on
    // the item itself.
    if (id < 0 || static_cast<std::size_t>(id) >= SlotsCount) {
        return;
    }
    Accessory*& slot = selectedAccessories[static_cast<std::size_t>(id)];
    if (slot != &accessory) {
        return;
    }
    // Both records are cleared together: the array entry here, the item's worn flag and slot
    // number in the call below. With two items worn, the multiplier goes from 1.10 to 1.05.
    slot = nullptr;
    accessory.DeselectAccesory();
}

} // namespace Quorlan::Tapstride::Accessories

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "accessories/Accessory.h"

namespace Quorlan::Tapstride::Engine {
struct Sprite;
}

namespace Quorlan::Tapstride::Accessories {

/// Every avatar item of the game: built from the content asset "Accessories/objects", with what the player
/// owns and wears restored from the `accessories` table. One clothes item and up to four accessories, each
/// in a numbered slot, are worn at a time; every worn item adds 0.05 to the income multiplier
/// "accessories_bonus" (1.0 with nothing worn, 1.25 at most). Ownership and what is worn live in memory and
/// reach the table when the save guard calls SaveAccessories; the multiplier is never saved, loading
/// rebuilds it.
///
/// One per game session, created empty on the first Instance(); filled by RegisterSkins when the main screen's
/// PlayerController is created, before the skins. Main thread only.
class AccessoriesManagement {
public:
    static constexpr std::string_view DefaultSkinName = "default";
    static constexpr std::size_t SlotsCount = 4;
    using Slots = std::array<Accessory*, SlotsCount>;

    [[nodiscard]] static AccessoriesManagement& Instance();
    /// Forgets the registry, so that the next Instance() starts empty (tests, content read from another
    /// assets folder). The multiplier is left as it is.
    static void ResetInstance();

    AccessoriesManagement(const AccessoriesManagement&) = delete;
    AccessoriesManagement& operator=(const AccessoriesManagement&) = delete;
    ~AccessoriesManagement();

    /// Registers every item of the content asset (emptying the registry and the slots first; items worn
    /// until then are taken off, so the multiplier starts again from what nothing worn gives) and applies
    /// the saved rows. Errors of the content (ContentError naming the file and entry), of a duplicate name
    /// (SkinAlreadyRegisterException, also logged with the entry) and of the table propagate; the registry
    /// then stays uninitialised.
    void RegisterSkins();
    /// Registers one item, labelled HIGHER_INCOME with bonus value 1. Raises SkinAlreadyRegisterException
    /// "Accessory <name> already register!" for a name taken already; nothing is registered then.
    Accessory& RegisterAccessory(const Engine::Sprite* sprite, std::string_view name, std::int32_t cost,
                                 std::int32_t unlock_lvl, AccessoryType accessoryType, PaymentType paymentType);

    /// Every item in registration order (a new list).
    [[nodiscard]] std::vector<Accessory*> GetAccessories() const;
    /// The item of that name, or null.
    [[nodiscard]] Accessory* GetAccessory(std::string_view name) const;
    /// True once RegisterSkins has completed.
    [[nodiscard]] bool GetIsInitialized() const { return isInitialized; }

    /// Applies the `accessories` table, rows in table order: an owned row owns its item; a selected row
    /// wears it (even if not owned), the first clothes item and the first four accessories only, the
    /// accessories filling slots 0 to 3 in row order. Surplus selections are logged and stay unworn; rows of
    /// items no longer registered are skipped.
    void LoadAccessories();
    /// Writes one row per registered item (owned, worn). Called by the save guard right before the skins;
    /// errors of the table propagate. Before RegisterSkins has completed it writes nothing (and logs it):
    /// the saved rows were not read, so every purchase would be written back as unowned.
    void SaveAccessories();

    /// The four slots: the accessory in each, or null.
    [[nodiscard]] const Slots& SelectedAccessories() const { return selectedAccessories; }
    /// Number of empty slots, 0 to 4.
    [[nodiscard]] std::int32_t GetFreeSlotsCount() const;
    /// The lowest empty slot, or -1 when all four are taken.
    [[nodiscard]] std::int32_t GetFirstFreeSlot() const;
    [[nodiscard]] bool IsFreeSlot() const { return GetFreeSlotsCount() > 0; }

    /// Puts the accessory into slot `id` and wears it. Raises std::logic_error "Slot is already selected!"
    /// when the slot is taken, std::out_of_range for a slot outside 0 to 3, and std::invalid_argument for a
    /// clothes item or an accessory that sits in another slot already; nothing changes then.
    void SelectSlot(std::int32_t id, Accessory& accessory);
    /// Takes the accessory out of its slot and off; logs "Accesory slot : " and its slot. An accessory that
    /// is not in the slot it names is left as it is.
    void DeselectAccessory(Accessory& accessory);

private:
    AccessoriesManagement() = default;

    /// Takes off every worn item and drops them all; the slots are emptied.
    void Clear();

    std::vector<std::unique_ptr<Accessory>> accessoriesInOrder;
    std::map<std::string, Accessory*, std::less<>> accessories;
    bool isInitialized = false;
    Slots selectedAccessories{};
};

} // namespace Quorlan::Tapstride::Accessories

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quorlan::Tapstride::Skins {

class Skin;

/// The skins of one shoe model, in shop order. The pack counts as owned once any of its skins was bought.
/// Its skins belong to SkinManagement; the pack only lists them.
class SkinPack {
public:
    /// Starts with no skins.
    SkinPack(std::string pack_name, bool owned, std::int32_t cost);
    SkinPack(const SkinPack&) = delete;
    SkinPack& operator=(const SkinPack&) = delete;

    [[nodiscard]] bool Owned() const { return owned; }
    /// In the order added.
    [[nodiscard]] const std::vector<Skin*>& Skins() const { return skins; }
    [[nodiscard]] const std::string& Name() const { return name; }
    /// The content's box count; carried for the screens, nothing in the game is priced by it.
    [[nodiscard]] std::int32_t Cost() const { return cost; }

    /// Appends a skin of this pack. Raises std::invalid_argument for a skin of another pack or one listed
    /// already, so a pack never shows a skin twice or one it does not hold.
    void AddSkin(Skin& skin);
    /// Marks the pack owned; raises std::logic_error when it is owned already.
    void Buy();

private:
    bool owned;
    std::vector<Skin*> skins;
    std::string name;
    std::int32_t cost;
};

} // namespace Quorlan::Tapstride::Skins

/*
 * Guards a pack's list of skin pointers and its owned flag: each change is checked first and
 * throws before anything is modified.
 */
#include "skins/SkinPack.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "skins/Skin.h"

namespace Quorlan::Tapstride::Skins {

SkinPack::SkinPack(std::string pack_name, bool ownedAtStart, std::int32_t price)
    : owned(ownedAtStart), name(std::move(pack_name)), cost(price) {}

void SkinPack::AddSkin(Skin& skin) {
    if (skin.GetPackName() != name) {
        throw std::invalid_argument("Skin " + skin.GetSkinName() + " of pack " + skin.GetPackName() +
                                    " does not belong to pack " + name);
    }
    // Compared by address, not by name: two separate Skin objects with equal names would both be
    // listed.
    if (std::find(skins.begin(), skins.end(), &skin) != skins.end()) {
        throw std::invalid_argument("Skin " + skin.GetSkinName() + " is in pack " + name + " already");
    }
    skins.push_back(&skin);
}

void SkinPack::Buy() {
    if (owned) {
        throw std::logic_error("Skin pack " + name + " is owned already");
    }
    owned = true;
}

} // namespace Quorlan::Tapstride::Skins

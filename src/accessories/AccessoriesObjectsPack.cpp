/*
 * Turns a JSON asset into a list of item records, checking fields as they are read. Load hands
 * each entry of "objects" to ReadObject, which uses shared helpers for sprites and counts and
 * RequireMember for enumerations. A malformed field ends the load with an exception, so the caller
 * never receives a partial list.
 */
#include "accessories/AccessoriesObjectsPack.h"

#include <array>
#include <string>
#include <utility>

#include "engine/res/ContentReader.h"
#include "engine/res/Resources.h"
#include "collections/CollectionContent.h"

namespace Quorlan::Tapstride::Accessories {

namespace {

/// An enumeration written by its member's name ("GOLD"); `expectation` lists the names for the message.
template <class Enum, std::size_t N>
Enum RequireMember(const Engine::ContentReader& entry, std::string_view field,
                   const std::array<std::pair<std::string_view, Enum>, N>& members, std::string_view expectation) {
    // The comparison is exact, so case matters: "gold" as a payment type matches nothing and is
    // reported as "expected GOLD or BOXES, not 'gold'".
    const std::string text = entry.Require<std::string>(field);
    for (const auto& [memberName, member] : members) {
        if (text == memberName) {
            return member;
        }
    }
    // Nothing is returned after this call, so it has to leave by throwing.
    entry.Fail(field, "expected " + std::string(expectation) + ", not '" + text + "'");
}

// A new member needs a row here, a larger array size and its name in the expectation text that
// ReadObject passes.
constexpr std::array<std::pair<std::string_view, PaymentType>, 2> PaymentTypes{{
    {"GOLD", PaymentType::GOLD},
    {"BOXES", PaymentType::BOXES},
}};
constexpr std::array<std::pair<std::string_view, AccessoryType>, 2> AccessoryTypes{{
    {"CLOTHES", AccessoryType::CLOTHES},
    {"ACCESSORY", AccessoryType::ACCESSORY},
}};
constexpr std::array<std::pair<std::string_view, BonusType>, 2> BonusTypes{{
    {"GOLD_BAR_CHANCE", BonusType::GOLD_BAR_CHANCE},
    {"HIGHER_INCOME", BonusType::HIGHER_INCOME},
}};

AccessoryObject ReadObject(const Engine::ContentReader& entry) {
    AccessoryObject object;
    object.Name =
        entry.Require<std::string>("name", "a non-empty text", [](const std::string& v) { return !v.empty(); });
    object.Sprite = Skins::CollectionContent::RequireSprite(entry, "sprite");
    object.Cost = Skins::CollectionContent::RequireCount(entry, "cost");
    object.UnlockLvl = Skins::CollectionContent::RequireCount(entry, "unlock_lvl");
    object.PaymentType = RequireMember(entry, "payment_type", PaymentTypes, "GOLD or BOXES");
    object.AccessoryType = RequireMember(entry, "accessory_type", AccessoryTypes, "CLOTHES or ACCESSORY");
    // A missing field keeps the record's default, HIGHER_INCOME; a field that is present with an
    // unknown name still fails.
    if (entry.Has("bonus_type")) {
        object.BonusType = RequireMember(entry, "bonus_type", BonusTypes, "GOLD_BAR_CHANCE or HIGHER_INCOME");
    }
    object.BonusValue = entry.Optional<float>("bonus_value", object.BonusValue);
    // Kept as text because a duplicate name only comes to light later, during registration, when
    // this reader is gone.
    object.Where = entry.Where();
    return object;
}

} // namespace

AccessoriesObjectsPack AccessoriesObjectsPack::Load(std::string_view path) {
    Engine::ContentReader content(Engine::Resources::LoadJson(path), Skins::CollectionContent::FileOf(path));
    AccessoriesObjectsPack pack;
    for (const Engine::ContentReader& entry : content.Entries("objects")) {
        pack.objects.push_back(ReadObject(entry));
    }
    return pack;
}

} // namespace Quorlan::Tapstride::Accessories

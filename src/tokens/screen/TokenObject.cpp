/*
 * Binds one research row to its upgrade and its five level cells, and redraws it from the level
 * TokensManagement reports. Build must run first, because Reload and Fill use the widgets and the
 * upgrade pointer it stores.
 */
#include "tokens/screen/TokenObject.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ShopObject.h"
#include "tokens/TokensManagement.h"
#include "ui/kit/TemplateParts.h"

namespace Quorlan::Tapstride::Tokens {

void TokenObject::Build(Engine::GameObject& row, const Shop::ShopObject& upgrade) {
    Parent = &row;
    shopObject = &upgrade;
    Title = &Kit::TemplateParts::Widget<Engine::Text>(row, 0, "Title");
    ThumbnailLeft = &Kit::TemplateParts::Widget<Engine::Image>(row, 2, "ThumbnailLeft");
    ThumbnailRight = &Kit::TemplateParts::Widget<Engine::Image>(row, 3, "ThumbnailRight");
    FillbarProgress = &Kit::TemplateParts::Widget<Engine::Image>(row, 5, "FillbarProgress");
    Engine::GameObject& cells = Kit::TemplateParts::Child(row, 6, "tokens");
    // Cell ids start at 1 while the array starts at 0, so tokens[0] stands for level 1.
    for (std::size_t i = 0; i < tokens.size(); ++i)
        tokens[i].Build(Kit::TemplateParts::Child(cells, i, "token"), static_cast<std::int32_t>(i) + 1, upgrade);
    Fill();
}

void TokenObject::Reload() {
    for (TokenSubobject& cell : tokens)
        cell.Reload();
    Fill();
}

void TokenObject::Fill() {
    ThumbnailLeft->sprite(shopObject->Sprite);
    ThumbnailRight->sprite(shopObject->Sprite);
    Title->text("Upgrade " + shopObject->Name);
    const std::int32_t level = TokensManagement::Instance().GetTokenLvl(shopObject->CodeName);
    // Four steps of a quarter link the five cells: level 3 fills 0.5 and level 5 fills 1. Level 0
    // would give -0.25 and is held at 0, the same as level 1.
    FillbarProgress->fillAmount(std::max(0.0f, static_cast<float>(level - 1) * 0.25f));
}

} // namespace Quorlan::Tapstride::Tokens

/*
 * Resolves the parts of one shop row into plain pointers, so that later code need not search the
 * hierarchy again. The indexes must match the order in which BuildRowTemplate adds the children.
 * Each holder is found before what it contains: the button before its price, box and count, the
 * box before its bar.
 */
#include "shop/screen/ShopElement.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/kit/TemplateParts.h"

namespace Quorlan::Tapstride::Shop {

ShopElement ShopElement::From(Engine::GameObject& row) {
    ShopElement element;
    element.Parent = &row;
    element.Thumbnail = &Kit::TemplateParts::Widget<Engine::Image>(row, 1, "Thumbnail");
    element.Name_Text = &Kit::TemplateParts::Widget<Engine::Text>(row, 2, "Name_Text");
    element.Description = &Kit::TemplateParts::Widget<Engine::Text>(row, 3, "Description");
    element.BuyButton = &Kit::TemplateParts::Widget<Engine::Button>(row, 4, "BuyButton");
    Engine::GameObject& button = element.BuyButton->gameObject();
    element.UpgradePrice = &Kit::TemplateParts::Widget<Engine::Text>(button, 0, "UpgradePrice");
    element.Box = &Kit::TemplateParts::Child(button, 1, "Box");
    element.Fillbar = &Kit::TemplateParts::Widget<Engine::Image>(*element.Box, 0, "Fillbar");
    element.Count = &Kit::TemplateParts::Widget<Engine::Text>(button, 2, "Count");
    // The holder of the pips stays local; the element keeps only the pips inside it.
    Engine::GameObject& pips = Kit::TemplateParts::Child(row, 5, "Tokens");
    for (std::size_t i = 0; i < element.Tokens.size(); ++i)
        element.Tokens[i] = &Kit::TemplateParts::Child(pips, i, "Tokens");
    return element;
}

} // namespace Quorlan::Tapstride::Shop

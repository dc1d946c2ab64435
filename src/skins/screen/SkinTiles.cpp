/*
 * Turns a copied tile template into a struct of direct widget pointers, so the screens need not
 * search the tile again. Each From walks down from the root to the button and then takes the
 * button's children by index, so the order in which the tile builder adds children is a contract
 * with this code. The fields for the pack or skin shown stay null here and are set by the screens.
 */
#include "skins/screen/SkinTiles.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/kit/TemplateParts.h"

namespace Quorlan::Tapstride::Skins {

using Kit::TemplateParts;

PackTile PackTile::From(Engine::GameObject& tile) {
    PackTile element;
    element.Parent = &tile;
    element.BuyButton = &TemplateParts::Widget<Engine::Button>(tile, 0, "BuyButton");
    // The remaining parts hang below the button, not below the tile root.
    Engine::GameObject& button = element.BuyButton->gameObject();
    element.Thumbnail = &TemplateParts::Widget<Engine::Image>(button, 1, "Thumbnail");
    element.Hidden = &TemplateParts::Child(button, 2, "Hidden");
    element.Texts = &TemplateParts::Child(button, 3, "Texts");
    // Looked up inside Texts, so Texts has to be resolved first.
    element.Count = &TemplateParts::Widget<Engine::Text>(*element.Texts, 1, "Count");
    element.Name = &TemplateParts::Widget<Engine::Text>(button, 4, "Name");
    return element;
}

SkinTile SkinTile::From(Engine::GameObject& tile) {
    SkinTile element;
    element.Parent = &tile;
    element.BuyButton = &TemplateParts::Widget<Engine::Button>(tile, 0, "BuyButton");
    Engine::GameObject& button = element.BuyButton->gameObject();
    element.Thumbnail = &TemplateParts::Widget<Engine::Image>(button, 0, "Thumbnail");
    element.Hidden = &TemplateParts::Child(button, 1, "Hidden");
    element.Price = &TemplateParts::Child(button, 2, "Price");
    // Two levels below Price: child 0 is the box pill, and its child 1 the amount, after the icon.
    element.CountBoxes =
        &TemplateParts::Widget<Engine::Text>(TemplateParts::Child(*element.Price, 0, "BoxesPrice"), 1, "CountBoxes");
    element.CountGold =
        &TemplateParts::Widget<Engine::Text>(TemplateParts::Child(*element.Price, 1, "GoldPrice"), 1, "CountGold");
    element.Selected = &TemplateParts::Child(button, 3, "Selected");
    element.Owned = &TemplateParts::Child(button, 4, "Owned");
    return element;
}

} // namespace Quorlan::Tapstride::Skins

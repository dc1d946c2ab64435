/*
 * Resolves a tile's object tree once into a struct of direct pointers, so later code need not
 * search it. Each lookup gives a child index and the expected name, and a group is found before
 * its own children. The indices follow the template's child order, so reordering the template
 * means changing them here too.
 */
#include "accessories/screen/AvatarTiles.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/kit/TemplateParts.h"

namespace Quorlan::Tapstride::Accessories {

using Kit::TemplateParts;

ItemTile ItemTile::From(Engine::GameObject& tile) {
    // The item pointer stays null; From fills in only the widgets.
    ItemTile element;
    element.Parent = &tile;
    element.BuyButton = &TemplateParts::Widget<Engine::Button>(tile, 0, "BuyButton");
    // The remaining parts hang below the button, not directly below the tile.
    Engine::GameObject& button = element.BuyButton->gameObject();
    element.Thumbnail = &TemplateParts::Widget<Engine::Image>(button, 0, "Thumbnail");
    element.Locked = &TemplateParts::Child(button, 1, "Locked");
    Engine::GameObject& price = TemplateParts::Child(button, 2, "Price");
    element.GoldImage = &TemplateParts::Child(price, 0, "GoldImage");
    element.BoxesImage = &TemplateParts::Child(price, 1, "BoxesImage");
    element.Count = &TemplateParts::Widget<Engine::Text>(price, 2, "Count");
    element.Selected = &TemplateParts::Child(button, 3, "Selected");
    Engine::GameObject& level = TemplateParts::Child(button, 4, "LevelGroup");
    element.PadlockImage = &TemplateParts::Widget<Engine::Image>(level, 0, "PadlockImage");
    element.Level = &TemplateParts::Widget<Engine::Text>(level, 1, "Level");
    // This is the level text's own object, a sibling of the padlock picture, not its parent.
    element.Padlock = &element.Level->gameObject();
    return element;
}

ChoiceTile ChoiceTile::From(Engine::GameObject& choice) {
    ChoiceTile element;
    element.Parent = &choice;
    element.button = &TemplateParts::Widget<Engine::Button>(choice, 0, "Button");
    Engine::GameObject& button = element.button->gameObject();
    element.AccessoryImage = &TemplateParts::Widget<Engine::Image>(button, 0, "AccessoryImage");
    // Index 2, not 1: the button's child 1 is not looked up here.
    element.Selected = &TemplateParts::Child(button, 2, "Selected");
    return element;
}

} // namespace Quorlan::Tapstride::Accessories

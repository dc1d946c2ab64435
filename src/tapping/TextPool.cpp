#include "tapping/TextPool.h"

#include <stdexcept>
#include <string>

#include "config/ConVarInteger.h"
#include "config/Settings.h"
#include "config/TextMechanic.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tapping/EffectPlacement.h"
#include "tapping/OneKebabPoint.h"

namespace Engine = Quorlan::Tapstride::Engine;
namespace Config = Quorlan::Tapstride::Config;

namespace {

// Texts land anywhere from 50 units left of the canvas to 220 short of its right edge (room for the
// widest amount), and 100 units clear of the top and bottom.
constexpr int LeftMargin = -50;
constexpr int RightMargin = 220;
constexpr int VerticalMargin = 100;
} // namespace

TextPool::TextBox::TextBox(Engine::GameObject& object, TextPool& pool)
    : textObject(&object), text(object.GetComponentInChildren<Engine::Text>(true)), alive(&object),
      point(object.GetComponent<OneKebabPoint>()) {
    if (point) hideListener = point->Hide.Add(&pool, &TextPool::OnReceiveShoe);
}

TextPool::TextPool(const Engine::GameObject* floatingText) : textTemplate(floatingText) {
    availableObject.reserve(MaxTexts);
    // Looked up here rather than once per process: the registry replaces its ConVars when it is reloaded.
    const Config::Settings& settings = Config::Settings::Instance();
    height = &settings.getConVar<Config::ConVarInteger>("screen_height");
    width = &settings.getConVar<Config::ConVarInteger>("screen_width");
}

TextPool::~TextPool() {
    // The texts stay on the canvas; none may call back into a pool that is gone.
    for (auto& [object, box] : shortcut)
        if (box.point) box.point->Hide.Remove(box.hideListener);
}

void TextPool::SendText(float count) {
    TextBox* box = Take();
    if (box == nullptr) return;
    Engine::GameObject& object = *box->textObject;
    object.SetActive(true);
    object.SetAsLastSibling();
    const int x = Engine::Random::Range(LeftMargin, width->getInt() - RightMargin);
    const int y = Engine::Random::Range(VerticalMargin, height->getInt() - VerticalMargin);
    object.rectTransform().anchoredPosition({static_cast<float>(x), static_cast<float>(y)});
    if (box->text) {
        std::string label = "+";
        label += Config::TextMechanic::FormatText(count, 1);
        box->text->text(std::move(label));
        EffectPlacement::KeepOnCanvas(object, *box->text, static_cast<float>(width->getInt()));
    }
}

void TextPool::OnReceiveShoe(Engine::GameObject& obj) {
    auto found = shortcut.find(&obj);
    if (found == shortcut.end()) return;
    for (const TextBox* waiting : availableObject)
        if (waiting == &found->second) return; // hidden twice without being shown in between
    availableObject.push_back(&found->second);
}

TextPool::TextBox* TextPool::Take() {
    while (!availableObject.empty()) {
        TextBox* box = availableObject.back();
        availableObject.pop_back();
        if (box->alive) return box;
        // Destroyed by someone else: its place in the pool is free again.
        shortcut.erase(box->textObject);
        --actualPoolCount;
    }
    if (actualPoolCount >= MaxTexts) return nullptr;
    return &Create();
}

TextPool::TextBox& TextPool::Create() {
    if (textTemplate == nullptr) throw std::invalid_argument("the tap texts need a text template");
    Engine::GameObject& object = EffectPlacement::CreateOnCanvas(*textTemplate);
    ++actualPoolCount;
    shortcut.erase(&object); // a destroyed text that never came back may have left its address behind
    return shortcut.try_emplace(&object, object, *this).first->second;
}

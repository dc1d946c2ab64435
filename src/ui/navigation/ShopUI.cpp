#include "ui/navigation/ShopUI.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Engine = Quorlan::Tapstride::Engine;

ShopUI::~ShopUI() {
    RemoveClickListeners();
}

void ShopUI::Awake() {
    for (const Option& option : options)
        if (option.onEnable != nullptr) option.onEnable->SetActive(true);
}

void ShopUI::Start() {
    for (std::size_t i = 0; i < options.size(); ++i) {
        const Option& option = options[i];
        if (option.button != nullptr) {
            // By index, not by reference: the listener must not hold on to an element of a vector that an
            // editor may still resize.
            const Engine::ListenerToken token = option.button->onClick.AddListener([this, i] {
                if (i < options.size()) OnClick(options[i]);
            });
            wired.push_back({option.button, token});
        }
        if (option.onEnable != nullptr) option.onEnable->SetActive(false);
    }
    if (!options.empty()) Select(options.front(), true);
}

void ShopUI::OnDestroy() {
    RemoveClickListeners();
}

void ShopUI::OnClick(const Option& selectedOption) {
    for (const Option& option : options)
        Select(option, false);
    Select(selectedOption, true);
}

void ShopUI::Select(const Option& option, bool selected) {
    if (option.button != nullptr) {
        // The button's picture is its target graphic, or the image on its own object when none is set.
        auto* image = dynamic_cast<Engine::Image*>(option.button->targetGraphic());
        if (image == nullptr) image = option.button->GetComponent<Engine::Image>();
        if (image != nullptr) image->sprite(selected ? option.enabled : option.disabled);
    }
    if (option.onEnable != nullptr) option.onEnable->SetActive(selected);
}

void ShopUI::RemoveClickListeners() {
    for (const Wiring& wiring : wired)
        if (Engine::Button* button = wiring.button.get()) button->onClick.RemoveListener(wiring.token);
    wired.clear();
}

void ShopUI::RemapReferences(const Engine::ReferenceMap& map) {
    for (Option& option : options) {
        map.Remap(option.button);
        map.Remap(option.onEnable);
    }
}

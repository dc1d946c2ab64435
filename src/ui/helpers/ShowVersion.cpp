#include "ui/helpers/ShowVersion.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/helpers/AppVersionText.h"

namespace Engine = Quorlan::Tapstride::Engine;

void ShowVersion::Start() {
    auto* text = GetComponent<Engine::Text>();
    // Copied: the pattern is replaced by what it formats to.
    const std::string pattern = text != nullptr ? text->text() : std::string();
    Quorlan::Tapstride::Helpers::UI::ShowAppVersion(*this, pattern);
    Engine::Destroy(*this);
}

/*
 * Keeps named prototype objects in a table owned by the current EngineContext, so each context
 * sees its own registrations. The table owns the prototypes, and Template lends out a reference
 * that lasts until that name is registered again or the templates are cleared.
 */
#include <map>
#include <stdexcept>

#include "engine/res/Resources.h"
#include "engine/scene/EngineContext.h"
#include "engine/scene/GameObject.h"

namespace Quorlan::Tapstride::Engine {

namespace {
using TemplateTable = std::map<std::string, std::unique_ptr<GameObject>, std::less<>>;

TemplateTable& Templates() {
    return EngineContext::Current().Get<TemplateTable>();
}
} // namespace

void Resources::RegisterTemplate(std::string name, std::unique_ptr<GameObject> prototype) {
    // Refusing null here is what lets Template dereference its entry without a check.
    if (!prototype) {
        throw std::invalid_argument("Template '" + name + "' registered without an object");
    }
    Templates().insert_or_assign(std::move(name), std::move(prototype));
}

const GameObject& Resources::Template(std::string_view name) {
    auto found = Templates().find(name);
    if (found == Templates().end()) {
        throw std::invalid_argument("No template named '" + std::string(name) + "' (scene builders register them)");
    }
    return *found->second;
}

bool Resources::HasTemplate(std::string_view name) { return Templates().contains(name); }

void Resources::ClearTemplates() { Templates().clear(); }

} // namespace Quorlan::Tapstride::Engine

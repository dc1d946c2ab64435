/*
 * Turns a game object into plain text and reads single values from it. DescribeObject prints the
 * object's own state first, then its components in index order, then its direct children by name
 * without descending into them. The small helpers keep numbers and type names short.
 */
#include "app/ObjectReport.h"

#include <cstdio>

#include "app/Quoting.h"
#include "engine/core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Quorlan::Tapstride::App {
namespace {

// %g keeps six significant digits and drops trailing zeros: 0.5 gives "0.5" and 1234567 gives
// "1.23457e+06", so large values are rounded.
std::string Number(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

const char* TypeText(Engine::ImageType type) {
    switch (type) {
    case Engine::ImageType::Simple: return "simple";
    case Engine::ImageType::Sliced: return "sliced";
    case Engine::ImageType::Tiled: return "tiled";
    case Engine::ImageType::Filled: return "filled";
    }
    // Reached only by a value outside the four enumerators, so the caller still gets a printable
    // string.
    return "?";
}

/// "Quorlan::Tapstride::Engine::Image" -> "Image": the short name is what a reader looks for.
std::string ShortTypeName(const Engine::Component& component) {
    // typeid on a reference to a polymorphic object gives its run-time class, so a derived
    // component is reported under its own name.
    std::string name = Engine::TypeName(typeid(component));
    std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace

// A Text holding an empty string gives an empty string, which callers can tell apart from nullopt
// for no Text.
std::optional<std::string> TextOf(const Engine::GameObject& object) {
    if (const auto* text = object.GetComponent<Engine::Text>()) return text->text();
    return std::nullopt;
}

std::optional<float> FillAmountOf(const Engine::GameObject& object) {
    if (const auto* image = object.GetComponent<Engine::Image>()) return image->fillAmount();
    return std::nullopt;
}

std::string DescribeObject(const Engine::GameObject& object, std::string_view path) {
    std::string out = "object " + std::string(path) + "\n";
    out += std::string("  active: ") + (object.activeSelf() ? "true" : "false") + " (in hierarchy " +
           (object.activeInHierarchy() ? "true" : "false") + ")\n";
    Engine::Rect rect = object.rectTransform().worldRect();
    out += "  rect: x " + Number(rect.x) + " y " + Number(rect.y) + " width " + Number(rect.width) + " height " +
           Number(rect.height) + "\n";
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        const Engine::Component& component = object.GetComponentAt(i);
        out += "  component: " + ShortTypeName(component) + (component.enabled() ? "" : " (disabled)") + "\n";
        // The cast also accepts classes derived from Text, and the text line directly follows the
        // component it belongs to.
        if (const auto* text = dynamic_cast<const Engine::Text*>(&component)) {
            out += "  text: " + DoubleQuoted(text->text()) + "\n";
        }
        if (const auto* image = dynamic_cast<const Engine::Image*>(&component)) {
            out += std::string("  image: ") + TypeText(image->type()) + ", fill " + Number(image->fillAmount()) + "\n";
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        const Engine::GameObject& child = object.GetChild(i);
        out += "  child " + std::to_string(i) + ": " + child.name() + (child.activeSelf() ? "" : " (inactive)") + "\n";
    }
    return out;
}

} // namespace Quorlan::Tapstride::App

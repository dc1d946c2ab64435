#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/ObjectRef.h"

namespace Quorlan::Tapstride::Config {
class ConVarInteger;
}

namespace Quorlan::Tapstride::Engine {
class GameObject;
class Text;
} // namespace Quorlan::Tapstride::Engine

class OneKebabPoint;

/// The floating "+amount" texts of the taps: at most 15 exist, created on demand from the template under
/// the main UI canvas and recycled when they have risen out of sight (their OneKebabPoint hides them). A
/// text asked for while all 15 are in flight is dropped, not queued, so a tap never creates or destroys an
/// object once the pool is full. Lives as long as the main sneaker that made it; main thread only.
class TextPool {
public:
    static constexpr std::int32_t MaxTexts = 15;

    /// One pooled text object with its text widget.
    struct TextBox {
        /// Wraps a freshly created object and subscribes the pool to its rise ending.
        TextBox(Quorlan::Tapstride::Engine::GameObject& object, TextPool& pool);

        Quorlan::Tapstride::Engine::GameObject* textObject = nullptr;
        Quorlan::Tapstride::Engine::Text* text = nullptr;
        /// Tells whether the object is still there (a scene unload may take it first).
        Quorlan::Tapstride::Engine::ObjectRef<Quorlan::Tapstride::Engine::GameObject> alive;
        Quorlan::Tapstride::Engine::ObjectRef<OneKebabPoint> point;
        Quorlan::Tapstride::Engine::ListenerToken hideListener = 0;
    };

    /// Creates nothing yet. The template carries a Text (on its root or below) and a OneKebabPoint.
    explicit TextPool(const Quorlan::Tapstride::Engine::GameObject* textTemplate);
    ~TextPool();
    TextPool(const TextPool&) = delete;
    TextPool& operator=(const TextPool&) = delete;

    /// Shows "+{0}" with the amount in the short format at a random place on the canvas.
    void SendText(float count);
    /// The Hide listener: the object is waiting again.
    void OnReceiveShoe(Quorlan::Tapstride::Engine::GameObject& obj);

    /// Text objects created so far.
    [[nodiscard]] std::int32_t ActualPoolCount() const { return actualPoolCount; }
    /// Text objects waiting to be shown.
    [[nodiscard]] std::size_t AvailableCount() const { return availableObject.size(); }

private:
    [[nodiscard]] TextBox* Take();
    TextBox& Create();

    /// Used as a stack; room for every text is reserved up front.
    std::vector<TextBox*> availableObject;
    std::map<const Quorlan::Tapstride::Engine::GameObject*, TextBox> shortcut;
    std::int32_t actualPoolCount = 0;
    const Quorlan::Tapstride::Engine::GameObject* textTemplate = nullptr;
    Quorlan::Tapstride::Config::ConVarInteger* height = nullptr;
    Quorlan::Tapstride::Config::ConVarInteger* width = nullptr;
};

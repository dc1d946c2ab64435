#pragma once

#include <cstddef>
#include <memory>

namespace Quorlan::Tapstride::Engine {

struct Sprite;

/// Holds a sprite for as long as its holder lives. A sprite that Resources loaded stays alive while any
/// handle to it does, also after the assets folder changed; any other sprite (one a test made itself) is
/// only pointed at, and must outlive the handle. Reads like the pointer it stands for.
class SpriteHandle {
public:
    SpriteHandle() = default;
    SpriteHandle(std::nullptr_t) {}
    /// Shares the ownership Resources has of `sprite`, when it handed it out.
    SpriteHandle(const Sprite* sprite);

    [[nodiscard]] const Sprite* get() const { return sprite; }
    operator const Sprite*() const { return sprite; }
    const Sprite* operator->() const { return sprite; }
    const Sprite& operator*() const { return *sprite; }

private:
    std::shared_ptr<const Sprite> owner;
    const Sprite* sprite = nullptr;
};

} // namespace Quorlan::Tapstride::Engine

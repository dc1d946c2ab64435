#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/OwnedSlots.h"

namespace Quorlan::Tapstride::Engine {

/// Everything the engine keeps for one run of the frame loop: input and time, the physics world and its
/// bodies, the event systems, the raycaster's and the layout pass's lists, the canvas scaling, the sprite
/// sampler, the audio output, loaded resources and templates, the component lifecycle's buffers. Each of
/// those pieces makes its own state here on first use. EngineLoop owns one; destroying it frees all of it,
/// newest first, so nothing of a run is left for the next.
///
/// With no loop running the pieces use a standby context: what is set up before a loop starts (the assets
/// folder, the backend's audio device and sprite sampler) and what code run without a loop uses. A loop
/// starting takes over everything the standby context holds. Main thread only.
class EngineContext {
public:
    EngineContext() = default;
    /// Frees everything it owns while still current, then stops being current.
    ~EngineContext();
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    /// The running loop's context, or the standby one.
    [[nodiscard]] static EngineContext& Current();

    /// The piece's state, made with its default constructor on first use.
    template <class T> [[nodiscard]] T& Get() {
        // Pieces are reached many times a frame (the clock, input), so each kind gets a fixed place in a
        // table of shortcuts; the number is the kind's, the same for every context.
        static const std::size_t shortcut = NextShortcut();
        if (shortcut < shortcuts.size() && shortcuts[shortcut] != nullptr) return *static_cast<T*>(shortcuts[shortcut]);
        T& piece = pieces.Ensure<T>([] { return std::make_unique<T>(); });
        if (!closing) {
            if (shortcuts.size() <= shortcut) shortcuts.resize(shortcut + 1, nullptr);
            shortcuts[shortcut] = &piece;
        }
        return piece;
    }

    /// Becomes the current context, taking over what the standby one holds; throws std::logic_error
    /// while another context is current.
    void MakeCurrent();

private:
    [[nodiscard]] static std::size_t NextShortcut();

    OwnedSlots pieces;
    std::vector<void*> shortcuts;
    bool closing = false;
};

} // namespace Quorlan::Tapstride::Engine

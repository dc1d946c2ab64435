#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/backend/DrawCommand.h"

namespace Quorlan::Tapstride::Engine {

/// What one frame draws, in painter's order, in canvas units (y up; the backend flips once).
///
/// Clear() keeps every command slot with its buffers, and the Add functions hand back a reused slot
/// emptied of old content, so a steady frame rebuilds its list without touching the heap.
class DrawList {
public:
    void Clear() { count = 0; }

    /// An empty geometry command (no texture, no vertices, no clip).
    Geometry& AddGeometry();
    /// An empty text command with default style.
    TextLine& AddText();

    [[nodiscard]] std::size_t size() const { return count; }
    [[nodiscard]] bool empty() const { return count == 0; }
    [[nodiscard]] const DrawCommand& operator[](std::size_t index) const { return slots[index]; }
    [[nodiscard]] std::span<const DrawCommand> commands() const { return {slots.data(), count}; }
    [[nodiscard]] const DrawCommand* begin() const { return slots.data(); }
    [[nodiscard]] const DrawCommand* end() const { return slots.data() + count; }

    /// Copies the used commands, reusing this list's slots.
    void CopyFrom(const DrawList& other);

    /// Same commands in the same order (only the part of each slot its kind uses counts), so an unchanged
    /// frame can be told from a new one without drawing it.
    [[nodiscard]] bool SameAs(const DrawList& other) const;

private:
    DrawCommand& NextSlot(DrawCommand::Kind kind);

    std::vector<DrawCommand> slots;
    std::size_t count = 0;
};

} // namespace Quorlan::Tapstride::Engine

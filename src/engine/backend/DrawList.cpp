/*
 * Builds, copies and compares a frame's commands in a vector of slots that does not shrink, with
 * count marking how many are in use. Slots from count onwards may hold old content, so the Add
 * functions empty the part they hand out. Copying and comparing stop at count and look only at the
 * part that kind selects.
 */
#include "engine/backend/DrawList.h"

namespace Quorlan::Tapstride::Engine {

// The vector grows only when every slot is taken. Growing may move the slots, so a reference from
// an earlier Add call must not be used after a later one.
DrawCommand& DrawList::NextSlot(DrawCommand::Kind kind) {
    if (count == slots.size()) slots.emplace_back();
    DrawCommand& slot = slots[count++];
    slot.kind = kind;
    return slot;
}

Geometry& DrawList::AddGeometry() {
    Geometry& g = NextSlot(DrawCommand::Kind::Geometry).geometry;
    g.texture.sprite.clear();
    g.texture.width = 0;
    g.texture.height = 0;
    g.vertices.clear();
    g.indices.clear();
    g.clip.reset();
    return g;
}

TextLine& DrawList::AddText() {
    TextLine& t = NextSlot(DrawCommand::Kind::Text).text;
    // Assigning field by field (not `t = TextLine{}`) keeps the strings' capacity.
    t.font.clear();
    t.text.clear();
    t.pixelSize = 14;
    t.color = Color::black();
    t.position = {};
    t.scale = 1;
    t.rotation = 0;
    t.outlineWidth = 0;
    t.outlineColor = Color::black();
    t.clip.reset();
    return t;
}

void DrawList::CopyFrom(const DrawList& other) {
    // Grows only: with 8 slots, copying 3 commands leaves 8 slots and a count of 3, and the other
    // five keep their buffers for later frames.
    if (slots.size() < other.count) slots.resize(other.count);
    for (std::size_t i = 0; i < other.count; ++i) {
        const DrawCommand& from = other.slots[i];
        DrawCommand& to = slots[i];
        to.kind = from.kind;
        if (from.kind == DrawCommand::Kind::Geometry) {
            to.geometry.texture = from.geometry.texture;
            to.geometry.vertices.assign(from.geometry.vertices.begin(), from.geometry.vertices.end());
            to.geometry.indices.assign(from.geometry.indices.begin(), from.geometry.indices.end());
            to.geometry.clip = from.geometry.clip;
        } else {
            to.text = from.text;
        }
    }
    count = other.count;
}

bool DrawList::SameAs(const DrawList& other) const {
    if (count != other.count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        const DrawCommand& a = slots[i];
        const DrawCommand& b = other.slots[i];
        if (a.kind != b.kind) return false;
        if (a.kind == DrawCommand::Kind::Geometry ? !(a.geometry == b.geometry) : !(a.text == b.text)) return false;
    }
    return true;
}

} // namespace Quorlan::Tapstride::Engine

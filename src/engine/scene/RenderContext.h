#pragma once

#include <optional>
#include <vector>

#include "engine/backend/DrawList.h"
#include "engine/core/Rect.h"

namespace Quorlan::Tapstride::Engine {

class ITextRasterizer;

/// What Component::Render draws into: the frame's DrawList plus the state inherited down the tree while
/// it is walked — an alpha multiplier (canvas groups) and a clip rectangle (masks), each a stack that a
/// component pushes in Render and pops in RenderAfterChildren.
class RenderContext {
public:
    RenderContext(DrawList& frame, const ITextRasterizer* rasterizer) : list(&frame), text(rasterizer) {}

    [[nodiscard]] DrawList& drawList() const { return *list; }
    /// Null when no backend supplied one (text is then measured as empty).
    [[nodiscard]] const ITextRasterizer* textRasterizer() const { return text; }

    /// Product of the pushed multipliers; 1 with none.
    [[nodiscard]] float alpha() const { return alphas.empty() ? 1.0f : alphas.back(); }
    void PushAlpha(float multiplier) { alphas.push_back(alpha() * multiplier); }
    void PopAlpha() {
        if (!alphas.empty()) alphas.pop_back();
    }

    /// Intersection of the pushed canvas rectangles; none when unclipped.
    [[nodiscard]] std::optional<Rect> clip() const {
        return clips.empty() ? std::nullopt : std::optional(clips.back());
    }
    void PushClip(const Rect& canvasRect) {
        clips.push_back(clips.empty() ? canvasRect : clips.back().Intersection(canvasRect));
    }
    void PopClip() {
        if (!clips.empty()) clips.pop_back();
    }

    /// New commands carrying the current clip.
    Geometry& AddGeometry() {
        Geometry& g = list->AddGeometry();
        g.clip = clip();
        return g;
    }
    TextLine& AddText() {
        TextLine& t = list->AddText();
        t.clip = clip();
        return t;
    }

    /// Empties the list and the stacks for a new frame, keeping their storage.
    void Reset() {
        list->Clear();
        alphas.clear();
        clips.clear();
    }
    void textRasterizer(const ITextRasterizer* value) { text = value; }

private:
    DrawList* list;
    const ITextRasterizer* text;
    std::vector<float> alphas;
    std::vector<Rect> clips;
};

} // namespace Quorlan::Tapstride::Engine

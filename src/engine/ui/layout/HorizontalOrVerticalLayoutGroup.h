#pragma once

#include <vector>

#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LinearArrangement.h"

namespace Quorlan::Tapstride::Engine {

/// Base of the row and the column: children one after another with spacing. With child control a
/// child gets its preferred size (stretched to the group when force-expanded); without, it keeps its
/// own size and force-expand only spreads the children over the group.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    [[nodiscard]] float spacing() const { return line.spacing; }
    void spacing(float value) { line.spacing = value; }
    [[nodiscard]] bool childControlWidth() const { return line.childControlWidth; }
    void childControlWidth(bool value) { line.childControlWidth = value; }
    [[nodiscard]] bool childControlHeight() const { return line.childControlHeight; }
    void childControlHeight(bool value) { line.childControlHeight = value; }
    [[nodiscard]] bool childForceExpandWidth() const { return line.childForceExpandWidth; }
    void childForceExpandWidth(bool value) { line.childForceExpandWidth = value; }
    [[nodiscard]] bool childForceExpandHeight() const { return line.childForceExpandHeight; }
    void childForceExpandHeight(bool value) { line.childForceExpandHeight = value; }
    [[nodiscard]] bool reverseArrangement() const { return line.reverseArrangement; }
    void reverseArrangement(bool value) { line.reverseArrangement = value; }

    void ApplyLayout() override;
    [[nodiscard]] float preferredWidth() const override;
    [[nodiscard]] float preferredHeight() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical);
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

private:
    [[nodiscard]] LinearArrangement Arrangement() const;
    /// What the arrangement needs of each child; the buffer is reused every pass.
    [[nodiscard]] const std::vector<LinearItem>& Items(const std::vector<RectTransform*>& children) const;

    LinearArrangement line;
    mutable std::vector<LinearItem> items;
    std::vector<LinearSlot> slots;
};

} // namespace Quorlan::Tapstride::Engine

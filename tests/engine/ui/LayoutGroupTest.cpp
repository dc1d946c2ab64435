#include "UIFixture.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutPass.h"

namespace Quorlan::Tapstride::Engine::Testing {
namespace {

class LayoutGroupTest : public UIFixture {
protected:
    Rect WorldOf(GameObject& parent, std::size_t child) { return parent.GetChild(child).rectTransform().worldRect(); }
};

TEST_F(LayoutGroupTest, GridPlacesChildrenInCellsInChildOrder) {
    GameObject& list = Element("List", {20, 100, 340, 400});
    auto& grid = list.AddComponent<GridLayoutGroup>();
    grid.padding({10, 10, 10, 10});
    grid.cellSize({100, 50});
    grid.spacing({10, 5});
    for (int i = 0; i < 5; ++i) {
        GameObject& cell = list.AddChild("Cell" + std::to_string(i));
        cell.rectTransform().pivot({0.5f, 0.5f}); // any pivot: cells are placed by their corners
    }
    list.GetChild(3).SetActive(false); // inactive children keep no cell
    Frame();
    // Top-left of the group is (20, 500); rows go down from there.
    EXPECT_EQ(WorldOf(list, 0), (Rect{30, 440, 100, 50}));
    EXPECT_EQ(WorldOf(list, 1), (Rect{140, 440, 100, 50}));
    EXPECT_EQ(WorldOf(list, 2), (Rect{250, 440, 100, 50}));
    EXPECT_EQ(WorldOf(list, 4), (Rect{30, 385, 100, 50}));

    grid.constraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.constraintCount(1);
    EXPECT_FLOAT_EQ(grid.preferredHeight(), 20 + 4 * 55 - 5);
}

TEST_F(LayoutGroupTest, FittedListGrowsWithItsRows) {
    // A scroll list: rows in a column, the content sized to hold them.
    GameObject& content = Element("Content", {0, 0, 300, 10});
    content.rectTransform().pivot({0, 1});
    auto& column = content.AddComponent<VerticalLayoutGroup>();
    column.spacing(10);
    column.childForceExpandHeight(false);
    column.childControlWidth(true);
    auto& fitter = content.AddComponent<ContentSizeFitter>();
    fitter.verticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) {
        GameObject& row = content.AddChild("Row");
        row.rectTransform().sizeDelta({50, 80});
        row.AddComponent<LayoutElement>().preferredWidth(300);
    }
    Frame();
    EXPECT_FLOAT_EQ(content.rectTransform().rect().height, 3 * 80 + 2 * 10);
    // Its top stays where the pivot holds it; rows run down from there at full width.
    EXPECT_EQ(WorldOf(content, 0), (Rect{0, -80, 300, 80}));
    EXPECT_EQ(WorldOf(content, 2), (Rect{0, -260, 300, 80}));
}

TEST_F(LayoutGroupTest, RowSpreadsUncontrolledChildrenAndAlignsThem) {
    GameObject& bar = Element("Bar", {0, 0, 400, 100});
    auto& row = bar.AddComponent<HorizontalLayoutGroup>();
    row.childAlignment(TextAnchor::MiddleCenter);
    row.childForceExpandHeight(false);
    for (int i = 0; i < 2; ++i)
        bar.AddChild("Icon").rectTransform().sizeDelta({64, 64});
    Frame();
    // Two slots of 200: each icon centred in its slot and in the bar's height.
    EXPECT_EQ(WorldOf(bar, 0), (Rect{68, 18, 64, 64}));
    EXPECT_EQ(WorldOf(bar, 1), (Rect{268, 18, 64, 64}));
}

TEST_F(LayoutGroupTest, FitterSizesATextToItsText) {
    Text& label = Element("Label", {0, 0, 10, 10}).AddComponent<Text>();
    label.fontSize(20);
    label.horizontalOverflow(HorizontalWrapMode::Overflow);
    label.text("1.25M");
    auto& fitter = label.gameObject().AddComponent<ContentSizeFitter>();
    fitter.horizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter.verticalFit(ContentSizeFitter::FitMode::PreferredSize);
    LayoutPass::Run(); // settled without waiting for a frame
    EXPECT_EQ(label.rectTransform().rect().size(), (Vector2{50, 20}));
}

} // namespace
} // namespace Quorlan::Tapstride::Engine::Testing

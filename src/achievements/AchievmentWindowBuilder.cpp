/*
 * Lays out the achievements window and the row that AchievmentManagement later copies for each
 * achievement. The row template is built to the list's width and registered first, then the frame
 * and scroll list are made, and last the screen component is attached and given its parent,
 * template and content. The empty texts, the "0" and the tier and trophy pictures are placeholders
 * that BuildRow and UpdateAchievment overwrite. BuildRow finds the parts by child position, so
 * their order here must change together with it.
 */
#include "achievements/AchievmentWindowBuilder.h"

#include <memory>
#include <string>

#include "achievements/AchievmentContent.h"
#include "achievements/AchievmentManagement.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/kit/Kit.h"

namespace Quorlan::Tapstride::Achievment {

namespace {

constexpr float Inset = Kit::Metrics::PanelInset;
constexpr float ListTop = 84;
constexpr float ListBottomInset = 30; // the panel's shadow and rounded corner
constexpr float RowHeight = 128;
constexpr float RowSpacing = 10;
constexpr float BadgeSize = 96;
constexpr Engine::Vector2 ClaimSize{124, 72};

/// Child 0 the title, 1 the subtitle, 2 the progress (0 track, 1 Fill, 2 counter), 3 the claim button
/// (0 gold icon, 1 reward), 4 the tier badge (0 the achievement's icon).
std::unique_ptr<Engine::GameObject> BuildRowTemplate(float width) {
    std::unique_ptr<Engine::GameObject> row = Kit::ListRow("AchievmentRow", {width, RowHeight});
    Kit::Card(*row, Kit::Sprites::RowPanel, Kit::Taps::Stop);
    const float textLeft = 14 + BadgeSize + 12;
    // Text starts at 14 + 96 + 12 = 122, and the 24 is a 12-unit gap before the claim button plus
    // a 12-unit margin after it. A row 560 wide leaves 560 - 122 - 124 - 24 = 290 for text,
    // centred at 267.
    const float textWidth = width - textLeft - ClaimSize.x - 24;
    const float textCenter = textLeft + textWidth / 2;

    // Heights are measured down from the row's top to each part's centre: the title covers 10 to
    // 42, the subtitle 43 to 69 and the progress bar 77 to 107 of the 128.
    Kit::Label(Kit::Place(*row, "Title", {textCenter, -26}, {textWidth, 32}, Kit::Anchor::topLeft), "", Kit::Type::Body,
               Kit::Palette::TextOnLight, Engine::TextAnchor::MiddleLeft, Kit::Weight::Bold);
    Kit::Label(Kit::Place(*row, "Subtitle", {textCenter, -56}, {textWidth, 26}, Kit::Anchor::topLeft), "",
               Kit::Type::Small, Kit::Palette::TextMuted, Engine::TextAnchor::MiddleLeft);

    Engine::GameObject& progress =
        Kit::Place(*row, "Progress", {textCenter, -92}, {textWidth, 30}, Kit::Anchor::topLeft);
    Kit::Card(Kit::Fill(progress, "Track"), Kit::Sprites::TrackOnLight);
    Kit::BarFill(Kit::Fill(progress, "Fill"), Kit::Sprites::FillLevel);
    // Over the fill and the track alike, so it keeps an outline to read on both.
    Engine::GameObject& counter = Kit::Fill(progress, "Counter", {.left = 8, .right = 8});
    Kit::Label(counter, "", Kit::Type::Small, Kit::Palette::TextOnDark, Engine::TextAnchor::MiddleCenter,
               Kit::Weight::Bold);
    Kit::Outlined(counter, 1.5f);

    Engine::GameObject& claim = Kit::Place(*row, "Claim", {-(12 + ClaimSize.x / 2), 0}, ClaimSize, Kit::Anchor::right);
    Kit::PrimaryButton(claim);
    // Across the button the icon spans 14 to 46 and the reward 50 to 114, so the two do not meet.
    Kit::Icon(Kit::Place(claim, "Gold", {30, 40}, {32, 32}), "sprites/icons/gold_bar");
    Kit::Label(Kit::Place(claim, "Reward", {82, 40}, {64, 40}), "0", Kit::Type::Number, Kit::Palette::TextOnDark,
               Engine::TextAnchor::MiddleLeft, Kit::Weight::Bold);

    Engine::GameObject& badge =
        Kit::Place(*row, "Tier", {14 + BadgeSize / 2, 0}, {BadgeSize, BadgeSize}, Kit::Anchor::left);
    Kit::Icon(badge, "sprites/achievements/tier_0");
    Kit::Icon(Kit::Place(badge, "Icon", {0, 0}, {48, 48}, Kit::Anchor::center), "sprites/icons/trophy");
    return row;
}

} // namespace

AchievmentWindow BuildAchievmentWindow(Engine::GameObject& canvas, const AchievmentContent& content,
                                       const AchievmentWindowLayout& layout) {
    const float width = layout.PanelSize.x - 2 * Inset;
    Engine::Resources::RegisterTemplate(std::string(RowTemplateName), BuildRowTemplate(width));

    Kit::Frame frame =
        Kit::WindowFrame(canvas, "Popup_Achievments", "Achievements", layout.PanelCenter, layout.PanelSize);
    // At the default height of 720 the list is 720 - 84 - 30 = 606 high, and its centre sits 30 +
    // 303 = 333 above the panel's bottom.
    const Engine::Vector2 listSize{width, layout.PanelSize.y - ListTop - ListBottomInset};
    Engine::GameObject& rows = Kit::ScrollList(frame.Panel, {0, ListBottomInset + listSize.y / 2}, listSize, RowSpacing,
                                               Kit::ContentHeight::FitRows, Kit::Anchor::bottom);
    Kit::RaiseCloseButton(frame);

    auto& screen = frame.Window.AddComponent<AchievmentManagement>();
    // The parent and template must be set before the component wakes, since BuildRow throws
    // without them.
    screen.Destination = &rows;
    screen.Template = &Engine::Resources::Template(RowTemplateName);
    screen.TiersBackgrounds = content.TiersBackgrounds;
    // The copies share their tier lists with content, so a claim marks the tier there as well.
    screen.Achievments = content.Achievments;
    return AchievmentWindow{frame.Window, screen, frame.Close};
}

} // namespace Quorlan::Tapstride::Achievment

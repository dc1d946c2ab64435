#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

/// The game's one look, as a table: every colour, type size, stock sprite and recurring size a screen uses.
/// Builders name these rather than write numbers, so a change of style is a change here.
namespace Quorlan::Tapstride::Kit {

/// #RRGGBB with an alpha, as the art notes write colours.
constexpr Engine::Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

namespace Palette {
inline constexpr Engine::Color TextOnDark = Hex(0xFFFFFF);
inline constexpr Engine::Color TextOnLight = Hex(0x1B1F2A);
inline constexpr Engine::Color TextMuted = Hex(0x6B7385);
/// The secondary button's label, and the background's top.
inline constexpr Engine::Color Navy = Hex(0x2B3F73);
inline constexpr Engine::Color Cash = Hex(0x3CC47C);
inline constexpr Engine::Color Gold = Hex(0xF5C242);
inline constexpr Engine::Color Box = Hex(0xC98B4B);
inline constexpr Engine::Color Experience = Hex(0x7D5CFF);
inline constexpr Engine::Color Disabled = Hex(0xA7AFBF);
inline constexpr Engine::Color DisabledLabel = Hex(0xE6E9F0);
/// Outlines of game objects and of text over busy pictures.
inline constexpr Engine::Color Outline = Hex(0x1A2446);
/// What lies between an open window and the screen under it.
inline constexpr Engine::Color Scrim{0, 0, 0, 0.4f};
} // namespace Palette

/// Type sizes, from the smallest caption to the window titles.
namespace Type {
inline constexpr int Caption = 16; // under toolbar icons
inline constexpr int Small = 18;   // small labels
inline constexpr int Detail = 20;  // a second line: income, hints
inline constexpr int Body = 24;
inline constexpr int Number = 26;  // numbers on counters and buttons
inline constexpr int Large = 28;   // popup titles, the loading line
inline constexpr int Header = 30;  // the header's main number
inline constexpr int TapText = 34; // floating tap texts
inline constexpr int Title = 36;   // window titles
inline constexpr int Symbol = 48;  // a glyph standing in for a picture
} // namespace Type

namespace Fonts {
inline constexpr std::string_view Regular = "RobotoSlab-Regular";
inline constexpr std::string_view Bold = "RobotoSlab-Bold";
} // namespace Fonts

/// The stock pictures widgets wear.
namespace Sprites {
inline constexpr std::string_view Panel = "sprites/ui/panel";
inline constexpr std::string_view RowPanel = "sprites/ui/row_panel";
inline constexpr std::string_view MessagePanel = "sprites/ui/message_panel";
inline constexpr std::string_view Primary = "sprites/ui/button_primary";
inline constexpr std::string_view Secondary = "sprites/ui/button_secondary";
inline constexpr std::string_view Disabled = "sprites/ui/button_disabled";
inline constexpr std::string_view Close = "sprites/ui/button_close";
inline constexpr std::string_view ToolbarButton = "sprites/ui/toolbar_button";
inline constexpr std::string_view CounterPill = "sprites/ui/counter_pill";
/// Progress tracks for dark and light backgrounds, and the fills that run in them.
inline constexpr std::string_view TrackOnDark = "sprites/ui/progress_bg_dark";
inline constexpr std::string_view TrackOnLight = "sprites/ui/progress_bg_light";
inline constexpr std::string_view FillCash = "sprites/ui/progress_fill_cash";
inline constexpr std::string_view FillLevel = "sprites/ui/progress_fill_level";
inline constexpr std::string_view FillCombo = "sprites/ui/progress_fill_combo";
} // namespace Sprites

/// Recurring sizes, in canvas units.
namespace Metrics {
/// A window's close button and how far its edges keep from the panel's top-right corner.
inline constexpr Engine::Vector2 CloseSize{56, 60};
inline constexpr Engine::Vector2 CloseInset{10, 8};
/// The title's band at a window's top, and how far the title keeps from the panel's sides and top.
inline constexpr float TitleBand = 72;
inline constexpr float TitleSideInset = 80;
inline constexpr float TitleTopInset = 14;
/// A counter: the pill's height, the icon at its left and the room the icon takes from the number.
inline constexpr float CounterHeight = 44;
inline constexpr float CounterIcon = 32;
/// Icons on buttons and the buttons that carry only an icon.
inline constexpr float Icon = 48;
inline constexpr float IconButton = 64;
/// Left and right of content inside a window's panel.
inline constexpr float PanelInset = 16;
} // namespace Metrics

} // namespace Quorlan::Tapstride::Kit

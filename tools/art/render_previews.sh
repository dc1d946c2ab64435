#!/bin/sh
# Renders the generated sprites through SDL2_image (the rasteriser the game uses):
#   - assets/sprites/app_icon.png, the 256-pixel app icon (committed);
#   - contact sheets of every sprite group, and a mock-up of the main screen, into OUT (default
#     /tmp/tapstride_art) for looking at after a change.
# Run tools/art/make_sprites.py first. Needs a C compiler and the SDL2_image / SDL2_ttf development packages.
set -eu

ROOT=$(cd "$(dirname "$0")/../.." && pwd)
OUT=${1:-/tmp/tapstride_art}
mkdir -p "$OUT"
SHEET="$OUT/svg_sheet"
cc -O2 -Wall -Wextra "$ROOT/tools/art/svg_sheet.c" -o "$SHEET" $(pkg-config --cflags --libs SDL2_image SDL2_ttf)

S="$ROOT/assets/sprites"
"$SHEET" single "$S/app_icon.png" 256 256 "$S/app_icon.svg"

"$SHEET" sheet "$OUT/skins.png" 300 5 2B3F73 $(find "$S/skins" -name '*.svg' | sort)
"$SHEET" sheet "$OUT/icons.png" 140 6 2B3F73 $(find "$S/icons" -name '*.svg' | sort)
"$SHEET" sheet "$OUT/interface.png" 140 8 checker $(find "$S/ui" "$S/effects" "$S/tokens" -name '*.svg' | sort)
SHEET_NATIVE=1 "$SHEET" sheet "$OUT/interface_native.png" 140 8 2B3F73 \
    $(find "$S/ui" "$S/effects" "$S/tokens" -name '*.svg' | sort)
"$SHEET" sheet "$OUT/upgrades.png" 120 7 FFFFFF $(find "$S/upgrades" -name '*.svg' | sort)
"$SHEET" sheet "$OUT/accessories.png" 120 6 FFFFFF $(find "$S/accessories" -name '*.svg' | sort)
"$SHEET" sheet "$OUT/screens.png" 480 4 checker "$S/background.svg" "$S/loading.svg" "$S/app_icon.svg" \
    $(find "$S/minigames" -name '*.svg' | sort)

# The main screen as ART.md lays it out (positions from the top-left of the 640 x 960 canvas).
"$SHEET" compose "$OUT/main_screen.png" 640 960 \
    "$S/background.svg" 0 0 640 960 \
    "$S/ui/level_badge.svg" 16 16 72 72 \
    "$S/ui/progress_bg_dark.svg" 80 40 180 24 \
    "$S/ui/progress_fill_level.svg" 80 40 120 24 \
    "$S/ui/counter_pill.svg" 100 66 150 40 \
    "$S/icons/cash.svg" 96 62 48 48 \
    "$S/ui/counter_pill.svg" 440 16 180 40 \
    "$S/icons/gold_bar.svg" 436 12 48 48 \
    "$S/ui/counter_pill.svg" 440 62 180 40 \
    "$S/icons/box.svg" 436 58 48 48 \
    "$S/skins/classic/default.svg" 140 302 360 260 \
    "$S/effects/dirt_overlay.svg" 140 302 360 260 \
    "$S/effects/micro_shoe.svg" 420 260 64 46 \
    "$S/effects/tap_burst.svg" 470 300 32 32 \
    "$S/ui/progress_bg_dark.svg" 150 640 250 28 \
    "$S/ui/progress_fill_combo.svg" 150 640 180 28 \
    "$S/ui/soap_button.svg" 410 606 96 96 \
    "$S/ui/hint_arrow.svg" 426 520 64 96 \
    "$S/ui/brush.svg" 300 380 96 96 \
    "$S/icons/boost_cash.svg" 20 200 48 48 \
    "$S/icons/boost_time.svg" 20 260 48 48 \
    "$S/ui/toolbar_background.svg" 0 864 640 96 \
    "$S/ui/toolbar_button_active.svg" 22 880 64 64 \
    "$S/ui/icons/shop.svg" 30 888 48 48 \
    "$S/ui/toolbar_button.svg" 124 880 64 64 \
    "$S/ui/icons/research.svg" 132 888 48 48 \
    "$S/ui/toolbar_button.svg" 226 880 64 64 \
    "$S/ui/icons/skins.svg" 234 888 48 48 \
    "$S/ui/toolbar_button.svg" 328 880 64 64 \
    "$S/ui/icons/avatar.svg" 336 888 48 48 \
    "$S/ui/toolbar_button.svg" 430 880 64 64 \
    "$S/ui/icons/minigames.svg" 438 888 48 48 \
    "$S/ui/toolbar_button.svg" 532 880 64 64 \
    "$S/ui/icons/settings.svg" 540 888 48 48

echo "previews in $OUT; app icon in assets/sprites/app_icon.png"

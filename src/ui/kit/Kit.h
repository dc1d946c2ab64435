#pragma once

/// The widget kit every screen is built with: include this and build in the kit's terms.
///
/// - Place / Fill / ListRow / Loose (Place.h): where a widget goes. Positions are canvas units, y up, and
///   name the widget's centre, measured from its parent's bottom-left corner or from the point of the
///   parent the builder names (Anchor::topRight, ...).
/// - Picture / Icon / Card / BarFill / ProgressBar (Graphics.h): what a widget shows.
/// - Label / Outlined (Label.h): text in the house type.
/// - PressButton / PrimaryButton / SecondaryButton (Buttons.h): what a widget does when pressed.
/// - WindowFrame / RaiseCloseButton (Window.h): a window over a scrim with its title and close button.
/// - ScrollList (ScrollList.h) and Counter (Counter.h).
/// - TemplateParts (TemplateParts.h): a screen's components finding the widgets of a built template by
///   child index, failing with the missing part's role.
/// - The style table (Style.h): colours, type sizes, stock sprites and recurring sizes.

#include "ui/kit/Buttons.h"
#include "ui/kit/Counter.h"
#include "ui/kit/Graphics.h"
#include "ui/kit/Label.h"
#include "ui/kit/Place.h"
#include "ui/kit/ScrollList.h"
#include "ui/kit/Style.h"
#include "ui/kit/TemplateParts.h"
#include "ui/kit/Window.h"

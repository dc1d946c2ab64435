#pragma once

namespace Quorlan::Tapstride::App::Testing {

/// A screen of the widgets whose drawing the screenshot reference checks: the five fill methods, a
/// nine-sliced panel with wrapped text in it, and a button with a label. Sprites come from
/// tests/data/app/sprites (the run's assets folder must be tests/data/app), so art changes in the
/// game do not move the reference.
void BuildWidgetGalleryScene();

} // namespace Quorlan::Tapstride::App::Testing

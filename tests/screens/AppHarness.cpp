// The app's scripted headless game and picture comparison, compiled into this program too: the screenshot
// checks here drive the same driver and hold pictures to the same tolerance as the app's own.
#include "../app/HeadlessGame.cpp"    // NOLINT(bugprone-suspicious-include)
#include "../app/ImageComparison.cpp" // NOLINT(bugprone-suspicious-include)

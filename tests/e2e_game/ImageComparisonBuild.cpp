// The picture comparison of the app's screenshot test, built into this program as well: the game's reference
// screens are held to the same rules.
#include "../app/ImageComparison.cpp"

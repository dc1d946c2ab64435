/*
 * Builds controllers from JSON text and reads back their states, sampled tracks and transition
 * targets. A second test feeds malformed content and expects construction to throw a ContentError
 * whose message walks from the file name down to the offending field. Parsing happens in the
 * constructor, so a controller that exists has passed these checks.
 */
#include "engine/anim/AnimatorController.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/res/ContentError.h"

namespace Quorlan::Tapstride::Engine {
namespace {

// The tracks mix the accepted value forms on purpose: a single number, lists of two and three
// numbers, a boolean and a hex colour. The spin state gives its own length, while animacjaokna
// leaves it out so that it has to come from the keys.
const char* const popupController = R"({
    "default": "Nothing",
    "states": [
        {"name": "Nothing"},
        {"name": "animacjaokna", "next": "Nothing", "tracks": [
            {"property": "localScale", "keys": [
                {"time": 0, "value": 0.85, "ease": "easeOutBack"}, {"time": 0.2, "value": [1, 1]}]},
            {"path": "Panel/Glow", "property": "active", "keys": [
                {"time": 0, "value": false}, {"time": 0.1, "value": true}]},
            {"property": "color", "keys": [{"time": 0, "value": "#FF7A2F80"}, {"time": 0.2, "value": [1, 1, 1]}]}
        ]},
        {"name": "spin", "loop": true, "length": 1, "speed": 2, "tracks": [
            {"property": "localRotation", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": -360}]}]}
    ],
    "triggers": {"open": "animacjaokna"},
    "bools": {"spinning": {"true": "spin", "false": "Nothing"}}
})";

TEST(AnimatorController, ReadsStatesTracksAndTransitions) {
    AnimatorController controller(nlohmann::json::parse(popupController), "anim/popup.json");
    EXPECT_EQ(controller.defaultState(), "Nothing");
    const AnimatorState* open = controller.FindState("animacjaokna");
    ASSERT_NE(open, nullptr);
    EXPECT_FLOAT_EQ(open->length, 0.2F) << "the latest key when no length is given";
    EXPECT_EQ(open->next, "Nothing");
    EXPECT_FALSE(open->loop);
    ASSERT_EQ(open->tracks.size(), 3U);

    const AnimationTrack& scale = open->tracks[0];
    EXPECT_EQ(scale.path, "");
    // A single number fills the first three components and leaves the fourth at 0. The two-number
    // scale at the other key gets 1 as its third component.
    EXPECT_EQ(scale.Sample(0), (AnimationValue{0.85F, 0.85F, 0.85F, 0}));
    EXPECT_EQ(scale.Sample(0.2F), (AnimationValue{1, 1, 1, 0}));
    // The ease named on the first key shapes the stretch up to the second one. At 0.15 of 0.2 s
    // the curve is already above its target of 1.
    EXPECT_GT(scale.Sample(0.15F)[0], 1.0F) << "ease-out-back overshoots before settling";

    const AnimationTrack& glow = open->tracks[1];
    EXPECT_EQ(glow.path, "Panel/Glow");
    // A track for active holds the earlier key's value right up to the next key and switches
    // exactly on it.
    EXPECT_EQ(glow.Sample(0.09F)[0], 0) << "activation never interpolates";
    EXPECT_EQ(glow.Sample(0.1F)[0], 1);

    const AnimationTrack& colour = open->tracks[2];
    // The hex pairs are read as red, green, blue, alpha: 7A is 122 and 80 is 128, each divided by
    // 255.
    EXPECT_NEAR(colour.Sample(0)[1], 122.0F / 255, 1e-6F);
    EXPECT_NEAR(colour.Sample(0)[3], 128.0F / 255, 1e-6F);
    // The second colour key lists three numbers, so its alpha defaults to 1. Halfway between the
    // keys the alpha is the mean of 128/255 and 1, about 0.751.
    EXPECT_NEAR(colour.Sample(0.1F)[3], (128.0F / 255 + 1) / 2, 1e-6F);

    const AnimatorState* spin = controller.FindState("spin");
    ASSERT_NE(spin, nullptr);
    EXPECT_TRUE(spin->loop);
    EXPECT_FLOAT_EQ(spin->speed, 2);
    // The target lookups return pointers to state names, null when the trigger is unknown, so
    // callers have to check before dereferencing.
    EXPECT_EQ(*controller.TriggerTarget("open"), "animacjaokna");
    EXPECT_EQ(*controller.BoolTarget("spinning", true), "spin");
    EXPECT_EQ(*controller.BoolTarget("spinning", false), "Nothing");
    EXPECT_EQ(controller.TriggerTarget("close"), nullptr);
}

TEST(AnimatorController, ContentMistakesNameStateTrackAndField) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each case breaks one rule: a known property, the right number of components, keys in time
    // order, transition targets that exist, unique state names, and a length for loops. A
    // duplicate name is blamed on the later entry, hence entry 1.
    const Case cases[] = {
        {R"({"states": [{"name": "a", "tracks": [{"property": "wobble", "keys": []}]}]})",
         "a.json: field 'states': entry 0 (a): field 'tracks': entry 0: field 'property': expected one of "
         "localScale, anchoredPosition, sizeDelta, localRotation, color, alpha, canvasGroupAlpha, active"},
        {R"({"states": [{"name": "a", "tracks": [{"property": "anchoredPosition",
              "keys": [{"time": 0, "value": 3}]}]}]})",
         "a.json: field 'states': entry 0 (a): field 'tracks': entry 0: field 'keys': entry 0: field 'value': "
         "expected a list of 2 numbers"},
        {R"({"states": [{"name": "a", "tracks": [{"property": "alpha",
              "keys": [{"time": 1, "value": 0}, {"time": 0.5, "value": 1}]}]}]})",
         "a.json: field 'states': entry 0 (a): field 'tracks': entry 0: field 'keys': entry 1: field 'time': "
         "expected keys in time order"},
        {R"({"states": [{"name": "a", "next": "b"}]})",
         "a.json: field 'states': entry 0 (a): field 'next': expected the name of a state, not 'b'"},
        {R"({"states": [{"name": "a"}, {"name": "a"}]})",
         "a.json: field 'states': entry 1 (a): field 'name': expected a name no other state has"},
        {R"({"states": [{"name": "a", "loop": true}]})",
         "a.json: field 'states': entry 0 (a): field 'length': expected a positive length for a looping state"},
        {R"({"states": [], "triggers": {"go": "b"}})",
         "a.json: field 'triggers.go': expected the name of a state, not 'b'"},
    };
    for (const Case& c : cases) {
        try {
            // Reached past this line only if construction succeeds, which is the failure here. An
            // exception of another type is not caught below and fails the test as well.
            AnimatorController controller(nlohmann::json::parse(c.json), "a.json");
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const ContentError& error) {
            // The whole text is compared, so changing the wording or the nesting of the path in
            // the loader means changing these cases too.
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

} // namespace
} // namespace Quorlan::Tapstride::Engine

/*
 * Checks that engine state set through static calls belongs to a run. A starting EngineLoop takes
 * over what was set before it, and an ending one takes that state away, so later code sees the
 * defaults again. LeaveTraces changes physics, layout, audio and resources to show this across
 * several subsystems.
 */
#include "engine/scene/EngineContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/audio/AudioListener.h"
#include "engine/physics/Physics2D.h"
#include "engine/res/Resources.h"
#include "engine/scene/EngineLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Quorlan::Tapstride::Engine {
namespace {

/// Changes every kind of engine state a run may leave behind.
void LeaveTraces() {
    Physics2D::gravity({0, 5});
    RectTransform::rootSize({100, 200});
    AudioListener::volume(0.25F);
    Resources::RegisterTemplate("Trace", std::make_unique<GameObject>("Trace"));
}

TEST(EngineContext, ALoopEndingTakesItsRunsStateWithItAndTheNextOneStartsClean) {
    {
        EngineLoop first;
        LeaveTraces();
        EXPECT_TRUE(Resources::HasTemplate("Trace"));
    }
    // Starts only after the first loop's scope has closed, so the values below are those of a
    // fresh run.
    EngineLoop second;
    EXPECT_NE(Physics2D::gravity(), (Vector2{0, 5})) << "a new physics world";
    EXPECT_EQ(RectTransform::rootSize(), (Vector2{640, 960}));
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0F);
    EXPECT_FALSE(Resources::HasTemplate("Trace"));
}

TEST(EngineContext, WhatIsSetUpBeforeALoopStartsIsTakenOverByIt) {
    RectTransform::rootSize({100, 200});
    Resources::RegisterTemplate("Early", std::make_unique<GameObject>("Early"));
    // The optional lets the test end the loop midway and look at the state with no loop alive.
    std::optional<EngineLoop> loop(std::in_place);
    EXPECT_EQ(RectTransform::rootSize(), (Vector2{100, 200}));
    EXPECT_TRUE(Resources::HasTemplate("Early"));
    loop.reset();
    EXPECT_FALSE(Resources::HasTemplate("Early")) << "nothing stays behind for code run without a loop";
    EXPECT_EQ(RectTransform::rootSize(), (Vector2{640, 960}));
}

} // namespace
} // namespace Quorlan::Tapstride::Engine

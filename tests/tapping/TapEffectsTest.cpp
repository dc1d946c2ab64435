// The effects of a tap: the pooled floating texts, the one burst object and its throw, and the stand-alone
// flying sprite.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Time.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/RectTransform.h"
#include "support/TapFixture.h"
#include "tapping/EffectPlacement.h"
#include "tapping/MikroShoesPool.h"
#include "tapping/OneMilionDolar.h"
#include "tapping/ShoarmaEffect.h"
#include "tapping/TextPool.h"

namespace Quorlan::Tapstride::Testing {
namespace {

using TextPoolTest = TapFixture;

// The pool holds at most fifteen texts. A text needs 24 / 20 = 1.2 seconds to rise and hide, so
// the sixteen taps must fit within that time for the pool to be exhausted.
TEST_F(TextPoolTest, SixteenQuickTapsShowFifteenTextsAndTheSixteenthIsDropped) {
    MakeSneaker();
    for (int i = 0; i < 16; ++i)
        Tap(OnSneaker);

    EXPECT_EQ(TextsInFlight().size(), 15u);
    EXPECT_EQ(kebab->Texts()->ActualPoolCount(), 15);
    EXPECT_EQ(settings.getInt("total_click"), 16) << "the tap itself still counts";
    // Taken while all fifteen texts exist. An equal child count after the later tap proves that a
    // hidden text was shown again and no new object was added.
    const std::size_t objects = effectCanvas->childCount();

    Frames(80);
    EXPECT_TRUE(TextsInFlight().empty()) << "each text hides itself once it has risen";
    EXPECT_EQ(kebab->Texts()->AvailableCount(), 15u);

    Tap(OnSneaker);
    EXPECT_EQ(TextsInFlight().size(), 1u);
    EXPECT_EQ(effectCanvas->childCount(), objects) << "a waiting text is reused, nothing is created";
    EXPECT_EQ(kebab->Texts()->AvailableCount(), 14u);
}

// Exactly fifteen texts are sent, which fills the pool without dropping one, so the positions of a
// full set are checked. The texts come back in the order they were sent, which is why the first
// two can be matched with 1500 and 12.
TEST_F(TextPoolTest, TextsLandOnWholePositionsInsideTheirBandWithAPlusAndTheShortAmount) {
    MakeSneaker();
    Frame();
    TextPool& texts = *kebab->Texts();
    texts.SendText(1500);
    texts.SendText(12);
    for (int i = 0; i < 13; ++i)
        texts.SendText(1);

    const auto shown = TextsInFlight();
    ASSERT_EQ(shown.size(), 15u);
    EXPECT_EQ(Label(*shown[0]), "+1.5K");
    EXPECT_EQ(Label(*shown[1]), "+12 ");
    for (const Engine::GameObject* text : shown) {
        const Engine::Vector2 at = text->rectTransform().anchoredPosition();
        EXPECT_GE(at.x, -50);
        EXPECT_LE(at.x, 419);
        EXPECT_GE(at.y, 100);
        EXPECT_LE(at.y, 859);
        // Casting to int and back drops any fraction, so equality holds for whole coordinates
        // only.
        EXPECT_EQ(at.x, static_cast<float>(static_cast<int>(at.x)));
        EXPECT_EQ(at.y, static_cast<float>(static_cast<int>(at.y)));
        EXPECT_EQ(text->rectTransform().anchorMin(), Engine::Vector2(0, 0)) << "anchored at the bottom-left";
    }
}

// What must fit is the label as drawn, centred on its box, and not the box itself. That is why the
// short label may stay at 419 while the long one has to move from 630, and why both are pushed in
// from -50. Only x may change; y stays at 300.
TEST_F(TextPoolTest, ATextThatWouldShowOnlyInPartMovesUntilAllOfItIsOnTheCanvas) {
    MakeSneaker();
    Frame();
    kebab->Texts()->SendText(1);
    Engine::GameObject& object = *TextsInFlight().at(0);
    Engine::Text& text = *object.GetComponentInChildren<Engine::Text>(true);
    struct Case {
        float x;
        const char* label;
        bool moves;
    };
    const Case cases[] = {{-50, "+1", true},       {-50, "+123.5K", true}, {-5, "+1", true},
                          {300, "+123.5K", false}, {419, "+1", false},     {630, "+123.5K", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " at " + std::to_string(c.x));
        object.rectTransform().anchoredPosition({c.x, 300});
        // The label has to be set before KeepOnCanvas runs, because the room it needs depends on
        // the width of its text.
        text.text(c.label);
        EffectPlacement::KeepOnCanvas(object, text, 640);
        const Engine::Rect box = object.rectTransform().worldRect();
        const float middle = box.x + box.width / 2;
        EXPECT_GE(middle - text.preferredWidth() / 2, 0);
        EXPECT_LE(middle + text.preferredWidth() / 2, 640);
        EXPECT_EQ(object.rectTransform().anchoredPosition().x != c.x, c.moves);
        EXPECT_EQ(object.rectTransform().anchoredPosition().y, 300);
    }
}

TEST_F(TextPoolTest, ATextRisesTwentyUnitsASecondAndHidesAfterTwentyFour) {
    MakeSneaker();
    Frame();
    kebab->Texts()->SendText(3);
    Engine::GameObject& text = *TextsInFlight().front();
    const float startY = text.rectTransform().position().y;
    int hidden = 0;
    // Adds one only if the event passes this very text, so a final count of 1 means it was
    // reported once and with the right object.
    const Engine::Subscription counting =
        text.GetComponent<OneKebabPoint>()->Hide.Subscribe([&](Engine::GameObject& me) { hidden += &me == &text; });

    Frames(30, 0.02);
    EXPECT_NEAR(text.rectTransform().position().y - startY, 12, 0.5f);
    EXPECT_TRUE(text.activeSelf());

    Frames(32, 0.02);
    EXPECT_FALSE(text.activeSelf());
    EXPECT_EQ(hidden, 1);
    EXPECT_NEAR(text.GetComponent<OneKebabPoint>()->MaxDistance(), 24, 0.5f);
}

using BurstTest = TapFixture;

// In the third case the pointer's x is scaled from 640 to 1280, giving 640, and the offset of 40
// is taken off afterwards: 640 - 40 = 600. The height is unchanged, so y is 480 + 100 = 580.
TEST_F(BurstTest, ABurstAppearsFortyLeftAndAHundredAboveTheFingerInTheGamesLayout) {
    struct Case {
        Engine::Vector2 pointer;
        int width;
        int height;
        Engine::Vector2 placed;
    };
    const Case cases[] = {
        {{0, 0}, 640, 960, {-40, 100}},
        {{320, 480}, 640, 960, {280, 580}},
        {{320, 480}, 1280, 960, {600, 580}}, // a wider layout stretches the pointer's x with it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        settings.setValue("screen_width", Config::Value{c.width});
        settings.setValue("screen_height", Config::Value{c.height});
        // A new pool is built for each case, after the screen size has been set, so no case
        // inherits a layout or a visible burst from the one before.
        MikroShoesPool pool(nullptr, tapEffect.get(), nullptr);

        pool.SendShoe(c.pointer, false);

        Engine::GameObject& shoe = *pool.Shoe().shoe;
        EXPECT_EQ(shoe.rectTransform().anchoredPosition(), c.placed);
        EXPECT_TRUE(shoe.activeSelf());
        EXPECT_EQ(shoe.GetSiblingIndex(), effectCanvas->childCount() - 1) << "drawn on top";
    }
}

// The counts add up over both bursts. After the plain one the gold system must still be at 1,
// which shows that the second burst did not touch it.
TEST_F(BurstTest, AGoldBurstEmitsFromTheGoldSystemOnlyAndAPlainOneFromThePlainOnly) {
    MikroShoesPool pool(nullptr, tapEffect.get(), nullptr);

    pool.SendShoe(OnSneaker, true);
    EXPECT_EQ(pool.Shoe().particleGold->particleCount(), 1);
    EXPECT_EQ(pool.Shoe().particle->particleCount(), 0);

    pool.SendShoe(OnSneaker, false);
    EXPECT_EQ(pool.Shoe().particleGold->particleCount(), 1);
    EXPECT_EQ(pool.Shoe().particle->particleCount(), 1);
}

// The frames are 0.02 seconds long, so the test can stop at known points of the two-second cycle:
// about 0.04, 1, 1.76 and 2.04 seconds after the burst is shown.
TEST_F(BurstTest, TheBurstIsThrownUpGrowsShrinksFadesAndHidesTwoSecondsAfterItWasShown) {
    MikroShoesPool pool(nullptr, tapEffect.get(), nullptr);
    Engine::GameObject& shoe = *pool.Shoe().shoe;
    MicroShoeEffect& effect = *pool.Shoe().effect;
    Engine::Rigidbody2D& body = *shoe.GetComponent<Engine::Rigidbody2D>();
    Engine::Image& picture = *shoe.GetChild(0).GetComponent<Engine::Image>();
    int hides = 0;
    const Engine::Subscription counting = effect.Hide.Subscribe([&](Engine::GameObject& me) { hides += &me == &shoe; });
    Frame(0.02);
    // Building the pool already shows the burst once. These frames outlast that first cycle, and
    // the counter is then cleared so that only the hide of the tapped burst is counted.
    Frames(110, 0.02); // an effect shown by its creation hides itself too
    ASSERT_FALSE(shoe.activeSelf());
    hides = 0;

    pool.SendShoe({300, 300}, false);
    Frames(2, 0.02);
    EXPECT_GT(body.velocity().y, 0) << "pushed upwards";
    EXPECT_NE(effect.ZRotate(), 0);
    EXPECT_NEAR(shoe.rectTransform().localScale().x, 1 + 5 * effect.SpawnTime(), 1e-3f) << "growing";

    Frames(48, 0.02); // one second
    const float scaleAfterOneSecond = shoe.rectTransform().localScale().x;
    // A restart would set SpawnTime back to 0. It stays near 1, so a tap during the flight does
    // not lengthen the burst's life.
    pool.SendShoe({100, 100}, false); // while it is out: only moved
    EXPECT_NEAR(effect.SpawnTime(), 1, 0.03f);
    Frames(38, 0.02);
    EXPECT_LT(shoe.rectTransform().localScale().x, scaleAfterOneSecond) << "shrinking";
    // At 1.76 seconds the expected opacity is 1 - 2 * 0.26 = 0.48. The fade begins at 1.5 seconds
    // and would reach zero at 2, just as the burst hides.
    EXPECT_NEAR(picture.color().a, 1 - 2 * (effect.SpawnTime() - 1.5f), 1e-4f) << "fading";
    EXPECT_TRUE(shoe.activeSelf());
    EXPECT_EQ(hides, 0);

    Frames(14, 0.02);
    EXPECT_FALSE(shoe.activeSelf()) << "two seconds after the tap that showed it";
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(body.IsSleeping());

    // Time, scale and opacity must be reset as soon as the burst is shown, or it would appear
    // small and nearly transparent. The throw is checked a frame later, once the sleeping body has
    // been moved again.
    pool.SendShoe({300, 300}, false);
    EXPECT_TRUE(shoe.activeSelf());
    EXPECT_EQ(effect.SpawnTime(), 0) << "the next tap starts a new cycle";
    EXPECT_EQ(shoe.rectTransform().localScale().x, 1);
    EXPECT_EQ(picture.color().a, 1);
    Frame(0.02);
    EXPECT_GT(body.velocity().y, 0) << "thrown again";
}

// The flag has to be set on the template before the pool makes its burst from it. The 150 frames
// last three seconds, well past the normal life, yet SpawnTime stays at 0, so the burst neither
// grows nor ends.
TEST_F(BurstTest, AnOnlyDisableBurstStaysOutUntilSomethingElseHidesIt) {
    tapEffect->GetComponent<MicroShoeEffect>()->OnlyDisable = true;
    MikroShoesPool pool(nullptr, tapEffect.get(), nullptr);
    Engine::GameObject& shoe = *pool.Shoe().shoe;

    pool.SendShoe({300, 300}, false);
    Frames(150, 0.02);

    EXPECT_TRUE(shoe.activeSelf());
    EXPECT_EQ(pool.Shoe().effect->SpawnTime(), 0);
    EXPECT_EQ(shoe.rectTransform().localScale().x, 1);
}

using FlyingSpriteTest = TapFixture;

TEST_F(FlyingSpriteTest, ASpawnedSpriteFliesOffSpinsPerFrameFadesAndIsGoneAfterTwoSeconds) {
    Engine::GameObject& sprite = UIElement("Sprite", {300, 400, 48, 48});
    // The object stays inactive until its body, picture and effect are all in place, so the effect
    // starts with everything it works on.
    sprite.SetActive(false);
    // Without gravity, any speed measured below can only come from the throw.
    sprite.AddComponent<Engine::Rigidbody2D>().gravityScale(0);
    Engine::Image& picture = UIElement("Picture", {0, 0, 48, 48}, &sprite).AddComponent<Engine::Image>();
    ShoarmaEffect& effect = sprite.AddComponent<ShoarmaEffect>();
    sprite.SetActive(true);
    // This reference can still be asked once the object has been destroyed. The plain references
    // to the sprite, its picture and its effect dangle by then, so the last check uses nothing
    // else.
    Engine::ObjectRef<Engine::GameObject> alive(&sprite);

    Frames(5, 0.02);
    EXPECT_GT(sprite.GetComponent<Engine::Rigidbody2D>()->velocity().magnitude(), 0) << "thrown";
    EXPECT_NE(effect.ZRotate(), 0);
    // The turn depends on the number of frames and not on elapsed time: five frames give five
    // times ZRotate, whatever their length.
    EXPECT_FLOAT_EQ(picture.rectTransform().localRotation(), 5 * effect.ZRotate()) << "a fixed turn per frame";
    EXPECT_EQ(sprite.rectTransform().localRotation(), 0) << "the body itself stays upright";

    Frames(83, 0.02); // 1.76 s
    EXPECT_NEAR(picture.color().a, 1 - 2 * (effect.SpawnTime() - 1.5f), 1e-4f);
    EXPECT_LT(picture.color().a, 0.6f);
    ASSERT_TRUE(alive);

    Frames(15, 0.02);
    EXPECT_FALSE(alive);
}

using OneMilionDolarTest = TapFixture;

// The account has to exist before the button is tapped, because it receives the cash. The value
// must also appear in the player_cash setting, unchanged by the conversion.
TEST_F(OneMilionDolarTest, ItsButtonFillsTheCashToTheLargestFiniteFloat) {
    MakeAccount();
    Engine::GameObject& developer = UIElement("Developer", {0, 0, 80, 80});
    developer.AddComponent<Engine::Image>();
    developer.AddComponent<Engine::Button>();
    developer.AddComponent<OneMilionDolar>();

    Tap({40, 40});

    EXPECT_EQ(account->Cash(), std::numeric_limits<float>::max());
    EXPECT_EQ(settings.getFloat("player_cash"), std::numeric_limits<float>::max());
}

} // namespace
} // namespace Quorlan::Tapstride::Testing

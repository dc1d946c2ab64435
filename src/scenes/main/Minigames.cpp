/*
 * Builds the canvas that holds two minigames, a prize wheel and a flying sneaker, and the buttons
 * on the main screen that open them. Each game's builder lays out its objects first, then adds the
 * game's manager component and gives it pointers to the parts it drives. BuildMinigames leaves
 * both games and their canvas switched off and tells the MinigamesManager about the canvases.
 * BuildMinigameEntries has to run after it, because its buttons keep the addresses of the finished
 * screens.
 */
#include "ads/Button_IgnoreAd.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/MinigamesManager.h"
#include "minigames/flappy/FlappySneakerGameManager.h"
#include "minigames/flappy/Scoreboard.h"
#include "minigames/flappy/ShoeBird.h"
#include "minigames/roulette/RouletteGameManager.h"
#include "scenes/main/MainSceneParts.h"
#include "ui/audio/AudioSourceController.h"
#include "ui/kit/Kit.h"

namespace Quorlan::Tapstride::Scenes::MainScene {

namespace {

/// The gold bars flying off the pointer when the wheel stops.
Engine::ParticleSettings PrizeBurst() {
    Engine::ParticleSettings burst;
    // At most 40 bars are alive at once.
    burst.maxParticles = 40;
    burst.startLifetime = {0.8f, 1.1f};
    burst.startSpeed = {300, 480};
    burst.direction = 90;
    burst.spread = 150;
    // Gravity turns the bars round within their life: one thrown straight up at 300 to 480 stops
    // rising after about 0.33 to 0.53 seconds, and even the shortest life is 0.8, so it is seen
    // falling again.
    burst.gravity = 900;
    burst.startSize = {40, 56};
    // The end size is a share of the start size: a bar that starts at 56 shrinks to 33.6.
    burst.endSizeScale = 0.6f;
    burst.startRotation = {-30, 30};
    burst.rotationSpeed = {-360, 360};
    // Only the alpha ends at zero, so a bar fades out instead of vanishing at full strength.
    burst.endColor = {1, 1, 1, 0};
    return burst;
}

/// A labelled round button on the main screen that opens a minigame.
void EntryButton(Engine::GameObject& parent, std::string name, Engine::Vector2 center, std::string_view icon,
                 std::string caption, Engine::GameObject& game, Engine::AudioSource* click) {
    // The slot holds face and caption without overlap: the face spans 24 to 88 in height, the
    // caption 1 to 23.
    Engine::GameObject& slot = Kit::Place(parent, std::move(name), center, {96, 92});
    Engine::GameObject& face = Kit::Place(slot, "Button", {48, 56}, {64, 64});
    Kit::Card(face, Kit::Sprites::ToolbarButton);
    Kit::Icon(Kit::Place(face, "Icon", {32, 32}, {46, 46}), icon);
    Engine::Button& button = Kit::PressButton(face, click);
    Kit::Label(Kit::Place(slot, "Caption", {48, 12}, {96, 22}), std::move(caption), Kit::Type::Caption,
               Kit::Palette::TextOnDark, Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);
    // The listener outlives this call, so it keeps its own copy of the pointer. The game's object
    // must live as long as the button.
    Engine::GameObject* target = &game;
    button.onClick.AddListener([target] {
        // The manager is looked up at each tap, not while building; if there is none, the tap does
        // nothing.
        if (auto* manager = Quorlan::Minigames::MinigamesManager::Instance()) manager->RunGame(*target);
    });
}

// Lays out the wheel's screen and returns its root still active; BuildMinigames switches it off.
// The objects come first and the manager last, since it needs their addresses.
Engine::GameObject& BuildRoulette(Engine::GameObject& canvas, Engine::AudioSource* click) {
    Engine::GameObject& root = Kit::Fill(canvas, "Roulette");
    // The background takes the taps that miss a button, so they do not reach what lies behind it.
    Kit::Picture(Kit::Fill(root, "Background"), "sprites/background", Kit::Taps::Stop);
    Kit::Label(Kit::Place(root, "Title", {0, -110}, {440, 56}, Kit::Anchor::top), "Lucky Wheel", Kit::Type::Title,
               Kit::Palette::TextOnDark, Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);
    // Offsets count from the given corner: the pill is 120 wide with its centre 80 from the right
    // edge, which leaves 20 beside it.
    Engine::Text& gold = Kit::Counter(root, "Gold", {-80, -38}, 120, "sprites/icons/gold_bar", Kit::Palette::TextOnDark,
                                      Kit::Anchor::topRight);

    Engine::GameObject& back = Kit::Place(root, "Back", {80, -38}, {128, 56}, Kit::Anchor::topLeft);
    Engine::Button& backButton = Kit::SecondaryButton(back, click);
    Kit::Label(Kit::Fill(back, "Label", {.bottom = 6}), "Back", Kit::Type::Body, Kit::Palette::Navy,
               Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);

    // The wheel spans 290 to 770 in height. The pointer, from 742 to 826, overlaps its rim by 28,
    // and the odds end at 288, just below it. Resizing or moving the wheel means moving these too.
    Engine::GameObject& wheel = Kit::Place(root, "Wheel", {320, 530}, {480, 480});
    Kit::Picture(wheel, "sprites/minigames/roulette/wheel");
    Engine::GameObject& pointer = Kit::Place(root, "Pointer", {320, 784}, {64, 84});
    Kit::Picture(pointer, "sprites/minigames/roulette/pointer");
    // Centred on the pointer and placed around its lower end at 742, so the bars start where the
    // prize is pointed out.
    Engine::GameObject& burst = Kit::Place(root, "Burst", {320, 752}, {64, 46});
    auto& particles = burst.AddComponent<Engine::ParticleSystem>();
    particles.settings(PrizeBurst());
    particles.sprite(Engine::Resources::LoadSprite("sprites/icons/gold_bar_128"));

    // The odds as the wheel draws them: five prizes at about one in five; the second 10 is on the wheel
    // for the look of it and never comes up.
    Kit::Label(Kit::Place(root, "Odds", {320, 262}, {560, 52}),
               "Wins 30, 20, 5, 10 or 5 gold bars, each about 1 in 5.\nThe second 10 is never drawn.", Kit::Type::Small,
               Kit::Palette::TextOnDark, Engine::TextAnchor::MiddleCenter);

    Engine::GameObject& spin = Kit::Place(root, "Spin", {320, 170}, {280, 96});
    Engine::Button& spinButton = Kit::PrimaryButton(spin, click);
    Kit::Label(Kit::Place(spin, "Label", {104, 52}, {150, 60}), "SPIN", Kit::Type::Title, Kit::Palette::TextOnDark,
               Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);
    Engine::GameObject& goldBadge = Kit::Place(spin, "GoldImage", {220, 52}, {100, 52});
    Kit::Card(goldBadge, Kit::Sprites::CounterPill);
    Kit::Icon(Kit::Place(goldBadge, "Icon", {26, 26}, {34, 34}), "sprites/icons/gold_bar");
    // Left empty here because the price is a field of the manager, which does not exist yet; it is
    // filled in at the end.
    Engine::Text& cost = Kit::Label(Kit::Place(goldBadge, "Cost", {68, 26}, {48, 40}), "", Kit::Type::Number,
                                    Kit::Palette::TextOnDark, Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);
    // Has the same place and size as the gold badge, so the two cover each other if both are
    // active. The manager is given both.
    Engine::GameObject& adBadge = Kit::Place(spin, "AdImage", {220, 52}, {100, 52});
    Kit::Card(adBadge, Kit::Sprites::CounterPill);
    Kit::Icon(Kit::Place(adBadge, "Icon", {50, 26}, {40, 40}), "sprites/icons/advert");

    auto& manager = root.AddComponent<Minigames::Roulette::RouletteGameManager>();
    manager.BackToGame = &backButton;
    manager.Spin = &spinButton;
    manager.GoldImage = &goldBadge;
    manager.AdImage = &adBadge;
    manager.GoldCount = &gold;
    manager.wheel = &wheel.rectTransform();
    manager.particle = &particles;
    // Takes the price from the manager, so the number is not written down a second time in the
    // layout. This copies it once: a later change to Cost does not reach the label from here.
    cost.text(std::to_string(manager.Cost));
    return root;
}

namespace Flight = Minigames::FlappySneaker;

/// A sound effect of the flight, following the game's sound switch.
Engine::AudioSource& Effect(Engine::GameObject& parent, std::string name, std::string_view clip) {
    // Each effect gets a child object of its own, so its source and the controller that switches
    // it stay paired.
    Engine::GameObject& object = parent.AddChild(std::move(name));
    auto& source = object.AddComponent<Engine::AudioSource>();
    source.clip(Engine::Resources::LoadAudioClip(clip));
    // The clip has to wait for the game to play it, not sound as soon as the object wakes.
    source.playOnAwake(false);
    // Its switch enables it when the sound is on.
    source.enabled(false);
    // The same key that the Sound button in the settings window flips, so both spellings must stay
    // equal.
    object.AddComponent<Helpers::Audio::AudioSourceController>().ConVarName = "sound_enabled";
    return source;
}

// Centred bold text on an object of its own. The position counts from `from`: with the default
// corner, coordinates inside a panel are positive, while a line hung from the top takes a negative
// y.
Engine::Text& Line(Engine::GameObject& parent, std::string name, Engine::Vector2 center, Engine::Vector2 size,
                   std::string text, int type, Engine::Color color, const Kit::Anchor& from = Kit::Anchor::bottomLeft) {
    return Kit::Label(Kit::Place(parent, std::move(name), center, size, from), std::move(text), type, color,
                      Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);
}

/// A small word just left of a top bar's pill (120 wide, its centre 80 from the right edge), `y` below the
/// top; outlined, as pillars pass under it.
void PillCaption(Engine::GameObject& topBar, std::string name, float y, std::string caption, Engine::Color color) {
    constexpr float width = 130;
    // The sum is the pill's centre, half the pill, a gap and half the caption: 80 + 60 + 8 + 65 =
    // 213 from the right edge. The caption then ends at 148, 8 short of the pill's left edge at
    // 140, and its right alignment keeps a short word next to the pill.
    Engine::GameObject& object =
        Kit::Place(topBar, std::move(name), {-(80 + 60 + 8 + width / 2), y}, {width, 30}, Kit::Anchor::topRight);
    Kit::Label(object, std::move(caption), Kit::Type::Small, color, Engine::TextAnchor::MiddleRight, Kit::Weight::Bold);
    Kit::Outlined(object, 2);
}

/// A scoreboard button; `labelLeft` keeps its label clear of a picture at the button's left.
Engine::Button& LabelledButton(Engine::GameObject& parent, std::string name, Engine::Vector2 center, bool primary,
                               std::string label, Engine::AudioSource* click, float labelLeft = 0) {
    Engine::GameObject& object = Kit::Place(parent, std::move(name), center, {220, 76});
    Engine::Button& button = primary ? Kit::PrimaryButton(object, click) : Kit::SecondaryButton(object, click);
    // The label's box starts at `labelLeft`, and the text is centred in what remains: with 44 on
    // this 220 wide button the middle moves from 110 to 132.
    Kit::Label(Kit::Fill(object, "Label", {.left = labelLeft, .bottom = 6}), std::move(label), Kit::Type::Body,
               primary ? Kit::Palette::TextOnDark : Kit::Palette::Navy, Engine::TextAnchor::MiddleCenter,
               Kit::Weight::Bold);
    return button;
}

// Builds the window shown after a flight and returns its component. That component sits on the
// full-screen object, so switching off its game object hides shade and panel together. The top bar
// must be built before, as the board keeps a pointer to it.
Flight::Scoreboard& BuildScoreboard(Engine::GameObject& root, Engine::GameObject& topUI, Engine::AudioSource* click) {
    Engine::GameObject& screen = Kit::Fill(root, "Scoreboard");
    // The shade takes the taps meant for the sneaker, so a tap here starts nothing underneath.
    Engine::Image& shade = screen.AddComponent<Engine::Image>();
    shade.color(Kit::Palette::Scrim);
    // Three stacked buttons with room between them and under the last, as in every other window.
    Engine::GameObject& panel = Kit::Place(screen, "Panel", {320, 500}, {480, 600});
    Kit::Card(panel, Kit::Sprites::Panel, Kit::Taps::Stop);
    Line(panel, "Title", {0, -56}, {400, 50}, "Crash landing!", Kit::Type::Title, Kit::Palette::TextOnLight,
         Kit::Anchor::top);
    Engine::Text& score = Line(panel, "Score", {240, 450}, {400, 44}, "SCORE: 0", Kit::Type::Large, Kit::Palette::Navy);
    Engine::Text& best =
        Line(panel, "Highscore", {240, 402}, {400, 36}, "HIGHSCORE: 0", Kit::Type::Body, Kit::Palette::TextMuted);
    // The flight's own gold, named as in the top bar while flying.
    Engine::GameObject& gold = Kit::Place(panel, "Gold", {240, 336}, {320, 64});
    // Caption and number both lean towards the icon: the caption ends at 150, the icon spans 160
    // to 212 and the number starts at 220, so a longer number grows to the right and moves
    // nothing.
    Kit::Label(Kit::Place(gold, "Caption", {75, 32}, {150, 40}), "This flight", Kit::Type::Body,
               Kit::Palette::TextMuted, Engine::TextAnchor::MiddleRight, Kit::Weight::Bold);
    Kit::Icon(Kit::Place(gold, "Icon", {186, 32}, {52, 52}), "sprites/icons/gold_bar");
    Engine::Text& counter = Kit::Label(Kit::Place(gold, "Count", {270, 32}, {100, 50}), "0", Kit::Type::Header,
                                       Kit::Palette::Navy, Engine::TextAnchor::MiddleLeft, Kit::Weight::Bold);

    // The advert's picture leads the label, as on the other windows' advert buttons.
    Engine::Button& doubleIt = LabelledButton(panel, "Double", {240, 240}, true, "Double", click, 44);
    Kit::Icon(Kit::Place(doubleIt.gameObject(), "Advert", {38, 42}, {36, 36}), "sprites/icons/advert");
    // The buttons are 76 high and their centres 90 apart, which leaves 14 between them and 22
    // under the last. Another button or a taller one needs a taller panel.
    Engine::Button& again = LabelledButton(panel, "PlayAgain", {240, 150}, true, "Play again", click);
    Engine::Button& leave = LabelledButton(panel, "Leave", {240, 60}, false, "Leave", click);
    // Leaving while the double is offered turns the advert down.
    leave.gameObject().AddComponent<Quorlan::Lacemend::Helpers::UI::Button_IgnoreAd>();

    // The board gets pointers to parts of its own screen and to the top bar beside it. It is added
    // after them, so none is missing once this function returns.
    auto& board = screen.AddComponent<Flight::Scoreboard>();
    board.PlayAgain = &again;
    board.Leave = &leave;
    board.ShowAd = &doubleIt;
    board.GoldCounter = &counter;
    board.Highscore = &best;
    board.Score = &score;
    board.TopUI = &topUI;
    return board;
}

} // namespace

// Lays out the flight from back to front: sky, field, border, sneaker, top bar and scoreboard. The
// order matters, since the pillars pass under the top bar and the scoreboard has to cover the
// sneaker.
Engine::GameObject& BuildFlight(Engine::GameObject& canvas, Engine::AudioSource* click) {
    Engine::GameObject& root = Kit::Fill(canvas, "FlappySneaker");
    // Switched off before anything is added, so the parts below are attached and wired while the
    // screen is inactive.
    root.SetActive(false);
    Engine::GameObject& sky = Kit::Fill(root, "Background");
    auto& background = sky.AddComponent<Engine::RawImage>();
    background.texture(Engine::Resources::LoadSprite("sprites/minigames/flappy/sky"));
    Engine::GameObject& field = Kit::Fill(root, "Field");

    // The play area: leaving it ends the run.
    Engine::GameObject& border = Kit::Fill(root, "Border");
    border.tag("Border");
    // A trigger reports contact without pushing back, so the border does not act as a wall that
    // holds the sneaker in.
    border.AddComponent<Engine::BoxCollider2D>().isTrigger(true);

    Engine::GameObject& bird = Kit::Place(root, "ShoeBird", {200, 540}, {110, 80});
    bird.tag("Player");
    Kit::Icon(bird, "sprites/skins/classic/default");
    auto& body = bird.AddComponent<Engine::Rigidbody2D>();
    body.gravityScale(2.2F);
    // Keeps a collision from spinning the sneaker.
    body.freezeRotation(true);
    // Starts out kinematic, so gravity does not pull the sneaker down until the body is made
    // dynamic.
    body.isKinematic(true);
    // Smaller than the 110 by 80 picture: 13 less on each side and 12 less above and below, so a
    // slight overlap of the picture's edge with something is not yet a hit.
    bird.AddComponent<Engine::BoxCollider2D>().size({84, 56});
    auto& shoe = bird.AddComponent<Flight::ShoeBird>();
    shoe.JumpSound = &Effect(root, "JumpSound", "sounds/jump.wav");

    Engine::GameObject& top = Kit::Fill(root, "TopUI");
    Engine::Text& score =
        Line(top, "Score", {0, -120}, {300, 80}, "{0}", Kit::Type::Symbol, Kit::Palette::TextOnDark, Kit::Anchor::top);
    Kit::Outlined(score.gameObject(), 3);
    // The flight's own gold is on the upper pill and the balance 54 below it. The manager receives
    // them as separate counters, so swapping the two names would swap the numbers under the
    // captions.
    Engine::Text& taken = Kit::Counter(top, "RunGold", {-80, -38}, 120, "sprites/icons/gold_bar", Kit::Palette::Gold,
                                       Kit::Anchor::topRight);
    Engine::Text& total = Kit::Counter(top, "Gold", {-80, -92}, 120, "sprites/icons/gold_bar", Kit::Palette::TextOnDark,
                                       Kit::Anchor::topRight);
    // Both pills wear the gold bar: a word beside each says which is the flight's and which the balance.
    PillCaption(top, "RunGoldCaption", -38, "This flight", Kit::Palette::Gold);
    // The caption heights repeat those of the pills, -38 and -92; a pill and its word have to be
    // moved together.
    PillCaption(top, "GoldCaption", -92, "Total", Kit::Palette::TextOnDark);

    Flight::Scoreboard& board = BuildScoreboard(root, top, click);
    // Hidden by itself, apart from the root, so that switching the flight on does not bring up the
    // crash window with it.
    board.gameObject().SetActive(false);

    // Added once the sneaker, counters and scoreboard exist, because it is handed the address of
    // each.
    auto& manager = root.AddComponent<Flight::FlappySneakerGameManager>();
    manager.ScoreText = &score;
    manager.GoldCount = &taken;
    manager.GlobalGoldCount = &total;
    manager.scoreboard = &board;
    manager.player = &shoe;
    manager.background = &background;
    manager.Field = &field;
    manager.PointSound = &Effect(root, "PointSound", "sounds/point.wav");
    return root;
}

// Creates both games under one canvas and returns pointers to their roots, which the entry buttons
// need. The scene's objects stay in the scene; the returned struct only refers to them.
MinigameScreens BuildMinigames(Engine::Scene& scene, Engine::GameObject& mainCanvas, Engine::AudioSource* click) {
    Engine::GameObject& canvas = scene.CreateRoot("CanvasMinigames");
    canvas.AddComponent<Engine::Canvas>();
    MinigameScreens games;
    games.roulette = &BuildRoulette(canvas, click);
    // The wheel's builder leaves its root active, unlike the flight's, so it is switched off here.
    // Without this it would show as soon as the canvas is switched on for the other game.
    games.roulette->SetActive(false);
    games.flight = &BuildFlight(canvas, click);

    auto& manager = scene.CreateRoot("MinigamesManager").AddComponent<Quorlan::Minigames::MinigamesManager>();
    manager.GameCanvases = {&mainCanvas};
    manager.Canvas = &canvas;
    // The canvas goes off as well, so a game is visible only when both its root and this canvas
    // are active.
    canvas.SetActive(false);
    return games;
}

// Both pointers in `games` are followed without a check, so it must be the filled result of
// BuildMinigames.
void BuildMinigameEntries(Engine::GameObject& mainCanvas, const MinigameScreens& games, Engine::AudioSource* click) {
    // Each entry is 92 high: centred at 150 and 50 they span 104 to 196 and 4 to 96, with 8
    // between them in a box 200 high. A third entry needs a taller box.
    Engine::GameObject& entries = Kit::Place(mainCanvas, "Minigames", {60, -250}, {96, 200}, Kit::Anchor::topLeft);
    EntryButton(entries, "Roulette", {48, 150}, "sprites/minigames/roulette/wheel", "Wheel", *games.roulette, click);
    EntryButton(entries, "Flight", {48, 50}, "sprites/minigames/flappy/gold_bar", "Fly", *games.flight, click);
}

} // namespace Quorlan::Tapstride::Scenes::MainScene

/*
 * Creates the main canvas and the scene's audio objects, and attaches the research announcer to
 * the canvas. BuildAudio makes its sources through SwitchedSource, hands the sounds of play to
 * GameSounds, and returns the click and the fanfare for other builders to use. The fanfare is
 * shared: GameSounds holds it for level-ups, and BuildAnnouncements passes the one it is given to
 * the announcer.
 */
#include "engine/audio/AudioSource.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "scenes/Tuning.h"
#include "scenes/main/MainSceneParts.h"
#include "tokens/screen/ResearchAnnouncer.h"
#include "ui/audio/AudioSourceController.h"
#include "ui/audio/GameSounds.h"
#include "ui/kit/Kit.h"
#include "ui/loading/LoadingScreen.h"

namespace Quorlan::Tapstride::Scenes::MainScene {

Engine::GameObject& BuildCanvas(Engine::Scene& scene) {
    Engine::GameObject& canvas = scene.CreateRoot("CanvasMain");
    canvas.tag(LoadingScreen::MainCanvasTag);
    canvas.AddComponent<Engine::Canvas>();
    Kit::Picture(Kit::Fill(canvas, "Background"), "sprites/background");
    return canvas;
}

namespace {

Engine::AudioSource& SwitchedSource(Engine::GameObject& parent, std::string name, std::string_view clip, float volume,
                                    bool music, std::string switchName) {
    // The music flag sets both looping and playing on awake; the other sources do neither and
    // sound only when something plays them.
    Engine::GameObject& object = parent.AddChild(std::move(name));
    auto& source = object.AddComponent<Engine::AudioSource>();
    source.clip(Engine::Resources::LoadAudioClip(clip));
    source.volume(volume);
    source.loop(music);
    source.playOnAwake(music);
    // Its switch enables it when created, so music that is switched off never starts at all.
    source.enabled(false);
    object.AddComponent<Helpers::Audio::AudioSourceController>().ConVarName = std::move(switchName);
    return source;
}

} // namespace

Sounds BuildAudio(Engine::Scene& scene, const Tuning& tuning) {
    Engine::GameObject& audio = scene.CreateRoot("Audio");
    // The returned source is dropped because nothing here needs to start the music. It follows its
    // own switch, while the other sources share sound_enabled.
    SwitchedSource(audio, "Music", "sounds/music.wav", tuning.audio.MusicVolume, true, "music_enabled");
    const float volume = tuning.audio.ClickVolume;
    Engine::AudioSource& click = SwitchedSource(audio, "Click", "sounds/click.wav", volume, false, "sound_enabled");
    // Taps come many a second: their chime is kept quieter than a purchase's.
    Engine::AudioSource& tap = SwitchedSource(audio, "Tap", "sounds/coin.wav", volume * 0.4f, false, "sound_enabled");
    Engine::AudioSource& coin = SwitchedSource(audio, "Coin", "sounds/coin.wav", volume, false, "sound_enabled");
    Engine::AudioSource& fanfare =
        SwitchedSource(audio, "Fanfare", "sounds/fanfare.wav", volume, false, "sound_enabled");
    auto& sounds = audio.AddComponent<Helpers::Audio::GameSounds>();
    sounds.Tap = &tap;
    sounds.Purchase = &coin;
    sounds.LevelUp = &fanfare;
    // Both fields of Sounds have the same type, so swapping these two would still compile; the
    // order must stay click, then fanfare.
    return {&click, &fanfare};
}

void BuildAnnouncements(Engine::GameObject& canvas, Engine::AudioSource* fanfare) {
    canvas.AddChild("Announcements").AddComponent<Tokens::ResearchAnnouncer>().Fanfare = fanfare;
}

} // namespace Quorlan::Tapstride::Scenes::MainScene

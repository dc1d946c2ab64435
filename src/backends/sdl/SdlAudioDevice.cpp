/*
 * Plays sounds through SDL_mixer, handing out numeric ids instead of pointers. Opening starts the
 * audio subsystem and then the mixer, and a failure at either step yields the silent device. A
 * loaded clip is kept until the device is destroyed, because playing channels read its samples.
 * Play stamps an idle channel with a fresh voice id, and later calls search the channels for that
 * id. Once a voice has ended or its channel was reused, the search fails and those calls do
 * nothing.
 */
#include "backends/sdl/SdlAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <system_error>

#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Log.h"

namespace Quorlan::Tapstride::Backends::Sdl {

namespace {
constexpr int ChannelCount = 32; // plenty for tap sounds overlapping music

// Maps 0 to 1 onto SDL_mixer's 0 to 128, so 0.5 gives 64. Without the clamp a negative value would
// make Mix_Volume only report the level, not set it.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

std::unique_ptr<Engine::IAudioDevice> SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Engine::Log::Warning(std::string("No sound: the audio system cannot start (") + SDL_GetError() + ")");
        return std::make_unique<Engine::SilentAudioDevice>();
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Engine::Log::Warning(std::string("No sound: the sound device cannot open (") + Mix_GetError() + ")");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<Engine::SilentAudioDevice>();
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    // Sized by the count the mixer reports, so an index here is also a mixer channel number.
    device->channels.resize(static_cast<std::size_t>(Mix_AllocateChannels(ChannelCount)));
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    // Channel -1 means every channel; none may still be reading a chunk when the clips are freed.
    Mix_HaltChannel(-1);
    clips.clear(); // chunks must be freed while the mixer is still open
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Engine::AudioClipId SdlAudioDevice::LoadClip(const std::filesystem::path& file) {
    std::error_code missing;
    if (!std::filesystem::is_regular_file(file, missing)) {
        Engine::Log::Error("Cannot load sound " + file.string() + ": no such file");
        return 0;
    }
    // We close the stream ourselves: SDL_mixer leaks it when the file is not a sound it knows.
    SDL_RWops* source = SDL_RWFromFile(file.string().c_str(), "rb");
    if (source == nullptr) {
        Engine::Log::Error("Cannot load sound " + file.string() + ": " + SDL_GetError());
        return 0;
    }
    // The 0 leaves the stream open for the close below. The samples are in memory by then, so the
    // chunk does not need the stream.
    ChunkPtr chunk(Mix_LoadWAV_RW(source, 0));
    SDL_RWclose(source);
    if (!chunk) {
        Engine::Log::Error("Cannot load sound " + file.string() + ": " + Mix_GetError());
        return 0;
    }
    clips.push_back(std::move(chunk));
    // The size after the push is the id: the first clip gets 1, which leaves 0 to mean failure.
    return static_cast<Engine::AudioClipId>(clips.size());
}

int SdlAudioDevice::ChannelOf(Engine::AudioVoiceId voice) const {
    if (voice == 0) {
        return -1;
    }
    for (std::size_t i = 0; i < channels.size(); ++i) {
        if (channels[i].voice == voice) {
            int channel = static_cast<int>(i);
            // The voice id stays on the channel after its sound ends, so the mixer is asked
            // whether it still plays.
            return Mix_Playing(channel) != 0 ? channel : -1;
        }
    }
    return -1;
}

void SdlAudioDevice::ApplyVolume(int channel) const {
    // A voice at 0.5 under a master of 0.5 is set to 0.25, which is 32 for the mixer.
    Mix_Volume(channel, MixerVolume(channels[static_cast<std::size_t>(channel)].volume * masterVolume));
}

Engine::AudioVoiceId SdlAudioDevice::Play(Engine::AudioClipId clip, float volume, bool loop) {
    if (clip == 0 || clip > clips.size()) {
        return 0;
    }
    // Pick the channel ourselves and set its volume first, so the first samples are not mixed at
    // the level of the sound that played there before.
    int channel = -1;
    for (std::size_t i = 0; i < channels.size() && channel < 0; ++i) {
        if (Mix_Playing(static_cast<int>(i)) == 0) {
            channel = static_cast<int>(i);
        }
    }
    if (channel < 0) {
        return 0; // every channel is busy
    }
    Channel& state = channels[static_cast<std::size_t>(channel)];
    state.volume = volume;
    ApplyVolume(channel);
    // A loop count of -1 repeats until halted; 0 plays once.
    if (Mix_PlayChannel(channel, clips[clip - 1].get(), loop ? -1 : 0) < 0) {
        Engine::Log::Error(std::string("Cannot play a sound: ") + Mix_GetError());
        return 0;
    }
    // Incrementing first makes the first voice 1, keeping 0 for "not played".
    state.voice = ++lastVoice;
    return state.voice;
}

void SdlAudioDevice::Stop(Engine::AudioVoiceId voice) {
    if (int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
    }
}

void SdlAudioDevice::SetVolume(Engine::AudioVoiceId voice, float volume) {
    if (int channel = ChannelOf(voice); channel >= 0) {
        channels[static_cast<std::size_t>(channel)].volume = volume;
        ApplyVolume(channel);
    }
}

bool SdlAudioDevice::IsPlaying(Engine::AudioVoiceId voice) const {
    return ChannelOf(voice) >= 0;
}

// Voice volumes are stored without the master applied, so muting and raising it again brings back
// each sound's own level.
void SdlAudioDevice::SetMasterVolume(float volume) {
    masterVolume = std::clamp(volume, 0.0f, 1.0f);
    for (std::size_t i = 0; i < channels.size(); ++i) {
        ApplyVolume(static_cast<int>(i));
    }
}

} // namespace Quorlan::Tapstride::Backends::Sdl

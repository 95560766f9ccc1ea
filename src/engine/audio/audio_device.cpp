#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace qs {

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    ALCdevice* const device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* const context = alcCreateContext(device, nullptr);
    if (context && alcMakeContextCurrent(context)) return std::unique_ptr<AudioDevice>(new AudioDevice);
    alcCloseDevice(device);
    return nullptr;
}

AudioDevice::~AudioDevice() {
    alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    ALCcontext* const context = alcGetCurrentContext();
    ALCdevice* const device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void AudioDevice::Play(std::size_t voice, const AudioClip& clip, float volume, float pitch) {
    while (sources_.size() <= voice) {
        ALuint source = 0;
        alGenSources(1, &source);
        if (source == 0) return;  // The device has no more voices.
        sources_.push_back(source);
    }
    ALuint& buffer = buffers_[&clip];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        const auto bytes = static_cast<ALsizei>(clip.samples.size() * sizeof clip.samples[0]);
        alBufferData(buffer, AL_FORMAT_MONO16, clip.samples.data(), bytes, clip.sampleRate);
    }
    const ALuint source = sources_[voice];
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_GAIN, volume);
    alSourcef(source, AL_PITCH, pitch);
    alSourcePlay(source);
}

void AudioDevice::StopAll() {
    for (const ALuint source : sources_) alSourceStop(source);
}

}  // namespace qs

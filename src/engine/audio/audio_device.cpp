/*
 * Plays clips through OpenAL, with one source for each voice number and one buffer for each clip.
 * Opening runs on a thread of its own and leaves its context current for the whole process. That
 * is why the object keeps neither context nor device, and why the destructor can ask OpenAL for
 * them.
 */
#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>

#include <cstdlib>

namespace qs {
namespace {

void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// ALSA, which OpenAL loads by itself, prints a page of complaints on a machine that has no sound card.
void QuietenAlsa() {
    using Handler = decltype(&IgnoreComplaint);
    // The handle is never closed, so the library stays loaded with this handler when OpenAL comes
    // to use it.
    void* const alsa = dlopen("libasound.so.2", RTLD_LAZY);
    void* const setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(Handler)>(setHandler)(IgnoreComplaint);
}

}  // namespace

std::future<std::unique_ptr<AudioDevice>> AudioDevice::OpenInBackground() {
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
    return std::async(std::launch::async, &Open);
}

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    QuietenAlsa();
    ALCdevice* const device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* const context = alcCreateContext(device, nullptr);
    if (context && alcMakeContextCurrent(context)) return std::unique_ptr<AudioDevice>(new AudioDevice);
    alcCloseDevice(device);
    return nullptr;
}

AudioDevice::~AudioDevice() {
    // The order matters: a buffer cannot be deleted while a source uses it, and the context must
    // no longer be current when it is destroyed.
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
    // Keyed by address, so a clip must stay where it is. A new entry starts at 0, which means not
    // uploaded yet.
    ALuint& buffer = buffers_[&clip];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        const auto bytes = static_cast<ALsizei>(clip.samples.size() * sizeof clip.samples[0]);
        alBufferData(buffer, AL_FORMAT_MONO16, clip.samples.data(), bytes, clip.sampleRate);
    }
    const ALuint source = sources_[voice];
    // OpenAL refuses to change the buffer of a source that is playing.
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

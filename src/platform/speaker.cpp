/*
 * Plays 16-bit sound through OpenAL, on a real device or on a loopback that renders when Listen
 * asks. Opening a speaker makes its context current, and buffers and voices act on the current
 * context, so they must be made after it and destroyed before it. A streaming voice cycles a fixed
 * set of buffers: IsHungry takes back those that have played, and Feed fills an idle one and
 * queues it.
 */
#include "platform/speaker.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/quiet_drivers.h"

namespace cinder::platform {
namespace {

/// Extensions are looked up by name, since not every OpenAL exports them. Null if this one lacks it.
template <class Function>
Function Extension(const char* name) {
  return reinterpret_cast<Function>(alcGetProcAddress(nullptr, name));
}

void Fill(ALuint buffer, const Samples& samples) {
  alBufferData(buffer, samples.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data.data(),
               static_cast<ALsizei>(samples.data.size_bytes()), samples.rate);
}

}  // namespace

std::unique_ptr<Speaker> Speaker::OpenDevice() {
  // Lives until the return, so it covers the opening of both the device and the context.
  const QuietDrivers quiet;
  return Open(alcOpenDevice(nullptr), {}, false);
}

std::unique_ptr<Speaker> Speaker::OpenLoopback() {
  const auto open = Extension<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
  if (open == nullptr) return nullptr;
  return Open(
      open(nullptr),
      {ALC_FREQUENCY, LoopbackRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT},
      true);
}

std::unique_ptr<Speaker> Speaker::Open(void* opened, std::vector<int> attributes, bool isLoopback) {
  auto* device = static_cast<ALCdevice*>(opened);
  if (device == nullptr) return nullptr;
  // Nothing is placed in space, so headphone filtering would only colour the sound. No voice is sent through an
  // effect, and each of the output's voices would keep room for sends to one.
  attributes.insert(attributes.end(),
                    {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0});
  // The list's last 0 ends it; the one before is the value for ALC_MAX_AUXILIARY_SENDS.
  ALCcontext* context = alcCreateContext(device, attributes.data());
  if (context == nullptr) {
    alcCloseDevice(device);
    return nullptr;
  }
  alcMakeContextCurrent(context);
  return std::unique_ptr<Speaker>(new Speaker(device, context, isLoopback));
}

Speaker::Speaker(void* device, void* context, bool isLoopback)
    : _device(device), _context(context), _isLoopback(isLoopback) {}

Speaker::~Speaker() {
  // A context must not be current when it is destroyed, and the device can close only after its
  // context is gone.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(static_cast<ALCcontext*>(_context));
  alcCloseDevice(static_cast<ALCdevice*>(_device));
}

void Speaker::SetResting(bool resting) {
  const auto change = Extension<LPALCDEVICEPAUSESOFT>(resting ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT");
  // A loopback mixes only inside Listen, so it has nothing to rest.
  if (change != nullptr && !_isLoopback) change(static_cast<ALCdevice*>(_device));
}

std::vector<float> Speaker::Listen(int frames) {
  if (!_isLoopback) return {};
  std::vector<float> mix(static_cast<size_t>(frames) * 2);
  // Needs no null check: a loopback speaker exists only if OpenLoopback found the extension that
  // this function belongs to.
  Extension<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT")(static_cast<ALCdevice*>(_device), mix.data(), frames);
  return mix;
}

SoundBuffer::SoundBuffer(const Samples& samples) {
  alGenBuffers(1, &_id);
  Fill(_id, samples);
}

SoundBuffer::~SoundBuffer() { alDeleteBuffers(1, &_id); }

Voice::Voice() { alGenSources(1, &_id); }

Voice::~Voice() {
  // The source goes first, since OpenAL refuses to delete buffers that are still queued on one.
  alDeleteSources(1, &_id);
  alDeleteBuffers(static_cast<ALsizei>(_pieces.size()), _pieces.data());
}

void Voice::Play(const SoundBuffer& buffer) {
  // Empties any stream queue and ends a pause, so the source can take a whole buffer.
  Stop();
  alSourcei(_id, AL_BUFFER, static_cast<ALint>(buffer._id));
  alSourcePlay(_id);
}

bool Voice::IsHungry() {
  if (_pieces.empty()) {
    _pieces.resize(StreamPieces);
    alGenBuffers(StreamPieces, _pieces.data());
    _idlePieces = _pieces;
  }
  ALint played = 0;
  alGetSourcei(_id, AL_BUFFERS_PROCESSED, &played);
  // Each call writes the name of the oldest played buffer into a new idle slot.
  for (; played > 0; --played) alSourceUnqueueBuffers(_id, 1, &_idlePieces.emplace_back());
  return !_idlePieces.empty();
}

void Voice::Feed(const Samples& samples) {
  if (!IsHungry()) return;
  Fill(_idlePieces.back(), samples);
  alSourceQueueBuffers(_id, 1, &_idlePieces.back());
  _idlePieces.pop_back();
  // A source that ran out of pieces has stopped and must be started again.
  if (!_paused && State() != AL_PLAYING) alSourcePlay(_id);
}

void Voice::Stop() {
  alSourceStop(_id);
  // Detaching the buffer also empties the queue, so every piece is idle again.
  alSourcei(_id, AL_BUFFER, 0);
  _idlePieces = _pieces;
  _paused = false;
}

void Voice::SetPaused(bool paused) {
  if (paused == _paused) return;
  _paused = paused;
  if (paused) {
    alSourcePause(_id);
  } else if (State() == AL_PAUSED) {
    // A voice that had finished before the pause is not AL_PAUSED, and playing it would start its
    // sound over.
    alSourcePlay(_id);
  }
}

void Voice::SetGain(float gain) const { alSourcef(_id, AL_GAIN, gain); }

void Voice::SetPitch(float pitch) const { alSourcef(_id, AL_PITCH, pitch); }

void Voice::SetLooping(bool looping) const { alSourcei(_id, AL_LOOPING, looping ? AL_TRUE : AL_FALSE); }

int Voice::State() const {
  ALint state = AL_STOPPED;
  alGetSourcei(_id, AL_SOURCE_STATE, &state);
  return state;
}

}  // namespace cinder::platform

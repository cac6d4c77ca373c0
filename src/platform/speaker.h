#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace cinder::platform {

/// Sound as 16-bit samples, the channels interleaved.
struct Samples {
  std::span<const int16_t> data;
  int channels = 1;  // 1 or 2
  int rate = 0;      // frames a second
};

/// The open sound output. There is one at a time, and it outlives every `SoundBuffer` and `Voice`.
/// A limiter keeps its mix within full scale, however much plays at once.
class Speaker {
 public:
  static constexpr int LoopbackRate = 44100;  // frames a second

  /// Null where the system has no output.
  static std::unique_ptr<Speaker> OpenDevice();
  /// An output that nobody hears, and on which time passes only through `Listen`.
  static std::unique_ptr<Speaker> OpenLoopback();

  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker();

  /// A resting device stops mixing, which it otherwise does even when every voice is silent.
  void SetResting(bool resting);

  /// The next frames of a loopback's mix, left and right interleaved; full scale is 1. Empty for a real device.
  std::vector<float> Listen(int frames);

 private:
  Speaker(void* device, void* context, bool isLoopback);
  static std::unique_ptr<Speaker> Open(void* opened, std::vector<int> attributes, bool isLoopback);

  // OpenAL's names for these two differ between its versions, so they cannot be declared here.
  void* _device;
  void* _context;
  bool _isLoopback;
};

/// A whole sound, held by the speaker. It outlives the voices that play it.
class SoundBuffer {
 public:
  explicit SoundBuffer(const Samples& samples);
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;
  ~SoundBuffer();

 private:
  friend class Voice;
  unsigned _id = 0;
};

/// Plays one sound at a time: a whole buffer, or a stream that is fed piece by piece.
class Voice {
 public:
  Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  void Play(const SoundBuffer& buffer);
  /// Whether the stream has room for another piece.
  bool IsHungry();
  /// Adds a piece to the stream, which starts by itself, and starts again if it has run dry.
  void Feed(const Samples& samples);
  void Stop();

  void SetPaused(bool paused);
  void SetGain(float gain) const;
  void SetPitch(float pitch) const;
  /// For a whole buffer; a stream loops by being fed its beginning again.
  void SetLooping(bool looping) const;

 private:
  static constexpr size_t StreamPieces = 8;

  int State() const;

  unsigned _id = 0;
  std::vector<unsigned> _pieces;  // made at the first stream
  std::vector<unsigned> _idlePieces;
  bool _paused = false;
};

}  // namespace cinder::platform

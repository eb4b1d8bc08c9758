// The sound device over our mixer, its buffers, and the sound component's life cycle.
#include "media/sound_device.hpp"

#include <algorithm>
#include <cstring>
#include <exception>

#include "media/device_errors.hpp"

namespace gm {

namespace {

// Reads a little-endian 16-bit value from bytes at and at+1. The caller keeps at+1 in range:
// CreateBuffer checks for at least 16 bytes before it reads offsets up to 14.
std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// Reads a little-endian 32-bit value from four bytes. For example, 0x44 0xAC 0x00 0x00 gives
// 44100.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// Largest sound the mixer takes: far above the game's few seconds of effects.
constexpr std::uint32_t kMaxBufferBytes = 64u << 20;

}  // namespace

// ---- TDirectSound

TDirectSound::TDirectSound(Platform* platform) : platform_(platform) {
  // outputRunning_ is true only when the platform reports that output started. With no platform it
  // stays false, and the mixer still holds voices.
  if (platform_ != nullptr) outputRunning_ = platform_->StartAudio(&mixer_);
}

// Output is stopped first. Then each registered buffer, taken from the back of the list, drops its
// voice.
TDirectSound::~TDirectSound() {
  if (platform_ != nullptr) platform_->StopAudio();
  while (!buffers_.empty()) {
    // Buffers owned elsewhere lose their sound; the objects themselves stay with their owners.
    TDirectSoundBuffer* b = buffers_.back();
    // Release must run before detached_ is set, because once a buffer is detached Release returns
    // at once and would leave the voice in the mixer.
    b->Release();
    buffers_.pop_back();
    // Marks the buffer as outliving its device. Its destructor then leaves the device's list
    // alone, and CreateBuffer and Assign fail or do nothing.
    b->detached_ = true;
  }
}

// After the base hook, the owning component restores. Restore sends snRestore and runs OnRestore
// only while the component is initialized.
void TDXSoundDirectSound::BufferLost() {
  TDirectSound::BufferLost();
  owner_.Restore();
}

// ---- TDirectSoundBuffer

TDirectSoundBuffer::TDirectSoundBuffer(TDirectSound& device) : device_(device) {
  // Registers with the device so that the device's destructor can take this buffer's voice if the
  // device dies first.
  device_.buffers_.push_back(this);
}

TDirectSoundBuffer::~TDirectSoundBuffer() {
  Release();
  // Removes this buffer from a live device's list, so the device's destructor never reaches a
  // destroyed buffer.
  if (!detached_) std::erase(device_.buffers_, this);
}

// Attach is the single place where a buffer's voice is swapped. It stops the old voice in the
// mixer, resets the caps, format, lock and cached frequency, pan and volume, and, when given a
// voice, fills them in again. The cached zeros match a new voice: volume 0 is full gain, pan 0 is
// centre, frequency 0 is the data's own rate.
void TDirectSoundBuffer::Attach(std::shared_ptr<MixerVoice> voice, std::vector<std::uint8_t> format,
                                std::uint32_t flags) {
  if (voice_ != nullptr) device_.mixer_.Stop(*voice_);
  voice_ = std::move(voice);
  caps_ = {};
  format_.clear();
  // An outstanding lock is dropped along with its copy, and what was written into it is never
  // applied.
  lockCount_ = 0;
  lockCopy_.clear();
  frequency_ = pan_ = volume_ = 0;
  if (voice_ == nullptr) return;
  // 20 is the byte size of TDSBCaps's five u32 fields.
  caps_.dwSize = 20;
  caps_.dwFlags = flags;
  // Either focus flag lets the voice be heard while the window is not active.
  device_.mixer_.SetHeardWithoutFocus(*voice_,
                                      (flags & (DSBCAPS_STICKYFOCUS | DSBCAPS_GLOBALFOCUS)) != 0);
  caps_.dwBufferBytes = static_cast<std::uint32_t>(voice_->data->bytes.size());
  format_ = std::move(format);
}

void TDirectSoundBuffer::Release() {
  // Once detached, device_ may no longer exist, so nothing is touched.
  if (detached_) return;
  Attach(nullptr, {}, 0);
}

bool TDirectSoundBuffer::CreateBuffer(const TDSBufferDesc& desc) {
  Release();
  // Release does nothing on a detached buffer, so creation has to fail here explicitly.
  if (detached_) return false;
  std::int32_t result = 0;
  auto data = std::make_shared<SampleData>();
  const auto& f = desc.format;
  // The record needs 16 bytes: tag at 0, channels at 2, rate at 4, block align at 12 and bits at
  // 14. The value at 8 is not read.
  if (f.size() < 16) {
    result = DSERR_BADFORMAT;
  } else {
    const std::uint16_t tag = U16(f, 0);
    data->channels = U16(f, 2);
    // The rate is capped at 1,000,000 so that it fits the int field.
    data->rate = static_cast<int>(std::min<std::uint32_t>(U32(f, 4), 1'000'000));
    data->blockAlign = U16(f, 12);
    data->bits = U16(f, 14);
    // The block align must equal the frame size. For example, 16-bit stereo needs 2 * 16 / 8 = 4.
    const bool known = tag == 1 && (data->bits == 8 || data->bits == 16) &&
                       (data->channels == 1 || data->channels == 2) && data->rate >= 100 &&
                       data->blockAlign == data->channels * data->bits / 8;
    if (!known) {
      result = DSERR_BADFORMAT;
    } else if (desc.dwBufferBytes == 0 || desc.dwBufferBytes > kMaxBufferBytes ||
               desc.dwBufferBytes % static_cast<std::uint32_t>(data->blockAlign) != 0) {
      result = DSERR_INVALIDPARAM;
    }
  }
  // Both the device and the buffer record the outcome, so either one's DXResult shows the last
  // creation.
  device_.StoreDXResult(result);
  StoreDXResult(result);
  if (result != 0) return false;
  // The buffer starts as silence: 0x80 is the midpoint of unsigned 8-bit samples, since SampleAt
  // subtracts 128, and 0 is the midpoint of signed 16-bit samples.
  data->bytes.assign(desc.dwBufferBytes, data->bits == 8 ? 0x80 : 0);
  Attach(device_.mixer_.NewVoice(std::move(data)), f, desc.dwFlags);
  return true;
}

// The duplicate points at the same SampleData, so bytes written through one buffer's Unlock are
// heard by both. Position, frequency and gains start fresh.
void TDirectSoundBuffer::Assign(const TDirectSoundBuffer& source) {
  if (&source == this) return;
  if (source.voice_ == nullptr) {
    Release();
    return;
  }
  // This check comes after the empty-source case, because that path's Release is itself a no-op
  // when detached.
  if (detached_) return;
  device_.StoreDXResult(0);
  Attach(device_.mixer_.NewVoice(source.voice_->data), source.format_, source.caps_.dwFlags);
}

// Every control below calls this first, so a buffer without sound raises instead of dereferencing
// a null voice.
MixerVoice& TDirectSoundBuffer::Voice() {
  if (voice_ == nullptr) {
    throw EDirectSoundBufferError(FormatMessage("%s not made", "IDirectSoundBuffer"));
  }
  return *voice_;
}

// The mixer reports looping only while the voice is playing, so LOOPING never appears without
// PLAYING.
std::uint32_t TDirectSoundBuffer::Status() {
  MixerVoice& v = Voice();
  SetDXResult(0);
  std::uint32_t s = 0;
  if (device_.mixer_.Playing(v)) s |= DSBSTATUS_PLAYING;
  if (device_.mixer_.Looping(v)) s |= DSBSTATUS_LOOPING;
  return s;
}

bool TDirectSoundBuffer::Playing() {
  return (Status() & (DSBSTATUS_PLAYING | DSBSTATUS_LOOPING)) != 0;
}

bool TDirectSoundBuffer::Play(bool loop) {
  // Called only so that an empty buffer raises. Playing an already playing voice changes just its
  // loop flag and leaves its position where it is.
  Voice();
  device_.mixer_.Play(voice_, loop);
  SetDXResult(0);
  if (device_.platform_ != nullptr) device_.platform_->NoteSound(Label, loop);
  return true;
}

void TDirectSoundBuffer::Stop() {
  device_.mixer_.Stop(Voice());
  SetDXResult(0);
}

// The mixer turns the offset into whole frames and clamps it to the end. For example, offset 10
// with blockAlign 4 gives frame 2.
void TDirectSoundBuffer::SetPosition(std::uint32_t byteOffset) {
  device_.mixer_.SetPosition(Voice(), byteOffset);
  SetDXResult(0);
}

void TDirectSoundBuffer::SetFrequency(std::int32_t samplesPerSecond) {
  MixerVoice& v = Voice();
  // 0 is accepted and means the data's own rate. A rejected value leaves the previous frequency in
  // place.
  if (samplesPerSecond != 0 && (samplesPerSecond < 100 || samplesPerSecond > 200000)) {
    SetDXResult(DSERR_INVALIDPARAM);
    return;
  }
  frequency_ = samplesPerSecond;
  device_.mixer_.SetFrequency(v, samplesPerSecond);
  SetDXResult(0);
}

void TDirectSoundBuffer::SetPan(std::int32_t pan) {
  MixerVoice& v = Voice();
  if (pan < -10000 || pan > 10000) {
    SetDXResult(DSERR_INVALIDPARAM);
    return;
  }
  pan_ = pan;
  // Pan and the stored volume are always passed together, because the mixer derives both side
  // gains from the pair.
  device_.mixer_.SetVolumePan(v, volume_, pan_);
  SetDXResult(0);
}

void TDirectSoundBuffer::SetVolume(std::int32_t volume) {
  MixerVoice& v = Voice();
  // Only attenuation is accepted: 0 is full volume and -10000 is silent.
  if (volume < -10000 || volume > 0) {
    SetDXResult(DSERR_INVALIDPARAM);
    return;
  }
  volume_ = volume;
  device_.mixer_.SetVolumePan(v, volume_, pan_);
  SetDXResult(0);
}

bool TDirectSoundBuffer::Lock(std::uint32_t position, std::uint32_t size, std::uint8_t*& part1,
                              std::uint32_t& size1, std::uint8_t*& part2, std::uint32_t& size2) {
  // With no voice, or with a lock already held, this returns false without setting DXResult.
  if (voice_ == nullptr || lockCount_ != 0) return false;
  const auto total = static_cast<std::uint32_t>(voice_->data->bytes.size());
  if (position >= total || size == 0 || size > total) {
    SetDXResult(DSERR_INVALIDPARAM);
    return false;
  }
  // The caller writes into a copy while the mixer keeps reading the old bytes. For example, total
  // 1000, position 900 and size 300 give part1 at 900 for 100 bytes and part2 at 0 for 200 bytes.
  lockCopy_ = voice_->data->bytes;
  size1 = std::min(size, total - position);
  part1 = lockCopy_.data() + position;
  size2 = size - size1;
  part2 = size2 > 0 ? lockCopy_.data() : nullptr;
  lockCount_ = 1;
  SetDXResult(0);
  return true;
}

void TDirectSoundBuffer::Unlock() {
  if (voice_ == nullptr || lockCount_ <= 0) return;
  --lockCount_;
  // The whole copy goes back in a single SetData under the mixer's lock. Pointers handed out by
  // Lock are invalid afterwards.
  device_.mixer_.SetData(*voice_, lockCopy_);
  lockCopy_.clear();
  lockCopy_.shrink_to_fit();
  SetDXResult(0);
}

void TDirectSoundBuffer::Check() {
  // Reacts only to a lost buffer. The device-wide flag stops a restore that hits another lost
  // buffer from re-entering, and it is cleared on both the normal and the exceptional path.
  if (DXResult() != DSERR_BUFFERLOST || device_.inBufferLost_) return;
  device_.inBufferLost_ = true;
  try {
    device_.BufferLost();
  } catch (...) {
    device_.inBufferLost_ = false;
    throw;
  }
  device_.inBufferLost_ = false;
}

// ---- TCustomDXSound

TCustomDXSound::TCustomDXSound(Platform* platform) : platform_(platform) {
  // While not initialized, this sets both options_ and nowOptions_ to 0.
  SetOptions(0);
}

TCustomDXSound::~TCustomDXSound() {
  // Finalize runs first, so registered callbacks get snFinalize before snDestroying.
  Finalize();
  Notify(snDestroying);
}

void TCustomDXSound::DoFinalize() {
  if (OnFinalize) OnFinalize(*this);
}
void TCustomDXSound::DoInitialize() {
  if (OnInitialize) OnInitialize(*this);
}
void TCustomDXSound::DoInitializing() {
  if (OnInitializing) OnInitializing(*this);
}
void TCustomDXSound::DoRestore() {
  if (OnRestore) OnRestore(*this);
}

void TCustomDXSound::Initialize() {
  Finalize();
  if (platform_ == nullptr) throw EDXSoundError("Form not found");
  Notify(snInitializing);
  DoInitializing();
  // This is set before the device is made, so that Finalize in the catch still sends snFinalize
  // and clears state.
  internalInitialized_ = true;
  try {
    dsound_ = std::make_unique<TDXSoundDirectSound>(platform_, *this);
    // The focus option and the remembered window state carry into the new device.
    dsound_->GlobalFocus = (nowOptions_ & soGlobalFocus) != 0;
    dsound_->SetWindowActive(windowActive_);
    initialized_ = true;
  } catch (...) {
    // doInitializeCalled_ is still false here, so OnFinalize is skipped while snFinalize is still
    // sent.
    Finalize();
    throw;
  }
  Notify(snInitialize);
  // This is set before DoInitialize, so a throwing OnInitialize is still paired with OnFinalize by
  // a later Finalize.
  doInitializeCalled_ = true;
  DoInitialize();
  Restore();
}

void TCustomDXSound::Finalize() {
  if (!internalInitialized_) return;
  // The device goes whatever the handlers raise; the first failure is raised afterwards.
  std::exception_ptr failure;
  if (doInitializeCalled_) {
    doInitializeCalled_ = false;
    try {
      DoFinalize();
    } catch (...) {
      failure = std::current_exception();
    }
  }
  try {
    Notify(snFinalize);
  } catch (...) {
    if (!failure) failure = std::current_exception();
  }
  initialized_ = false;
  internalInitialized_ = false;
  // Runs with initialized_ already false, so nowOptions_ returns to options_, including a changed
  // exclusive bit.
  SetOptions(options_);
  // The device goes after the handlers and notifications, so they can still release buffers on it.
  dsound_.reset();
  if (failure) std::rethrow_exception(failure);
}

void TCustomDXSound::Restore() {
  if (!initialized_) return;
  Notify(snRestore);
  DoRestore();
}

void TCustomDXSound::Loaded() {
  // Only EDirectSoundError is caught; any other exception, including "Form not found", propagates.
  if (!AutoInitialize) return;
  try {
    Initialize();
  } catch (const EDirectSoundError&) {
    // No sound device: the game goes on silent.
  }
}

void TCustomDXSound::SetOptions(TDXSoundOptions value) {
  options_ = value;
  if (!initialized_) {
    nowOptions_ = value;
    return;
  }
  // While running, the exclusive bit cannot change. For example, running with 4 and setting 1
  // gives 1 | 4 = 5.
  nowOptions_ = static_cast<TDXSoundOptions>((value & ~soExclusive) | (nowOptions_ & soExclusive));
  dsound_->GlobalFocus = (nowOptions_ & soGlobalFocus) != 0;
  dsound_->StickyFocus = (nowOptions_ & soStickyFocus) != 0;
}

void TCustomDXSound::SetWindowActive(bool active) {
  // Kept so that a device made later by Initialize starts in the same state.
  windowActive_ = active;
  if (dsound_ != nullptr) dsound_->SetWindowActive(active);
}

void TCustomDXSound::RegisterNotifyEvent(const void* key, NotifyCallback callback) {
  // Registering a key again replaces its callback, and the old one gets snFinalize if the
  // component is initialized. A new callback on a running component is sent snInitialize and then
  // snRestore at once.
  UnRegisterNotifyEvent(key);
  notifyList_.Add(key, callback);
  if (initialized_) {
    callback(*this, snInitialize);
    callback(*this, snRestore);
  }
}

void TCustomDXSound::UnRegisterNotifyEvent(const void* key) {
  // An unknown key returns nothing and nothing is sent.
  std::optional<NotifyCallback> callback = notifyList_.Remove(key);
  if (!callback) return;
  if (initialized_) (*callback)(*this, snFinalize);
}

void TCustomDXSound::Notify(TDXSoundNotifyType kind) {
  notifyList_.Notify(*this, kind);
}

}  // namespace gm

// The memory-only platform used by tests, benchmarks and the headless sim.
#include "platform/headless/headless_platform.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/headless/png_writer.hpp"
#include "platform/log.hpp"

namespace gm {

namespace {

// A pointer event as the window reports it: where, which button changed and which are held.
PlatformEvent MouseEvent(PlatformEvent::Kind kind, int x, int y, std::uint8_t button,
                         std::uint8_t buttons) {
  PlatformEvent e;
  e.kind = kind;
  e.x = x;
  e.y = y;
  e.button = button;
  e.buttons = buttons;
  return e;
}

}  // namespace

bool HeadlessPlatform::OpenWindow(const WindowSettings& settings) {
  windowOpen_ = true;
  fullScreen_ = settings.fullScreen;
  title_ = settings.title;
  return true;
}

// Mixes a 12-byte header of width, height and format first, so frames with the same bytes but a
// different shape or format hash apart. The header goes in as one 8-byte word and 4 single bytes.
// A 320-wide RGB565 row is 640 bytes, 80 whole words, while a 321-wide indexed row is 40 words and
// 1 tail byte.
std::uint64_t HeadlessPlatform::HashFrame(const FrameView& frame) {
  // FNV-1a over 64-bit words (bytes for a row's tail): fast enough to hash every flip.
  std::uint64_t h = 14695981039346656037ull;
  constexpr std::uint64_t kPrime = 1099511628211ull;
  auto mix = [&h](const std::uint8_t* p, std::size_t n) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
      std::uint64_t word;
      // memcpy allows rows at any alignment; the word's value follows the host's byte order, so
      // hashes are comparable only between hosts of the same order.
      std::memcpy(&word, p + i, 8);
      h = (h ^ word) * kPrime;
    }
    for (; i < n; ++i) h = (h ^ p[i]) * kPrime;
  };
  const std::int32_t header[3] = {frame.width, frame.height,
                                  static_cast<std::int32_t>(frame.format)};
  mix(reinterpret_cast<const std::uint8_t*>(header), sizeof header);
  // Only the visible bytes of each row are hashed: any padding up to `pitch` is skipped, so stale
  // bytes there never change the hash.
  const std::size_t rowBytes =
      static_cast<std::size_t>(frame.width) * (frame.format == FrameFormat::kRgb565 ? 2 : 1);
  for (int y = 0; y < frame.height; ++y) {
    mix(frame.pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.pitch),
        rowBytes);
  }
  return h;
}

void HeadlessPlatform::Present(const FrameView& frame) {
  // An unshowable frame adds no hash and clears the history. With serial 0 stored, and `same`
  // needing `since` to be non-zero, the next frame cannot reuse a hash.
  if (frame.pixels == nullptr || frame.width < 1 || frame.height < 1 ||
      (frame.format == FrameFormat::kIndexed8 && frame.palette == nullptr)) {
    LogLine("present: no frame to show");
    lastHistory_ = {};
    return;
  }
  // A frame that changed nothing since the last one presented has that one's hash.
  const bool same = frame.since != 0 && frame.since == lastHistory_.serial && frame.changed.empty();
  frameHashes_.push_back(same ? frameHashes_.back() : HashFrame(frame));
  // The history is updated only after `same` has compared against the previous frame.
  lastHistory_.serial = frame.serial;
  lastHistory_.since = frame.since;
  lastHistory_.changed.assign(frame.changed.begin(), frame.changed.end());
  // With no frames kept, Present only hashes.
  if (keptCount_ == 0) return;
  KeptFrame kept;
  kept.width = frame.width;
  kept.height = frame.height;
  kept.rgb.resize(static_cast<std::size_t>(frame.width) * frame.height * 3);
  std::uint8_t* out = kept.rgb.data();
  for (int y = 0; y < frame.height; ++y) {
    const std::uint8_t* row = frame.pixels + static_cast<std::size_t>(y) * frame.pitch;
    for (int x = 0; x < frame.width; ++x, out += 3) {
      std::uint16_t p;
      if (frame.format == FrameFormat::kRgb565) {
        // RGB565 pixels are read low byte first.
        p = static_cast<std::uint16_t>(row[2 * x] | (row[2 * x + 1] << 8));
      } else {
        p = (*frame.palette)[row[x]];
      }
      Rgb565ToRgb888(p, out);
    }
  }
  // The newest frame goes to the front, so index 0 is the latest, as WriteFramePng's `back`
  // counts. The oldest frames beyond keptCount_ are dropped.
  keptFrames_.push_front(std::move(kept));
  while (keptFrames_.size() > keptCount_) keptFrames_.pop_back();
}

bool HeadlessPlatform::RestoreFrame() {
  // While SetRestoreFails(true) holds, frameLost_ stays set.
  if (restoreFails_) return false;
  frameLost_ = false;
  return true;
}

void HeadlessPlatform::SetKeptFrames(std::size_t count) {
  // Shrinking drops the oldest frames; growing keeps those already held and fills up with later
  // frames.
  keptCount_ = count;
  while (keptFrames_.size() > keptCount_) keptFrames_.pop_back();
}

Status HeadlessPlatform::WriteFramePng(const std::filesystem::path& file, std::size_t back) const {
  // Example: with 2 frames kept, back = 2 is an error.
  if (back >= keptFrames_.size()) return Status::Error("no such frame kept");
  const KeptFrame& f = keptFrames_[back];
  return WritePng(file, f.width, f.height, f.rgb);
}

void HeadlessPlatform::WaitForEvent(int timeoutMs) {
  // Time passes only when nothing is queued; a timeout of 0 or less never moves the clock.
  if (events_.empty() && timeoutMs > 0) clock_.Advance(static_cast<std::uint32_t>(timeoutMs));
}

bool HeadlessPlatform::PollEvent(PlatformEvent& event) {
  if (events_.empty()) return false;
  event = events_.front();
  events_.pop_front();
  return true;
}

MouseMotion HeadlessPlatform::ReadMouse() {
  // Motion adds up between reads and is zeroed by each read; the buttons are the ones held now.
  MouseMotion m = motion_;
  m.buttons = buttons_;
  motion_ = {};
  return m;
}

bool HeadlessPlatform::ReadJoystick(int id, JoystickReading& reading) {
  if (!joystickPresent_ || id != 0) return false;
  reading = joystick_;
  return true;
}

void HeadlessPlatform::MoveMouse(int x, int y) {
  // Deltas accumulate: from (0,0) to (10,5) then to (4,5) gives dx 10 + (-6) = 4.
  motion_.dx += x - mouseX_;
  motion_.dy += y - mouseY_;
  mouseX_ = x;
  mouseY_ = y;
  events_.push_back(MouseEvent(PlatformEvent::Kind::kMouseMove, x, y, 0, buttons_));
  if (!pointerInside_) {
    pointerInside_ = true;
    events_.push_back(PlatformEvent{.kind = PlatformEvent::Kind::kPointerEntered});
  }
}

void HeadlessPlatform::MovePointerOut(int x, int y) {
  // If the pointer is already outside, this move queues an entered event before the left one.
  MoveMouse(x, y);
  pointerInside_ = false;
  events_.push_back(PlatformEvent{.kind = PlatformEvent::Kind::kPointerLeft});
}

void HeadlessPlatform::PressButton(std::uint8_t button) {
  buttons_ |= button;
  // Records buttons pressed through this platform, so that only their release makes a click.
  pressedOnWindow_ |= button;
  events_.push_back(
      MouseEvent(PlatformEvent::Kind::kMouseDown, mouseX_, mouseY_, button, buttons_));
}

void HeadlessPlatform::ReleaseButton(std::uint8_t button) {
  buttons_ &= static_cast<std::uint8_t>(~button);
  PlatformEvent e = MouseEvent(PlatformEvent::Kind::kMouseUp, mouseX_, mouseY_, button, buttons_);
  events_.push_back(e);
  // A click follows only a left release whose press was recorded. The click copies the up event,
  // so its `buttons` has the left button cleared.
  if (button == kMouseLeft && (pressedOnWindow_ & kMouseLeft)) {
    e.kind = PlatformEvent::Kind::kClick;
    events_.push_back(e);
  }
  pressedOnWindow_ &= static_cast<std::uint8_t>(~button);
}

void HeadlessPlatform::Click(int x, int y) {
  MoveMouse(x, y);
  PressButton(kMouseLeft);
  ReleaseButton(kMouseLeft);
}

void HeadlessPlatform::SetKey(int virtualKey, bool down) {
  if (virtualKey < 0 || virtualKey > 255) return;
  // The high bit marks a held key; keys outside 0..255 are ignored.
  keys_[static_cast<std::size_t>(virtualKey)] = down ? 0x80 : 0;
}

void HeadlessPlatform::SetFocus(bool focus) {
  // Setting the focus it already has queues nothing.
  if (focus == focus_) return;
  focus_ = focus;
  PlatformEvent e;
  e.kind = focus ? PlatformEvent::Kind::kFocusGained : PlatformEvent::Kind::kFocusLost;
  events_.push_back(e);
}

void HeadlessPlatform::SetJoystick(bool present, const JoystickReading& reading) {
  joystickPresent_ = present;
  joystick_ = reading;
}

bool HeadlessPlatform::StartAudio(AudioSource* source) {
  if (!audioAvailable_) {
    // Told once: the game starts its sound more than once (at load and after the settings).
    if (!audioMissingLogged_) LogLine("no sound device: sound is off");
    audioMissingLogged_ = true;
    // The source is dropped, so RenderAudio gives silence while sound is off.
    audioSource_ = nullptr;
    return false;
  }
  audioSource_ = source;
  return true;
}

void HeadlessPlatform::NoteSound(std::string_view label, bool looped) {
  sounds_.push_back({std::string(label), looped, clock_.TickMilliseconds()});
}

std::vector<std::int16_t> HeadlessPlatform::RenderAudio(int frames) {
  // Stereo and interleaved: 512 frames give 1024 samples, and a negative count gives an empty
  // vector.
  std::vector<std::int16_t> out(static_cast<std::size_t>(std::max(frames, 0)) * 2, 0);
  if (audioSource_ != nullptr && frames > 0) audioSource_->Mix(out.data(), frames);
  return out;
}

std::uint32_t HeadlessPlatform::PlayMusic(const std::filesystem::path& file) {
  // Every call is recorded, even when music is off. The return is then 0, which no play has, since
  // ids start at 1.
  musicCalls_.push_back({MusicCall::Kind::kPlay, file});
  if (!musicAvailable_) {
    // Told once, not at every turn change that picks a new track.
    if (!musicMissingLogged_) LogLine("no MIDI synthesiser: music is off");
    musicMissingLogged_ = true;
    return 0;
  }
  // Like a real player, starting a new track ends the one playing.
  EndMusic(MusicEnd::kSuperseded);
  return musicPlay_ = ++musicPlays_;
}

void HeadlessPlatform::StopMusic() {
  musicCalls_.push_back({MusicCall::Kind::kStop, {}});
  EndMusic(MusicEnd::kAborted);
}

void HeadlessPlatform::EndMusic(MusicEnd how) {
  // With nothing playing nothing is queued, so stopping twice ends one play.
  if (musicPlay_ == 0) return;
  PlatformEvent e;
  e.kind = PlatformEvent::Kind::kMusicEnded;
  e.musicEnd = {musicPlay_, how};
  events_.push_back(e);
  musicPlay_ = 0;
}

void HeadlessPlatform::OpenAddress(std::string_view address) {
  openedAddresses_.emplace_back(address);
  // The address is recorded even when refused. A refused one does not count as started, and its
  // kUnconfirmed is queued ahead of outcomes that later polls settle.
  if (openings_.size() + static_cast<std::size_t>(openersLeftRunning_) >= kMostOpenersRunning) {
    openingsEnded_.push_back(OpenOutcome::kUnconfirmed);
    return;
  }
  ++openingsStarted_;
  // Takes the script in force now; a later ScriptOpenings does not change openings already
  // started.
  openings_.push_back({openingEnd_, openingWait_});
}

OpenOutcome HeadlessPlatform::PollOpening() {
  for (auto opening = openings_.begin(); opening != openings_.end();) {
    // Each poll counts down every pending opening, and those already at zero end in this same
    // poll. Example: with pendingPolls 2, polls 1 and 2 answer kPending and poll 3 gives the
    // outcome.
    if (opening->polls > 0) {
      --opening->polls;
      ++opening;
      continue;
    }
    // An opening that ends kUnconfirmed counts toward the cap until EndOpenersLeftRunning.
    if (opening->end == OpenOutcome::kUnconfirmed) ++openersLeftRunning_;
    openingsEnded_.push_back(opening->end);
    opening = openings_.erase(opening);
  }
  if (openingsEnded_.empty()) return openings_.empty() ? OpenOutcome::kNone : OpenOutcome::kPending;
  // One outcome per poll; openings that end together wait in order.
  const OpenOutcome outcome = openingsEnded_.front();
  openingsEnded_.pop_front();
  return outcome;
}

void HeadlessPlatform::ScriptOpenings(OpenOutcome outcome, int pendingPolls) {
  openingEnd_ = outcome;
  openingWait_ = pendingPolls;
}

}  // namespace gm

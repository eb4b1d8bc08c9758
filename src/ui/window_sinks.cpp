// Sound and music of the window.
#include "ui/window_sinks.hpp"

#include "platform/log.hpp"

namespace gm {

namespace {

// A play that ends sooner than this was no play: the file is damaged.
constexpr std::uint32_t kShortestTrackMs = 1000;

}  // namespace

void WaveListSound::PlaySound(std::string_view name) {
  const std::int32_t i = waves_.IndexOf(name);
  if (i < 0) return;
  waves_.Items(i).Play(false);
}

void MusicPlayer::Stop() {
  if (play_ != 0) platform_.StopMusic();
  play_ = 0;
}

void MusicPlayer::Open(const std::string& track) {
  file_ = platform_.ProgramFolder() / track;
}

void MusicPlayer::Play() {
  if (file_.empty()) return;
  startedAt_ = platform_.GetClock().TickMilliseconds();
  play_ = platform_.PlayMusic(file_);
}

void MusicPlayer::Close() {
  Stop();
  file_.clear();
}

void MusicPlayer::Notify(const MusicPlayEnd& end) {
  // A superseded or stopped play has already been replaced or ended by us, and so has one that
  // ended just before we replaced it.
  if (end.how != MusicEnd::kSuccessful || end.play != play_ || play_ == 0) return;
  if (platform_.GetClock().TickMilliseconds() - startedAt_ < kShortestTrackMs) {
    play_ = 0;
    if (endedAtOnce_.insert(file_).second) {
      LogLine(file_.string() +
              ": the track ended as soon as it began; no music until the next turn");
    }
    return;
  }
  Play();
}

}  // namespace gm

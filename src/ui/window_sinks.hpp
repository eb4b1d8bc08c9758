// The window's sound and music: waves of the sound archive played by name, and the music player
// that loops its track until it is stopped or replaced.
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "flow/media_sinks.hpp"
#include "media/wave_collection.hpp"
#include "platform/platform.hpp"

namespace gm {

// Plays a wave by name without waiting; a name missing from the list plays nothing.
class WaveListSound final : public SoundSink {
 public:
  explicit WaveListSound(TWaveCollection& waves) : waves_(waves) {}
  void PlaySound(std::string_view name) override;

 private:
  TWaveCollection& waves_;
};

// The music player: one MIDI file at a time, through the platform's synthesiser. A play that
// reaches the end of its track starts it again; one that was stopped, replaced or failed does
// not, nor one that ended within a second of its start (a damaged file, which would otherwise be
// loaded and ended over and over): that track waits for the next turn change, and says so once.
// Only the end of the play now playing counts: one that ended as the next began is read after it.
// Without a synthesiser the game is silent and says so once.
class MusicPlayer final : public MusicSink {
 public:
  explicit MusicPlayer(Platform& platform) : platform_(platform) {}
  void Stop() override;
  void Open(const std::string& track) override;
  void Play() override;
  void Close();
  // The end of a play, as the platform reports it.
  void Notify(const MusicPlayEnd& end);

  const std::filesystem::path& File() const { return file_; }
  bool Playing() const { return play_ != 0; }

 private:
  Platform& platform_;
  std::filesystem::path file_;
  std::uint32_t play_ = 0;                       // the platform's number of the play, 0 for none
  std::uint32_t startedAt_ = 0;                  // the platform's clock at the last play
  std::set<std::filesystem::path> endedAtOnce_;  // tracks already told of
};

}  // namespace gm

// The helper process that tries the openers one after another, and how it speaks to the game.
// RunOpenerHelper runs in the child of a fork until it ends: it may call only async-signal-safe
// functions, so everything it needs is prepared before the fork.
#pragma once

#include <cstdint>
#include <ctime>
#include <span>
#include <string>
#include <vector>

namespace gm {

// What the helper says of each opener it tried, one fixed-size record at a time (a write of
// this size to a pipe is never split).
enum class OpenerReportKind : std::int32_t {
  kNotStarted,
  kExited,  // with a status other than 0
  kKilled,
  kOpened,   // ended with 0
  kRunning,  // still running at the deadline (or past what can be learnt of it): the last report
};
struct OpenerReport {
  std::int32_t opener = 0;  // index into the openers handed over
  OpenerReportKind kind = OpenerReportKind::kNotStarted;
  std::int32_t value = 0;  // kNotStarted: errno; kExited: status; kKilled: signal
};

// An opener ready to start: found on PATH, its arguments as execv takes them.
struct PreparedOpener {
  std::string program;
  std::vector<std::string> words;
  std::vector<char*> argv;  // into words, ending with nullptr
};

// What the helper is handed besides its openers. Both descriptors lie above 2.
struct HelperSetup {
  int reports = -1;  // the write end of the pipe the game reads
  int devNull = -1;  // /dev/null, open for reading and writing
  // For a kernel that refuses close_range: the descriptors the game held as it forked, whatever
  // their numbers (none where close_range works or /proc could not be read), and its limit of open
  // files.
  std::span<const int> held;
  long descriptors = 0;
  timespec deadline{};  // on CLOCK_MONOTONIC: the patience's end
};

// Where the kernel refuses close_range, the helper closes one by one the descriptors the game
// held, and each number up to the limit of open files (one that another thread of the game
// opened as it forked takes a low one), but not past this many: a limit it cannot read, or one
// of millions, would keep the opening pending for minutes.
inline constexpr unsigned long kMostDescriptorsClosed = 65536;

// Closes each descriptor from `first` to `last` that is in `held` or below `count` (the limit of
// open files; 0 or less where it could not be read) and kMostDescriptorsClosed.
// Async-signal-safe.
void CloseEachDescriptor(unsigned first, unsigned last, std::span<const int> held, long count);

// In a session of its own, with /dev/null for its standard streams, no descriptor of the game's
// but the pipe and the default action of the signals the game ignores, tries each opener until one
// opens the address or the deadline passes, reporting each. An opener still running then is left
// to run, but the helper stays its parent, closes the pipe and ends only when that opener ends:
// a helper alive past its report is one opener the game started that still runs.
[[noreturn]] void RunOpenerHelper(const std::vector<PreparedOpener>& openers,
                                  const HelperSetup& setup);

}  // namespace gm

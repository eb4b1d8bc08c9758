// Opening files and web addresses with the desktop's opener, run from an argument vector (never
// through a shell), and learning how each opening ended without making the game wait.
#pragma once

#include <chrono>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.hpp"

namespace gm {

// How long an opener may run before the game stops waiting for it: a browser it started in its
// place keeps running, and may well have opened the address.
inline constexpr std::chrono::milliseconds kOpenerPatience{4000};

// Several openings may run at once. Open finds the openers on PATH (opener_programs.hpp) and hands
// them to a helper process of its own session (forked_helper.hpp), which starts them one after
// another: an opener that cannot start, ends with a status other than 0 or is killed is followed by
// the next, as long as the patience lasts. The first that ends with 0 has opened the address
// (kOpened); one still running when the patience is over is left to run, and may have
// (kUnconfirmed). An opener is never killed. Its helper stays its parent until it ends, so each
// helper alive is one opener the game started that still runs, pending or left running, whatever
// the opener does; at most kMostOpenersRunning run at once. Neither the helper nor an opener keeps
// the game's descriptors. Poll and Step only look: they never wait, and they reap each helper that
// ended (the helper reaps its opener), so neither is left as a zombie. Each failure is logged; when
// every opener failed (or none is there) one line says what to open by hand (a file address as
// its file's path). An empty address, or one starting with '-' (an opener would read it as an
// option), is refused.
class DesktopOpener {
 public:
  explicit DesktopOpener(std::chrono::milliseconds patience = kOpenerPatience)
      : patience_(patience) {}
  // The helpers are stopped; the openers they started run on.
  ~DesktopOpener() { Abandon(); }
  DesktopOpener(const DesktopOpener&) = delete;
  DesktopOpener& operator=(const DesktopOpener&) = delete;

  // Starts opening `address`, while other openings are pending too. While kMostOpenersRunning
  // openers the game started still run, it starts none, logs why and answers kUnconfirmed (a
  // browser one of them runs may have the address), so that clicks on a link whose opener hangs
  // do not pile up openers.
  void Open(std::string_view address);
  // How the openings ended, each kOpened, kUnconfirmed or kFailed answered once in the order
  // they ended; then kPending while one is pending, kNone when none is.
  OpenOutcome Poll();
  // Takes in what the helpers have said and reaps those that ended; keeps the outcomes for Poll.
  void Step();

 private:
  // An opening whose helper has not said its last.
  struct Opening {
    int helper = -1;     // the helper's process id
    int reports = -1;    // the pipe it reports through
    std::string unread;  // bytes of a report not yet whole
    std::string address;
    std::vector<std::string> names;  // the openers handed to the helper, as the log names them
    OpenOutcome heard = OpenOutcome::kNone;  // what the reports say so far
  };
  // True once the opening has ended or its opener is left running.
  bool Settle(Opening& opening);
  void ReadReports(Opening& opening);
  void Fail(const std::string& address);
  void Abandon();

  std::chrono::milliseconds patience_;
  std::vector<Opening> pending_;
  std::vector<int> leftRunning_;   // the helpers of openers left running past patience
  std::deque<OpenOutcome> ended_;  // outcomes not yet polled
};

}  // namespace gm

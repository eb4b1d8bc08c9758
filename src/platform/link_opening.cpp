// The game's side of an opening: the openers prepared and the helper forked, then what it
// reports read between frames.
#include "platform/link_opening.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/forked_helper.hpp"
#include "platform/log.hpp"
#include "platform/opener_programs.hpp"

namespace gm {

namespace {

timespec DeadlineAfter(std::chrono::milliseconds patience) {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  const auto ms = patience.count();
  t.tv_sec += static_cast<time_t>(ms / 1000);
  t.tv_nsec += static_cast<long>((ms % 1000) * 1000000);
  if (t.tv_nsec >= 1000000000L) {
    t.tv_nsec -= 1000000000L;
    ++t.tv_sec;
  }
  return t;
}

// The descriptor moved above the standard streams, where the helper needs its own: the game
// gives closed standard streams /dev/null as it starts, but a program using this may not.
int AboveStandard(int fd) {
  if (fd < 0 || fd > 2) return fd;
  const int moved = fcntl(fd, F_DUPFD_CLOEXEC, 3);
  close(fd);
  return moved;
}

// The descriptors open in the game, whatever their numbers, for a helper whose kernel refuses
// close_range (asked of an empty range: a helper is refused as the game is); none where it does
// not, or where /proc cannot be read. Read here, before the fork: the helper may not.
std::vector<int> HeldDescriptors() {
  std::vector<int> held;
  if (close_range(~0U, ~0U, 0) == 0) return held;
  std::error_code unreadable;
  for (std::filesystem::directory_iterator entry("/proc/self/fd", unreadable), end;
       !unreadable && entry != end; entry.increment(unreadable)) {
    const std::string name = entry->path().filename().string();
    int fd = -1;
    if (std::from_chars(name.data(), name.data() + name.size(), fd).ec == std::errc{}) {
      held.push_back(fd);
    }
  }
  return held;
}

// Whether the helper has ended; reaped if so. One this process cannot wait for (where SIGCHLD is
// ignored, the kernel reaps it unasked) has ended too.
bool Ended(int helper) {
  const pid_t ended = waitpid(helper, nullptr, WNOHANG);
  return ended == helper || (ended < 0 && errno == ECHILD);
}

void Stop(int helper) {
  kill(helper, SIGKILL);
  while (waitpid(helper, nullptr, 0) < 0 && errno == EINTR) {
  }
}

void CloseAll(std::initializer_list<int> fds) {
  for (const int fd : fds) {
    if (fd >= 0) close(fd);
  }
}

}  // namespace

void DesktopOpener::Open(std::string_view address) {
  Step();
  const std::string asked(address);
  if (asked.empty() || asked.front() == '-') {
    LogLine("refusing to open \"" + asked + "\"");
    ended_.push_back(OpenOutcome::kFailed);
    return;
  }
  // A few openers may run at once: a click while another opens opens too, and a browser that
  // keeps its opener running takes the next link itself. Beyond that they are openers that hang.
  const std::size_t running = pending_.size() + leftRunning_.size();
  if (running >= kMostOpenersRunning) {
    ended_.push_back(OpenOutcome::kUnconfirmed);
    LogLine(std::to_string(running) +
            " openers of earlier links still run, so no other is started: if no browser opened " +
            asked + ", open " + ByHand(asked) + " by hand");
    return;
  }
  Opening opening;
  opening.address = asked;
  // Everything the helper needs is ready before the fork.
  std::vector<PreparedOpener> openers;
  for (auto& words : OpenerPrograms(address)) {
    std::string program = ResolveProgram(words[0]);
    if (program.empty()) continue;
    openers.push_back({std::move(program), std::move(words), {}});
  }
  for (PreparedOpener& p : openers) {
    for (std::string& w : p.words) p.argv.push_back(w.data());
    p.argv.push_back(nullptr);
    opening.names.push_back(p.words[0]);
  }
  if (openers.empty()) return Fail(asked);
  int fds[2] = {-1, -1};
  const int devNull = AboveStandard(open("/dev/null", O_RDWR | O_CLOEXEC));
  if (devNull >= 0 && pipe2(fds, O_CLOEXEC) == 0) {
    fds[0] = AboveStandard(fds[0]);
    fds[1] = AboveStandard(fds[1]);
  }
  if (devNull < 0 || fds[0] < 0 || fds[1] < 0) {
    LogLine("cannot open " + asked + ": " + std::system_category().message(errno));
    CloseAll({devNull, fds[0], fds[1]});
    return Fail(asked);
  }
  const std::vector<int> held = HeldDescriptors();
  const HelperSetup setup{fds[1], devNull, held, sysconf(_SC_OPEN_MAX), DeadlineAfter(patience_)};
  const pid_t pid = fork();
  if (pid == 0) RunOpenerHelper(openers, setup);
  const int err = errno;
  CloseAll({fds[1], devNull});
  if (pid < 0) {
    close(fds[0]);
    LogLine("cannot open " + asked + ": " + std::system_category().message(err));
    return Fail(asked);
  }
  fcntl(fds[0], F_SETFL, fcntl(fds[0], F_GETFL) | O_NONBLOCK);
  opening.helper = pid;
  opening.reports = fds[0];
  pending_.push_back(std::move(opening));
}

OpenOutcome DesktopOpener::Poll() {
  Step();
  if (ended_.empty()) return pending_.empty() ? OpenOutcome::kNone : OpenOutcome::kPending;
  const OpenOutcome outcome = ended_.front();
  ended_.pop_front();
  return outcome;
}

void DesktopOpener::Step() {
  // The helper of an opener left running ends with it.
  std::erase_if(leftRunning_, Ended);
  for (auto opening = pending_.begin(); opening != pending_.end();) {
    opening = Settle(*opening) ? pending_.erase(opening) : opening + 1;
  }
}

bool DesktopOpener::Settle(Opening& opening) {
  // Asked before reading: a helper that has ended has written all it will, so one read takes in
  // the rest.
  const bool ended = Ended(opening.helper);
  ReadReports(opening);
  // A helper whose opener runs on closes the pipe after its report, and waits for it.
  const bool runsOn = opening.heard == OpenOutcome::kUnconfirmed;
  if (!ended && !runsOn) return false;
  close(opening.reports);
  if (!ended) leftRunning_.push_back(opening.helper);
  if (opening.heard == OpenOutcome::kNone) {
    Fail(opening.address);
  } else {
    ended_.push_back(opening.heard);
  }
  return true;
}

void DesktopOpener::ReadReports(Opening& opening) {
  char buffer[16 * sizeof(OpenerReport)];
  for (;;) {
    const ssize_t got = read(opening.reports, buffer, sizeof buffer);
    if (got > 0) {
      opening.unread.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      break;
    }
  }
  const std::string& address = opening.address;
  while (opening.unread.size() >= sizeof(OpenerReport)) {
    OpenerReport r;
    std::memcpy(&r, opening.unread.data(), sizeof r);
    opening.unread.erase(0, sizeof r);
    if (r.opener < 0 || static_cast<std::size_t>(r.opener) >= opening.names.size()) continue;
    const std::string& name = opening.names[static_cast<std::size_t>(r.opener)];
    switch (r.kind) {
      case OpenerReportKind::kOpened:
        opening.heard = OpenOutcome::kOpened;
        break;
      case OpenerReportKind::kRunning:
        opening.heard = OpenOutcome::kUnconfirmed;
        LogLine(name + " still runs after " + std::to_string(patience_.count()) +
                " ms: if no browser opened " + address + ", open " + ByHand(address) + " by hand");
        break;
      case OpenerReportKind::kNotStarted:
        LogLine("cannot start " + name + ": " + std::system_category().message(r.value));
        break;
      case OpenerReportKind::kExited:
        LogLine(name + " did not open it: it ended with status " + std::to_string(r.value));
        break;
      case OpenerReportKind::kKilled:
        LogLine(name + " did not open it: it was ended by signal " + std::to_string(r.value));
        break;
    }
  }
}

void DesktopOpener::Fail(const std::string& address) {
  ended_.push_back(OpenOutcome::kFailed);
  LogLine("no program opened " + address +
          " (tried xdg-open, sensible-browser, x-www-browser and $BROWSER): open " +
          ByHand(address) + " by hand");
}

void DesktopOpener::Abandon() {
  // Only the helpers: an opener one started lies in its session and goes on, adopted.
  for (const Opening& opening : pending_) {
    Stop(opening.helper);
    close(opening.reports);
  }
  for (const int helper : leftRunning_) Stop(helper);
  pending_.clear();
  leftRunning_.clear();
  ended_.clear();
}

}  // namespace gm

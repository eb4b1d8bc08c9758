// Opening with the desktop's opener: the usual openers tried in turn, arguments reaching the
// program as they are (never through a shell), how each ended learnt without waiting for it, a
// line naming the file to open by hand when none opened it, several openings at once but never
// more than three openers running, and none of the game's descriptors reaching an opener.
#include "platform/link_opening.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "platform/forked_helper.hpp"
#include "platform/log.hpp"
#include "platform/posix_file_system.hpp"
#include "platform/program_folder.hpp"
#include "platform/standard_streams.hpp"
#include "tests/support/text_file.hpp"

namespace gm {
namespace {

std::string WaitForFile(const std::filesystem::path& f) {
  for (int i = 0; i < 200 && !std::filesystem::exists(f); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return testing::ReadText(f);
}

// A folder for fake openers, PATH and BROWSER set for one test and put back after it, and the
// log collected.
class DesktopOpen : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("gm_open_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "bin");
    for (const char* name : {"PATH", "BROWSER"}) {
      const char* v = std::getenv(name);
      saved_.emplace_back(name, v != nullptr ? std::optional<std::string>(v) : std::nullopt);
    }
    setenv("PATH", (dir_ / "bin").c_str(), 1);
    unsetenv("BROWSER");
    SetLogSink([this](std::string_view l) { log_.emplace_back(l); });
  }
  void TearDown() override {
    SetLogSink({});
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
    std::filesystem::remove_all(dir_);
  }
  // An opener in bin/ that writes its name and each argument, one a line, to out.txt.
  void FakeOpener(const std::string& name, bool executable = true) {
    const auto script = dir_ / "bin" / name;
    const auto out = (dir_ / "out.txt").string();
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"${0##*/}\" \"$@\" > '" << out
                          << ".part'\nexec /bin/mv '" << out << ".part' '" << out << "'\n";
    std::filesystem::permissions(script, executable ? std::filesystem::perms::owner_all
                                                    : std::filesystem::perms::owner_read);
  }
  std::string Opened() { return WaitForFile(dir_ / "out.txt"); }

  // Opens and polls every 10 ms, as the game's frames do, until the outcome is known (giving up
  // after 20 seconds). `polls` counts the answers kPending.
  OpenOutcome OpenAndWait(std::string_view address, DesktopOpener& opener, int* polls = nullptr) {
    opener.Open(address);
    for (int i = 0; i < 2000; ++i) {
      const OpenOutcome outcome = opener.Poll();
      if (outcome != OpenOutcome::kPending) return outcome;
      if (polls != nullptr) ++*polls;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return OpenOutcome::kPending;
  }
  OpenOutcome OpenAndWait(std::string_view address) {
    DesktopOpener opener;
    return OpenAndWait(address, opener);
  }

  std::filesystem::path dir_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
  std::vector<std::string> log_;
};

TEST_F(DesktopOpen, TheFirstOpenerThereOpensTheAddress) {
  const std::string address = "file:///games/help/gvm.htm#about";
  struct Case {
    const char* what;
    std::vector<const char*> openers;  // in bin/
    const char* notExecutable;         // in bin/ but not runnable
    const char* browser;               // $BROWSER, or none
    std::string opened;                // what out.txt holds
  };
  const Case cases[] = {
      {"xdg-open first",
       {"xdg-open", "sensible-browser", "x-www-browser"},
       nullptr,
       nullptr,
       "xdg-open\n" + address + "\n"},
      {"then sensible-browser",
       {"sensible-browser", "x-www-browser"},
       nullptr,
       nullptr,
       "sensible-browser\n" + address + "\n"},
      {"then x-www-browser",
       {"x-www-browser", "mybrowser"},
       "xdg-open",
       "mybrowser",
       "x-www-browser\n" + address + "\n"},
      {"then $BROWSER's commands in turn",
       {"mybrowser"},
       nullptr,
       "nothere:mybrowser --new-tab %s --title=50%%",
       "mybrowser\n--new-tab\n" + address + "\n--title=50%\n"},
      {"$BROWSER without %s",
       {"mybrowser"},
       nullptr,
       "mybrowser -x",
       "mybrowser\n-x\n" + address + "\n"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(dir_ / "bin");
    std::filesystem::create_directories(dir_ / "bin");
    std::filesystem::remove(dir_ / "out.txt");
    for (const char* o : c.openers) FakeOpener(o);
    if (c.notExecutable != nullptr) FakeOpener(c.notExecutable, false);
    if (c.browser != nullptr) {
      setenv("BROWSER", c.browser, 1);
    } else {
      unsetenv("BROWSER");
    }
    log_.clear();
    EXPECT_EQ(OpenAndWait(address), OpenOutcome::kOpened) << c.what;
    EXPECT_EQ(Opened(), c.opened) << c.what;
    EXPECT_TRUE(log_.empty()) << c.what << ": " << (log_.empty() ? "" : log_.front());
  }
}

TEST_F(DesktopOpen, WithNoOpenerOneLineNamesTheFileToOpenByHand) {
  setenv("BROWSER", "nothere:alsonothere %s", 1);
  EXPECT_EQ(OpenAndWait("file:///my%20games/gravmark%231/help/gvm.htm#about"),
            OpenOutcome::kFailed);
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_[0].find("open /my games/gravmark#1/help/gvm.htm by hand"), std::string::npos)
      << log_[0];
  EXPECT_NE(log_[0].find("xdg-open"), std::string::npos) << log_[0];
}

TEST_F(DesktopOpen, AddressWithShellCharactersIsOneArgument) {
  FakeOpener("xdg-open");
  const std::string address = "https://example.org/a b;touch " + (dir_ / "pwned").string() + "&`x`";
  ASSERT_EQ(OpenAndWait(address), OpenOutcome::kOpened);
  EXPECT_EQ(Opened(), "xdg-open\n" + address + "\n");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "pwned"));
}

TEST_F(DesktopOpen, RefusesOptionsEmptyAddressesAndMissingPrograms) {
  FakeOpener("xdg-open");
  EXPECT_EQ(OpenAndWait(""), OpenOutcome::kFailed);
  EXPECT_EQ(OpenAndWait("--help"), OpenOutcome::kFailed);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "out.txt"));
  std::filesystem::remove(dir_ / "bin" / "xdg-open");
  for (const auto& [browser, outcome] :
       {std::pair{"gm-no-such-program-anywhere", OpenOutcome::kFailed},
        std::pair{"/nonexistent/bin/opener x", OpenOutcome::kFailed},
        std::pair{"/bin/true", OpenOutcome::kOpened}}) {
    setenv("BROWSER", browser, 1);
    EXPECT_EQ(OpenAndWait("https://example.org/"), outcome) << browser;
  }
}

// The game ignores the file-size signal and SIGPIPE; a program it starts gets their defaults
// back, so that either ends it (status 128 + 25, 128 + 13) as it would anywhere else.
TEST_F(DesktopOpen, StartedProgramsDoNotInheritTheGamesIgnoredSignals) {
  const auto script = dir_ / "bin" / "xdg-open";
  const auto out = (dir_ / "out.txt").string();
  std::ofstream(script) << "#!/bin/sh\n(ulimit -f 1; exec /bin/dd if=/dev/zero of='" << out
                        << ".big' bs=4096 count=4 2>/dev/null)\nf=$?\n/bin/sh -c 'kill -PIPE $$'"
                        << "\necho $f $? > '" << out << ".part'\nexec /bin/mv '" << out
                        << ".part' '" << out << "'\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  IgnoreFileSizeSignal();
  PrepareStandardStreams();
  const OpenOutcome outcome = OpenAndWait("file:///games/help/gvm.htm");
  std::signal(SIGXFSZ, SIG_DFL);
  std::signal(SIGPIPE, SIG_DFL);
  ASSERT_EQ(outcome, OpenOutcome::kOpened);
  EXPECT_EQ(Opened(), "153 141\n");
}

// What an opener does once started.
enum class Acts {
  kOpens,        // records its arguments and ends with 0
  kFailsAtOnce,  // no browser behind it: a line on standard error, status 1
  kFailsLater,   // the same after a second, status 3
  kHangs,        // runs on (a browser that stays open)
  kIsKilled,     // ends by signal 9
  kCannotStart,  // its interpreter is missing: the exec fails
  kIsABrowser,   // a browser run in the foreground: the first start stays and takes later ones
  kOpensLater,   // records its address after two seconds and ends with 0
  kHangsAlone,   // runs on in a session of its own (setsid)
  kListsItsDescriptors,  // records the numbers of its descriptors and ends with 0
};

// The fields of /proc/PID/stat after the name: state, then parent. State 0 when it is gone.
std::pair<char, pid_t> StateAndParent(pid_t pid) {
  const std::string text = testing::ReadText("/proc/" + std::to_string(pid) + "/stat");
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos) return {0, 0};
  std::istringstream rest(text.substr(close + 2));
  char state = 0;
  pid_t parent = 0;
  rest >> state >> parent;
  return {state, parent};
}

// Whether process `pid` runs, and not as a child of this one.
bool RunsOnItsOwn(pid_t pid) {
  const auto [state, parent] = StateAndParent(pid);
  return state != 0 && state != 'Z' && parent != ::getpid();
}

// Waits until process `pid` has ended (a zombie has), for ten seconds at most.
void WaitForItsEnd(pid_t pid) {
  for (int i = 0; i < 1000; ++i) {
    const char state = StateAndParent(pid).first;
    if (state == 0 || state == 'Z' || state == 'X') return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// Whether this process has no child left, running or a zombie.
bool NoChildLeft() {
  int status = 0;
  return waitpid(-1, &status, WNOHANG) < 0 && errno == ECHILD;
}

class OpenerOutcome : public DesktopOpen {
 protected:
  // The openers that run on end with the test, whether it passed or not.
  void TearDown() override {
    EndTheOpenersStarted();
    DesktopOpen::TearDown();
  }
  // An opener in bin/ that notes its name in tried.txt and acts. One that runs on notes its
  // process id and its parent's in started.txt.
  void Script(const std::string& name, Acts acts) {
    // D stands for the test's folder.
    static constexpr const char* kBodies[] = {
        "printf '%s\\n' \"${0##*/}\" \"$@\" > D/out.part\nexec /bin/mv D/out.part D/out.txt\n",
        "echo \"Couldn't find a suitable web browser!\" >&2\nexit 1\n",
        "/bin/sleep 1\nexit 3\n",
        "echo $$ $PPID >> D/started.txt\necho $$ $PPID > D/hang.part\n"
        "/bin/mv D/hang.part D/hang.pid\nexec /bin/sleep 60\n",
        "kill -9 $$\n",
        "",
        "printf '%s\\n' \"$@\" >> D/browser.txt\n"
        "if read pid < D/browser.pid && kill -0 \"$pid\"; then exit 0; fi\n"
        "echo $$ > D/browser.pid\necho $$ $PPID >> D/started.txt\nexec /bin/sleep 60\n",
        "/bin/sleep 2\nprintf '%s\\n' \"$@\" >> D/opened.txt\n",
        "echo $$ $PPID >> D/started.txt\nexec /usr/bin/setsid /bin/sleep 60\n",
        "/bin/ls /proc/$$/fd > D/fds.part\nexec /bin/mv D/fds.part D/fds.txt\n",
    };
    std::string body =
        std::string(acts == Acts::kCannotStart ? "#!/nonexistent/sh\n" : "#!/bin/sh\n") +
        "printf '%s\\n' " + name + " >> D/tried.txt\n" + kBodies[static_cast<int>(acts)];
    const std::string dir = dir_.string();
    for (auto at = body.find("D/"); at != std::string::npos;
         at = body.find("D/", at + dir.size())) {
      body.replace(at, 1, dir);
    }
    const auto script = dir_ / "bin" / name;
    std::ofstream(script) << body;
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  }
  std::string Tried() { return testing::ReadText(dir_ / "tried.txt"); }
  // The openers that ran on, each with its parent (the helper that started it), in order.
  std::vector<std::pair<pid_t, pid_t>> Started() {
    std::vector<std::pair<pid_t, pid_t>> pids;
    std::ifstream in(dir_ / "started.txt");
    for (pid_t pid = 0, parent = 0; in >> pid >> parent;) pids.emplace_back(pid, parent);
    return pids;
  }
  // Started() once `count` openers have noted themselves (waiting ten seconds at most).
  std::vector<std::pair<pid_t, pid_t>> StartedOnce(std::size_t count) {
    for (int i = 0; i < 1000 && Started().size() < count; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return Started();
  }
  // Ends each opener noted in started.txt that still runs: one of this test, as its PATH tells,
  // and not a process that took the number of one that ended.
  void EndTheOpenersStarted() {
    const std::string path = "PATH=" + (dir_ / "bin").string();
    for (const auto& [pid, parent] : Started()) {
      const std::string environment =
          testing::ReadText("/proc/" + std::to_string(pid) + "/environ");
      if (environment.find(path + '\0') != std::string::npos) kill(pid, SIGKILL);
    }
  }
  std::string Log() {
    std::string all;
    for (const std::string& l : log_) all += l + "\n";
    return all;
  }
  // Polls every 10 ms, as the game's frames do, until `count` openings have ended or none is
  // pending any more (giving up after 20 seconds), and answers how they ended.
  std::vector<OpenOutcome> Outcomes(DesktopOpener& opener, std::size_t count) {
    std::vector<OpenOutcome> outcomes;
    for (int i = 0; i < 2000 && outcomes.size() < count; ++i) {
      const OpenOutcome outcome = opener.Poll();
      if (outcome == OpenOutcome::kNone) break;
      if (outcome != OpenOutcome::kPending) {
        outcomes.push_back(outcome);
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    }
    return outcomes;
  }
  std::size_t LinesOf(const std::string& text) {
    std::size_t lines = 0;
    for (const std::string& l : log_) lines += l.find(text) != std::string::npos;
    return lines;
  }
};

TEST_F(OpenerOutcome, AnOpenerThatFailsIsFollowedByTheNextAndOnlyAllFailingIsAFailure) {
  const std::string address = "file:///games/help/gvm.htm#about";
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, Acts>> openers;  // in bin/; "mybrowser" is $BROWSER
    OpenOutcome outcome;
    std::string tried;                // the openers started, in order
    std::vector<std::string> logged;  // each in a line of the log, in order
    bool slow;                        // the first opener takes a second or more
  };
  const std::string byHand = "open /games/help/gvm.htm by hand";
  const Case cases[] = {
      {"fails at once, then one opens",
       {{"xdg-open", Acts::kFailsAtOnce}, {"sensible-browser", Acts::kOpens}},
       OpenOutcome::kOpened,
       "xdg-open\nsensible-browser\n",
       {"xdg-open did not open it: it ended with status 1"},
       false},
      {"fails after a second and at once, then one opens",
       {{"xdg-open", Acts::kFailsLater},
        {"sensible-browser", Acts::kFailsAtOnce},
        {"x-www-browser", Acts::kOpens}},
       OpenOutcome::kOpened,
       "xdg-open\nsensible-browser\nx-www-browser\n",
       {"xdg-open did not open it: it ended with status 3",
        "sensible-browser did not open it: it ended with status 1"},
       true},
      {"all fail",
       {{"xdg-open", Acts::kFailsAtOnce}, {"sensible-browser", Acts::kFailsLater}},
       OpenOutcome::kFailed,
       "xdg-open\nsensible-browser\n",
       {"xdg-open did not open it: it ended with status 1",
        "sensible-browser did not open it: it ended with status 3", byHand},
       false},
      {"killed, cannot start, then $BROWSER opens",
       {{"xdg-open", Acts::kIsKilled},
        {"sensible-browser", Acts::kCannotStart},
        {"mybrowser", Acts::kOpens}},
       OpenOutcome::kOpened,
       "xdg-open\nmybrowser\n",
       {"xdg-open did not open it: it was ended by signal 9",
        "cannot start sensible-browser: No such file or directory"},
       false},
      {"only one that cannot start",
       {{"xdg-open", Acts::kCannotStart}},
       OpenOutcome::kFailed,
       "",
       {"cannot start xdg-open", byHand},
       false},
      {"a hanging opener may have opened it, and no other is started",
       {{"xdg-open", Acts::kHangs}, {"sensible-browser", Acts::kOpens}},
       OpenOutcome::kUnconfirmed,
       "xdg-open\n",
       {"xdg-open still runs after 3000 ms: if no browser opened " + address + ", " + byHand},
       true},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(dir_ / "bin");
    std::filesystem::create_directories(dir_ / "bin");
    for (const char* f : {"out.txt", "tried.txt", "hang.pid"}) std::filesystem::remove(dir_ / f);
    setenv("BROWSER", "mybrowser", 1);
    for (const auto& [name, acts] : c.openers) Script(name, acts);
    log_.clear();
    DesktopOpener opener(std::chrono::milliseconds(3000));
    int pending = 0;
    EXPECT_EQ(OpenAndWait(address, opener, &pending), c.outcome) << c.what;
    // The frame that started it went on at once.
    if (c.slow) {
      EXPECT_GT(pending, 0) << c.what;
    }
    EXPECT_EQ(Tried(), c.tried) << c.what;
    std::size_t at = 0;
    for (const std::string& want : c.logged) {
      while (at < log_.size() && log_[at].find(want) == std::string::npos) ++at;
      EXPECT_LT(at, log_.size()) << c.what << ": no line \"" << want << "\" in order in\n" << Log();
    }
    if (c.outcome != OpenOutcome::kFailed) {
      EXPECT_EQ(log_.size(), c.logged.size()) << c.what << ":\n" << Log();
    }
    EXPECT_EQ(opener.Poll(), OpenOutcome::kNone) << c.what;
    if (std::filesystem::exists(dir_ / "hang.pid")) {
      pid_t hanging = 0;
      std::ifstream(dir_ / "hang.pid") >> hanging;
      ASSERT_GT(hanging, 0);
      EXPECT_TRUE(RunsOnItsOwn(hanging)) << c.what << ": the opener still running was ended";
      kill(hanging, SIGKILL);
    }
  }
  EXPECT_TRUE(NoChildLeft());
}

// A link clicked while another opens is not lost: it opens too.
TEST_F(OpenerOutcome, ALinkClickedWhileAnotherOpensOpensToo) {
  Script("xdg-open", Acts::kOpensLater);
  DesktopOpener opener;
  opener.Open("file:///games/help/gvm.htm");
  for (int frame = 0; frame < 50; ++frame) {
    opener.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  opener.Open("file:///games/help/gvm.htm#about");
  EXPECT_EQ(Outcomes(opener, 2), std::vector(2, OpenOutcome::kOpened));
  EXPECT_EQ(opener.Poll(), OpenOutcome::kNone);
  EXPECT_EQ(Tried(), "xdg-open\nxdg-open\n");
  std::multiset<std::string> opened;
  std::istringstream lines(testing::ReadText(dir_ / "opened.txt"));
  for (std::string line; std::getline(lines, line);) opened.insert(line);
  EXPECT_EQ(opened, (std::multiset<std::string>{"file:///games/help/gvm.htm",
                                                "file:///games/help/gvm.htm#about"}));
  EXPECT_TRUE(log_.empty()) << Log();
}

// Each opener the game started counts until it ends, pending or past its patience, whatever it
// does: one that starts a session of its own too. Three may run at once: a click beyond them
// starts none, logs why and is answered kUnconfirmed (the path shows), until one has ended. An
// opener runs on when the game stops waiting for it and when the game ends, and nothing is left
// to reap.
TEST_F(OpenerOutcome, AtMostThreeOpenersTheGameStartedRunAtOnce) {
  const std::string address = "https://example.org/";
  for (const Acts acts : {Acts::kHangs, Acts::kHangsAlone}) {
    const int what = static_cast<int>(acts);
    for (const char* f : {"hang.pid", "started.txt", "tried.txt"}) {
      std::filesystem::remove(dir_ / f);
    }
    Script("xdg-open", acts);
    Script("sensible-browser", Acts::kOpens);
    log_.clear();
    auto opener = std::make_unique<DesktopOpener>(std::chrono::milliseconds(400));
    // Six clicks in a row: three openings start, three clicks are held back.
    for (int click = 0; click < 6; ++click) opener->Open(address);
    EXPECT_EQ(Outcomes(*opener, 6), std::vector(6, OpenOutcome::kUnconfirmed)) << what;
    const std::vector<std::pair<pid_t, pid_t>> started = StartedOnce(3);
    EXPECT_EQ(Tried(), "xdg-open\nxdg-open\nxdg-open\n") << what;
    EXPECT_EQ(LinesOf("3 openers of earlier links still run, so no other is started: if no "
                      "browser opened " +
                      address + ", open " + address + " by hand"),
              3u)
        << what << ":\n"
        << Log();
    EXPECT_EQ(LinesOf("xdg-open still runs after 400 ms"), 3u) << what << ":\n" << Log();
    EXPECT_EQ(OpenAndWait(address, *opener), OpenOutcome::kUnconfirmed) << what;
    EXPECT_EQ(Tried(), "xdg-open\nxdg-open\nxdg-open\n") << what;
    // One ends, and the helper that waited for it: the next click starts an opener.
    ASSERT_EQ(started.size(), 3u) << what;
    kill(started[1].first, SIGKILL);
    WaitForItsEnd(started[1].first);
    WaitForItsEnd(started[1].second);
    EXPECT_EQ(OpenAndWait(address, *opener), OpenOutcome::kUnconfirmed) << what;
    EXPECT_EQ(StartedOnce(4).size(), 4u) << what;
    EXPECT_EQ(Tried(), "xdg-open\nxdg-open\nxdg-open\nxdg-open\n") << what;
    opener.reset();
    EXPECT_TRUE(NoChildLeft()) << what;
    for (const auto& [pid, parent] : Started()) {
      if (pid != started[1].first) {
        EXPECT_TRUE(RunsOnItsOwn(pid)) << what << ": the opener still running was ended";
      }
    }
    EndTheOpenersStarted();
  }
}

// An opening given up as the game ends stops its helper at once; the opener it started runs on.
TEST_F(OpenerOutcome, AnOpeningGivenUpAsTheGameEndsLeavesItsOpenerRunning) {
  Script("xdg-open", Acts::kHangs);
  auto opener = std::make_unique<DesktopOpener>(std::chrono::milliseconds(4000));
  opener->Open("https://example.org/");
  const std::string pidText = WaitForFile(dir_ / "hang.pid");
  ASSERT_FALSE(pidText.empty());
  EXPECT_EQ(opener->Poll(), OpenOutcome::kPending);
  opener.reset();
  EXPECT_TRUE(NoChildLeft());
  EXPECT_TRUE(RunsOnItsOwn(std::stoi(pidText)));
}

// A generic opener with no browser running starts one in the foreground, and it stays as long as
// the browser does. The next link is not held back by it: the opener started for it hands the
// address to the browser that stands and ends.
TEST_F(OpenerOutcome, ABrowserTheFirstLinkStartedTakesTheNext) {
  Script("xdg-open", Acts::kIsABrowser);
  DesktopOpener opener(std::chrono::milliseconds(400));
  EXPECT_EQ(OpenAndWait("file:///games/help/gvm.htm", opener), OpenOutcome::kUnconfirmed);
  log_.clear();
  EXPECT_EQ(OpenAndWait("file:///games/help/gvm.htm#about", opener), OpenOutcome::kOpened);
  EXPECT_EQ(testing::ReadText(dir_ / "browser.txt"),
            "file:///games/help/gvm.htm\nfile:///games/help/gvm.htm#about\n");
  EXPECT_TRUE(log_.empty()) << Log();
}

// The descriptors of process `pid` and what each stands for.
std::map<int, std::string> Descriptors(pid_t pid) {
  std::map<int, std::string> fds;
  std::error_code gone;
  const std::string dir = "/proc/" + std::to_string(pid) + "/fd";
  for (const auto& fd : std::filesystem::directory_iterator(dir, gone)) {
    fds[std::stoi(fd.path().filename().string())] = std::filesystem::read_symlink(fd, gone);
  }
  return fds;
}

// The game's input and output (a pipe here) and a save it is writing stay the game's: the opener
// and its helper have /dev/null for their standard streams, and none of the game's descriptors.
TEST_F(OpenerOutcome, NeitherTheOpenerNorItsHelperKeepsTheGamesDescriptors) {
  Script("xdg-open", Acts::kHangs);
  int game[2];
  ASSERT_EQ(pipe(game), 0);
  std::FILE* save = std::fopen((dir_ / "slot1.sav").c_str(), "w");
  const int kept[3] = {dup(0), dup(1), dup(2)};
  for (const int fd : {0, 1, 2}) dup2(game[fd == 0 ? 0 : 1], fd);
  std::set<std::string> games;
  for (const auto& [fd, what] : Descriptors(::getpid())) games.insert(what);
  games.erase("/dev/null");
  DesktopOpener opener;
  opener.Open("https://example.org/");
  for (const int fd : {0, 1, 2}) dup2(kept[fd], fd);
  for (const int fd : {kept[0], kept[1], kept[2], game[0], game[1], fileno(save)}) close(fd);
  pid_t hanging = 0, helper = 0;
  std::istringstream(WaitForFile(dir_ / "hang.pid")) >> hanging >> helper;
  for (const pid_t pid : {hanging, helper}) {
    const std::map<int, std::string> fds = Descriptors(pid);
    for (const int fd : {0, 1, 2}) EXPECT_EQ(fds.at(fd), "/dev/null") << pid << ": " << fd;
    for (const auto& [fd, what] : fds) EXPECT_FALSE(games.contains(what)) << pid << ": " << fd;
  }
}

// From here on this process and the ones it starts are refused close_range, as by a kernel
// older than 5.9 or a filter that does not know the call. False when it cannot be done here.
bool RefuseCloseRange() {
  sock_filter filter[] = {
      {BPF_LD | BPF_W | BPF_ABS, 0, 0, offsetof(seccomp_data, nr)},
      {BPF_JMP | BPF_JEQ | BPF_K, 0, 1, __NR_close_range},
      {BPF_RET | BPF_K, 0, 0, SECCOMP_RET_ERRNO | ENOSYS},
      {BPF_RET | BPF_K, 0, 0, SECCOMP_RET_ALLOW},
  };
  sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0 &&
         syscall(__NR_close_range, 3, 2, 0) < 0 && errno == ENOSYS;
}

// A child process of the test, ended with it whatever happens.
struct Child {
  pid_t pid = -1;
  ~Child() {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  // Its exit status once it has ended; -1 when it did not end by itself.
  int Status() {
    int status = 0;
    const pid_t ended = waitpid(std::exchange(pid, -1), &status, 0);
    return ended > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

// Where close_range is refused, a descriptor the game inherited above its limit of open files
// (there may be some: a limit is lowered after them, or the parent's was higher) reaches no
// opener all the same, and the opening is not held back by a search of every number up to it.
TEST_F(OpenerOutcome, WithoutCloseRangeDescriptorsAboveTheLimitStillDoNotReachTheOpener) {
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
  constexpr int kHigh[] = {5000, 15000};
  if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max <= 15000) {
    GTEST_SKIP() << "the hard limit of open files, " << limit.rlim_max << ", is too low";
  }
  Script("xdg-open", Acts::kListsItsDescriptors);
  constexpr int kOpened = 0, kNotOpened = 1, kCannotRefuse = 2;
  Child game;
  game.pid = fork();
  if (game.pid == 0) {
    alarm(30);
    rlimit raised{limit.rlim_max, limit.rlim_max};
    setrlimit(RLIMIT_NOFILE, &raised);
    const int fd = open("/dev/null", O_RDONLY);
    for (const int high : kHigh) dup2(fd, high);
    close(fd);
    rlimit lowered{1024, limit.rlim_max};
    setrlimit(RLIMIT_NOFILE, &lowered);
    if (!RefuseCloseRange()) _exit(kCannotRefuse);
    DesktopOpener opener;
    _exit(OpenAndWait("https://example.org/", opener) == OpenOutcome::kOpened ? kOpened
                                                                              : kNotOpened);
  }
  ASSERT_GT(game.pid, 0);
  const int status = game.Status();
  if (status == kCannotRefuse) GTEST_SKIP() << "no seccomp filter can be set here";
  ASSERT_EQ(status, kOpened);
  std::set<int> fds;
  std::istringstream listed(testing::ReadText(dir_ / "fds.txt"));
  for (int fd = 0; listed >> fd;) fds.insert(fd);
  EXPECT_TRUE(fds.contains(0) && fds.contains(1) && fds.contains(2));
  for (const int high : kHigh) EXPECT_FALSE(fds.contains(high)) << high;
}

// Where close_range is refused the helper closes one by one the descriptors the game held,
// whatever their numbers, and each number up to the limit of open files, but never without end:
// with a limit it cannot read, or one of billions, it closes those the game may hold and goes on
// at once (a loop to the limit would keep the link pending for minutes; the alarm ends such a
// child). Those below the first number asked stay.
TEST(ForkedHelper, ClosesDescriptorsOneByOneWithinABound) {
  for (const long limit : {-1L, 0L, std::numeric_limits<long>::max(), 1024L}) {
    const pid_t child = fork();
    if (child == 0) {
      alarm(30);
      rlimit files{};
      getrlimit(RLIMIT_NOFILE, &files);
      files.rlim_cur = std::min<rlim_t>(files.rlim_max, 5001);
      setrlimit(RLIMIT_NOFILE, &files);
      const int kept = dup2(open("/dev/null", O_RDONLY), 201);
      const int game = dup2(kept, 300);
      const int high = dup2(kept, 5000);  // above the limit given, where the hard limit allows
      const int held[] = {kept, high};
      CloseEachDescriptor(202, ~0U, held, limit);
      const bool closed = game == 300 && fcntl(300, F_GETFD) < 0 && errno == EBADF &&
                          (high < 0 || (fcntl(high, F_GETFD) < 0 && errno == EBADF));
      _exit(closed && fcntl(kept, F_GETFD) >= 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << limit << ": " << status;
  }
}

TEST(ProgramFolder, IsTheTestsFolder) {
  EXPECT_TRUE(std::filesystem::exists(RunningProgramFolder()));
  EXPECT_TRUE(std::filesystem::is_directory(RunningProgramFolder()));
}

}  // namespace
}  // namespace gm

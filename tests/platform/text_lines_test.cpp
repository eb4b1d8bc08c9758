// Long texts in the room they have: the error box's message, a failed save's reason and a link's
// path break where their reader expects a line to end, never inside a character, and a text cut
// shows so once, in the line's room, without losing the end it keeps.
#include "platform/text_lines.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gm {
namespace {

// Break set for the message cases. With columns 30, "data/graphic.dxg: 'Table3' has" would just
// fit, yet the expected first line stops at "data/graphic.dxg:": a break at ": " wins over a later
// blank, and the blank at a break is dropped.
constexpr std::string_view kMessage[] = {": ", " ", "/"};  // parts, words, a path's steps
// Subsets of the same break strings, for cases that may break only between words or only after a
// path's '/'.
constexpr std::string_view kWords[] = {" "};
constexpr std::string_view kSteps[] = {"/"};

TEST(TextLines, BreakWhereAllowedCutBetweenCharactersAndMarkACutOnce) {
  struct Case {
    const char* what;
    std::string text;
    // Fields left out of a case keep LineRoom's defaults. With .reach = 3 in "ab cdefghij", the
    // only blank lies farther back than three columns from the eighth, so the line is cut after 8
    // characters.
    LineRoom room;
    // The expected lines in order; empty text gives no lines at all.
    std::vector<std::string> lines;
  };
  // With .bytes each column is one byte. "aддд" in 3 bytes becomes "aд" (1 + 2), then "д" alone,
  // since a second two-byte "д" would need 4.
  const Case cases[] = {
      {"fits", "a: b", {.columns = 4, .breaks = kMessage}, {"a: b"}},
      {"empty", "", {.columns = 4}, {}},
      {"between parts first, then words",
       "data/graphic.dxg: 'Table3' has 90 patterns, the game needs 180",
       {.columns = 30, .breaks = kMessage},
       {"data/graphic.dxg:", "'Table3' has 90 patterns, the", "game needs 180"}},
      {"a path after its '/'s",
       "/a/very/long/folder/name/evrasia.scn: gone",
       {.columns = 16, .breaks = kMessage},
       {"/a/very/long/", "folder/name/", "evrasia.scn:", "gone"}},
      {"no break in reach: between characters",
       "ab cdefghij",
       {.columns = 8, .breaks = kWords, .reach = 3},
       {"ab cdefg", "hij"}},
      {"a '/' that would leave a line of itself alone",
       "/abcdef/g",
       {.columns = 4, .bytes = true, .breaks = kSteps},
       {"/abc", "def/", "g"}},
      {"a line break stays one", "a\n\nb c", {.columns = 9, .breaks = kWords}, {"a", "", "b c"}},
      {"characters", "aддд", {.columns = 2}, {"aд", "дд"}},
      {"bytes, never half a character", "aддд", {.columns = 3, .bytes = true}, {"aд", "д", "д"}},
      {"a character wider than the line", "дa", {.columns = 1, .bytes = true}, {"д", "a"}},
      {"cut at the end: the line takes what fits before the mark",
       "ab cdefghijkl",
       {.columns = 10, .lines = 1, .breaks = kWords},
       {"ab cdef..."}},
      {"a cut after a blank shows the word",
       "abcdef ghijkl",
       {.columns = 10, .lines = 1, .breaks = kWords},
       {"abcdef..."}},
      {"a cut of bytes, after a whole character",
       "дддд",
       {.columns = 6, .lines = 1, .bytes = true},
       {"д..."}},
      {"the middle of the longest part goes, the end stays",
       "/home/ann/games/gm/data/evrasia.scn: cannot open: gone",
       {.columns = 12, .lines = 4, .breaks = kMessage, .keepEnd = true},
       {"/home/ann...", "evrasia.scn:", "cannot open:", "gone"}},
      {"a part too short to lose them all: the middle of the text",
       "c a/bcabb: b",
       {.columns = 7, .lines = 2, .breaks = kMessage, .keepEnd = true},
       {"c a/...", "b"}},
      {"words alone: the middle",
       "abc def ghi jkl mno",
       {.columns = 7, .lines = 2, .breaks = kMessage, .keepEnd = true},
       {"abc...", "mno"}},
      {"the mark takes nothing past a line break",
       "ab\ncd\nef\ngh",
       {.columns = 9, .lines = 2, .keepEnd = true},
       {"ab...", "gh"}},
  };
  // c.what names the failing case in the output.
  for (const Case& c : cases) EXPECT_EQ(TextLines(c.text, c.room), c.lines) << c.what;
}

}  // namespace
}  // namespace gm

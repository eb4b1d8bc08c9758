// A long text broken into the lines of the room it has, as the pages and the error box show a
// message or a path: a line ends after what its caller lets it break after, else between
// characters (never inside a UTF-8 sequence); a text that does not fit is cut, and the cut shown
// once by "..." within the line's room.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gm {

struct LineRoom {
  std::size_t columns = 1;       // of a line
  std::size_t lines = SIZE_MAX;  // at most
  // A column is a byte, as the game's fonts draw a glyph a byte; else a character.
  bool bytes = false;
  // What a line may end after, the most wanted first: the last of the first kind that fits ends
  // it. The blanks of one are not shown: ": " breaks "a: b" into "a:" and "b".
  std::span<const std::string_view> breaks = {};
  // A break counts only after this many columns of its line: one earlier wastes more room than a
  // cut between characters.
  std::size_t reach = 0;
  // A text too long loses lines from the middle of its longest part (what lies between two
  // breaks of the first kind: a long path), not from its end, so that what follows it stays.
  bool keepEnd = false;
};

// The lines of `text` in `room`; a line break in the text ends one.
std::vector<std::string> TextLines(std::string_view text, const LineRoom& room);

}  // namespace gm

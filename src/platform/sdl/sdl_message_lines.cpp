// The error box's text broken into lines.
#include "platform/sdl/sdl_message_lines.hpp"

#include <algorithm>

#include "platform/text_lines.hpp"
#include "platform/utf8_text.hpp"

namespace gm {

namespace {

// Between the message's parts ("file: what: why") first, then between words, then after a
// path's '/'.
constexpr std::string_view kBreaks[] = {": ", " ", "/"};

}  // namespace

std::string MessageBoxLines(std::string_view message, std::size_t columns, std::size_t maxLines) {
  std::string text;
  // At least two lines, since only then does keepEnd cut from the middle and keep the message's
  // end; at least one column, so each line holds a character.
  for (const std::string& line : TextLines(message, {.columns = std::max<std::size_t>(columns, 1),
                                                    .lines = std::max<std::size_t>(maxLines, 2),
                                                    .breaks = kBreaks,
                                                    .keepEnd = true})) {
    text += line + '\n';
  }
  // Drops the newline after the last line, so the text neither ends in an empty line nor has one
  // to spare.
  if (!text.empty()) text.pop_back();
  return text;
}

std::string DrawableText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const auto c = static_cast<unsigned char>(text[0]);
    // A byte at or above 0x80 for which no sequence length is found falls through to '?', as do
    // control bytes and 0x7F.
    const std::size_t sequence = c >= 0x80 ? Utf8SequenceLength(text) : 0;
    if (sequence != 0) {
      out += text.substr(0, sequence);
    } else if (c == '\t') {
      out += ' ';
    } else if (c == '\n' || (c >= 0x20 && c < 0x7F)) {
      out += static_cast<char>(c);
    } else {
      out += '?';
    }
    // Moves past a whole UTF-8 sequence at once, so its bytes are never split.
    text.remove_prefix(sequence != 0 ? sequence : 1);
  }
  return out;
}

}  // namespace gm

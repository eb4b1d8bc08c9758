// Breaking a text into lines, and cutting what does not fit.
#include "platform/text_lines.hpp"

#include <algorithm>
#include <utility>

#include "platform/utf8_text.hpp"

namespace gm {

namespace {

constexpr std::string_view kCut = "...";

// A line: the bytes [begin, end) of the text, and the part it begins in.
struct Span {
  std::size_t begin, end, part;
};

// The bytes of the most whole characters of `text` that fit `columns`.
std::size_t Fit(std::string_view text, std::size_t columns, const LineRoom& room) {
  return room.bytes ? Utf8BoundaryBefore(text, columns) : Utf8Prefix(text, columns);
}

// Where the line that begins `text` (no line break in it) ends, and where the next begins.
std::pair<std::size_t, std::size_t> EndOfLine(std::string_view text, const LineRoom& room) {
  const std::size_t fit = Fit(text, room.columns, room);
  if (fit == text.size()) return {fit, fit};
  for (const std::string_view separator : room.breaks) {
    const std::string_view shown = separator.substr(0, separator.find_last_not_of(' ') + 1);
    if (fit < shown.size()) continue;
    const std::size_t at = text.rfind(separator, fit - shown.size());
    if (at == std::string_view::npos) continue;
    if ((room.bytes ? at : Utf8Columns(text.substr(0, at))) > room.reach)
      return {at + shown.size(), at + separator.size()};
  }
  const std::size_t cut = fit > 0 ? fit : Utf8BoundaryAfter(text, 1);
  return {cut, cut};
}

// The longest run of lines that begin in one part, as [begin, end).
std::pair<std::size_t, std::size_t> LongestRun(const std::vector<Span>& spans) {
  std::pair<std::size_t, std::size_t> longest{0, 0};
  for (std::size_t begin = 0, end = 0; begin < spans.size(); begin = end) {
    while (end < spans.size() && spans[end].part == spans[begin].part) ++end;
    if (end - begin > longest.second - longest.first) longest = {begin, end};
  }
  return longest;
}

}  // namespace

std::vector<std::string> TextLines(std::string_view text, const LineRoom& room) {
  std::vector<Span> spans;
  const std::string_view parts = room.breaks.empty() ? "\n" : room.breaks.front();
  std::size_t part = 0, counted = 0;
  for (std::size_t at = 0; at < text.size();) {
    // A line break, like a break of the first kind, begins a part.
    for (; counted < at; ++counted) {
      part += text[counted] == '\n' || text.substr(counted).starts_with(parts) ? 1 : 0;
    }
    const std::size_t paragraph = std::min(text.find('\n', at), text.size());
    const auto [end, next] = EndOfLine(text.substr(at, paragraph - at), room);
    spans.push_back({at, at + end, part});
    at += next;
    if (at == paragraph) ++at;
  }
  // Kept: the lines before `head` and from `tail` on, the last before `head` cut short.
  std::size_t head = std::min(room.lines, spans.size()), tail = spans.size();
  if (room.keepEnd && room.lines >= 2 && spans.size() > room.lines) {
    const std::size_t drop = spans.size() - room.lines;
    auto [begin, end] = LongestRun(spans);
    if (end - begin < drop + 2) begin = 0, end = spans.size();  // too short a run: the whole text
    head = begin + (end - begin - drop) / 2;
    tail = head + drop;
  }
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    if (i < head || i >= tail)
      lines.emplace_back(text.substr(spans[i].begin, spans[i].end - spans[i].begin));
  }
  if (head > 0 && head < tail) {
    // The line before the cut takes what fits of the text it stands for, its blanks before the
    // mark dropped: "word...".
    const std::size_t begin = spans[head - 1].begin;
    std::string_view cut = text.substr(begin, spans[tail - 1].end - begin);
    cut = cut.substr(0, cut.find('\n'));
    cut =
        cut.substr(0, Fit(cut, room.columns > kCut.size() ? room.columns - kCut.size() : 0, room));
    cut = cut.substr(0, cut.find_last_not_of(' ') + 1);
    lines[head - 1] = std::string(cut) + std::string(kCut.substr(0, room.columns));
  }
  return lines;
}

}  // namespace gm

/*
 * Turns script text into commands in one pass: each line is trimmed, split into words, and its
 * leading words are matched against the caller's name lookup. A malformed line comes back as a
 * value, with the message made here and paired with the line number. Argument counts are not
 * examined, so a command that parses can still be refused later.
 */
#include "apps/player/WalkScript.h"

#include "game/util/StringUtil.h"

namespace player {

namespace {

// Counting '\r' as a blank keeps the carriage return of a CRLF line out of its last word.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Reads a quoted word starting after its opening quote at `pos`; leaves
// `pos` after the closing quote. False when the line ends first.
bool readQuoted(std::string_view line, size_t& pos, std::string& out) {
  while (pos < line.size()) {
    char c = line[pos++];
    if (c == '"') return true;
    // A backslash at the end of the line or before any other character falls through and is kept,
    // so \t in a script stays two characters.
    if (c == '\\' && pos < line.size()) {
      char next = line[pos];
      if (next == '"' || next == '\\') {
        out += next;
        ++pos;
        continue;
      }
      if (next == 'n') {
        out += '\n';
        ++pos;
        continue;
      }
    }
    out += c;
  }
  return false;
}

}  // namespace

std::optional<std::vector<WalkWord>> splitWalkLine(std::string_view line, std::string& error) {
  std::vector<WalkWord> words;
  size_t pos = 0;
  while (true) {
    while (pos < line.size() && isBlank(line[pos])) ++pos;
    if (pos >= line.size()) break;
    WalkWord word;
    // Only a quote at the start of a word opens a quoted one; in a"b it is an ordinary character.
    if (line[pos] == '"') {
      size_t opened = pos++;
      word.quoted = true;
      if (!readQuoted(line, pos, word.text)) {
        // Columns count from 1 within the line passed in: for say "hi the quote has index 4 and is
        // reported as column 5.
        error = "the quote opened at column " + std::to_string(opened + 1) + " is not closed";
        return std::nullopt;
      }
      if (pos < line.size() && !isBlank(line[pos])) {
        error = "a closing quote must be followed by a blank (column " + std::to_string(pos + 1) + ")";
        return std::nullopt;
      }
    } else {
      while (pos < line.size() && !isBlank(line[pos])) word.text += line[pos++];
    }
    words.push_back(std::move(word));
  }
  return words;
}

WalkScript parseWalkScript(std::string_view text, const CommandNameLookup& isCommand) {
  WalkScript script;
  int number = 0;
  for (std::string_view raw : game::util::split(text, '\n')) {
    const std::string_view line = game::util::trim(raw);
    // Counted before the skip below, so blank and comment lines do not shift the numbers of later
    // commands.
    ++number;
    if (line.empty() || line.front() == '#') continue;

    std::string error;
    auto words = splitWalkLine(line, error);
    if (!words) {
      script.error = WalkSyntaxError{number, error};
      return script;
    }
    // The longest run of leading unquoted words that names a command.
    size_t nameWords = 0;
    std::string name;
    std::string candidate;
    for (size_t i = 0; i < words->size() && !(*words)[i].quoted; ++i) {
      if (i > 0) candidate += ' ';
      candidate += (*words)[i].text;
      // The loop goes on after a match and past prefixes that are not commands, so "start stage"
      // is found whether or not "start" alone is registered.
      if (isCommand(candidate)) {
        nameWords = i + 1;
        name = candidate;
      }
    }
    // A line that begins with a quoted word also ends here, since the loop above never ran for it.
    if (nameWords == 0) {
      std::string first = (*words)[0].text;
      script.error = WalkSyntaxError{number, "unknown command \"" + first + "\""};
      return script;
    }
    WalkCommand command;
    command.line = number;
    command.source = std::string(line);
    command.name = std::move(name);
    command.args.assign(words->begin() + static_cast<std::ptrdiff_t>(nameWords), words->end());
    script.commands.push_back(std::move(command));
  }
  return script;
}

}  // namespace player

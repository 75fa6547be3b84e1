#include "apps/player/WalkScript.h"

namespace player {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Reads a quoted word starting after its opening quote at `pos`; leaves
// `pos` after the closing quote. False when the line ends first.
bool readQuoted(std::string_view line, size_t& pos, std::string& out) {
  while (pos < line.size()) {
    char c = line[pos++];
    if (c == '"') return true;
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
    if (line[pos] == '"') {
      size_t opened = pos++;
      word.quoted = true;
      if (!readQuoted(line, pos, word.text)) {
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
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = trimmed(text.substr(start, end - start));
    start = end + 1;
    ++number;
    if (line.empty() || line.front() == '#') {
      if (end == text.size()) break;
      continue;
    }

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
      if (isCommand(candidate)) {
        nameWords = i + 1;
        name = candidate;
      }
    }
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
    if (end == text.size()) break;
  }
  return script;
}

}  // namespace player

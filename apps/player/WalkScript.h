#pragma once
// Reading walkthrough scripts: one command per line, split into words.
//
//   - Blank lines are skipped; a line whose first non-blank character is
//     '#' is a comment. A '#' elsewhere is an ordinary character
//     ("#FF0000" is a value).
//   - Words are separated by blanks (spaces, tabs). A value with blanks is
//     written in double quotes; "" is the empty text. Inside quotes, \" is a
//     quote, \\ a backslash and \n a line break; any other backslash stays
//     as it is. A quote must close on its line and be followed by a blank
//     or the end of the line.
//   - A command's name is one or more leading unquoted words ("tap",
//     "expect text", "start stage"); the longest registered name wins. The
//     words after it are its arguments.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace player {

struct WalkWord {
  std::string text;
  bool quoted = false;
  bool operator==(const WalkWord&) const = default;
};

struct WalkCommand {
  int line = 0;                   // 1-based line number in the script
  std::string source;             // the line as written, without surrounding blanks
  std::string name;               // the registered command name ("expect text")
  std::vector<WalkWord> args;     // the words after the name

  const std::string& arg(size_t index) const { return args.at(index).text; }
};

// A line that cannot be read: its number and what is wrong with it.
struct WalkSyntaxError {
  int line = 0;
  std::string message;
};

// Splits one line into words; nullopt with `error` set when a quote is left
// open or a closing quote runs into the next word.
std::optional<std::vector<WalkWord>> splitWalkLine(std::string_view line, std::string& error);

// Tells whether a command of that name exists (names are joined with one
// blank: "expect text").
using CommandNameLookup = std::function<bool(std::string_view name)>;

struct WalkScript {
  std::vector<WalkCommand> commands;
  std::optional<WalkSyntaxError> error;  // the first malformed line, if any
};

// Reads a whole script. Reading stops at the first malformed line (bad
// quoting or an unknown command); the commands before it are kept.
WalkScript parseWalkScript(std::string_view text, const CommandNameLookup& isCommand);

}  // namespace player

#pragma once
// The faults the scenario linter found, each with its place:
//   "TABLE:ROW:COLUMN" for a table cell (ROW 0 is the first line after the
//   header, COLUMN 0 the first cell, as the game's own log lines count),
//   "TABLE" for a whole table, "FILE: JSON-POINTER" for a template.
// A fault met twice (a nested template read by several files) is kept once.
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace player {

struct LintFault {
  std::string place;
  std::string what;
};

class LintReport {
 public:
  void add(std::string place, std::string what);
  // A table cell; `table` is the resource ("CsvEng/MainStory/1-1").
  void addCell(std::string_view table, int row, int column, std::string what);

  const std::vector<LintFault>& faults() const { return faults_; }
  bool clean() const { return faults_.empty(); }

  // One line per fault, "PLACE: what", then the summary line.
  void print(std::ostream& out, std::string_view checked) const;

 private:
  std::vector<LintFault> faults_;
  std::set<std::string, std::less<>> seen_;
};

}  // namespace player

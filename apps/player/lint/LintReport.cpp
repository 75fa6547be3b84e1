/*
 * Collects lint faults in the order they are first met and prints them with a total.
 */
#include "apps/player/lint/LintReport.h"

namespace player {

void LintReport::add(std::string place, std::string what) {
  std::string line = place + ": " + what;
  // The joined text is the key, so the same problem at two places counts twice. It is built before
  // place and what are moved away below.
  if (!seen_.insert(line).second) return;
  faults_.push_back({std::move(place), std::move(what)});
}

void LintReport::addCell(std::string_view table, int row, int column, std::string what) {
  add(std::string(table) + ":" + std::to_string(row) + ":" + std::to_string(column), std::move(what));
}

void LintReport::print(std::ostream& out, std::string_view checked) const {
  for (const LintFault& fault : faults_) out << fault.place << ": " << fault.what << "\n";
  out << "ashwood lint: " << faults_.size() << (faults_.size() == 1 ? " fault" : " faults") << " in " << checked
      << "\n";
}

}  // namespace player

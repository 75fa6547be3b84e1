/*
 * Writes one error line: the consequence alone when the fault is already logged, else the fault's
 * message before it.
 */
#include "game/scenario/TableError.h"

#include "engine/core/Log.h"

namespace game {

void reportTableFault(std::string_view channel, const TableError& error, std::string_view consequence) {
  std::string line = error.logged() ? std::string(consequence) : std::string(error.what()) + " ::: " + std::string(consequence);
  engine::Log::error(channel, line);
}

}  // namespace game

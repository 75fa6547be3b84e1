#include "game/app/CloneName.h"

namespace game {

std::string withoutClone(std::string name) {
  // Searching again from the start also removes marks formed by an erase: "a(Clo(Clone)ne)"
  // becomes "a".
  for (size_t at = name.find(kCloneMark); at != std::string::npos; at = name.find(kCloneMark)) {
    name.erase(at, kCloneMark.size());
  }
  return name;
}

}  // namespace game

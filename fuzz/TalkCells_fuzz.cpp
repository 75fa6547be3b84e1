// The small languages inside talk cells: each parser takes any text and
// either reads it or says why not. What is read must be usable as it is:
// every number finite, at most kMaxAnswers answers, a question only on a
// row that has one.
#include <cmath>
#include <cstdlib>

#include "fuzz/support/FuzzSupport.h"
#include "game/scenario/TalkCellGrammar.h"

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

template <class T>
void requireReason(const game::CellParse<T>& parse) {
  require(parse.isOk() || !parse.reason().empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::quietLog();
  std::string_view cell = fuzzing::asText(data, size);
  for (bool rowHasQuestion : {false, true}) {
    auto next = game::parseNextTag(cell, rowHasQuestion);
    requireReason(next);
    if (next && next->menuY) require(std::isfinite(*next->menuY));
    if (next && next->kind == game::NextTagKind::Question) {
      require(rowHasQuestion && !next->answerTags.empty());
    }
  }
  requireReason(game::parseStageCode(cell));
  auto fade = game::parseFadeSpec(cell);
  requireReason(fade);
  if (fade) {
    require(std::isfinite(fade->toColorSeconds) && std::isfinite(fade->fromColorSeconds));
  }
  requireReason(game::parseBgOption(cell));
  auto still = game::parseStillSpec(cell);
  requireReason(still);
  if (still) require(std::isfinite(still->slideSeconds));
  auto question = game::parseQuestion(cell);
  requireReason(question);
  if (question) require(question->answers.size() <= static_cast<size_t>(game::kMaxAnswers));
  auto damage = game::parseDamage(cell);
  requireReason(damage);
  if (damage) require(std::isfinite(damage.value()));
  if (auto decimal = game::parseDecimal(cell)) require(std::isfinite(*decimal));
  return 0;
}

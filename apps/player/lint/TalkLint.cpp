/*
 * Checks talk tables cell by cell and supplies the key lookup that the stage check shares.
 * indexForLint must run first on the tables of a folder, because the row checks ask talkExists
 * about tags in the table itself, in TalkCommon and at times in the stages. TalkTableLint makes
 * one pass to collect jump targets, then a second that runs each check on a row before going on to
 * the next. The rows must be taken in order: the view on show, the open block and the row that
 * ended a talk are carried down from row to row.
 */
#include "apps/player/lint/TalkLint.h"

#include <algorithm>
#include <map>

#include "apps/player/lint/LintPack.h"
#include "apps/player/lint/LintReport.h"
#include "engine/core/Math.h"
#include "engine/ui/Label.h"
#include "engine/ui/Utf8.h"
#include "game/scenario/CSVMethod.h"
#include "game/scenario/TalkCellGrammar.h"
#include "game/talk/TalkNextType.h"
#include "game/talk/TalkPortraits.h"
#include "game/talk/TalkSoundCues.h"
#include "game/talk/TypeTextTokens.h"

namespace player {

namespace {

using game::TalkColumns;
using game::TalkCommandIndex;
using game::TalkTable;

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

bool foundIn(const TalkKeys& index, std::string_view tag) {
  // A tag also matches a one-row talk stored under its name plus "-e": a jump to "t3" is satisfied
  // by the key "t3-e".
  return index.contains(tag) || index.contains(std::string(tag) + "-e");
}

// One talk table's checks; each row is read once, cell by cell.
class TalkTableLint {
 public:
  // Only references are kept, so the arguments must live until run() returns.
  TalkTableLint(const TalkTable& table, const TalkKeys& index, const LanguageTables& language, LintPack& pack,
                LintReport& report, const std::vector<std::string>& scriptAnswers)
      : table_(table), index_(index), language_(language), pack_(pack), report_(report),
        scriptAnswers_(scriptAnswers) {}

  void run() {
    // Needs its own pass before the loop, because a row may be the target of a jump written
    // further down.
    collectJumpTargets();
    for (int row = 0; row < table_.rows(); ++row) {
      // Testing the last column is enough to find a short row. The checks below still run on it,
      // with its absent cells read as empty.
      if (table_.grid().isAbsent(row, TalkColumns::kCount - 1)) reportShortRow(row);
      checkReachable(row);
      // Comes before checkBgOption, so that the option of a row that changes the view is tested
      // against the new view.
      trackView(row);
      checkSpeaker(row);
      checkPortrait(row);
      checkNextTag(row);
      checkQuestion(row);
      checkFade(row);
      checkView(row);
      checkBgOption(row);
      checkStill(row);
      checkSounds(row);
      checkLine(row);
    }
  }

 private:
  // "" for an absent cell: a short row is reported once, by itself.
  std::string_view text(int row, int column) const { return table_.grid().text(row, column); }
  void fault(int row, int column, std::string what) { report_.addCell(table_.name(), row, column, std::move(what)); }

  void reportShortRow(int row) {
    // Counts the cells present from the left. With 5 cells the loop stops at 5, which is also the
    // zero-based column of the first absent cell, where the fault is placed.
    int cells = 0;
    while (cells < TalkColumns::kCount && !table_.grid().isAbsent(row, cells)) ++cells;
    fault(row, cells, "the row has " + std::to_string(cells) + " cells; a talk row has " +
                          std::to_string(TalkColumns::kCount));
  }

  // The view the talk shows at this row, when the table tells: a block's
  // rows follow its last view change; a new block starts unknown (the
  // player may be anywhere).
  void trackView(int row) {
    // The clearing comes first and the row's own view second, so a row that opens a block and
    // names a view leaves that view known. Rows with other tags or none keep the view from above.
    std::string_view tag = text(row, TalkColumns::Index_SearchTag);
    if (!tag.empty() && std::string_view("stqT").find(tag.front()) != std::string_view::npos) view_.clear();
    if (std::string_view view = text(row, TalkColumns::Index_Bg); !view.empty()) view_ = view;
  }

  // Every tag a next tag or an answer of this table jumps to.
  void collectJumpTargets() {
    for (int row = 0; row < table_.rows(); ++row) {
      std::string_view cell = text(row, TalkColumns::Index_NextTag);
      game::CellParse<game::NextTag> next = game::parseNextTag(cell, !text(row, TalkColumns::Index_Question).empty());
      // A cell that does not parse is passed over without a word, as checkNextTag reports it
      // later.
      if (!next) continue;
      if (next->kind == game::NextTagKind::Jump) jumpTargets_.insert(std::string(cell));
      // A question's answers are kept as written, including commands that are no jumps; they do no
      // harm, since the set is only asked about keys of "e" rows.
      for (const std::string& answer : next->answerTags) jumpTargets_.insert(answer);
    }
  }

  // A tap on a row that ends its talk (an "-e" talk is one row long, an
  // "e" row closes its block) or the stage never reads the row below. Rows
  // after it show only when a talk can start there: a tag that opens a
  // block, or an end row's key that some next tag names. One fault per run
  // of rows that can never show, at its first row.
  void checkReachable(int row) {
    std::string_view tag = text(row, TalkColumns::Index_SearchTag);
    // Stays empty for a row without a tag, which continues the block above and leaves openBlock_
    // as it was.
    std::string key;
    if (!tag.empty()) {
      // The key rule depends on whether this is the TalkCommon table, told by address and not by
      // content. The caller must therefore pass the same TalkKeys object that language.common
      // points to.
      TalkCommandIndex::KeyStep step = &index_ == language_.common ? TalkCommandIndex::commonKey(tag, openBlock_)
                                                                    : TalkCommandIndex::scriptKey(tag, openBlock_);
      key = std::move(step.key);
      openBlock_ = std::move(step.openBlock);
    }
    // An "e" row counts as a start only if its full key, built with the open block, is a jump
    // target. A row with another tag is a start by itself.
    const bool startable = !tag.empty() && (!tag.starts_with("e") || jumpTargets_.contains(key));
    // If row 4 ends its talk and rows 5 and 6 have no tag, row 5 gets the fault and row 6 stays
    // silent. A row 7 that can start a talk clears both fields, so a later run is reported afresh.
    if (endingRow_ >= 0 && !startable) {
      if (!unreachedReported_) {
        fault(row, TalkColumns::Index_SearchTag,
              "never shows: the tap on row " + std::to_string(endingRow_) + " (" + inQuotes(endingTag_) +
                  ") ends the talk, and no talk starts between there and here");
        unreachedReported_ = true;
      }
    } else {
      endingRow_ = -1;
      unreachedReported_ = false;
    }
    const bool asksQuestion = !tag.empty() && !text(row, TalkColumns::Index_Question).empty();
    // Judged after the row's own reachability, so an ending row affects only the rows below it.
    // The first ending row is kept until a new talk starts: a further ending inside the
    // unreachable run does not replace the row named in the message.
    if (game::endsTheRowsBelow(game::nextTypeOf(tag, text(row, TalkColumns::Index_NextTag), asksQuestion)) &&
        endingRow_ < 0) {
      endingRow_ = row;
      endingTag_ = tag;
    }
  }

  void checkSpeaker(int row) {
    std::string_view speaker = text(row, TalkColumns::Index_MainChara);
    // An empty speaker is allowed, and without CharaData no speaker can be judged.
    if (speaker.empty() || !language_.chara || language_.chara->contains(speaker)) return;
    fault(row, TalkColumns::Index_MainChara, "speaker " + inQuotes(speaker) + " is not in CharaData");
  }

  // Portraits show for speakers "1" and "2" in the layouts "1" to "3".
  void checkPortrait(int row) {
    // Copies rather than views, since body and face are rewritten below into the form used in the
    // file names.
    std::string speaker(text(row, TalkColumns::Index_MainChara));
    std::string kind(text(row, TalkColumns::Index_KindOfImage));
    if ((speaker != "1" && speaker != "2") || (kind != "1" && kind != "2" && kind != "3")) return;
    std::string body(text(row, TalkColumns::Index_StandChara));
    std::string face(text(row, TalkColumns::Index_Face));
    // Both an empty body and "00" stand for picture "1". A one-character face is padded, so "3"
    // becomes "03" and the two names looked up end in "_1" and "_face_03".
    if (body.empty() || body == "00") body = "1";
    if (face.size() == 1) face = "0" + face;
    const std::string folder = game::TalkPortraits::chkCharaFMakePath(kind) + speaker;
    const std::string base = std::string(game::TalkPortraits::stResourcesPath) + folder + "/" + folder;
    if (!pack_.hasPicture(base + "_" + body)) {
      fault(row, TalkColumns::Index_StandChara, "no portrait picture " + inQuotes(base + "_" + body));
    }
    // An empty face asks for no face picture, while the body picture is looked up in any case.
    if (!face.empty() && !pack_.hasPicture(base + "_face_" + face)) {
      fault(row, TalkColumns::Index_Face, "no portrait picture " + inQuotes(base + "_face_" + face));
    }
  }

  void checkTagTarget(int row, int column, std::string_view tag) {
    if (talkExists(tag, index_, language_)) return;
    fault(row, column, "no talk " + inQuotes(tag) + " in this table or TalkCommon");
  }

  // The id begins after the first "-": in "ig-item05" it is at 2, so the text from 3 on, "item05",
  // is looked up. Without a "-" the first two characters are dropped instead.
  void checkItem(int row, int column, std::string_view command) {
    // "ig-item05": the stage base takes the item named after the "-".
    std::string_view id = command.substr(command.find('-') == std::string_view::npos ? 2 : command.find('-') + 1);
    if (!language_.itemIds || language_.itemIds->contains(id)) return;
    fault(row, column, "item " + inQuotes(id) + " has no row in ItemExplain");
  }

  // A next tag, or one answer's next tag, that leads somewhere.
  void checkTarget(int row, const game::NextTag& tag, std::string_view text) {
    // Only jumps and item commands point at something that can be looked up; the other kinds pass.
    if (tag.kind == game::NextTagKind::Jump) checkTagTarget(row, TalkColumns::Index_NextTag, text);
    if (tag.kind == game::NextTagKind::ItemGet) checkItem(row, TalkColumns::Index_NextTag, text);
  }

  void checkNextTag(int row) {
    std::string_view cell = text(row, TalkColumns::Index_NextTag);
    const bool hasQuestion = !text(row, TalkColumns::Index_Question).empty();
    game::CellParse<game::NextTag> next = game::parseNextTag(cell, hasQuestion);
    // The parser is told whether the row asks a question, as the meaning of the cell depends on
    // it.
    if (!next) return fault(row, TalkColumns::Index_NextTag, next.reason());
    // A question row's next tag that is not "q..." is the question check's
    // fault, not a jump.
    if (hasQuestion && next->kind != game::NextTagKind::Question) return;
    // A plain next tag is a single target. The loop below is left for "q" cells, which hold one
    // tag for each answer.
    if (next->kind != game::NextTagKind::Question) return checkTarget(row, next.value(), cell);
    for (const std::string& answer : next->answerTags) {
      // An answer the stage script carries out itself need not name a talk, so it is passed over
      // before the lookup.
      if (std::find(scriptAnswers_.begin(), scriptAnswers_.end(), answer) != scriptAnswers_.end()) continue;
      // Parsed as if on a row without a question, since an answer's tag stands by itself. One that
      // does not parse is skipped here.
      game::CellParse<game::NextTag> branch = game::parseNextTag(answer, false);
      if (branch) checkTarget(row, branch.value(), answer);
    }
  }

  void checkQuestion(int row) {
    std::string_view cell = text(row, TalkColumns::Index_Question);
    if (cell.empty()) return;
    game::CellParse<game::QuestionCell> question = game::parseQuestion(cell);
    if (!question) return fault(row, TalkColumns::Index_Question, question.reason());
    // Damage is read on question rows only. A bad value is reported, but the next tag is still
    // checked, unlike after a question that does not parse.
    game::CellParse<float> damage = game::parseDamage(text(row, TalkColumns::Index_Damage));
    if (!damage) fault(row, TalkColumns::Index_Damage, damage.reason());
    std::string_view nextCell = text(row, TalkColumns::Index_NextTag);
    if (!nextCell.starts_with("q")) {
      return fault(row, TalkColumns::Index_NextTag,
                   "a question's next tag begins with \"q\", not " + inQuotes(nextCell));
    }
    game::CellParse<game::NextTag> next = game::parseNextTag(nextCell, true);
    // A next tag that does not parse is already reported by checkNextTag. Otherwise the counts
    // must agree, as answers and tags pair up by position: three answers with two tags give "3
    // answers but 2 next tags".
    if (next && next->answerTags.size() != question->answers.size()) {
      fault(row, TalkColumns::Index_NextTag,
            std::to_string(question->answers.size()) + " answers but " + std::to_string(next->answerTags.size()) +
                " next tags");
    }
  }

  void checkFade(int row) {
    std::string_view cell = text(row, TalkColumns::Index_FadeTime);
    if (cell.empty()) return;
    game::CellParse<game::FadeSpec> fade = game::parseFadeSpec(cell);
    if (!fade) fault(row, TalkColumns::Index_FadeTime, fade.reason());
  }

  void checkView(int row) {
    std::string_view view = text(row, TalkColumns::Index_Bg);
    if (view.empty()) return;
    // A view's template has the same name as its folder, so a view "x" is looked up as "bg/x/x".
    const std::string path = "bg/" + std::string(view) + "/" + std::string(view);
    if (!pack_.hasTemplate(path)) fault(row, TalkColumns::Index_Bg, "no view template " + inQuotes(path));
  }

  void checkBgOption(int row) {
    std::string_view cell = text(row, TalkColumns::Index_BgOption);
    if (cell.empty()) return;
    game::CellParse<game::BgOption> option = game::parseBgOption(cell);
    if (!option) return fault(row, TalkColumns::Index_BgOption, option.reason());
    // With a known view the object must be in that view. When the view is unknown, or the pack
    // gives no objects for it, the check falls back to asking whether some view has the object.
    const auto* objects = view_.empty() ? nullptr : pack_.viewObjects(view_);
    for (const std::string& name : option->names) {
      if (objects && !objects->contains(name)) {
        fault(row, TalkColumns::Index_BgOption, "the view " + view_ + " has no object " + inQuotes(name));
      } else if (!objects && !pack_.anyViewHas(name)) {
        fault(row, TalkColumns::Index_BgOption, "no view has an object " + inQuotes(name));
      }
    }
  }

  void checkStill(int row) {
    std::string_view cell = text(row, TalkColumns::Index_EventImg);
    if (cell.empty()) return;
    game::CellParse<game::StillSpec> still = game::parseStillSpec(cell);
    if (!still) return fault(row, TalkColumns::Index_EventImg, still.reason());
    // One cell may name several pictures, and each missing one is a fault of its own.
    for (const std::string& picture : still->pictures) {
      if (!pack_.hasPicture("Event/" + picture)) {
        fault(row, TalkColumns::Index_EventImg, "no still picture " + inQuotes("Event/" + picture));
      }
    }
  }

  // The sound names of the row as the game collects them for registration.
  void checkSounds(int row) {
    // Made anew for each row, so the lists hold the names of this row only and a fault lands where
    // the sound is named.
    game::TalkSoundCues cues;
    cues.AddSoundDataName(text(row, TalkColumns::Index_BGM), text(row, TalkColumns::Index_SE));
    for (const std::string& name : cues.listSoundBGM) {
      if (!pack_.hasClip("BGM/" + name)) fault(row, TalkColumns::Index_BGM, "no music clip " + inQuotes("BGM/" + name));
    }
    for (const std::string& name : cues.listSoundSE) {
      if (!pack_.hasClip("SE/" + name)) fault(row, TalkColumns::Index_SE, "no sound clip " + inQuotes("SE/" + name));
    }
  }

  // The line as the talk window shows it: "@" breaks, no speed tags.
  void checkLine(int row) {
    std::string_view cell = text(row, TalkColumns::Index_Serif);
    // Without the talk window's label there is nothing to measure with, so the overflow check is
    // left out.
    if (cell.empty() || !pack_.talkLabel) return;
    engine::Label& label = *pack_.talkLabel;
    // This overwrites the text of a label shared through the pack, so the measurements must follow
    // before another line is set. Breaks are put in and speed tags taken out first, because both
    // change what has to fit.
    label.setText(game::removeSpeedTags(game::CSVMethod::_TextReplacement(cell, "@")));
    const size_t shown = label.charactersThatFit();
    // Counts code points and not bytes, so a character of several UTF-8 bytes counts once.
    const size_t total = engine::countCodePoints(label.visibleText());
    if (shown < total) {
      fault(row, TalkColumns::Index_Serif, "the line overflows the talk window: " + std::to_string(shown) + " of " +
                                               std::to_string(total) + " characters fit");
    }
  }

  const TalkTable& table_;
  const TalkKeys& index_;
  const LanguageTables& language_;
  LintPack& pack_;
  LintReport& report_;
  // Answer commands the stage script carries out itself.
  const std::vector<std::string>& scriptAnswers_;
  // Empty while the view is unknown, which makes checkBgOption less strict.
  std::string view_;
  // Complete before the row loop begins and not changed by it.
  std::set<std::string, std::less<>> jumpTargets_;
  // Carried through the key rules from one tagged row to the next, in the same way as indexForLint
  // does, so that both arrive at the same keys.
  std::string openBlock_;
  int endingRow_ = -1;  // the row that ended the talk above, while the rows below it cannot show
  std::string endingTag_;
  bool unreachedReported_ = false;
};

}  // namespace

TalkKeys indexForLint(const TalkTable& table, TalkCommandIndex::Kind kind, LintReport& report) {
  TalkKeys keys;
  // Remembers the first row of each key, which the message about a duplicate needs; only the keys
  // are returned.
  std::map<std::string, int, std::less<>> rows;
  std::string openBlock;
  const bool common = kind == TalkCommandIndex::Kind::Common;
  for (int row = 0; row < table.rows(); ++row) {
    std::string_view tag = table.grid().text(row, TalkColumns::Index_SearchTag);
    // Rows without a tag continue the talk above and have no key.
    if (tag.empty()) continue;
    // A tag in this row gets no key and opens no block, so a jump to it is later reported as
    // leading nowhere.
    if (common && row == 0) {
      report.addCell(table.name(), row, TalkColumns::Index_SearchTag,
                     "the tag " + inQuotes(tag) + " is never found: the first row of TalkCommon is not indexed");
      continue;
    }
    TalkCommandIndex::KeyStep step =
        common ? TalkCommandIndex::commonKey(tag, openBlock) : TalkCommandIndex::scriptKey(tag, openBlock);
    openBlock = std::move(step.openBlock);
    // emplace keeps the earlier entry. If rows 3, 8 and 12 share a key, rows 8 and 12 are each
    // reported with "also row 3".
    auto [it, added] = rows.emplace(step.key, row);
    if (!added) {
      report.addCell(table.name(), row, TalkColumns::Index_SearchTag,
                     "duplicate key " + inQuotes(step.key) + " (also row " + std::to_string(it->second) + ")");
    }
  }
  for (const auto& [key, row] : rows) keys.insert(key);
  return keys;
}

bool talkExists(std::string_view tag, const TalkKeys& own, const LanguageTables& language) {
  if (foundIn(own, tag)) return true;
  // TalkCommon may be null when it did not read; then a table's own keys must hold the tag.
  if (language.common && foundIn(*language.common, tag)) return true;
  // A shared talk may lead into the script of the stage that runs it.
  if (&own == language.common) {
    // Reached only when `own` is the very object behind language.common, as a copy with the same
    // keys would not compare equal. A tag found in one stage is accepted, whichever stage runs the
    // shared talk.
    for (const TalkKeys* stage : language.stages) {
      if (foundIn(*stage, tag)) return true;
    }
  }
  return false;
}

void lintTalkTable(const TalkTable& table, const TalkKeys& index, const LanguageTables& language, LintPack& pack,
                   LintReport& report, const std::vector<std::string>& scriptAnswers) {
  // The checker lives for this one call, so the state carried between rows starts fresh for each
  // table.
  TalkTableLint(table, index, language, pack, report, scriptAnswers).run();
}

}  // namespace player

#pragma once
// The 17 cells of a talk row (stage scripts and "TalkCommon"), by column.
// TalkManager re-exports these as its own constants.
namespace game {

struct TalkColumns {
  static constexpr int Index_Serif = 0;           // line of dialogue, "@" = line break
  static constexpr int Index_MainChara = 1;       // speaker number, a key of "CharaData"
  static constexpr int Index_KindOfImage = 2;     // portrait layout "0".."3"
  static constexpr int Index_StandChara = 3;      // body picture number
  static constexpr int Index_Face = 4;            // face picture number
  static constexpr int Index_SearchTag = 5;       // names the row for the command index
  static constexpr int Index_NextTag = 6;         // what follows this row
  static constexpr int Index_CustomTag = 7;       // handed to the stage script
  static constexpr int Index_displayEffect = 8;   // screen effect command
  static constexpr int Index_SE = 9;              // sound effect cue
  static constexpr int Index_BGM = 10;            // music cue
  static constexpr int Index_FadeTime = 11;       // fade spec before a view change
  static constexpr int Index_Bg = 12;             // view to move to
  static constexpr int Index_BgOption = 13;       // overwrite objects to show or hide
  static constexpr int Index_EventImg = 14;       // still picture spec
  static constexpr int Index_Question = 15;       // answers of a question
  static constexpr int Index_Damage = 16;         // gauge change of an answer

  // Every talk row, and the header, holds at least this many cells.
  static constexpr int kCount = 17;
};

}  // namespace game

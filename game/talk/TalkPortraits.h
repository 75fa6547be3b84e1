#pragma once
// The talk engine's speaker cues: the name plate and the colours of the
// name and of the dialogue text, the portrait in one of four slots with its
// short fades, the dialogue text position beside wide portraits and the eye
// blink of the portrait shown. Speaker names and colours come from the
// "CharaData" table, read once when the game scene starts.
//
// TalkManager owns one of these and hands it the speaker cells of every row
// shown (`setCharacterCues`).
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/scenario/CharaTable.h"
#include "game/scenario/CsvGrid.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace game {

class TalkManager;

class TalkPortraits {
 public:
  static constexpr std::string_view stResourcesPath = "chara/";
  static constexpr float kCharaFadeIn = 0.1f;
  static constexpr float kCharaFadeOut = 0.02f;
  static constexpr float kNormalScale = 0.7f;
  static constexpr float kLargeScale = 1.0f;
  static constexpr engine::Vec3 kTalkLabelPos{0.0f, -345.3f, 0.0f};
  static constexpr engine::Vec3 kTalkLabelPosWide{-61.8f, -345.3f, 0.0f};

  explicit TalkPortraits(TalkManager& talk) : talk_(talk) {}
  TalkPortraits(const TalkPortraits&) = delete;
  TalkPortraits& operator=(const TalkPortraits&) = delete;

  // --- scene objects (set by the scene template) ---
  // The four portrait slots, named like the folders they show (chara1,
  // chara2, w_chara1, w_chara2), each with "body", "face" and "eye" and an
  // AlphaGroup for its fades.
  engine::Ref<engine::GameObject> goChara1;
  engine::Ref<engine::GameObject> goChara2;
  engine::Ref<engine::GameObject> w_goChara1;
  engine::Ref<engine::GameObject> w_goChara2;
  engine::Ref<engine::Label> txNameLabel;
  engine::Ref<engine::GameObject> goNamePlate;
  engine::Ref<engine::Label> txFullLabel;

  // Sets "CharaData" and the speaker lookups read from it (a table without
  // its three columns is a fault).
  void SetCharaData(CsvGrid grid);
  std::string GetCharaName(const std::string& number) const;

  // A row's speaker cues in their order: name and colour, fade decision,
  // portrait.
  void setCharacterCues(int row);
  void setNameLabelandColor(const std::string& number);
  void SetFullLabelColor(const engine::Color& color);
  void chkFadeInOut(const std::string& kind);
  void ViewCharacter(std::string speaker, std::string body, std::string face, const std::string& kind);
  void InitCharacter();
  void ResetTalkCommon_Label();
  static std::string chkCharaFMakePath(const std::string& kind);

  // The kind of picture of the row before ("" when it had no portrait) and
  // the fade decisions taken from it.
  const std::string& strCharaPast() const { return strCharaPast_; }
  bool bCharaFadeInOn() const { return bCharaFadeInOn_; }
  bool bCharaFadeOutOn() const { return bCharaFadeOutOn_; }
  // A new talk starts as if the row before had no portrait.
  void clearCharaPast() { strCharaPast_.clear(); }

 private:
  engine::GameObject* setUILayout(const std::string& speaker, const std::string& kind);
  void setLayoutTalkUI(const std::string& kind);
  engine::GameObject* chkFadeOutChara() const;

  TalkManager& talk_;
  CsvGrid CharaDataCSV_;
  CharaTable speakers_;
  std::string MainTmp_;
  std::string BodyTmp_;
  std::string ImageKindTmp_;
  std::optional<std::string> strLayoutNum_;
  std::string strCharaPast_;
  bool bCharaFadeInOn_ = true;
  bool bCharaFadeOutOn_ = false;
};

}  // namespace game

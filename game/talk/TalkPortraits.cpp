// The speaker cues of a talk row: the name plate and the colours of the
// name and of the dialogue text, the portrait in one of four slots with its
// short fades, the dialogue text position beside wide portraits and the
// eye blink of the portrait shown.
#include "game/talk/TalkPortraits.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneResources.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "game/scenario/TalkColumns.h"
#include "game/scenario/TalkTable.h"
#include "game/talk/GameCharaBlink.h"
#include "game/talk/TalkManager.h"

namespace game {

namespace {

constexpr std::string_view kTalkLabelPath = "TalkWindow/Label";

engine::AlphaGroup* fadeGroupOf(engine::GameObject& slot) {
  engine::AlphaGroup* group = slot.getComponent<engine::AlphaGroup>();
  return group ? group : slot.addComponent<engine::AlphaGroup>();
}

void showPicture(engine::GameObject& slot, std::string_view child, bool shown) {
  if (engine::GameObject* picture = slot.find(child)) picture->setActive(shown);
}

void setPicture(engine::GameObject& slot, std::string_view child, std::string path) {
  engine::GameObject* picture = slot.find(child);
  engine::Image* image = picture ? picture->getComponent<engine::Image>() : nullptr;
  if (!image) return;
  // Portraits come back row after row: the scene holds each one shown, so
  // that the release of unused resources after this step does not send
  // its next showing to the disk.
  if (!path.empty()) engine::findSpriteHeldByScene(slot, path);
  image->setSpritePath(std::move(path));
}

bool hasPortrait(const std::string& kind) { return !kind.empty(); }

}  // namespace

void TalkPortraits::setCharacterCues(int row) {
  const TalkTable& table = *talk_.AdvCsvData;
  const std::string speaker(table.cell(row, TalkColumns::Index_MainChara));
  if (!speaker.empty()) {
    // An unknown speaker is a fault of this row: the table logs it and the
    // step stops here.
    speakers_.speakerName(table, row);
  }
  setNameLabelandColor(speaker);
  const std::string kind(table.cell(row, TalkColumns::Index_KindOfImage));
  chkFadeInOut(kind);
  ViewCharacter(speaker, std::string(table.cell(row, TalkColumns::Index_StandChara)), std::string(table.cell(row, TalkColumns::Index_Face)),
                kind);
}

void TalkPortraits::SetCharaData(CsvGrid grid) {
  speakers_ = CharaTable(grid);
  CharaDataCSV_ = std::move(grid);
}

std::string TalkPortraits::GetCharaName(const std::string& number) const {
  if (number.empty()) return {};
  try {
    return speakers_.GetCharaName(number);
  } catch (const std::exception&) {
    // The table reader has logged the fault.
    return {};
  }
}

void TalkPortraits::SetFullLabelColor(const engine::Color& color) {
  engine::GameObject* ui = talk_.goTalkUI.get();
  engine::GameObject* labelObject = ui ? ui->find(kTalkLabelPath) : nullptr;
  engine::Label* label = labelObject ? labelObject->getComponent<engine::Label>() : talk_.text.get();
  if (label) label->setColor(color);
}

void TalkPortraits::setNameLabelandColor(const std::string& number) {
  engine::Label* name = txNameLabel.get();
  if (name) name->setText(GetCharaName(number));
  if (number.empty()) {
    SetFullLabelColor(engine::Color::white());
    if (engine::GameObject* plate = goNamePlate.get()) plate->setActive(false);
    return;
  }
  if (engine::GameObject* plate = goNamePlate.get()) plate->setActive(true);
  std::string colorText(CharaTable::kDefaultColor);
  try {
    colorText = speakers_.colorText(number);
  } catch (const std::exception&) {
    // Logged by the table reader; the default colour text is tried.
  }
  const std::optional<engine::Color> color = engine::parseHtmlColor(colorText);
  if (color) {
    engine::Log::info("talk", "Change FullLabel_hexColor >> " + colorText);
    SetFullLabelColor(*color);
  } else {
    engine::Log::info("talk", "Don't Change FullLabel_hexColor >> " + colorText);
  }
  // A colour text that does not parse leaves the name in its current
  // colour: a failure value would hide the name.
  if (color) {
    if (name) name->setColor(*color);
  } else {
    engine::Log::info("talk", "Don't Change FullLabelEf_hexColor >> #" + colorText);
  }
}

void TalkPortraits::chkFadeInOut(const std::string& kind) {
  const bool now = hasPortrait(kind);
  const bool before = hasPortrait(strCharaPast_);
  if (!now && !before) {
    if (bCharaFadeInOn_ && !bCharaFadeOutOn_) bCharaFadeOutOn_ = true;
    bCharaFadeInOn_ = false;
  } else if (!now) {
    bCharaFadeInOn_ = false;
    bCharaFadeOutOn_ = true;
  } else if (before) {
    bCharaFadeInOn_ = false;
    bCharaFadeOutOn_ = false;
  } else {
    bCharaFadeInOn_ = true;
  }
  strCharaPast_ = kind;
}

std::string TalkPortraits::chkCharaFMakePath(const std::string& kind) {
  if (kind == "1" || kind == "2") return "chara";
  if (kind == "3") return "w_chara";
  return kind;
}

void TalkPortraits::setLayoutTalkUI(const std::string& kind) {
  if (kind.empty() || kind == strLayoutNum_) return;
  engine::GameObject* ui = talk_.goTalkUI.get();
  engine::GameObject* label = ui ? ui->find(kTalkLabelPath) : nullptr;
  if (!label) return;
  if (kind == "1" || kind == "2") label->setLocalPosition(kTalkLabelPos);
  if (kind == "3") label->setLocalPosition(kTalkLabelPosWide);
}

engine::GameObject* TalkPortraits::setUILayout(const std::string& speaker, const std::string& kind) {
  setLayoutTalkUI(kind);
  strLayoutNum_ = kind;
  engine::GameObject* slot = nullptr;
  if (kind == "1" || kind == "2") {
    if (speaker == "1") slot = goChara1.get();
    if (speaker == "2") slot = goChara2.get();
    const float scale = kind == "1" ? kNormalScale : kLargeScale;
    if (slot) slot->setLocalScale({scale, scale, scale});
  } else if (kind == "3") {
    if (speaker == "1") slot = w_goChara1.get();
    if (speaker == "2") slot = w_goChara2.get();
  }
  return slot;
}

void TalkPortraits::ViewCharacter(std::string speaker, std::string body, std::string face, const std::string& kind) {
  if (body.empty() || body == "00") body = "1";
  if (face.size() == 1) face = "0" + face;
  if (speaker != MainTmp_ || kind != ImageKindTmp_) InitCharacter();
  MainTmp_ = speaker;
  BodyTmp_ = body;
  ImageKindTmp_ = kind;
  engine::GameObject* slot = setUILayout(speaker, kind);
  if (!slot) return;
  // A fade-out still running on this slot must not hide the new portrait.
  talk_.engine().tweens().killTarget(*slot);
  engine::AlphaGroup* group = fadeGroupOf(*slot);
  if (bCharaFadeInOn_) {
    group->setAlpha(0);
    talk_.engine().tweens()
        .alpha(*slot, 1, kCharaFadeIn)
        ->setEase(engine::Ease::InSine)
        .setLink(talk_)
        .onComplete([this] {
          bCharaFadeInOn_ = false;
          bCharaFadeOutOn_ = true;
        });
  } else {
    group->setAlpha(1);
  }
  slot->setActive(true);
  showPicture(*slot, "body", true);
  showPicture(*slot, "eye", true);
  const std::string folder = chkCharaFMakePath(kind) + speaker;
  const std::string base = std::string(stResourcesPath) + folder + "/" + folder;
  setPicture(*slot, "body", base + "_" + body);
  setPicture(*slot, "face", base + "_face_" + face);
  for (GameCharaBlink* old : slot->getComponents<GameCharaBlink>()) old->destroy();
  slot->addComponent<GameCharaBlink>();
  talk_.engine().resources().releaseUnused();
}

engine::GameObject* TalkPortraits::chkFadeOutChara() const {
  if (goChara1 && goChara1->activeSelf()) return goChara1.get();
  if (goChara2 && goChara2->activeSelf()) return goChara2.get();
  return nullptr;
}

void TalkPortraits::InitCharacter() {
  engine::GameObject* shown = chkFadeOutChara();
  if (bCharaFadeOutOn_ && shown) {
    engine::Ref<engine::GameObject> fading(shown);
    talk_.engine().tweens().killTarget(*shown);
    fadeGroupOf(*shown);
    talk_.engine().tweens()
        .alpha(*shown, 0, kCharaFadeOut)
        ->setEase(engine::Ease::InSine)
        .setLink(talk_)
        .onComplete([this, fading] {
          if (engine::GameObject* slot = fading.get()) slot->setActive(false);
          bCharaFadeInOn_ = false;
        });
    // The wide slots are never faded: they go at once.
    if (w_goChara1) w_goChara1->setActive(false);
    if (w_goChara2) w_goChara2->setActive(false);
    return;
  }
  for (engine::Ref<engine::GameObject>* slot : {&goChara1, &goChara2, &w_goChara1, &w_goChara2}) {
    if (engine::GameObject* object = slot->get()) object->setActive(false);
  }
}

void TalkPortraits::ResetTalkCommon_Label() {
  for (engine::Label* label : {txNameLabel.get(), txFullLabel.get()}) {
    if (!label) continue;
    label->setText("");
    label->setColor(engine::Color::white());
  }
}

}  // namespace game

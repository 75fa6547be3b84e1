/*
 * Carries out screen effects asked for by tags: pictures, shakes, colour washes, fades and gauge
 * changes. setDispEffect and setDispEffectEnd let EffectTagName split the tag, storing its time
 * and colour in members, then look the bare name up in a display or an end table. The handlers
 * take no arguments and read those members, so the split must come first. Panels, gauges and
 * deduction values are reached through the EffectHost. Pictures, the shake and the overlay are
 * held in members so that a later tag can replace or end them.
 */
#include "game/effects/EffectManager.h"

#include <charconv>
#include <cmath>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneResources.h"
#include "engine/resources/ResourceStore.h"
#include "engine/time/Scheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioManager.h"
#include "game/effects/EffectTag.h"
#include "game/util/StringUtil.h"
#include "game/util/uGUITools.h"

namespace game {

namespace {

constexpr std::string_view kChannel = "effects";

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Accepts a text only when the whole of it is one finite number: "0.5" gives 0.5, while "",
// "0.5s", "+1" and "inf" give nothing. from_chars ignores the locale, so the decimal sign is
// always a point.
std::optional<float> ParseNumber(std::string_view text) {
  float value = 0;
  const char* last = text.data() + text.size();
  auto [end, error] = std::from_chars(text.data(), last, value);
  if (text.empty() || error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

// --- lookups ---

void EffectManager::start() { Host(); }

// Returns the controller, or null after logging, so callers must test it. The scene is searched
// once at most: hostLooked_ is set before the search, and a failed one is not repeated on later
// calls.
EffectHost* EffectManager::Host() {
  if (!GC_GameManager && !hostLooked_) {
    hostLooked_ = true;
    GC_GameManager.bind(engine().find("SceneManager"));
  }
  EffectHost* host = GC_GameManager.get();
  if (!host) engine::Log::error(kChannel, "EffectManager ::: no game scene controller (GC_GameManager) for \"" +
                                              currentTag_ + "\"");
  return host;
}

engine::GameObject* EffectManager::MiddlePanel() {
  EffectHost* host = Host();
  engine::GameObject* panel = host ? host->EffectPanel(InstPosPanel::Panel_GameUIlMiddle) : nullptr;
  if (host && !panel) engine::Log::error(kChannel, "EffectManager ::: no Panel_GameUIlMiddle for \"" + currentTag_ + "\"");
  return panel;
}

FadeMng* EffectManager::Layer(const engine::Ref<FadeMng>& layer, std::string_view what, std::string_view tag) {
  if (FadeMng* fade = layer.get()) return fade;
  engine::Log::error(kChannel, "EffectManager ::: no fade layer " + std::string(what) + " for \"" + std::string(tag) +
                                   "\"");
  return nullptr;
}

// --- tags ---

std::string EffectManager::EffectTagName(const std::string& tag) {
  // Returns the bare handler name, or "" for a tag that does nothing; time and colour are stored
  // on the side for the handler.
  if (tag.empty() || tag.starts_with("lz")) return {};
  if (tag.starts_with("nemuru") || tag.starts_with("okiru")) {
    // "nemuru-3" stores the time "3" and returns "nemuru". Neither table has that name, so the
    // tag's effect here is the time it leaves for a later "okiru".
    if (!Contains(tag, "-")) return tag;
    strArrEffectFadeTime = util::split<std::string>(tag, '-');
    strEffectFadeTime = strArrEffectFadeTime[1];
    return strArrEffectFadeTime[0];
  }
  if (tag.starts_with("fadein") || tag.starts_with("fadeout")) {
    std::vector<std::string> parts = util::split<std::string>(tag, '-');
    // name-seconds-colour; anything less, or seconds that are no number,
    // is a fault of the cell and does nothing.
    if (parts.size() < 3 || !ParseEffectSeconds(parts[1])) {
      engine::Log::error(kChannel, "EffectManager ::: \"" + tag + "\" needs the form name-seconds-colour");
      return {};
    }
    // Members change only after the checks, so a faulty tag leaves the earlier time and colour in
    // place. "fadein-2-w" stores "2" and "w" and returns "fadein".
    strArrEffectDataBoth = parts;
    strEffectFadeTime = parts[1];
    strEffectColor = parts[2];
    return parts[0];
  }
  // The dash test keeps plain names whole: "back-w" gives "back" with colour "w", while "backend"
  // and "flameend" pass through to their end handlers.
  if ((tag.starts_with("flame") || tag.starts_with("back")) && Contains(tag, "-")) {
    strArrEffectColor = util::split<std::string>(tag, '-');
    strEffectColor = strArrEffectColor[1];
    return strArrEffectColor[0];
  }
  return tag;
}

// Finds the handler by exact name, or null when this table has none. The keys are string literals,
// so the views in the static table stay valid.
EffectManager::Handler EffectManager::DisplayHandler(std::string_view name) {
  static const std::unordered_map<std::string_view, Handler> table{
      {"f", &EffectManager::dispFlash},
      {"f2", &EffectManager::dispFlashFront},
      {"rf", &EffectManager::dispRedFlash},
      {"q", &EffectManager::dispQuake},
      {"qf", &EffectManager::dispQuakeFlash},
      {"qrf", &EffectManager::dispQuakeRedFlash},
      {"quake_start", &EffectManager::dispQuakeStart},
      {"quakenofade_start", &EffectManager::dispQuakeStart},
      {"!", &EffectManager::dispSurprise},
      {"attack", &EffectManager::dispAttack},
      {"attack3", &EffectManager::dispAttack3},
      {"punch", &EffectManager::dispPunch},
      {"ban", &EffectManager::dispBan},
      {"tukitukeru", &EffectManager::dispBan},
      {"excellent", &EffectManager::dispExcellent},
      {"excellent2", &EffectManager::dispExcellent2},
      {"miss", &EffectManager::dispMiss},
      {"zinmon", &EffectManager::dispZinmon},
      {"kaisou_start", &EffectManager::dispKaisouStart},
      {"kaisou_end", &EffectManager::dispKaisouEnd},
      {"back", &EffectManager::dispBack},
      {"flame", &EffectManager::dispFlame},
      {"fadein", &EffectManager::overlayFade},
  };
  auto it = table.find(name);
  return it == table.end() ? nullptr : it->second;
}

EffectManager::Handler EffectManager::EndHandler(std::string_view name) {
  static const std::unordered_map<std::string_view, Handler> table{
      {"fadeout", &EffectManager::overlayFade},
      {"quake_end", &EffectManager::endQuake},
      {"quakenofade_end", &EffectManager::endQuake},
      {"okiru", &EffectManager::endOkiru},
      {"backend", &EffectManager::endBack},
      {"flameend", &EffectManager::endFlame},
      {"fall_end", &EffectManager::endFall},
      {"gauss_end", &EffectManager::endGauss},
  };
  auto it = table.find(name);
  return it == table.end() ? nullptr : it->second;
}

// The tag is stored before anything can fail, since the log lines quote it. A name without a
// display handler is ignored without a message, as it may belong to setDispEffectEnd.
void EffectManager::setDispEffect(const std::string& tag) {
  currentTag_ = tag;
  std::string name = EffectTagName(tag);
  if (name.empty()) return;
  if (Handler handler = DisplayHandler(name)) (this->*handler)();
}

void EffectManager::setDispEffectEnd(const std::string& tag) {
  currentTag_ = tag;
  std::string name = EffectTagName(tag);
  if (name.empty()) return;
  if (Handler handler = EndHandler(name)) (this->*handler)();
}

// --- quake and flashback commands ---

void EffectManager::SetJisin(const std::string&) {
  // Acts on the command left in JisinCommond by setEffectCommand or dispQuakeStart, not on the
  // argument, and uses it up. Just the two exact names do anything; another stored quake tag is
  // dropped.
  if (JisinCommond == "quake_start") {
    StartQuake(kEndlessQuakeSeconds);
  } else if (JisinCommond == "quake_end") {
    StopQuake();
  }
  JisinCommond.clear();
}

void EffectManager::setEffectCommand(const std::string& tag) {
  if (Contains(tag, "kaisou")) {
    KaisouCommond = tag;
  } else if (Contains(tag, "quake")) {
    JisinCommond = tag;
  }
}

void EffectManager::chkKaisou(const std::string& tag) {
  // Unlike setEffectCommand, this does not overwrite: a command still waiting in KaisouCommond
  // wins over the new tag.
  if (KaisouCommond.empty() && (Contains(tag, "kaisou_start") || Contains(tag, "kaisou_end"))) KaisouCommond = tag;
}

void EffectManager::JisinView_1(bool flag) {
  if (flag) {
    StartQuake(kEndlessQuakeSeconds);
  } else {
    StopQuake();
  }
}

// --- the transition layer ---

std::string EffectManager::chkFadeColor(const std::string& text) {
  // Shortens by the first letter alone: "black" and "blue" both give "b". A text with another
  // first letter comes back unchanged, and so does an empty one.
  for (const char* letter : {"b", "w", "r"}) {
    if (text.starts_with(letter)) return letter;
  }
  return text;
}

void EffectManager::setFadeType(const std::string& colorText, const std::string& direction) {
  // Only the first letter of the colour and the last letter of the direction count: a direction
  // ending in "l" selects 2, one ending in "r" selects 1, an empty one sets the colour alone. A
  // direction with another ending changes nothing.
  std::optional<engine::Color> color = EffectLetterColor(std::string_view(colorText).substr(0, 1));
  if (!color) return;
  FadeMng* all = Layer(fmAll, "fmAll", "setFadeType");
  if (!all) return;
  if (direction.empty()) {
    all->UpdateMaskTexture(*color);
  } else if (direction.back() == 'l') {
    all->UpdateMaskTexture(2, *color);
  } else if (direction.back() == 'r') {
    all->UpdateMaskTexture(1, *color);
  }
}

void EffectManager::InitFade() {
  fFadeInTime = 0;
  fFadeOutTime = 0;
  if (FadeMng* all = Layer(fmAll, "fmAll", "InitFade")) {
    all->gameObject().setLocalRotation({0, 0, 0});
    all->UpdateMaskTexture(0, engine::Color::black());
  }
}

void EffectManager::setRightEndLeftFade(const std::string& text) {
  if (text.empty()) return;
  // Half a turn makes a sideways mask run the opposite way. The text only has to be non-empty, and
  // the turn stays until InitFade sets the rotation back to zero.
  if (FadeMng* all = Layer(fmAll, "fmAll", "setRightEndLeftFade")) all->gameObject().setLocalRotation({0, 0, 180});
}

// --- objects ---

void EffectManager::Destroy_goEffect() {
  // Destruction takes effect at the end of the frame, so the slots are emptied by hand and a new
  // picture can be stored at once.
  if (goEffect) goEffect->destroy();
  goEffect.reset();
  if (goEffect2) goEffect2->destroy();
  goEffect2.reset();
}

void EffectManager::Destroy_goFadeOnly() {
  if (goFadeOnly) goFadeOnly->destroy();
  goFadeOnly.reset();
}

void EffectManager::destroyFunc() {
  if (goPopUp) goPopUp->destroy();
  goPopUp.reset();
}

engine::GameObject* EffectManager::InstantiateObj(std::string_view templatePath, InstPosPanel panel,
                                                  engine::GameObject*& out,
                                                  std::optional<engine::Vec3> localPosition) {
  // Cleared first, so the caller's pointer is null on every failure. A missing host was already
  // logged by Host, which is why only a missing panel is logged here.
  out = nullptr;
  EffectHost* host = Host();
  engine::GameObject* parent = host ? host->EffectPanel(panel) : nullptr;
  if (!parent) {
    if (host) {
      engine::Log::error(kChannel, "EffectManager ::: no panel " + std::to_string(static_cast<int>(panel)) + " for \"" +
                                       std::string(templatePath) + "\"");
    }
    return nullptr;
  }
  // Effects and pop-ups come back row after row: their templates stay
  // with the scene, so that a release of unused resources in between does
  // not send the next one to the disk again.
  engine::loadTemplateHeldByScene(gameObject(), templatePath);
  out = uGUITools::AddChildOriginal(engine(), parent, templatePath);
  if (out) out->setLocalPosition(localPosition.value_or(engine::Vec3{0, 0, 0}));
  return out;
}

// --- pictures and sounds ---

engine::GameObject* EffectManager::MakePicture(std::string_view name) {
  engine::GameObject* made = nullptr;
  InstantiateObj("Effect/" + std::string(name), InstPosPanel::Panel_GameUIlMiddle, made);
  return made;
}

void EffectManager::ShowPicture(std::string_view name) {
  // Clears both slots first, so the new picture replaces the earlier ones; if its template fails,
  // none is shown. As first sibling the picture lies behind the panel's other children.
  Destroy_goEffect();
  if (engine::GameObject* picture = MakePicture(name)) {
    picture->setAsFirstSibling();
    goEffect = picture;
  }
}

void EffectManager::ShowPictureInFront(std::string_view name) {
  Destroy_goEffect();
  if (engine::GameObject* picture = MakePicture(name)) {
    picture->setAsLastSibling();
    goEffect = picture;
  }
}

void EffectManager::ShowSecondPicture(std::string_view name) {
  // Must follow ShowPicture, which would destroy this picture if it came later. Both ask for the
  // first place and the later call gets it: in dispPunch the flash ends up behind the punch.
  if (engine::GameObject* picture = MakePicture(name)) {
    picture->setAsFirstSibling();
    goEffect2 = picture;
  }
}

void EffectManager::PlaySE(const std::string& name) {
  AudioManager* audio = AudioManager::instance();
  if (!audio) {
    engine::Log::error(kChannel, "EffectManager ::: no AudioManager for the sound \"" + name + "\"");
    return;
  }
  // Registration is idempotent; the effect sounds need no preparation.
  audio->_SetData_SE(name);
  audio->_Play(name);
}

// --- shake ---

void EffectManager::StartQuake(double seconds) {
  engine::GameObject* panel = MiddlePanel();
  if (!panel) return;
  // Only one shake is held, so the earlier one ends here; otherwise an
  // endless shake could no longer be stopped.
  StopQuake();
  engine::TweenManager& tweens = engine().tweens();
  engine::Ref<engine::Sequence> sequence = tweens.sequence();
  sequence->append(tweens.shakePosition(*panel, seconds, kQuakeStrength, engine::ShakeOptions{10, 90, true}));
  // The completion callback uses a bare this, so the sequence is linked to this component.
  sequence->setLink(*this);
  sequence->onComplete([this] { QuakeFinished(); });
  myQuakeSequence = sequence;
}

void EffectManager::QuakeFinished() {
  myQuakeSequence.reset();
  if (EffectHost* host = Host()) {
    if (engine::GameObject* panel = host->EffectPanel(InstPosPanel::Panel_GameUIlMiddle)) {
      panel->setLocalPosition({0, 0, 0});
    }
  }
}

void EffectManager::StopQuake() {
  if (myQuakeSequence) myQuakeSequence->kill();
  myQuakeSequence.reset();
  // A shake cut short would leave the panel off centre, so it is put back to zero, even when no
  // shake was running. The panel is asked from the host directly, so a missing one is not logged.
  if (EffectHost* host = Host()) {
    if (engine::GameObject* panel = host->EffectPanel(InstPosPanel::Panel_GameUIlMiddle)) {
      panel->setLocalPosition({0, 0, 0});
    }
  }
}

// --- display handlers ---

void EffectManager::dispFlash() { ShowPicture("FlashOne"); }
void EffectManager::dispFlashFront() { ShowPictureInFront("FlashOnef2"); }
void EffectManager::dispRedFlash() { ShowPicture("RedFlashOne"); }
void EffectManager::dispQuake() { StartQuake(kQuakeSeconds); }

void EffectManager::dispQuakeFlash() {
  StartQuake(kQuakeSeconds);
  ShowPicture("FlashOne");
}

void EffectManager::dispQuakeRedFlash() {
  StartQuake(kQuakeSeconds);
  ShowPicture("RedFlashOne");
}

void EffectManager::dispQuakeStart() {
  StartQuake(kEndlessQuakeSeconds);
  // Left for SetJisin, which starts the shake afresh if it is sent while this command still waits.
  JisinCommond = "quake_start";
}

void EffectManager::dispSurprise() { ShowPicture("!"); }
void EffectManager::dispAttack() { ShowPicture("attack"); }
void EffectManager::dispAttack3() { scheduler().start(scAttack3()); }

engine::Routine EffectManager::scAttack3() {
  // Three blows, at 0, 1 and 2 intervals, each replacing the one before. The routine does not look
  // at what else is shown: a picture put up by another tag during a pause is destroyed by the next
  // blow.
  ShowPicture("attack");
  co_await engine::wait(kAttack3Interval);
  ShowPicture("attack");
  // The second blow is the same picture upside down.
  if (goEffect) goEffect->setLocalRotation({180, 0, 0});
  co_await engine::wait(kAttack3Interval);
  ShowPicture("punch");
}

void EffectManager::dispPunch() {
  ShowPicture("punch");
  ShowSecondPicture("FlashOne");
}

void EffectManager::dispBan() {
  PlaySE("tukitukeru");
  ShowPicture("ban");
}

void EffectManager::dispExcellent() {
  PlaySE("suiri_clear");
  ShowPicture("excellent");
  if (EffectHost* host = Host()) host->EffectClearAnserFlg();
  GaugeGain();
}

void EffectManager::dispExcellent2() { GaugeGain(); }

void EffectManager::dispMiss() {
  PlaySE("suiri_miss");
  ShowPicture("miss");
  GaugeLoss();
}

void EffectManager::dispZinmon() { PlaySE("zinmon"); }
void EffectManager::dispKaisouStart() { KaisouCommond = "kaisou_start"; }
void EffectManager::dispKaisouEnd() { KaisouCommond = "kaisou_end"; }

engine::Color EffectManager::WashColor() const {
  return EffectLetterColor(strEffectColor).value_or(engine::Color::black());
}

void EffectManager::dispBack() {
  if (FadeMng* under = Layer(fmUnder, "fmUnder", currentTag_)) {
    under->UpdateMaskTexture(0, WashColor());
    under->FadeIn(0.4f);
  }
  // Cleared even when the layer is missing, so that a later "back" without a colour does not take
  // this one.
  strEffectColor.clear();
}

void EffectManager::dispFlame() {
  if (FadeMng* front = Layer(fmFront, "fmFront", currentTag_)) {
    front->UpdateMaskTexture(1, WashColor());
    front->FadeIn(0.5f, 0.5f);
  }
  strEffectColor.clear();
}

// The same operation serves "fadein" (display) and "fadeout" (leave): the
// first use brings the overlay in, the next one takes it out.
void EffectManager::overlayFade() {
  std::optional<float> seconds = ParseEffectSeconds(strEffectFadeTime);
  if (!seconds) return;
  engine::TweenManager& tweens = engine().tweens();
  // An overlay already held means this call takes it out: it fades to alpha 0 and is destroyed
  // after the same time. goFadeOnly stays set meanwhile, so a further fade tag in that time starts
  // another fade-out, not a new overlay.
  if (engine::GameObject* overlay = goFadeOnly.get()) {
    if (auto* image = overlay->getComponent<engine::Image>()) {
      tweens.alpha(image->gameObject(), 0, *seconds)->setEase(engine::Ease::InQuad);
    }
    engine::Ref<engine::GameObject> fading(overlay);
    Wait(*seconds, [this, fading] {
      // By now the slot may have been emptied or given a newer overlay; the comparison makes sure
      // a newer one is not let go.
      if (goFadeOnly == fading) goFadeOnly.reset();
      if (fading) fading->destroy();
    });
    return;
  }
  engine::GameObject* middle = MiddlePanel();
  if (!middle) return;
  engine::GameObject* parent = middle->parent();
  // Just behind the front layer: at the place the front layer has now.
  int index = -1;
  // With the front layer at index 3 the overlay takes 3 and the front layer moves to 4. Under
  // another parent that index means nothing here, so the overlay stays where it was added.
  if (fmFront && fmFront->gameObject().parent() == parent) index = fmFront->gameObject().siblingIndex();
  engine::GameObject* overlay = uGUITools::AddChildOriginal(engine(), parent, "Effect/FadeOnly");
  if (!overlay) return;
  if (index >= 0) overlay->setSiblingIndex(index);
  // Stored before the Image test, so that even an overlay without one is removed by the next fade
  // tag.
  goFadeOnly = overlay;
  auto* image = overlay->getComponent<engine::Image>();
  if (!image) {
    engine::Log::error(kChannel, "EffectManager ::: Effect/FadeOnly has no Image on its root");
    return;
  }
  if (std::optional<engine::Color> color = EffectLetterColor(strEffectColor)) image->setColor(*color);
  // Read after the colour is set and before the alpha goes to 0, because it is the end value of
  // the fade-in: an opaque colour fades from 0 to 1.
  float alpha = image->color().a;
  image->setAlpha(0);
  tweens.alpha(image->gameObject(), alpha, *seconds)->setEase(engine::Ease::InQuad);
}

// --- end handlers ---

void EffectManager::endQuake() {
  StopQuake();
  // Without this a waiting "quake_start" would shake again at the next SetJisin.
  JisinCommond.clear();
}

void EffectManager::endOkiru() {
  FadeMng* front = Layer(fmFront, "fmFront", currentTag_);
  if (!front) return;
  // Taps are locked only after the layer test: with no layer there is no fade whose end could
  // unlock them.
  TapNG();
  // The time is the second part stored by the last sleep or wake tag
  // ("nemuru-3" then "okiru" wakes over 3 s, even after a fade tag set
  // another time). With no parts stored the time a fade tag left is used.
  const std::string time = strEffectFadeTime.empty()        ? std::string()
                           : strArrEffectFadeTime.size() > 1 ? strArrEffectFadeTime[1]
                                                             : strEffectFadeTime;
  std::optional<float> seconds = ParseEffectSeconds(time);
  if (!seconds) {
    if (!time.empty()) {
      engine::Log::error(kChannel, "EffectManager ::: \"" + currentTag_ + "\": the time \"" + time +
                                       "\" is not a number");
    }
    // Taps stay locked until the talk engine unlocks them.
    front->FadeOut(2.0f);
    return;
  }
  engine::Ref<EffectManager> self(this);
  engine::Ref<FadeMng> layer(front);
  front->FadeOut(*seconds, [self, layer] {
    if (layer) layer->UpdateMaskTexture(0, engine::Color::black());
    if (self) self->TapOK();
  });
}

void EffectManager::endBack() {
  FadeMng* under = Layer(fmUnder, "fmUnder", currentTag_);
  if (!under) return;
  TapNG();
  engine::Ref<EffectManager> self(this);
  // The under layer keeps its mask, since dispBack sets mask and colour before each fade-in.
  under->FadeOut(0.9f, [self] {
    if (self) self->TapOK();
  });
}

void EffectManager::endFlame() {
  FadeMng* front = Layer(fmFront, "fmFront", currentTag_);
  if (!front) return;
  TapNG();
  engine::Ref<EffectManager> self(this);
  engine::Ref<FadeMng> layer(front);
  front->FadeOut(0.5f, [self, layer] {
    if (layer) layer->UpdateMaskTexture(0, engine::Color::black());
    if (self) self->TapOK();
  });
}

void EffectManager::endFall() {
  for (engine::GameObject* object : engine().findAllWithTag("fallEffect", true)) object->destroy();
  // Destruction is carried out at the end of this frame; release what the
  // pieces held once it has been.
  Wait(0, [this] { engine().resources().releaseUnused(); });
}

void EffectManager::endGauss() {
  TapNG();
  GaussCommond.clear();
}

// --- gauge ---

std::optional<float> EffectManager::DamageValue(EffectHost& host) {
  std::string command = host.EffectDamageCommand();
  // When the text is not a number, callers skip the gauge but still call ResetDamage, so a bad
  // command is not met again at the next result.
  std::optional<float> value = ParseNumber(command);
  if (!value) {
    engine::Log::error(kChannel, "EffectManager ::: \"" + currentTag_ + "\": stDamageCommand \"" + command +
                                     "\" is not a number; the gauge is left as it is");
  }
  return value;
}

void EffectManager::ResetDamage(EffectHost& host) {
  host.EffectSetDamageCommand("");
  host.EffectSetNowPower(0);
}

void EffectManager::GaugeGain() {
  EffectHost* host = Host();
  if (!host) return;
  if (std::optional<float> damage = DamageValue(*host)) {
    float power = host->EffectNowPower();
    if (engine::Image* gauge = host->EffectGaugeEXP()) {
      // With power 0.3 and damage 0.5 the gauge is set to 0.3; with power 0.8, damage 0.2 and a
      // fill of 0.4 it rises to 0.6. The power has to be read before ResetDamage sets it to 0.
      gauge->setFillAmount(power < *damage ? power : gauge->fillAmount() + *damage);
    }
  }
  ResetDamage(*host);
}

void EffectManager::GaugeLoss() {
  EffectHost* host = Host();
  if (!host) return;
  if (std::optional<float> damage = DamageValue(*host)) {
    if (engine::Image* gauge = host->EffectGaugeEXPhide()) gauge->setFillAmount(gauge->fillAmount() - *damage);
    // Runs before ResetDamage, while the host still holds the power and the damage command of this
    // loss.
    host->EffectChkPower();
  }
  ResetDamage(*host);
}

// --- messages ---

bool EffectManager::receive(std::string_view name, const engine::MessageArg& arg) {
  static const engine::MessageTable<EffectManager> table{
      {"setDispEffect", &EffectManager::setDispEffect},
      {"setDispEffectEnd", &EffectManager::setDispEffectEnd},
      {"SetJisin", &EffectManager::SetJisin},
      {"setEffectCommand", &EffectManager::setEffectCommand},
      {"chkKaisou", &EffectManager::chkKaisou},
      {"JisinView_1", &EffectManager::JisinView_1},
      {"InitFade", &EffectManager::InitFade},
      {"setRightEndLeftFade", &EffectManager::setRightEndLeftFade},
      {"Destroy_goEffect", &EffectManager::Destroy_goEffect},
      {"Destroy_goFadeOnly", &EffectManager::Destroy_goFadeOnly},
      {"destroyFunc", &EffectManager::destroyFunc},
  };
  // The table is tried first and other names go to the base class, so a method meant to be called
  // by message needs an entry above.
  return table.dispatch(*this, name, arg) || ExtendedBehaviour::receive(name, arg);
}

}  // namespace game

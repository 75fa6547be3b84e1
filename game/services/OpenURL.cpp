/*
 * Wires a button to an address when the component starts, and picks the target anew at each click
 * from mURLType. Customize opens the component's own text through the platform; the other types
 * are passed to SocialManager, which holds their addresses.
 */
#include "game/services/OpenURL.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioManager.h"
#include "game/services/SocialManager.h"

namespace game {

namespace {
constexpr std::string_view kChannel = "social";
constexpr std::string_view kClickSound = "button";

void playClickSound() {
  if (AudioManager* audio = AudioManager::instance()) {
    audio->_SetData_SE(std::string(kClickSound), 1, false, false);
    audio->_Play(std::string(kClickSound));
  }
}
}  // namespace

void OpenURL::start() {
  engine::Button* button = gameObject().getComponent<engine::Button>();
  if (!button) {
    engine::Log::error(kChannel, "OpenURL on \"" + gameObject().name() + "\" has no button; it opens nothing");
    return;
  }
  // Added before the check for an empty address, so a Customize button without one still makes its
  // sound.
  button->onClick.add(playClickSound);
  if (mURLType == EnumURLType::Customize && mURLString.empty()) return;
  // The button keeps this action in its own list, so it holds a Ref and does nothing once the
  // component is gone.
  engine::Ref<OpenURL> self(this);
  button->onClick.add([self] {
    if (const OpenURL* open = self.get()) open->Open();
  });
}

void OpenURL::Open() const {
  if (mURLType == EnumURLType::Customize) {
    if (!mURLString.empty()) engine().platform().openUrl(mURLString);
    return;
  }
  SocialManager* social = SocialManager::Instance();
  // Without a SocialManager the click does no more than play its sound.
  if (!social) return;
  switch (mURLType) {
    case EnumURLType::OfficialTwitter: social->OpenURL_OfficialTwitter(); break;
    case EnumURLType::AppliOfficialSite: social->OpenURL_OfficialSite(); break;
    case EnumURLType::AppliSite: social->OpenURL_AppliSite(); break;
    case EnumURLType::PrivacyPolicy: social->OpenURL_PrivacyPolicy(); break;
    case EnumURLType::RulesOnUse: social->OpenURL_RulesOnUse(); break;
    case EnumURLType::DispBaseOnSpeTrade: social->OpenURL_DispBaseOnSpeTrade(); break;
    case EnumURLType::Mail: social->Call_Mall(); break;
    // Already dealt with above; the case keeps the switch complete over the enum.
    case EnumURLType::Customize: break;
  }
}

}  // namespace game

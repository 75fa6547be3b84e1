#pragma once
// Sharing, the game's fixed addresses, the store page and the contact mail.
//
// A long-lived single object. Its addresses, share texts, tags and prepared
// pictures are settings of the build (docs/settings.md), read when it wakes;
// every one defaults to empty, and an empty address opens nothing.
//
// The desktop form of a share: the picture (a screen capture, or a prepared
// picture of the content pack) is written as "PicSNSimg" + its extension
// into the share folder beside the saved data, the share text goes to the
// clipboard, and the folder is opened with the system's opener, from where
// the player posts both. One share at a time: a request while one is being
// prepared is dropped.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/Routine.h"
#include "game/app/ui/SingletonMB.h"

namespace game {

class GameSettings;

class SocialManager : public SingletonMB<SocialManager> {
 public:
  static constexpr std::string_view kTypeName = "SocialManager";
  static constexpr std::string_view kShareFileStem = "PicSNSimg";
  // The platform types of the share step's store links; this is type 1.
  static constexpr int kPlatformAndroid = 1;
  static constexpr int kPlatformIos = 2;
  static constexpr int kPlatformBoth = 3;

  std::string Android_URL;
  std::string iOS_URL;
  bool iOSReleaseFlg = false;
  std::string email;
  std::vector<std::string> HashTag{""};
  std::vector<std::string> PushText{""};
  std::vector<std::string> PicturePath{""};
  std::string MainPath;
  bool SNSshareFlg = true;
  bool SS_Mode = false;
  bool file_Check = false;

  // The fixed addresses (settings).
  std::string urlOfficialTwitter;
  std::string urlOfficialSite;
  std::string urlAppliSite;
  std::string urlRulesOnUse;
  std::string urlDispBaseOnSpeTrade;
  std::string urlPrivacyPolicy;
  std::string urlDevWeb;

  bool receive(std::string_view name, const engine::MessageArg& arg) override;

  void OpenURL_OfficialTwitter();
  void OpenURL_OfficialSite();
  void OpenURL_AppliSite();
  void OpenURL_RulesOnUse();
  void OpenURL_DispBaseOnSpeTrade();
  void OpenURL_PrivacyPolicy();
  void OpenURL_DevWeb();
  void call_ReviewURL();
  // Opens any address through the platform; an empty one opens nothing.
  void OpenAddress(std::string_view address);

  void call_SNS(int index, std::string_view extraText);
  void call_SNS(std::string_view picturePath, std::string_view extraText);
  void call_SNS_SS(int index, std::string_view extraText);
  void call_SNS_Default() { call_SNS(0, ""); }
  void call_SNS_SS_Default() { call_SNS_SS(0, ""); }
  void Call_Mall();

  // The text a share carries: `text` with the store links of the platform
  // type and the tags (the share step's rules).
  std::string ShareText(std::string text, int platformType) const;
  // The contact mail's address: "mailto:" + email + escaped subject and body.
  std::string MailAddress() const;
  // The mail's subject and body before escaping.
  std::string MailSubject() const;
  std::string MailBody() const;

  // Takes the settings of the build.
  void ApplySettings(const GameSettings& settings);
  // The folder shares are written to: "share" beside the saved data.
  static std::filesystem::path ShareFolder();
  // The last share file written ("" before the first).
  const std::filesystem::path& LastShareFile() const { return lastShareFile_; }

 protected:
  void OverrideAwake() override;

 private:
  // Opens a fixed address; an empty one logs the setting that would hold it.
  void openSetting(std::string_view address, std::string_view settingKey);
  std::string preparedPicture(std::string_view picturePath) const;
  void requestShare(std::string text, std::string picturePath);
  engine::Routine scPrepare(std::string text, std::string picturePath);
  bool copyPreparedPicture(const std::string& picturePath, std::string& error);
  void shareStep(int platformType, std::string text);

  std::filesystem::path lastShareFile_;
};

}  // namespace game

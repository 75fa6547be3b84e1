/*
 * Holds the game's outside addresses and texts, all filled from GameSettings by ApplySettings, and
 * uses them to open pages, compose a contact mail and share a picture with a text. A share starts
 * in one of the call_SNS methods, passes through requestShare into the routine scPrepare, which
 * puts a picture file into the share folder, and ends in shareStep. SNSshareFlg is the gate around
 * that path: it closes in requestShare and must be opened again on every way out, or no later
 * share would start.
 */
#include "game/services/SocialManager.h"

#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/resources/ResourceKind.h"
#include "engine/resources/ResourceStore.h"
#include "engine/time/Scheduler.h"
#include "game/app/GameSettings.h"
#include "game/util/StringUtil.h"
#include "game/util/UriText.h"

namespace game {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kChannel = "social";
// Indexed settings ("shareText0", "sharePicture0", ...) are read up to this
// many entries.
constexpr int kMaxIndexedSettings = 16;

// The entries "<prefix>0", "<prefix>1", ... up to the last one set; one
// empty entry when none is set.
std::vector<std::string> indexedSettings(const GameSettings& settings, std::string_view prefix) {
  std::vector<std::string> values;
  // One past the last entry that is set. Gaps before it are kept so that an entry's position stays
  // its number: with 0 and 2 set, the result has three entries and the middle one is empty.
  size_t used = 0;
  for (int i = 0; i < kMaxIndexedSettings; ++i) {
    values.push_back(settings.value(std::string(prefix) + std::to_string(i)));
    if (!values.back().empty()) used = values.size();
  }
  // Cuts the unused tail but leaves at least one entry, which is what lets call_SNS use
  // PushText.front().
  values.resize(std::max<size_t>(used, 1));
  return values;
}

// Runs of blanks leave empty words after splitting and trimming; they are dropped, so "#a  #b"
// gives two tags.
std::vector<std::string> blankSeparated(std::string_view text) {
  std::vector<std::string> words;
  for (std::string_view word : util::split(text, ' ')) {
    word = util::trim(word);
    if (!word.empty()) words.emplace_back(word);
  }
  return words;
}
}  // namespace

void SocialManager::OverrideAwake() { ApplySettings(GameSettings::load(engine().resources())); }

void SocialManager::ApplySettings(const GameSettings& settings) {
  Android_URL = settings.value("storeUrlAndroid");
  iOS_URL = settings.value("storeUrlIos");
  const std::string released = settings.value("storeIosReleased");
  // Only these exact spellings count as released; "True" or "yes" do not.
  iOSReleaseFlg = released == "1" || released == "true";
  email = settings.value("supportEmail");
  // Unlike the other settings, an empty tag list does not overwrite: HashTag keeps what it held.
  if (std::vector<std::string> tags = blankSeparated(settings.value("shareTags")); !tags.empty()) HashTag = std::move(tags);
  PushText = indexedSettings(settings, "shareText");
  PicturePath = indexedSettings(settings, "sharePicture");
  MainPath = settings.value("sharePictureFolder");
  // preparedPicture joins folder and name without a separator, so the slash is ensured here. An
  // empty folder stays empty, as a lone "/" would change the path.
  if (!MainPath.empty() && !MainPath.ends_with('/')) MainPath += '/';
  urlOfficialTwitter = settings.value("urlOfficialSns");
  urlOfficialSite = settings.value("urlOfficialSite");
  urlAppliSite = settings.value("urlAppSite");
  urlRulesOnUse = settings.value("urlRulesOnUse");
  urlDispBaseOnSpeTrade = settings.value("urlCommercialDisclosure");
  urlPrivacyPolicy = settings.value("urlPrivacyPolicy");
  urlDevWeb = settings.value("urlDeveloperPage");
}

bool SocialManager::receive(std::string_view name, const engine::MessageArg& arg) {
  static const engine::MessageTable<SocialManager> table{
      {"OpenURL_OfficialTwitter", &SocialManager::OpenURL_OfficialTwitter},
      {"OpenURL_OfficialSite", &SocialManager::OpenURL_OfficialSite},
      {"OpenURL_AppliSite", &SocialManager::OpenURL_AppliSite},
      {"OpenURL_RulesOnUse", &SocialManager::OpenURL_RulesOnUse},
      {"OpenURL_DispBaseOnSpeTrade", &SocialManager::OpenURL_DispBaseOnSpeTrade},
      {"OpenURL_PrivacyPolicy", &SocialManager::OpenURL_PrivacyPolicy},
      {"OpenURL_DevWeb", &SocialManager::OpenURL_DevWeb},
      {"call_ReviewURL", &SocialManager::call_ReviewURL},
      {"call_SNS_Default", &SocialManager::call_SNS_Default},
      {"call_SNS_SS_Default", &SocialManager::call_SNS_SS_Default},
      {"Call_Mall", &SocialManager::Call_Mall},
  };
  // A name that is not in the table is offered to the base class.
  return table.dispatch(*this, name, arg) || SingletonMB<SocialManager>::receive(name, arg);
}

// --- addresses ---

void SocialManager::OpenAddress(std::string_view address) {
  if (address.empty()) return;
  engine().platform().openUrl(address);
}

// Reports which setting is empty by its key, where OpenAddress would return silently.
void SocialManager::openSetting(std::string_view address, std::string_view settingKey) {
  if (address.empty()) {
    engine::Log::info(kChannel, "no address for \"" + std::string(settingKey) + "\" in the settings; nothing is opened");
    return;
  }
  OpenAddress(address);
}

void SocialManager::OpenURL_OfficialTwitter() { openSetting(urlOfficialTwitter, "urlOfficialSns"); }
void SocialManager::OpenURL_OfficialSite() { openSetting(urlOfficialSite, "urlOfficialSite"); }
void SocialManager::OpenURL_AppliSite() { openSetting(urlAppliSite, "urlAppSite"); }
void SocialManager::OpenURL_RulesOnUse() { openSetting(urlRulesOnUse, "urlRulesOnUse"); }
void SocialManager::OpenURL_DispBaseOnSpeTrade() { openSetting(urlDispBaseOnSpeTrade, "urlCommercialDisclosure"); }
void SocialManager::OpenURL_PrivacyPolicy() { openSetting(urlPrivacyPolicy, "urlPrivacyPolicy"); }
void SocialManager::OpenURL_DevWeb() { openSetting(urlDevWeb, "urlDeveloperPage"); }
void SocialManager::call_ReviewURL() { openSetting(Android_URL, "storeUrlAndroid"); }

// --- contact mail ---

std::string SocialManager::MailSubject() const {
  const engine::Platform& platform = engine().platform();
  return "[問い合わせ:" + platform.productName() + " (" + platform.version() + ")]";
}

std::string SocialManager::MailBody() const {
  const engine::Platform& platform = engine().platform();
  const std::string product = platform.productName() + " (" + platform.version() + ")";
  std::string os = platform.osText();
  // Keeps the part before the first slash: "Name 10/64bit" becomes "Name 10". Without a slash,
  // find gives npos and the whole text is kept.
  os = os.empty() ? "Unknown" : os.substr(0, os.find('/'));
  return "=========\n"
         "[アプリ名：" + product + "]\n"
         "[OSVer：" + os + "]\n"
         "[端末：" + platform.deviceModel() + "]\n"
         "\n"
         "=========\n"
         "問い合わせ内容をお願いします";
}

std::string SocialManager::MailAddress() const {
  // Subject and body contain spaces, brackets, line breaks and Japanese text, so they are escaped
  // before they go into the address. A raw "&" in the product name, for one, would end the subject
  // early.
  return "mailto:" + email + "?subject=" + util::escapeUriData(MailSubject()) + "&body=" + util::escapeUriData(MailBody());
}

void SocialManager::Call_Mall() { OpenAddress(MailAddress()); }

// --- sharing ---

void SocialManager::call_SNS(int index, std::string_view extraText) {
  // A share is still under way; this one is dropped, not queued.
  if (!SNSshareFlg) return;
  // Texts and pictures are separate lists and may differ in length, so the index must fit both.
  // With three texts and one picture, only index 0 passes.
  if (index < 0 || static_cast<size_t>(index) >= PushText.size() || static_cast<size_t>(index) >= PicturePath.size()) {
    engine::Log::warning(kChannel, "share " + std::to_string(index) + " is not among the prepared shares; nothing is shared");
    return;
  }
  requestShare(PushText[static_cast<size_t>(index)] + std::string(extraText),
               preparedPicture(PicturePath[static_cast<size_t>(index)]));
}

void SocialManager::call_SNS(std::string_view picturePath, std::string_view extraText) {
  if (!SNSshareFlg) return;
  // Here the extra text replaces the prepared one, while the overloads that take an index append
  // it.
  requestShare(extraText.empty() ? PushText.front() : std::string(extraText), preparedPicture(picturePath));
}

void SocialManager::call_SNS_SS(int index, std::string_view extraText) {
  if (!SNSshareFlg) return;
  if (index < 0 || static_cast<size_t>(index) >= PushText.size()) {
    engine::Log::warning(kChannel, "share " + std::to_string(index) + " is not among the prepared shares; nothing is shared");
    return;
  }
  // The empty picture path is what makes scPrepare take a screenshot. No picture is looked up, so
  // the index is checked against the texts alone.
  requestShare(PushText[static_cast<size_t>(index)] + std::string(extraText), "");
}

std::string SocialManager::preparedPicture(std::string_view picturePath) const {
  // No prepared picture set: the share carries a screenshot instead.
  if (picturePath.empty()) return {};
  return MainPath + std::string(picturePath);
}

void SocialManager::requestShare(std::string text, std::string picturePath) {
  // Closed before the routine starts, so a second call in the same frame is already refused.
  SNSshareFlg = false;
  scheduler().start(scPrepare(std::move(text), std::move(picturePath)));
}

// A "share" folder next to the preferences file.
fs::path SocialManager::ShareFolder() { return engine::PrefsStore::defaultPath().parent_path() / "share"; }

// Produces the picture file in one of two ways, by capture or by copy, and then goes on to
// shareStep. file_Check tells that step whether a file from this share exists, so it is cleared
// first; otherwise the result of an earlier share would count.
engine::Routine SocialManager::scPrepare(std::string text, std::string picturePath) {
  file_Check = false;
  std::error_code made;
  // The error code keeps a failure from throwing out of the routine, which would leave SNSshareFlg
  // false. If the folder is missing, copying a prepared picture fails and is reported there.
  fs::create_directories(ShareFolder(), made);
  if (picturePath.empty()) {
    SS_Mode = true;
    // The capture draws the frame as it stands once this frame is over.
    co_await engine::endOfFrame();
    const fs::path file = ShareFolder() / (std::string(kShareFileStem) + ".png");
    const bool captured = engine().platform().captureScreen(file);
    co_await engine::endOfFrame();
    co_await engine::nextFrame();
    // After a failed capture file_Check stays false: shareStep then leaves the clipboard alone and
    // opens nothing, but still makes sharing possible again.
    if (captured) {
      lastShareFile_ = file;
      file_Check = true;
    }
    shareStep(kPlatformAndroid, std::move(text));
    co_return;
  }
  std::string error;
  if (!copyPreparedPicture(picturePath, error)) {
    engine::Log::error(kChannel, "DEBUG www.error" + error);
    // This way out does not pass through shareStep, so the gate has to be opened here.
    SNSshareFlg = true;
    co_return;
  }
  file_Check = true;
  co_await engine::nextFrame();
  shareStep(kPlatformAndroid, std::move(text));
}

// Puts the picture into the share folder and records it in lastShareFile_. On failure it returns
// false with the reason in error, and lastShareFile_ keeps its earlier value.
bool SocialManager::copyPreparedPicture(const std::string& picturePath, std::string& error) {
  const std::optional<fs::path> source = engine().resources().locate(picturePath, engine::ResourceKind::Sprite);
  if (!source) {
    error = "the share picture \"" + picturePath + "\" is not in the content pack";
    return false;
  }
  // The file name is fixed and just the extension follows the source, so a later share with the
  // same extension writes to the same file. That is why the copy must overwrite; without the
  // option it would fail from the second share on.
  const fs::path target = ShareFolder() / (std::string(kShareFileStem) + source->extension().string());
  std::error_code failed;
  fs::copy_file(*source, target, fs::copy_options::overwrite_existing, failed);
  if (failed) {
    error = "the share picture could not be written to " + target.string() + ": " + failed.message();
    return false;
  }
  lastShareFile_ = target;
  return true;
}

// Adds the store addresses and then the tags. Once the iOS release is set, both stores are named
// whatever platformType says; before that, kPlatformAndroid adds the Android address alone. The
// tags "#a" and "#b" add " #a #b ", with a blank at the end.
std::string SocialManager::ShareText(std::string text, int platformType) const {
  if (iOSReleaseFlg || platformType == kPlatformBoth) {
    text += "\t  【Android】" + Android_URL + "\t  【iOS】" + iOS_URL;
  } else if (platformType == kPlatformIos) {
    text += "\t  【iOS】" + iOS_URL;
  } else if (platformType == kPlatformAndroid) {
    text += "\t 【Android】" + Android_URL;
  }
  if (!HashTag.empty()) {
    text += ' ';
    for (const std::string& tag : HashTag) text += tag + ' ';
  }
  return text;
}

// Last step of a share. The text is taken by value and moved on, as the routine has no more use
// for it.
void SocialManager::shareStep(int platformType, std::string text) {
  const std::string shared = ShareText(std::move(text), platformType);
  SS_Mode = false;
  if (file_Check) {
    // The desktop's share sheet: the text on the clipboard and the folder
    // holding the picture opened, for the player to post both.
    engine::Platform& platform = engine().platform();
    platform.setClipboardText(shared);
    platform.openUrl(lastShareFile_.parent_path().string());
    engine::Log::info(kChannel, "shared " + lastShareFile_.filename().string() + "; the text is on the clipboard");
  }
  // Outside the condition, so that sharing opens again even when there was no file to share.
  SNSshareFlg = true;
}

}  // namespace game

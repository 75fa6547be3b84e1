// Sharing, the store page, the fixed addresses and the contact mail. HOME
// and XDG_DATA_HOME point into a scratch folder that each test removes; the
// content pack is a small one written there, with its own settings. The
// headless platform records what the system would have been asked to open.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/GameComponents.h"
#include "game/app/GameSettings.h"
#include "game/services/OpenURL.h"
#include "game/services/SocialManager.h"
#include "game/services/reviewManager.h"
#include "game/util/UriText.h"

namespace fs = std::filesystem;

namespace game {
namespace {

// A test passes its settings to start(), which writes them into the pack, builds the engine and
// returns the manager. The test then calls the manager, a button or a pop-up, steps a few frames
// because sharing is spread over them, and reads the outcome from the headless platform's
// clipboard and list of opened addresses, or from the share folder. The manager's instance is
// static state that outlives an engine, so it is reset around each fixture test and before a
// second start. The escaping test works on plain texts and needs none of this.
constexpr double kFrame = 1.0 / 60;

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // Copied into a string at once, because the pointer from getenv may no longer be valid after
    // the setenv that follows.
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    // A variable that was not set before is removed again, since leaving it set but empty would be
    // a different state.
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // The pointer is kept without copying the text, so the name must outlive the object; the
  // literals used here do.
  const char* name_;
  std::optional<std::string> old_;
};

// Reads in binary so that picture bytes arrive unchanged. A file that cannot be opened gives "",
// which the comparisons then report.
std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Members are built in the order they are declared: the scratch path comes first because both
// variables are set from it.
class SocialManagerTest : public ::testing::Test {
 protected:
  // The process id in the folder's name keeps test programs running at the same time out of each
  // other's files.
  SocialManagerTest()
      : scratch_(fs::temp_directory_path() / ("ashwood-social-" + std::to_string(::getpid()))),
        home_("HOME", (scratch_ / "home").string()),
        dataHome_("XDG_DATA_HOME", (scratch_ / "data").string()) {
    SocialManager::ResetInstance();
    engine::Log::setQuiet(true);
    fs::create_directories(scratch_ / "pack" / "share");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything reads it.
    std::ofstream(scratch_ / "pack" / "share" / "chapter1.png", std::ios::binary) << "chapter one picture";
    std::ofstream(scratch_ / "pack" / "share" / "chapter2.svg") << "<svg/>";
  }
  ~SocialManagerTest() override {
    // The engine goes before its pack is deleted. The two environment variables are restored last,
    // by their own destructors, after this body has run.
    engine_.reset();
    SocialManager::ResetInstance();
    engine::Log::setQuiet(false);
    fs::remove_all(scratch_);
  }

  // An engine over the scratch pack with these settings, and its manager.
  SocialManager* start(const std::string& settings) {
    // Must be written before the engine is built on this folder. A second start in the same test
    // replaces the earlier settings completely.
    std::ofstream(scratch_ / "pack" / "settings.txt") << settings;
    engine::EngineConfig config;
    config.assetsRoot = (scratch_ / "pack").string();
    // On a second start this also destroys the previous engine, so manager pointers from the first
    // start are no longer usable.
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    registerGameComponents(engine_->registry());
    platform().setOsText("Linux 6.1.0 x86_64");
    platform().setDeviceModel("Test Box");
    // Something on the screen for the screenshot.
    engine::GameObject* picture = engine_->createObject("Picture");
    picture->rect().stretchToParent();
    picture->addComponent<engine::Image>()->setColor(engine::Color::rgba8(30, 90, 60));
    SocialManager* social = engine_->createObject("SocialManager")->addComponent<SocialManager>();
    // One frame runs before the manager is returned, so tests can check its fields straight away.
    frames(1);
    return social;
  }
  // Usable only after start(). On a platform of another type the cast to a reference throws
  // instead of giving null.
  engine::HeadlessPlatform& platform() { return dynamic_cast<engine::HeadlessPlatform&>(engine_->platform()); }
  void frames(int n) { engine_->stepFrames(n, kFrame); }
  // Lies below XDG_DATA_HOME, which the fixture has redirected, so shares stay out of the user's
  // real data folder.
  fs::path shareFolder() const { return scratch_ / "data" / "ashwood" / "share"; }

  fs::path scratch_;
  ScopedEnv home_;
  ScopedEnv dataHome_;
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(SocialManagerTest, ShareTextsCarryStoreLinksAndTags) {
  SocialManager* social = start("storeUrlAndroid = https://store.example/a\nstoreUrlIos = https://store.example/i\n");
  struct Case {
    std::vector<std::string> tags;
    bool iosReleased;
    int platformType;
    std::string shared;
  };
  // Type 1 gives the Android link, 2 the iOS link and 3 both; the released flag turns type 1 into
  // both as well. Tags are added as one space, then each tag followed by a space. A single empty
  // tag therefore leaves two spaces at the end, while an empty list adds nothing.
  const Case cases[] = {
      {{}, false, 1, "Solved it!\t 【Android】https://store.example/a"},
      {{""}, false, 1, "Solved it!\t 【Android】https://store.example/a  "},
      {{"#ashwood", "#謎"}, false, 1, "Solved it!\t 【Android】https://store.example/a #ashwood #謎 "},
      {{}, true, 1, "Solved it!\t  【Android】https://store.example/a\t  【iOS】https://store.example/i"},
      {{}, false, 3, "Solved it!\t  【Android】https://store.example/a\t  【iOS】https://store.example/i"},
      {{}, false, 2, "Solved it!\t  【iOS】https://store.example/i"},
  };
  for (const Case& c : cases) {
    social->HashTag = c.tags;
    social->iOSReleaseFlg = c.iosReleased;
    EXPECT_EQ(social->ShareText("Solved it!", c.platformType), c.shared) << c.shared;
  }
}

TEST_F(SocialManagerTest, SettingsFillTheManagerAndEmptyOnesKeepTheDefaults) {
  SocialManager* social = start(
      "shareTags = #ashwood   #house\nshareText0 = zero\nshareText2 = two\nsharePictureFolder = share\n"
      "sharePicture2 = chapter2.svg\nsupportEmail = help@example.org\nstoreIosReleased = 1\n");
  // The three spaces between the tags in the settings must not produce empty tags.
  EXPECT_EQ(social->HashTag, (std::vector<std::string>{"#ashwood", "#house"}));
  // The position in the list is the number in the setting's name, so the missing shareText1 leaves
  // an empty entry and "two" stays at index 2.
  EXPECT_EQ(social->PushText, (std::vector<std::string>{"zero", "", "two"}));
  EXPECT_EQ(social->PicturePath, (std::vector<std::string>{"", "", "chapter2.svg"}));
  // The folder gains a closing slash, ready for a picture name to be put after it.
  EXPECT_EQ(social->MainPath, "share/");
  EXPECT_EQ(social->email, "help@example.org");
  EXPECT_TRUE(social->iOSReleaseFlg);

  // Without the reset, the instance left by the first start would still be registered when the
  // second manager is made.
  SocialManager::ResetInstance();
  SocialManager* plain = start("");
  // The default is a list holding one empty text, not an empty list, which is why shares without
  // tag settings end in two spaces.
  EXPECT_EQ(plain->HashTag, (std::vector<std::string>{""}));
  EXPECT_EQ(plain->PushText, (std::vector<std::string>{""}));
  EXPECT_EQ(plain->PicturePath, (std::vector<std::string>{""}));
  // No address set: nothing is opened, and a line names the setting.
  const size_t mark = engine::Log::historyMark();
  plain->call_ReviewURL();
  EXPECT_TRUE(engine::Log::containsSince(mark, "no address for \"storeUrlAndroid\" in the settings"));
  plain->OpenURL_PrivacyPolicy();
  plain->OpenURL_DevWeb();
  // Covers all three calls above, as the platform's list belongs to the engine just started.
  EXPECT_TRUE(platform().openedAddresses().empty());
}

TEST_F(SocialManagerTest, PreparedPictureIsCopiedOverTheLastShareAndTheTextGoesToTheClipboard) {
  SocialManager* social = start(
      "storeUrlAndroid = https://store.example/a\nshareText1 = Chapter one!\nshareText2 = Chapter two!\n"
      "sharePictureFolder = share\nsharePicture1 = chapter1\nsharePicture2 = chapter2\n");
  fs::create_directories(shareFolder());
  // Placed under the very name the share will use, to show that an old picture is overwritten.
  std::ofstream(shareFolder() / "PicSNSimg.png") << "an older share";

  // The number selects both shareText1 and sharePicture1; the second argument is put between that
  // text and the store link.
  social->call_SNS(1, " (2 hints)");
  // False while a share is being prepared and true again once it is over, so it tells whether the
  // manager is free.
  EXPECT_FALSE(social->SNSshareFlg);
  frames(3);
  EXPECT_TRUE(social->SNSshareFlg);
  // The setting says just "chapter1"; the extension was found by looking at the files in the
  // folder.
  EXPECT_EQ(readFile(shareFolder() / "PicSNSimg.png"), "chapter one picture");
  EXPECT_EQ(platform().clipboardText(), "Chapter one! (2 hints)\t 【Android】https://store.example/a  ");
  // What gets opened is the folder holding the picture, not the picture itself.
  EXPECT_EQ(platform().openedAddresses(), (std::vector<std::string>{shareFolder().string()}));

  // The picture keeps its own extension.
  social->call_SNS(2, "");
  frames(3);
  EXPECT_EQ(readFile(shareFolder() / "PicSNSimg.svg"), "<svg/>");
  EXPECT_EQ(social->LastShareFile(), shareFolder() / "PicSNSimg.svg");
  EXPECT_EQ(platform().clipboardText(), "Chapter two!\t 【Android】https://store.example/a  ");
}

TEST_F(SocialManagerTest, ScreenshotShareWritesTheCaptureAndASecondRequestMeanwhileIsDropped) {
  SocialManager* social = start("shareText0 = Look at this house\n");
  social->call_SNS_SS_Default();
  // Set at once by the call, before any frame has run; this is the state in which the next two
  // requests arrive.
  EXPECT_TRUE(social->SS_Mode);
  social->call_SNS_SS(0, " again");  // still capturing: dropped
  social->call_SNS_Default();        // dropped too
  frames(4);
  EXPECT_TRUE(social->SNSshareFlg);
  EXPECT_FALSE(social->SS_Mode);
  const std::string png = readFile(shareFolder() / "PicSNSimg.png");
  // Guards the substr below, which would throw on an empty file. The letters "PNG" start at the
  // second byte of the format's signature.
  ASSERT_GE(png.size(), 4u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  // One entry for three requests: the two made during the capture opened nothing.
  EXPECT_EQ(platform().openedAddresses().size(), 1u);
  // The text lacks " again", so it comes from the first request. With no store address set, the
  // label stands alone, followed by the two spaces of the default empty tag.
  EXPECT_EQ(platform().clipboardText(), "Look at this house\t 【Android】  ");
}

TEST_F(SocialManagerTest, SharesThatCannotBePreparedShareNothingAndLeaveTheManagerIdle) {
  // The pack's share folder has no picture called "missing", so the first share fails while
  // looking for its file.
  SocialManager* social = start("sharePictureFolder = share\nsharePicture0 = missing\n");
  const size_t mark = engine::Log::historyMark();
  social->call_SNS(0, "");
  frames(3);
  EXPECT_TRUE(engine::Log::containsSince(mark, "DEBUG www.error"));
  // Only entry 0 exists here, so both 7 and -1 lie outside the lists and must be refused, not used
  // as an index.
  social->call_SNS(7, "");  // beyond the prepared lists
  social->call_SNS(-1, "");
  frames(3);
  // A failed share must free the manager again; if this stayed false, later shares would be
  // blocked.
  EXPECT_TRUE(social->SNSshareFlg);
  EXPECT_TRUE(platform().openedAddresses().empty());
  EXPECT_EQ(platform().clipboardText(), "");
}

TEST(UriText, EscapesEverythingButTheUnreservedCharacters) {
  // A space becomes %20 and not "+", and a real "+" becomes %2B, so the two cannot be confused
  // when read back.
  EXPECT_EQ(util::escapeUriData("a b&c?d#e\nf=g+h/i%j"), "a%20b%26c%3Fd%23e%0Af%3Dg%2Bh%2Fi%25j");
  EXPECT_EQ(util::escapeUriData("AZaz09-._~"), "AZaz09-._~");
  // Escaping works on bytes: this one character is three bytes in UTF-8 and gives three escapes.
  EXPECT_EQ(util::escapeUriData("森"), "%E6%A3%AE");
  EXPECT_EQ(util::unescapeUriData("%e6%a3%ae%20x"), "森 x");
  // A percent sign without two hex digits after it makes the whole text invalid; no partly decoded
  // text is returned.
  EXPECT_EQ(util::unescapeUriData("50%"), std::nullopt);
  EXPECT_EQ(util::unescapeUriData("%zz"), std::nullopt);
}

TEST_F(SocialManagerTest, ContactMailCarriesTheDeviceDetailsEscapedIntact) {
  SocialManager* social = start("supportEmail = help@example.org\n");
  // The mail keeps the text up to the first slash, so "/x86_64/extra" is dropped and the space
  // after "co?" stays.
  platform().setOsText("Linux 6.1 #1 SMP & co? /x86_64/extra");
  // Contains the characters that separate parts of an address, a line break and non-ASCII text,
  // all of which must survive the round trip.
  platform().setDeviceModel("Box & Co. ?#1\n森の端末");
  social->Call_Mall();
  ASSERT_EQ(platform().openedAddresses().size(), 1u);
  const std::string address = platform().openedAddresses().front();

  const std::string product = "Ashwood (" + std::string(ASHWOOD_VERSION) + ")";
  const std::string subject = "[問い合わせ:" + product + "]";
  const std::string body = "=========\n[アプリ名：" + product +
                           "]\n[OSVer：Linux 6.1 #1 SMP & co? ]\n[端末：Box & Co. ?#1\n森の端末]\n\n=========\n"
                           "問い合わせ内容をお願いします";
  const std::string prefix = "mailto:help@example.org?subject=";
  // rfind with position 0 can match only at the start, so this asks whether the address begins
  // with the prefix.
  ASSERT_EQ(address.rfind(prefix, 0), 0u) << address;
  // Found reliably because an "&" inside the subject would have been escaped to %26.
  const size_t bodyAt = address.find("&body=");
  ASSERT_NE(bodyAt, std::string::npos);
  const std::string escapedSubject = address.substr(prefix.size(), bodyAt - prefix.size());
  // Skips the 6 characters of "&body=".
  const std::string escapedBody = address.substr(bodyAt + 6);
  // Nothing of the texts is left that an address would read as syntax.
  EXPECT_EQ(escapedSubject.find_first_of(" &?#\n"), std::string::npos);
  EXPECT_EQ(escapedBody.find_first_of(" &?#\n"), std::string::npos);
  EXPECT_EQ(escapedSubject, util::escapeUriData(subject));
  // Decoding is checked as well as encoding: the receiver must get back the exact text.
  EXPECT_EQ(util::unescapeUriData(escapedSubject), subject);
  EXPECT_EQ(util::unescapeUriData(escapedBody), body);

  // An empty system text is replaced by "Unknown" instead of leaving a blank in the mail.
  platform().setOsText("");
  EXPECT_NE(social->MailBody().find("[OSVer：Unknown]"), std::string::npos);
}

TEST_F(SocialManagerTest, AddressButtonsPlayTheirSoundAndOpenTheirAddress) {
  start("urlPrivacyPolicy = https://example.org/privacy\nsupportEmail = a@example.org\n");
  struct Case {
    EnumURLType type;
    std::string custom;
    std::string opened;  // the start of what is opened; "" for nothing
  };
  // Customize takes the address from the link itself, the other types take theirs from the
  // settings. Where the chosen source is empty, the click must open nothing.
  const Case cases[] = {
      {EnumURLType::PrivacyPolicy, "", "https://example.org/privacy"},
      {EnumURLType::Customize, "https://example.org/custom", "https://example.org/custom"},
      {EnumURLType::Customize, "", ""},
      {EnumURLType::OfficialTwitter, "", ""},  // no address set
      {EnumURLType::Mail, "", "mailto:a@example.org?subject="},
  };
  for (const Case& c : cases) {
    engine::GameObject* object = engine_->createObject("Link");
    engine::Button* button = object->addComponent<engine::Button>();
    OpenURL* link = object->addComponent<OpenURL>();
    link->mURLType = c.type;
    link->mURLString = c.custom;
    frames(1);
    // The platform's list grows across the cases, so each click is judged by how much it added.
    const size_t before = platform().openedAddresses().size();
    button->onClick.invoke();
    const auto& opened = platform().openedAddresses();
    if (c.opened.empty()) {
      EXPECT_EQ(opened.size(), before) << c.custom;
    } else {
      ASSERT_EQ(opened.size(), before + 1) << c.opened;
      // Only the beginning is compared, since the mail address goes on with the escaped subject
      // and body.
      EXPECT_EQ(opened.back().rfind(c.opened, 0), 0u) << opened.back();
    }
    object->destroy();
  }
}

TEST_F(SocialManagerTest, ReviewPopUpOpensTheStorePageAndStaysUntilClosed) {
  start("storeUrlAndroid = https://store.example/a\n");
  engine::GameObject* popUp = engine_->createObject("ReviewPopUp");
  // A Ref turns false when its component is destroyed, so it can be tested after closing, where a
  // plain pointer would dangle.
  engine::Ref<reviewManager> review(popUp->addComponent<reviewManager>());
  frames(1);
  // The message reaches its handler by name; the true result shows that something on the object
  // took it.
  EXPECT_TRUE(engine_->send(*popUp, "openReview"));
  frames(1);
  EXPECT_EQ(platform().openedAddresses(), (std::vector<std::string>{"https://store.example/a"}));
  // Opening the store page must not close the pop-up, even after a further frame.
  EXPECT_TRUE(review);
  engine_->send(*popUp, "closePopUp");
  frames(1);
  EXPECT_FALSE(review);
}

}  // namespace
}  // namespace game

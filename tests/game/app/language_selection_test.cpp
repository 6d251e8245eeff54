// The language list: what it lists, what a pick does and keeps, and what the device's language
// decides at a start without a pick.
#include "app/language_selection.h"

#include <gtest/gtest.h>

#include "engine/platform/device.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/texts.h"
#include "game/app/menu_fixture.h"

namespace game {
namespace {

using test::BareMenu;

void languageList(eng::Scene& s, MenuController&) {
  eng::Object& list = s.create("LanguageList");
  list.add<eng::PopupList>();
  list.add<LanguageSelection>();
}

class Languages : public ::testing::Test {
 protected:
  BareMenu menu{languageList};
  eng::Texts& texts() { return menu.play->engine().texts(); }
  eng::Device& device() { return menu.play->engine().device(); }
  eng::PopupList& list() { return *menu.scene().find("LanguageList")->get<eng::PopupList>(); }
  void pick(const std::string& name) {
    const auto at = std::ranges::find(list().items, name);
    ASSERT_NE(at, list().items.end()) << name;
    list().select(static_cast<int>(at - list().items.begin()));
  }
};

TEST_F(Languages, TheListNamesTheTwelveLanguagesInTheirOwnWordsAndShowsTheCurrentOne) {
  device().setLanguage("ru");
  menu.start();
  const std::vector<std::string> expected{"English",  "Nederlands", "Deutsch",   "Türkçe",
                                          "Français", "Español",    "Português", "Русский",
                                          "Italiano", "中文",       "한국어",    "العربية"};
  EXPECT_EQ(list().items, expected);
  EXPECT_EQ(list().current(), "Русский");
  // A change made elsewhere (the first start's list) shows here too.
  texts().setLanguage("ko");
  EXPECT_EQ(list().current(), "한국어");
}

TEST_F(Languages, APickIsCurrentAtOnceAndHoldsAtEveryLaterStart) {
  device().setLanguage("fr");
  menu.start();
  EXPECT_EQ(texts().language(), "fr");
  pick("Deutsch");
  EXPECT_EQ(texts().language(), "de");
  EXPECT_EQ(menu.store().getString("selectedLanguage"), "de");
  menu.start();  // the menu again: the device says French, the pick says German
  EXPECT_EQ(texts().language(), "de");
  EXPECT_EQ(list().current(), "Deutsch");
}

TEST(LanguageSelectionRule, TheDeviceLanguageChoosesOnlyTheLanguagesOfItsTable) {
  struct Case {
    const char* device;
    const char* chosen;  // "" keeps the current language
  };
  for (const Case& c : {Case{"de", "de"}, Case{"pt-BR", "pt"}, Case{"zh-Hant", "zh"}, Case{"zh_CN", "zh"},
                        Case{"ja", "ja"}, Case{"ar", "ar"}, Case{"nl", ""}, Case{"sv", ""}, Case{"", ""}})
    EXPECT_EQ(LanguageSelection::fromDevice(c.device), c.chosen) << c.device;
}

TEST_F(Languages, ADeviceLanguageOutsideTheTableKeepsTheCurrentOne) {
  texts().setLanguage("it");
  device().setLanguage("sv");
  menu.start();
  EXPECT_EQ(texts().language(), "it");
  EXPECT_EQ(list().current(), "Italiano");
}

}  // namespace
}  // namespace game

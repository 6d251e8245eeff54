/*
 * Checks how language tables are loaded from a folder, looked up with fallbacks, and announced to
 * listeners when the language changes. The first tests build a Texts over files in a temporary
 * folder; the label tests use the texts object of the UI fixture and follow a change from there
 * into a Label. Together they cover a listener's life: registered with a key, called on a change
 * of language, and gone with its widget.
 */
#include "engine/ui/texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/temp_folder.h"
#include "ui_fixture.h"

namespace eng::testing {
namespace {

namespace fs = std::filesystem;

class TextTables : public ::testing::Test {
 protected:
  // Must be declared before folder, whose initialiser reads its path.
  test::TempFolder temp;
  fs::path folder = temp.path();

  void SetUp() override {
    write("en.json", R"({"play": "Play", "quit": "Quit", "only.en": "Only English"})");
    write("pt.json", R"({"play": "Jogar", "quit": "Sair"})");
    write("ar.json", R"({"play": "العب"})");
    write("eo.json", R"({"play": "Ludi"})");
    // The number under "count" is there to show that one unusable value is dropped without losing
    // the rest of the table.
    write("de.json", R"({"play": "Spielen", "count": 3})");
    write("fr.json", R"({"play": "Jouer", )");  // cut short
    write("ja.json", R"(["not", "a", "table"])");
    write("notes.txt", "not a table at all");
  }
  // The stream is a temporary, so the file is flushed and closed by the end of the statement,
  // before a Texts reads it.
  void write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
};

TEST_F(TextTables, LanguagesComeInTheFixedOrderAndBrokenTablesAreSkipped) {
  const Texts texts(folder.string());
  // Neither alphabetical nor the order of writing. The truncated fr, the ja array and the text
  // file give no language.
  EXPECT_EQ(texts.languages(), (std::vector<std::string>{"en", "de", "pt", "ar", "eo"}));
  EXPECT_EQ(texts.language(), "en");
}

// A language may be split into tables by area, in a folder of its code, beside or instead of its
// single table.
TEST_F(TextTables, ALanguageFolderAddsItsTables) {
  // The folders come first, since an ofstream creates no missing directories. They cover three
  // cases: pt has a table and a folder, nl a folder only, and ko a folder with nothing readable.
  fs::create_directories(folder / "pt");
  fs::create_directories(folder / "nl");
  fs::create_directories(folder / "ko");
  write("pt/courses.json", R"({"course.hint": "Corra!"})");
  write("nl/menu.json", R"({"play": "Spelen"})");
  write("nl/maps.json", R"({"quit": "Stoppen"})");
  write("ko/broken.json", R"({"play": )");
  Texts texts(folder.string());
  EXPECT_EQ(texts.languages(), (std::vector<std::string>{"en", "nl", "de", "pt", "ar", "eo"}))
      << "a folder of broken tables is no language";
  texts.setLanguage("pt");
  EXPECT_EQ(texts.get("play"), "Jogar");
  EXPECT_EQ(texts.get("course.hint"), "Corra!");
  texts.setLanguage("nl");
  EXPECT_EQ(texts.get("play"), "Spelen");
  EXPECT_EQ(texts.get("quit"), "Stoppen");
}

TEST_F(TextTables, TextsFallBackToEnglishThenToTheKey) {
  Texts texts(folder.string());
  texts.setLanguage("pt");
  EXPECT_EQ(texts.get("play"), "Jogar");
  EXPECT_EQ(texts.get("only.en"), "Only English");
  EXPECT_EQ(texts.get("missing.key"), "missing.key");
  EXPECT_TRUE(texts.has("only.en"));
  EXPECT_FALSE(texts.has("missing.key"));
  texts.setLanguage("de");
  // The key is missing from English as well, so the lookup ends at the key itself.
  EXPECT_EQ(texts.get("count"), "count") << "a value that is not text is left out";
  // A regional code settles on its base language, while an unknown one goes to English. Once add
  // has given "xx" a text, the same code is accepted.
  texts.setLanguage("pt-BR");
  EXPECT_EQ(texts.language(), "pt");
  texts.setLanguage("xx");
  EXPECT_EQ(texts.language(), "en");
  texts.add("xx", "play", "Plei");
  texts.setLanguage("xx");
  EXPECT_EQ(texts.get("play"), "Plei");
  EXPECT_EQ(texts.languages().back(), "xx");
}

TEST_F(TextTables, OnlyARealChangeNotifies) {
  Texts texts(folder.string());
  int calls = 0;
  const int id = texts.listen([&calls] { ++calls; });
  // English is already the current language, so this is no change.
  texts.setLanguage("en");
  EXPECT_EQ(calls, 0);
  texts.setLanguage("pt");
  texts.setLanguage("pt");
  texts.setLanguage("pt_PT");  // reads the same table
  EXPECT_EQ(calls, 1);
  texts.unlisten(id);
  texts.setLanguage("ar");
  EXPECT_EQ(calls, 1);
}

using LabelKeys = UiTest;

TEST_F(LabelKeys, ALabelFollowsItsKeyAcrossLanguagesEvenWhileInactive) {
  texts.add("en", "play", "Play");
  texts.add("pt", "play", "Jogar");
  texts.add("es", "play", "Jugar");
  Label& label = add<Label>("Caption", {0, 0}, {300, 60});
  label.setKey("play");
  EXPECT_EQ(label.text(), "Play");
  // The version has to rise with the text, so that a holder of the old number can tell that the
  // label changed.
  const std::uint64_t before = label.version();
  texts.setLanguage("pt");
  EXPECT_EQ(label.text(), "Jogar");
  EXPECT_GT(label.version(), before);
  label.object().setActive(false);
  texts.setLanguage("es");
  label.object().setActive(true);
  EXPECT_EQ(label.text(), "Jugar");
  // A copy follows the key too; a label given a plain text stops following.
  Object& copy = scene->instantiate(label.object());
  runFrame(*scene);
  texts.setLanguage("en");
  EXPECT_EQ(copy.get<Label>()->text(), "Play");
  // Setting a plain text drops the key of this label only; the copy keeps its own and goes on to
  // "Jogar".
  label.setText("Fixed");
  texts.setLanguage("pt");
  EXPECT_EQ(label.text(), "Fixed");
  EXPECT_EQ(copy.get<Label>()->text(), "Jogar");
  // Gone, it hears nothing more (the sanitizer build catches a call into the destroyed copy).
  scene->destroy(copy);
  runFrame(*scene);
  texts.setLanguage("es");
  EXPECT_EQ(label.text(), "Fixed");
}

TEST_F(LabelKeys, ALabelThatWasNeverWokenStopsListeningWhenItGoes) {
  // A panel that stays shut, as a pause panel does through a whole match.
  const std::size_t before = texts.listenerCount();
  Object& panel = scene->create("Panel");
  // Shut before the label is added, so the label is never active in its life. setKey must register
  // it all the same, and destroying its parent must take it off the list.
  panel.setActive(false);
  Label& label = add<Label>("Caption", {0, 0}, {300, 60}, &panel);
  label.setKey("play");
  EXPECT_EQ(texts.listenerCount(), before + 1);
  scene->destroy(panel);
  runFrame(*scene);
  EXPECT_EQ(texts.listenerCount(), before);
}

}  // namespace
}  // namespace eng::testing

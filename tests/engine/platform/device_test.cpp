/*
 * Checks which links a Device accepts, how it records links and vibrations and hands them to
 * replaceable callbacks, how the default opener starts xdg-open, and how the system language is
 * read from the locale variables. The Device tests plug in lambdas, so no browser opens and
 * nothing shakes. takeLinks returns what was recorded and leaves the record empty. Tests that
 * touch the environment do so through a guard.
 */
#include "engine/platform/device.h"

#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <thread>

#include <gtest/gtest.h>

#include "env_guard.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using eng::Device;

TEST(Device, OnlyWebLinksAreOpened) {
  struct Case {
    // A std::string and not a char pointer, so that the last case can carry a zero byte: 20
    // characters of address, the zero and an x make the 22 given there.
    std::string url;
    bool opens;
  };
  const Case cases[] = {
      {"https://ormalune.example/help", true},
      {"http://127.0.0.1:8080/a?b=c&d=%20e#f", true},
      {"HTTPS://ORMALUNE.EXAMPLE", true},            // schemes are case-blind
      {"https://example.com/$(reboot);`id`", true},  // harmless: no shell ever reads it
      {"", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"https:/example.com", false},
      {"ftp://example.com/file", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.com", false},
      {"httpsx://example.com", false},
      {"example.com", false},
      {" https://example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--help", false},
      {"https://example.com/\t", false},
      {"https://example.com/\x7f", false},
      {std::string("https://example.com/\0x", 22), false},
  };
  for (const Case& c : cases) {
    // A new device for each case, so its record holds this link or nothing.
    Device device;
    std::vector<std::string> opened;
    device.linkOpener = [&](const std::string& url) {
      opened.push_back(url);
      // This opener accepts everything, so a false from openLink can only come from the device's
      // own check.
      return true;
    };
    EXPECT_EQ(device.openLink(c.url), c.opens) << c.url;
    // A refused link must neither reach the opener nor be recorded.
    const std::vector<std::string> expected =
        c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{};
    EXPECT_EQ(opened, expected) << c.url;
    EXPECT_EQ(device.takeLinks(), expected) << c.url;
  }
}

TEST(Device, LinksAndVibrationsAreRecordedAndHandedOn) {
  Device device;
  EXPECT_TRUE(device.openLink("https://a.example"));  // no opener (headless): recorded only
  device.linkOpener = [](const std::string&) { return false; };
  EXPECT_FALSE(device.openLink("https://b.example"));  // the opener's answer
  // The second link is in the record although its opener said no: recording does not depend on the
  // answer.
  EXPECT_EQ(device.takeLinks(), (std::vector<std::string>{"https://a.example", "https://b.example"}));
  EXPECT_TRUE(device.takeLinks().empty());

  std::vector<float> rumbled;
  // No callback is set yet, so 0.1 appears in the record but not in rumbled.
  device.vibrate(0.1f);
  device.rumble = [&](float seconds) { rumbled.push_back(seconds); };
  device.vibrate(0.5f);
  device.vibrate(-1.0f);
  device.vibrate(std::nanf(""));
  // The negative and the NaN calls together leave a single 0 in both lists: one is raised to zero,
  // the other dropped, and neither value gets through as it was.
  EXPECT_EQ(rumbled, (std::vector<float>{0.5f, 0.0f}));
  EXPECT_EQ(device.takeVibrations(), (std::vector<float>{0.1f, 0.5f, 0.0f}));
}

TEST(Device, TheDefaultOpenerHandsTheLinkToXdgOpenAsOneArgument) {
  test::TempFolder folder;
  const fs::path seen = folder / "seen";
  const fs::path marker = folder / "shell-ran";
  // A stand-in xdg-open that writes down its arguments.
  const fs::path fake = folder / "xdg-open";
  // The script writes to a .part file and renames it, so the wait below cannot find a half-written
  // one. It calls mv by its full path because PATH will hold only the temporary folder.
  std::ofstream(fake) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << seen.string() << ".part'\n/bin/mv '"
                      << seen.string() << ".part' '" << seen.string() << "'\n";
  fs::permissions(fake, fs::perms::owner_all);
  test::EnvGuard env;
  env.set("PATH", folder.path().string());

  // Each of these would run a command if a shell read the address.
  const std::string url = "https://example.com/?a=$(touch${IFS}" + marker.string() + ")&b=;touch${IFS}" +
                          marker.string() + "&c=`touch${IFS}" + marker.string() + "`&d='$(touch${IFS}" +
                          marker.string() + ")'";
  ASSERT_TRUE(eng::defaultLinkOpener()(url));
  // The script may still be running when the opener returns, so poll for up to 1000 x 10 ms, ten
  // seconds. If the file never comes, the text read below is empty and the comparison fails.
  for (int wait = 0; wait < 1000 && !fs::exists(seen); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::ifstream in(seen);
  const std::string arguments{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The 1 is the argument count, so the address arrived whole, unsplit and unexpanded.
  EXPECT_EQ(arguments, "1|" + url);
  EXPECT_FALSE(fs::exists(marker));

  // With no xdg-open to be found on PATH, the opener must report failure.
  env.set("PATH", (folder / "nothing-here").string());
  EXPECT_FALSE(eng::defaultLinkOpener()("https://example.com"));
}

TEST(Device, TheSystemLanguageComesFromTheFirstLocaleSet) {
  struct Case {
    const char* language;
    const char* all;
    const char* messages;
    const char* lang;
    const char* expected;
  };
  // Columns follow the order of precedence: LANGUAGE, LC_ALL, LC_MESSAGES, LANG. LANGUAGE is a
  // list: ":de_AT:fr" skips its empty first entry, takes de_AT and cuts it to de. Names that give
  // no language code, such as 12_34 or x, end as en.
  const Case cases[] = {
      {nullptr, nullptr, nullptr, nullptr, "en"},
      {nullptr, nullptr, nullptr, "pt_BR.UTF-8", "pt"},
      {nullptr, nullptr, nullptr, "C", "en"},
      {nullptr, nullptr, nullptr, "POSIX", "en"},
      {nullptr, nullptr, nullptr, "C.UTF-8", "en"},
      {nullptr, nullptr, nullptr, "sr_RS@latin", "sr"},
      {nullptr, nullptr, nullptr, "DE_de", "de"},
      {nullptr, nullptr, nullptr, "fil_PH.UTF-8", "fil"},
      {nullptr, nullptr, nullptr, "12_34", "en"},
      {nullptr, nullptr, nullptr, "x", "en"},
      {nullptr, nullptr, "ja_JP.eucJP", "en_US.UTF-8", "ja"},
      {nullptr, "ru_RU.UTF-8", "ja_JP", "en_US", "ru"},
      {nullptr, "C", nullptr, "de_DE.UTF-8", "en"},  // set is set, even to C
      {"fr:de", "ru_RU", nullptr, "en_US", "fr"},
      {":de_AT:fr", nullptr, nullptr, "en_US", "de"},
      {"", "", "", "tr_TR.UTF-8", "tr"},  // empty counts as unset
      {":", nullptr, nullptr, "ko_KR", "ko"},
  };
  for (const Case& c : cases) {
    test::EnvGuard env;
    // Null becomes nullopt, to keep an unset variable apart from one set to empty text.
    auto value = [](const char* text) { return text ? std::optional<std::string>(text) : std::nullopt; };
    // All four are set or cleared in each case, so the locale of the machine running the test
    // cannot leak in.
    env.set("LANGUAGE", value(c.language));
    env.set("LC_ALL", value(c.all));
    env.set("LC_MESSAGES", value(c.messages));
    env.set("LANG", value(c.lang));
    // Nulls print as a dash, since streaming a null char pointer is undefined.
    EXPECT_EQ(eng::systemLanguage(), c.expected)
        << (c.language ? c.language : "-") << " " << (c.all ? c.all : "-") << " "
        << (c.messages ? c.messages : "-") << " " << (c.lang ? c.lang : "-");
  }
}

}  // namespace

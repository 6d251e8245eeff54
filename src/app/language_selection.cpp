/*
 * Keeps a pop-up list and the current text language in step, in both directions. refresh()
 * rebuilds the rows and codes_ together, so a row's index finds its code; chosen() uses that index
 * to store the pick and switch the texts. start() connects both sides, to the list's changes and
 * to the texts' language changes, and then applies the stored or the device language. awake() must
 * have found the list before that.
 */
#include "app/language_selection.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "app/menu_keys.h"
#include "engine/platform/device.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/texts.h"

namespace game {
namespace {

namespace mk = menu::keys;

constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kNames{{
    {"en", "English"},
    {"nl", "Nederlands"},
    {"de", "Deutsch"},
    {"tr", "Türkçe"},
    {"fr", "Français"},
    {"es", "Español"},
    {"pt", "Português"},
    {"ru", "Русский"},
    {"it", "Italiano"},
    {"zh", "中文"},
    {"ko", "한국어"},
    {"ar", "العربية"},
    {"ja", "日本語"},
}};

/// The device languages that choose a language at start; any other leaves the current one, so a
/// Dutch device keeps what the app started with.
constexpr std::array<std::string_view, 12> kDeviceLanguages{"en", "pt", "es", "fr", "de", "ru",
                                                            "it", "zh", "ja", "ko", "tr", "ar"};

}  // namespace

std::string LanguageSelection::nameOf(std::string_view code) {
  for (const auto& [c, name] : kNames)
    if (c == code) return std::string(name);
  return std::string(code);
}

// "pt-BR" is cut at the dash to "pt", which is listed, so the result is "pt"; "nl-NL" becomes
// "nl", which is not, so the result is empty. Without a separator the whole text is compared, and
// case matters.
std::string LanguageSelection::fromDevice(std::string_view deviceLanguage) {
  // "zh-Hans", "zh_TW" and "pt-BR" count by their language part.
  const std::string_view base = deviceLanguage.substr(0, deviceLanguage.find_first_of("-_"));
  return std::ranges::find(kDeviceLanguages, base) != kDeviceLanguages.end() ? std::string(base) : "";
}

void LanguageSelection::awake() { mList = object().getRef<eng::PopupList>(); }

void LanguageSelection::start() {
  mStarted = true;
  eng::Scene& sc = scene();
  refresh();
  if (eng::PopupList* list = mList.get()) {
    // The handler stays in the list, so it checks that this component still exists before touching
    // it.
    std::weak_ptr<eng::Component> self = weak_from_this();
    list->onChange.push_back({"languageChosen", [self, this] {
                                if (!self.expired()) chosen();
                              }});
  }
  eng::Texts* texts = sc.services().texts;
  if (!texts) return;
  // An id of 0 means not listening; the check prevents a second registration, of which onDestroy
  // could remove only one.
  if (listening_.id == 0) {
    std::weak_ptr<eng::Component> self = weak_from_this();
    listening_.id = texts->listen([self, this] {
      if (!self.expired()) refresh();
    });
  }
  // A language picked earlier holds; without one, the device's language decides.
  const std::string picked = sc.services().store->get(mk::selectedLanguage);
  const eng::Device* device = sc.services().device;
  // A stored "de" wins on a French device. With neither a pick nor a usable device language the
  // text is empty and the current language stays.
  const std::string language = !picked.empty() ? picked : device ? fromDevice(device->language()) : "";
  if (!language.empty()) texts->setLanguage(language);
}

void LanguageSelection::onEnable() {
  // Before start() has run there is nothing to do here, as start() refreshes the list itself.
  if (mStarted) refresh();
}

void LanguageSelection::onDestroy() {
  if (eng::Texts* texts = scene().services().texts; texts && listening_.id) texts->unlisten(listening_.id);
  listening_.id = 0;
}

void LanguageSelection::refresh() {
  eng::PopupList* list = mList.get();
  const eng::Texts* texts = scene().services().texts;
  if (!list || !texts || texts->languages().empty()) return;
  codes_ = texts->languages();
  list->items.clear();
  for (const std::string& code : codes_) list->items.push_back(nameOf(code));
  const auto current = std::ranges::find(codes_, texts->language());
  // With codes en, de, fr and fr current, row 2 is selected; an unlisted language falls back to
  // row 0. Notifying would run chosen() and store a language nobody picked, which would then
  // override the device's language at later starts.
  list->select(current != codes_.end() ? static_cast<int>(current - codes_.begin()) : 0, /*notify=*/false);
}

void LanguageSelection::chosen() {
  eng::PopupList* list = mList.get();
  eng::Texts* texts = scene().services().texts;
  // The selection may point at no row, or at one that codes_ does not cover, so it is checked
  // before it is used as an index.
  if (!list || !texts || list->selected < 0 || list->selected >= static_cast<int>(codes_.size())) return;
  const std::string& code = codes_[static_cast<std::size_t>(list->selected)];
  scene().services().store->set(mk::selectedLanguage, code);
  texts->setLanguage(code);
}

}  // namespace game

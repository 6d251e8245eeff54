#pragma once
// LanguageSelection: beside a pop-up list of languages, it lists the languages that have text
// tables, shows the current one, and makes the picked one current. A pick is kept in the store;
// without one, every start applies the device's language.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/controls.h"

namespace game {

class LanguageSelection : public eng::Cloneable<LanguageSelection> {
 public:
  eng::Ref<eng::PopupList> mList;  // the list on this object
  bool mStarted = false;

  void awake() override;
  void start() override;
  void onEnable() override;
  void onDestroy() override;
  /// Lists every language with tables, in their fixed order, and selects the current one.
  void refresh();

  /// A language's own name for itself ("Deutsch", "中文"); the code for one without.
  static std::string nameOf(std::string_view code);
  /// The language that a device language sets, or "" where it leaves the current one.
  static std::string fromDevice(std::string_view deviceLanguage);

 private:
  void chosen();

  /// The codes behind the list's rows.
  std::vector<std::string> codes_;
  /// The listening to language changes; a copy listens to nothing until it starts.
  struct Listening {
    Listening() = default;
    Listening(const Listening&) {}
    Listening& operator=(const Listening&) = delete;
    int id = 0;
  } listening_;
};

}  // namespace game

#pragma once
// openBox: the soccer menu's bag screen. The player owns a number of bags (the first start gives
// one); opening one shakes the bag, bursts it in smoke and shows one of thirty prize texts, the
// first eleven together drawn a fifth of the time. A prize is only its text: opening takes a bag
// and nothing else changes. The buy button gives a bag for nothing. It sits on "PluginDeposu",
// where the menu looks it up; its widgets are on the bag screen.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class Random;
}

namespace game {

/// A rocking about the picture's own axis, on the real clock: the bag's shake and the menu's bag
/// button's wiggle. It runs while enabled and leaves the rotation where it stops.
class Sway : public eng::Cloneable<Sway> {
 public:
  float degrees = 12;    // the widest lean either way
  float period = 0.35f;  // seconds for one rock and back
  void onEnable() override { time_ = 0; }
  void update() override;

 private:
  float time_ = 0;
};

class openBox : public eng::Cloneable<openBox> {
 public:
  static constexpr int kPrizes = 30, kRarePrizes = 11;
  static constexpr float kRareShare = 0.2f;

  std::vector<std::string> bags;  // the prize texts: 0..10 the rare group, 11..29 the common one
  float yuzde = 0;                // ("percent") the last draw, in [0, 1]
  int s = 0;                      // the last prize drawn
  /// `outofbagpicture` holds the prize picture; its child "outOfTheBag" a label, whose child
  /// "outOfTheBag1" a second one.
  eng::Ref<eng::Object> outofbagpicture, backpicturelabel, backpicturelabel1, bagOpenButton, buyButton;
  eng::Ref<eng::Object> bagEffect, Bag, bagsayac, bagbutton, duman, animLabel, odul;

  void start() override;
  /// The developer key K gives a bag.
  void update() override;

  /// Shows the count, the sentence and the buttons that the count allows.
  void BagScreenUpdate();
  /// The open button: draws a prize and plays the opening.
  void bagOpeningFonk();
  /// The buy button: one bag, for nothing.
  void buyKutu() { kutuVer(1); }
  void kutuVer(int k);
  /// The prize of a draw in [0, 1]: a rare one at or below a fifth, else a common one.
  static int prizeFor(float draw, eng::Random& random);

 private:
  eng::Sequence bagNum(int prize);
  eng::Sequence bagEffectAnimationNum();
  int count() const;
  void setLabel(eng::Object* o, const std::string& text);
  void scaleTo(eng::Object* o, float to, float seconds);
  /// The bag button's wiggle and the bag's shake run while their sway is enabled.
  static void sway(eng::Object* o, bool on);
};

}  // namespace game

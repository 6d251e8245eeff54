#pragma once
// The soccer scene's two effect sources: effectController on the object named and tagged
// "effectSource" (footballers, referee, menus, rewards, power-ups) and effectControllerBall on the
// object tagged "effectSourceBall" (the ball). Each sound is a one-shot of a clip on the object's
// own source, stacked as many times as the call says; a disabled source (effects off) is silent.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class MainScript;

class effectController : public eng::Cloneable<effectController> {
 public:
  bool isAvailableJump = true;
  // Clip names, set with the scene.
  std::string Click, Jump, potayaCarpma, bigwin, cspend, kafaPunch, hakemDudukKisa, hakemDudukMacSonu,
      multiClick, popInst, popTake, jumpDownSound, swooshBacak1;
  std::vector<std::string> punchs;  // kick hits: one is drawn per call

  void PlayClick() { play(Click); }
  void playJumpUp() { play(swooshBacak1); }
  void PlayJump();
  void playPopInst() { play(popInst, 3); }
  void playPopTake() { play(popTake, 3); }
  void playMultiClick() { play(multiClick, 3); }
  void playJumpDown() { play(jumpDownSound); }
  void playPunch();
  void PlaymacSonu() { play(hakemDudukMacSonu, 2); }
  void PlaykafaPunch() { play(kafaPunch); }
  void PlayhakemDudukKisa() { play(hakemDudukKisa); }
  void bigwingold() { play(bigwin); }
  void coin_spending() { play(cspend, 9); }
  void unlockedform() { play(bigwin); }
  void PotayaCarpma() { play(potayaCarpma); }
  /// Any clip through the effects' source, so that the effects switch silences it too.
  void play(const std::string& clip, int copies = 1);

 private:
  eng::Sequence guard(bool& flag, float seconds);
};

class effectControllerBall : public eng::Cloneable<effectControllerBall> {
 public:
  bool isAvailableBall = true, isAvailableBall2 = true, isAvailableBall3 = true;
  std::string ballSek1, ballSek2, ballSek3, ballShootSound, macBitti, potayaCarpma, basket_, topDirek1,
      topYereCarma;
  eng::Ref<MainScript> m;

  void PlayTopYereCarpma();
  void BallKickSound();
  void PlayTopDirek() { play(topDirek1); }
  void PlayBasket() { play(basket_); }
  void PlayBallHit();
  void MacBitti() { play(macBitti); }
  void PotayaCarpma() { play(potayaCarpma); }

  /// The guard of the kick and ground clips: short while a match is on, long otherwise.
  float matchGuardTime() const;

 private:
  void play(const std::string& clip, int copies = 1);
  eng::Sequence guard(bool& flag, float seconds);
};

}  // namespace game

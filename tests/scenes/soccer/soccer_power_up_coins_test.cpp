// The older soccer game's fourteen power-up coins as the scene builds them: each, met by the ball
// after a blue touch, is taken and does what its kind says, with a puff that goes by itself.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/engine.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "playtest/playtest.h"
#include "scenes/play_commands.h"
#include "scenes/soccer/soccer_play.h"
#include "scenes/soccer/soccer_scene.h"
#include "soccer/main_script.h"
#include "soccer/menu/power_ups.h"
#include "soccer/player_controller2.h"

namespace scenes {
namespace {

using game::soccer::Footballer;
using test::ok;

// One scene serves every kind in turn. Each round resets the power-ups, confirms the kind's effect
// is absent, drops a copy of its template on the ball, and a few frames later looks for the coin
// gone, the effect present and a puff. The loop index picks the check, the name and the template
// alike, so all three must keep the same order.
TEST(SoccerPowerUpCoins, EachCoinIsTakenByTheBallAndDoesWhatItShows) {
  SoccerPlay s;
  s.start("twoPlayerStart");
  playtest::Playtest& play = *s.play;
  eng::Scene& scene = s.scene();
  game::MainScript& hub = *game::MainScript::of(scene);
  ASSERT_TRUE(hub.mode.powerUps);
  game::powerUps_& u = *hub.u;
  const auto player = [&](Footballer f) -> game::PlayerController2& {
    return *game::footballerController(scene, f);
  };
  const auto head = [&](Footballer f) { return player(f).physicsParts_[1]->localScale().x; };
  // The checks before each coin also bound a reset goal: neither below 3 nor above 6, so its
  // height lies from 3 to 6.
  const auto goalHeight = [&](const char* goal) { return scene.find(goal)->localScale().y; };
  const auto ballScale = [&] { return scene.find(game::soccer::kBallObject)->localScale().x; };
  // After a blue touch: what each kind changes, in kKindNames order.
  const std::array<std::function<bool()>, game::powerUps_::kKinds> shows{{
      [&] { return ballScale() == 0.7f; },
      [&] { return ballScale() == 0.3f; },
      [&] { return player(Footballer::BlueKeeper).ziplama_factor == 11500; },
      [&] { return player(Footballer::BlueKeeper).ziplama_factor == 4400; },
      [&] { return player(Footballer::BlueKeeper).r->isKinematic(); },
      [&] { return player(Footballer::RedKeeper).r->isKinematic(); },
      [&] { return goalHeight("Kale_Blue") < 3; },
      [&] { return goalHeight("Kale_Red") < 3; },
      [&] { return goalHeight("Kale_Red") > 6; },
      [&] { return goalHeight("Kale_Blue") > 6; },
      [&] { return head(Footballer::BlueStriker) == 2.5f; },
      [&] { return head(Footballer::BlueStriker) == 2.5f; },
      [&] { return head(Footballer::RedStriker) == 0.5f; },
      [&] { return head(Footballer::BlueStriker) == 0.5f; },
  }};
  eng::Object& ball = *scene.find(game::soccer::kBallObject);
  for (std::size_t kind = 0; kind < shows.size(); ++kind) {
    const std::string name(game::powerUps_::kKindNames[kind]);
    // Kinds 10 and 11 both look for a blue striker's head of 2.5, so an effect left over from one
    // round would trip the next round's check that nothing shows yet.
    u.fullReset();
    ok(play, {{"cmd", "run"}, {"frames", 2}});
    ASSERT_FALSE(shows[kind]()) << name;
    u.lastHit = "blue";
    // Spawned at the ball's own position, the coin meets it without the ball having to be moved.
    eng::Object& coin = scene.instantiate(*u.templates[kind], ball.position(), glm::quat(1, 0, 0, 0));
    coin.setName(name);
    coin.setActive(true);
    // Taken before the frames run, because the plain reference must not be used once the coin is
    // destroyed, while this handle then tests false.
    const eng::Ref<eng::Object> taken = coin.ref();
    ok(play, {{"cmd", "run"}, {"frames", 3}});
    EXPECT_FALSE(taken) << name << " was not taken";
    EXPECT_TRUE(shows[kind]()) << name;
    EXPECT_FALSE(scene.findAll("takenPuff(Clone)").empty()) << name;
  }
  // The take's puffs play out and go.
  ok(play, {{"cmd", "run"}, {"seconds", 2}});
  // Counts what is left from all the rounds, not just the last one.
  EXPECT_EQ(scene.findAll("takenPuff(Clone)").size(), 0u);
  EXPECT_TRUE(ok(play, {{"cmd", "state"}})["warnings"].empty());
}

}  // namespace
}  // namespace scenes

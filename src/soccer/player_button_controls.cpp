/*
 * Turns the name of a button operation into kicks by one or two footballers. call() looks the name
 * up in table(), asks gateOpen() if it is a Hold, and hands over to kick(), which finds the
 * footballer's controller and presses or releases it. The state behind the gates is the store's
 * mode number and the flow flags of the hub that start() keeps in m, so start() has to run before
 * a Hold that depends on those flags can pass. The one-player, one-button Hold has its own method,
 * which picks the side before it kicks.
 */
#include "soccer/player_button_controls.h"

#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "soccer/main_script.h"
#include "soccer/player_controller2.h"

namespace game {

using soccer::Footballer;

const std::array<PlayerButtonControls::Button, 15>& PlayerButtonControls::table() {
  // The one-player two-button operations carry "Red" in their names but drive blue, the
  // person's side; "mode1" is the striker's button and "mode2" the keeper's.
  static const std::array<Button, 15> rows{{
      {"oneplayer_onebuttonmodeKickHold", "oneplayer_onebuttonmodeKickRelease", Footballer::BlueKeeper, true,
       Gate::Local},
      {"oneplayerRed_twobuttonsmode1KickHold", "oneplayerRed_twobuttonsmode1KickRelease",
       Footballer::BlueStriker, false, Gate::Local},
      {"oneplayerRed_twobuttonsmode2KickHold", "oneplayerRed_twobuttonsmode2KickRelease",
       Footballer::BlueKeeper, false, Gate::Local},
      {"twoplayersBlue_onebuttonmodeKickHold", "twoplayersBlue_onebuttonmodeKickRelease",
       Footballer::BlueKeeper, true, Gate::Local},
      {"twoplayersRed_onebuttonmodeKickHold", "twoplayersRed_onebuttonmodeKickRelease", Footballer::RedKeeper,
       true, Gate::Local},
      {"twoplayersBlue_twobuttonsmode1KickHold", "twoplayersBlue_twobuttonsmode1KickRelease",
       Footballer::BlueStriker, false, Gate::Local},
      {"twoplayersBlue_twobuttonsmode2KickHold", "twoplayersBlue_twobuttonsmode2KickRelease",
       Footballer::BlueKeeper, false, Gate::Local},
      {"twoplayersRed_twobuttonsmode1KickHold", "twoplayersRed_twobuttonsmode1KickRelease",
       Footballer::RedStriker, false, Gate::Local},
      {"twoplayersRed_twobuttonsmode2KickHold", "twoplayersRed_twobuttonsmode2KickRelease",
       Footballer::RedKeeper, false, Gate::Local},
      {"multiplayer_onebuttonBluemodeKickHold", "multiplayer_onebuttonBluemodeKickRelease",
       Footballer::BlueKeeper, true, Gate::Online},
      {"multiplayer_onebuttonRedmodeKickHold", "multiplayer_onebuttonRedmodeKickRelease",
       Footballer::RedKeeper, true, Gate::Online},
      {"multiplayerBlue_twobuttonsmode1KickHold", "multiplayerBlue_twobuttonsmode1KickRelease",
       Footballer::BlueStriker, false, Gate::Online},
      {"multiplayerBlue_twobuttonsmode2KickHold", "multiplayerBlue_twobuttonsmode2KickRelease",
       Footballer::BlueKeeper, false, Gate::Online},
      {"multiplayerRed_twobuttonsmode1KickHold", "multiplayerRed_twobuttonsmode1KickRelease",
       Footballer::RedStriker, false, Gate::Online},
      {"multiplayerRed_twobuttonsmode2KickHold", "multiplayerRed_twobuttonsmode2KickRelease",
       Footballer::RedKeeper, false, Gate::Online},
  }};
  return rows;
}

void PlayerButtonControls::start() {
  if (eng::Object* hub = scene().find(soccer::kHubObject)) m = hub->getRef<MainScript>();
}

// Without a hub, canGoal counts as false: Online Holds and local ones in mode 1 are refused, while
// mode 0 stays open.
bool PlayerButtonControls::gateOpen(Gate gate) const {
  const bool canGoal = m && m->flow.canGoal;
  if (gate == Gate::Online) return canGoal;
  switch (scene().services().store->getInt("isMultiplayer_")) {
    case 0:
      return true;
    case 1:
      return canGoal && !(m && m->flow.macBittimi);
    default:
      return false;
  }
}

void PlayerButtonControls::kick(Footballer f, bool hold) {
  if (PlayerController2* pc = footballerController(scene(), f)) hold ? pc->KickHold() : pc->KickRelease();
}

bool PlayerButtonControls::call(std::string_view operation) {
  for (const Button& b : table()) {
    const bool hold = operation == b.hold;
    if (!hold && operation != b.release) continue;
    // A refused Hold still returns true, since the result tells that the name is known, not that
    // anyone kicked. Releases skip the gate so that a leg swung up before it closed can still come
    // back.
    if (hold && !gateOpen(b.gate)) return true;
    kick(b.first, hold);
    // "twoplayersRed_onebuttonmodeKickHold" has RedKeeper first, so RedStriker follows. Any first
    // other than BlueKeeper gives RedStriker, so a row with `both` set must name a keeper.
    if (b.both)
      kick(b.first == Footballer::BlueKeeper ? Footballer::BlueStriker : Footballer::RedStriker, hold);
    return true;
  }
  return false;
}

void PlayerButtonControls::oneplayer_onebuttonmodeKickHold() {
  // Online (an unreachable case: the online match shows its own panels), this one kicks red.
  if (scene().services().store->getInt("isMultiplayer_") != 1) {
    call("oneplayer_onebuttonmodeKickHold");
  } else if (gateOpen(Gate::Local)) {
    // kick() checks no gate itself, so the Local gate has to be asked before these two calls.
    kick(Footballer::RedKeeper, true);
    kick(Footballer::RedStriker, true);
  }
}

}  // namespace game

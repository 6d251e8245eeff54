#pragma once
// PlayerButtonControls: the kick buttons of the soccer match, on "ControlButtonsPanel". One Hold
// and one Release operation per button of each layout; each calls KickHold or KickRelease of its
// footballers, found by name on every call. Holds pass a gate first, releases always act.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "soccer/soccer_names.h"

namespace game {

class MainScript;

class PlayerButtonControls : public eng::Cloneable<PlayerButtonControls> {
 public:
  eng::Ref<MainScript> m;

  /// One row per button: its footballers in call order, and whether its Hold is the online one.
  enum class Gate { Local, Online };
  struct Button {
    std::string_view hold, release;
    soccer::Footballer first;
    bool both;  // the team's two footballers, keeper first; else `first` alone
    Gate gate;
  };
  static const std::array<Button, 15>& table();
  /// Presses or releases the button whose Hold or Release operation has this name; false when
  /// there is none.
  bool call(std::string_view operation);

  void start() override;

  void oneplayer_onebuttonmodeKickHold();
  void oneplayer_onebuttonmodeKickRelease() { call("oneplayer_onebuttonmodeKickRelease"); }
  void twoplayersBlue_onebuttonmodeKickHold() { call("twoplayersBlue_onebuttonmodeKickHold"); }
  void twoplayersBlue_onebuttonmodeKickRelease() { call("twoplayersBlue_onebuttonmodeKickRelease"); }
  void twoplayersRed_onebuttonmodeKickHold() { call("twoplayersRed_onebuttonmodeKickHold"); }
  void twoplayersRed_onebuttonmodeKickRelease() { call("twoplayersRed_onebuttonmodeKickRelease"); }

 private:
  bool gateOpen(Gate gate) const;
  void kick(soccer::Footballer f, bool hold);
};

}  // namespace game

#pragma once
// The older soccer game's object names and tags, by which its components find one another, and
// the two sides of its pitch.
#include <array>
#include <string_view>

#include "engine/scene/scene.h"

namespace game::soccer {

inline constexpr std::string_view kHubObject = "MainObj";
inline constexpr std::string_view kPluginObject = "PluginDeposu";  // "plug-in store"
inline constexpr std::string_view kBallObject = "SoccerBall";
inline constexpr std::string_view kButtonsObject = "ControlButtonsPanel";
inline constexpr std::string_view kMenuPanelObject = "MainMenuButtonsPanel";
inline constexpr std::string_view kMainCamera = "Main Camera";
inline constexpr std::string_view kEffectSourceTag = "effectSource";
inline constexpr std::string_view kEffectSourceBallTag = "effectSourceBall";
inline constexpr std::string_view kGroundTag = "Ground";
inline constexpr std::string_view kCrossbarTag = "kaleDirekUst";  // "goal post, top"
inline constexpr std::string_view kHeadName = "Head_jnt";

/// The four footballers: each side's keeper (player 1) and striker (player 2).
enum class Footballer { BlueKeeper, BlueStriker, RedKeeper, RedStriker };
inline constexpr std::array<Footballer, 4> kFootballers{Footballer::BlueKeeper, Footballer::BlueStriker,
                                                        Footballer::RedKeeper, Footballer::RedStriker};

struct FootballerInfo {
  std::string_view name;  // the player object
  std::string_view tag;   // every body part's tag
  bool blue;
  bool keeper;
  /// The jersey slot worn, in the customization's slot order: 0 `bluepivot` (blue's striker),
  /// 1 `blueguard` (blue's keeper), 2 `redpivot`, 3 `redguard`.
  int jerseySlot;
};

inline constexpr std::array<FootballerInfo, 4> kFootballerInfo{{
    {"BluePlayer1", "player1_1", true, true, 1},
    {"BluePlayer2", "player1_2", true, false, 0},
    {"RedPlayer1", "player2_1", false, true, 3},
    {"RedPlayer2", "player2_2", false, false, 2},
}};

inline const FootballerInfo& info(Footballer f) { return kFootballerInfo[static_cast<std::size_t>(f)]; }

/// The footballer whose parts carry `tag`, if any.
inline const FootballerInfo* footballerByTag(std::string_view tag) {
  for (const FootballerInfo& i : kFootballerInfo)
    if (i.tag == tag) return &i;
  return nullptr;
}

/// The first active object's component of type T, or nullptr.
template <class T>
T* findOn(const eng::Scene& scene, std::string_view object) {
  eng::Object* o = scene.find(object);
  return o ? o->get<T>() : nullptr;
}

template <class T>
T* findOnTag(const eng::Scene& scene, std::string_view tag) {
  eng::Object* o = scene.findWithTag(tag);
  return o ? o->get<T>() : nullptr;
}

}  // namespace game::soccer

#pragma once
// The one widget theme: the font, and every sprite that panels, buttons, controls and icons are
// drawn with, painted from vector recipes. Scenes name sprites through these functions, never by
// spelling the strings again.
#include <optional>
#include <string>
#include <vector>

#include "common/slots.h"
#include "engine/ui/ui.h"

namespace scenes::theme {

/// The smallest side of anything a finger is meant to hit, in canvas units.
constexpr float kMinTouch = 64;

/// The faces of the fat buttons.
enum class Face { Primary, Secondary, Go, Danger, Disabled };

enum class Icon {
  Coin,
  Star,
  Gear,
  Back,
  Close,
  Lock,
  SpeakerOn,
  SpeakerOff,
  Vibration,
  Trophy,
  Key,
  Chest,
  Dice,
  Play,
  Person,
  Bot,
  Hat,
  Shirt,
  Cup,
  Gift,
  VideoCamera,
  Cart,
};
/// Every icon, in declaration order, for pickers and tests.
std::vector<Icon> allIcons();

// Sprite names. The panel and primary button are also the theme's defaults.
std::string buttonSprite(Face face);
std::string iconSprite(Icon icon);
inline const std::string kPanel = "panel";
inline const std::string kPanelCream = "panel_cream";
inline const std::string kRoundButton = "button_round";
inline const std::string kStickBase = "stick_base";
inline const std::string kStickKnob = "stick_knob";
inline const std::string kToggleOn = "toggle_on";
inline const std::string kToggleOff = "toggle_off";
inline const std::string kSliderTrack = "slider_track";
inline const std::string kSliderFill = "slider_fill";
inline const std::string kSliderThumb = "slider_thumb";
inline const std::string kField = "field";
inline const std::string kBackdrop = "backdrop";
/// The screen dimmed under an open panel: one colour, which the renderer folds into what lies
/// beneath rather than blending it over every pixel.
inline const std::string kShade = "white";
constexpr glm::vec4 kShadeColour{0.015f, 0.022f, 0.11f, 0.45f};

/// The end of a match's ribbon in a winner's colour, or in gold for a draw; sliced, so it stretches.
std::string bannerSprite(std::optional<game::Slot> winner);

/// Every sprite that registerTheme adds or replaces.
std::vector<std::string> spriteNames();

/// Sets the font and registers every sprite above; call once the widget system exists.
void registerTheme(eng::Ui& ui);

}  // namespace scenes::theme

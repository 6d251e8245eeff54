/*
 * Builds the store key names of each player slot once and hands them out by slot. The names are
 * formatted from the slot's colour words and its player number.
 */
#include "common/keys.h"

#include <array>

#include <fmt/format.h>

namespace game::keys {

SlotKeys::SlotKeys(Slot slot) {
  const std::string colour(colourWord(slot));
  const std::string lower(lowerWord(slot));
  const int player = index(slot) + 1;
  joystickX = fmt::format("joystick{}_X", colour);
  joystickY = fmt::format("joystick{}_Y", colour);
  isPressed = fmt::format("joystick{}_isPressed", colour);
  isPressedType3 = fmt::format("joystick{}_isPressed_Type3", colour);
  walkSoundBool = fmt::format("joystick{}_walkSoundBool", colour);
  releaseTime = fmt::format("{}ReleaseTime", lower);
  playerReleaseWalk = fmt::format("{}PlayerReleaseWalk", lower);
  playerJumpInput = fmt::format("{}PlayerJumpInput", lower);
  localUsername = fmt::format("localUsername_Player{}", player);
  // Bot names are numbered from Red: Player1 is Red's.
  localBotname = fmt::format("localBotname_Player{}", player - 1);
}

const SlotKeys& of(Slot slot) {
  // The order must match index(slot), which picks the entry below. Being static, the set is built
  // on the first call and the returned reference stays valid.
  static const std::array<SlotKeys, 4> kKeys{SlotKeys(Slot::Blue), SlotKeys(Slot::Red), SlotKeys(Slot::Green),
                                             SlotKeys(Slot::Yellow)};
  return kKeys[index(slot)];
}

}  // namespace game::keys

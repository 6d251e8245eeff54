/*
 * Turns each contact of the ball with a goal or ball-out volume into at most one routine started
 * on the hub. Entering and staying both lead to watch(), which tests the mode, banner and end
 * flags first and then the cool-down flag of the line's own kind.
 */
#include "soccer/pitch_lines.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "soccer/main_script.h"
#include "soccer/soccer_names.h"

namespace game {

void PitchLineWatch::watch(eng::Collider& other) {
  if (other.object().name() != soccer::kBallObject) return;
  MainScript* m = MainScript::of(scene());
  if (!m) return;
  const bool playing = m->mode._1player || m->mode._2players || m->mode._cpuvscpumode;
  const bool bannerUp =
      m->flow.goalWidgetEnable || m->isRunning("blueAut_InFunction") || m->isRunning("redAut_InFunction");
  if (!playing || bannerUp || m->flow.macBittimi || m->flow.gameEndFlag) return;
  switch (line) {
    case Line::BlueScores:
    case Line::RedScores:
      // Read again on each stay contact, so a ball that came in while canGoal was down can still
      // score if it is inside when the flag rises.
      if (!m->flow.canGoal) return;
      m->goalFlagChangerTrigger();
      if (line == Line::BlueScores)
        m->startSequence("blueGoal_InFunction", m->blueGoal_InFunction());
      else
        m->startSequence("redGoal_InFunction", m->redGoal_InFunction());
      break;
    case Line::OutBlueKicksOff:
    case Line::OutRedKicksOff:
      if (!m->flow.canAutTrig) return;
      m->autFlagChangerTrigger();
      if (line == Line::OutBlueKicksOff)
        m->startSequence("blueAut_InFunction", m->blueAut_InFunction());
      else
        m->startSequence("redAut_InFunction", m->redAut_InFunction());
      break;
  }
}

}  // namespace game

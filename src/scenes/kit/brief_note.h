#pragma once
// A line of text that shows for a moment and hides itself: "no video right now" under a button
// that had nothing to show.
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/sequence.h"

namespace scenes::kit {

class BriefNote : public eng::Cloneable<BriefNote> {
 public:
  float seconds = 2.5f;  // real time

  /// Shows the note (again, for its whole time).
  void flash() {
    object().setActive(true);
    stopSequence("hideLater");
    startSequence("hideLater", hideLater());
  }

 private:
  eng::Sequence hideLater() {
    co_await eng::realSeconds(seconds);
    object().setActive(false);
  }
};

/// A hidden note under `parent`: the text of `key` on a dark pill, over every panel.
BriefNote& briefNote(eng::Scene& scene, eng::Object& parent, const std::string& name, const std::string& key,
                     glm::vec2 at);

/// The note that says, once a run, that progress cannot be saved, and what shows it.
void addSaveNote(eng::Scene& scene, eng::Object& parent, glm::vec2 at);

}  // namespace scenes::kit

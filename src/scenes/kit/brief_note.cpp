/*
 * Builds the short notes that appear over the panels and hide themselves, and the one about
 * saving. A note is made inactive; flash() activates it and restarts its countdown, so a second
 * call during the first extends the showing.
 */
#include "scenes/kit/brief_note.h"

#include "app/save_notice.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/widget_kit.h"

namespace scenes::kit {
namespace {

constexpr glm::vec2 kPill{640, 64};
constexpr int kOverPanels = 95;        // under the black fade alone
constexpr float kSaveNoteSeconds = 6;  // long enough to read once, since it is said only once

}  // namespace

BriefNote& briefNote(eng::Scene& scene, eng::Object& parent, const std::string& name, const std::string& key,
                     glm::vec2 at) {
  eng::Object& note = scene.create(name, &parent);
  note.setLocalPosition({at, 0});
  auto& group = note.add<eng::Panel>();
  group.size = kPill;
  group.depth = kOverPanels;
  group.blocksTouches = false;
  auto& pill = scene.create("Back", &note).add<eng::Sprite>("pill");
  pill.size = kPill;
  pill.colour = palette::rgb(20, 16, 50, 0.85f);
  label(scene, &note, "Text", TextKey{key}, {0, 0}, 28, {600, 46});
  note.setActive(false);
  return note.add<BriefNote>();
}

void addSaveNote(eng::Scene& scene, eng::Object& parent, glm::vec2 at) {
  BriefNote& note = briefNote(scene, parent, "saveNote", "save.notKept", at);
  note.seconds = kSaveNoteSeconds;
  // The notice goes on the parent because the note itself is inactive until flashed. The callback
  // keeps a reference and checks it, so it does nothing once the note is gone.
  parent.add<game::SaveNotice>().show = [ref = note.object().getRef<BriefNote>()] {
    if (BriefNote* n = ref.get()) n->flash();
  };
}

}  // namespace scenes::kit

/*
 * Adds to a match scene's host the components that dress its figures, and builds the hat templates
 * they use. Both kinds of template stand under a shelf object far below the map: ragdoll hats are
 * handed over as references indexed by hat number, neck hats are found by their tag. The jersey
 * component is also linked to the host's game controller, which therefore has to be on the host
 * before addMatchDressing runs.
 */
#include "scenes/customization/match_dressing.h"

#include <fmt/format.h>

#include "customization/customization_keys.h"
#include "customization/hats/neck_hats.h"
#include "customization/in_match_hats.h"
#include "customization/in_match_jerseys.h"
#include "engine/render/components.h"
#include "match/game_controller.h"
#include "scenes/kit/hat_looks.h"
#include "scenes/kit/shared_mesh.h"
#include "scenes/kit/toy_figure.h"

namespace scenes::customization {
namespace {

namespace cz = game::customization;

/// Out of every camera's sight until the templates are hidden at the end of the first frame.
constexpr glm::vec3 kTemplatesAt{0, -500, 0};

void addRagdollHats(eng::Scene& scene, eng::Object& host) {
  auto& hats = host.add<cz::inGameCustomizationHats_4>();
  eng::Object& shelf = scene.create("HatTemplates");
  shelf.setPosition(kTemplatesAt);
  // Sized first so that hat i can be stored at index i; the loop starts at 1 and leaves entry 0
  // unset.
  hats.hatsSource.resize(cz::kHatCount);
  for (int i = 1; i < cz::kHatCount; ++i) {
    eng::Object& hat = scene.create(fmt::format("Hat_{}", i), &shelf);
    hat.add<eng::MeshRenderer>(kit::sharedHatMesh(i)).lowMesh = kit::sharedHatMesh(i, true);
    hats.hatsSource[static_cast<std::size_t>(i)] = hat.ref();
  }
}

/// Hat i for the older figures' necks, made once and shared; `coarse` for low quality.
eng::MeshPtr sharedNeckHat(int hat, bool coarse) {
  static kit::MeshShelf<std::pair<int, bool>> shelf;
  return shelf.get({hat, coarse},
                   [=] { return kit::neckHatMesh(hat, kit::kHoodOnNeck, kit::kHoodRadiusOnNeck, coarse); });
}

}  // namespace

void addNeckHats(eng::Scene& scene, eng::Object& host, std::string_view gameType, float neckScale) {
  const cz::NeckHatFamily* family = cz::neckHatFamilyOf(gameType);
  if (!family) return;
  // Families are told apart by address, not by contents: a family that is neither of these two
  // very objects gets the third placer.
  if (family == &cz::carryHats())
    host.add<cz::inGameCustomizationHats>();
  else if (family == &cz::vehicleHats())
    host.add<cz::inGameCustomizationHats_2>();
  else
    host.add<cz::inGameCustomizationHats_3>();
  // Active, so that the placer's search by tag finds them, and out of every camera's sight.
  eng::Object& shelf = scene.create("NeckHatTemplates");
  shelf.setPosition(kTemplatesAt);
  for (int i = 0; i < cz::kHatCount; ++i) {
    eng::Object& hat = scene.create(fmt::format("NeckHat_{}", i), &shelf);
    hat.setTag(std::string(cz::kHatTag));
    hat.setLocalScale(glm::vec3(neckScale));
    // Template 0 has the tag and the scale but no mesh, so the templates still number kHatCount,
    // made in hat order.
    if (i > 0) hat.add<eng::MeshRenderer>(sharedNeckHat(i, false)).lowMesh = sharedNeckHat(i, true);
  }
}

void addMatchDressing(eng::Scene& scene, eng::Object& host, bool ragdollHats) {
  if (ragdollHats) addRagdollHats(scene, host);

  auto& jerseys = host.add<cz::inGameCustomization>();
  for (int j = 0; j < cz::kJerseyCount; ++j) jerseys.formalar[0].push_back(kit::jerseyTexture(j));
  // Has to follow the filling of set 0, since push_back after a resize would append behind empty
  // entries. The other sets are padded to the same length.
  for (auto& set : jerseys.formalar) set.resize(cz::kJerseyCount);
  jerseys.Red_forma1 = kit::jerseyTexture(0, game::Slot::Red);
  jerseys.Green_forma1 = kit::jerseyTexture(0, game::Slot::Green);
  jerseys.Yellow_forma1 = kit::jerseyTexture(0, game::Slot::Yellow);
  if (auto* match = host.get<game::GameController>())
    match->dressing.IGCustomization = host.getRef<cz::inGameCustomization>();
}

}  // namespace scenes::customization

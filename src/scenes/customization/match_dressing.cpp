#include "scenes/customization/match_dressing.h"

#include <fmt/format.h>

#include "customization/customization_keys.h"
#include "customization/in_match_hats.h"
#include "customization/in_match_jerseys.h"
#include "engine/render/components.h"
#include "match/game_controller.h"
#include "scenes/kit/hat_looks.h"

namespace scenes::customization {
namespace {

namespace cz = game::customization;

/// Out of every camera's sight until the templates are hidden at the end of the first frame.
constexpr glm::vec3 kTemplatesAt{0, -500, 0};

}  // namespace

void addMatchDressing(eng::Scene& scene, eng::Object& host) {
  auto& hats = host.add<cz::inGameCustomizationHats_4>();
  eng::Object& shelf = scene.create("HatTemplates");
  shelf.setPosition(kTemplatesAt);
  hats.hatsSource.resize(cz::kHatCount);
  for (int i = 1; i < cz::kHatCount; ++i) {
    eng::Object& hat = scene.create(fmt::format("Hat_{}", i), &shelf);
    hat.add<eng::MeshRenderer>(kit::sharedHatMesh(i));
    hats.hatsSource[static_cast<std::size_t>(i)] = hat.ref();
  }

  auto& jerseys = host.add<cz::inGameCustomization>();
  for (int j = 0; j < cz::kJerseyCount; ++j) jerseys.formalar[0].push_back(kit::jerseyTexture(j));
  for (auto& set : jerseys.formalar) set.resize(cz::kJerseyCount);
  jerseys.Red_forma1 = kit::jerseyTexture(0, game::Slot::Red);
  jerseys.Green_forma1 = kit::jerseyTexture(0, game::Slot::Green);
  jerseys.Yellow_forma1 = kit::jerseyTexture(0, game::Slot::Yellow);
  if (auto* match = host.get<game::GameController>())
    match->dressing.IGCustomization = host.getRef<cz::inGameCustomization>();
}

}  // namespace scenes::customization

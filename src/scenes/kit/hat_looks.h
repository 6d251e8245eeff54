#pragma once
// The nineteen hats, each built to sit on a ragdoll's hood once the match puts it at its seat on
// the head's hat point, or on an older figure's hood from its neck joint; and the shirt pictures of the forty
// jerseys and the three colour defaults.
#include <vector>

#include "common/slots.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace scenes::kit {

/// Hat 1 to 19 (hat 0 is none: an empty mesh), in the frame that the hat takes on the head: its
/// world size, its brim on the crown of the hood, its front along +z. `coarse`: its rounds turned
/// with half the segments, for low quality.
eng::Mesh hatMesh(int hat, bool coarse = false);
/// The same, made once and shared by every object that shows it while any scene holds it.
eng::MeshPtr sharedHatMesh(int hat, bool coarse = false);
/// Hat 1 to 19 in the frame of its template for the older figures' neck joints: once the placer has
/// put it at its row of the neck table with its turn (and hat 9's scale), its designed seat lands
/// on a hood of `hoodRadius` centred at `hoodCentre`, both in the joint's units along the figure's
/// own axes. The template's scale must be the joint's world scale.
eng::Mesh neckHatMesh(int hat, glm::vec3 hoodCentre, float hoodRadius, bool coarse = false);
/// What hat `hat` is, for the panels' captions.
const char* hatName(int hat);

/// Jersey 0 to 39 as the shirt picture of `slot`: jersey 0 is each colour's own default, the
/// others are the same for all four colours.
eng::TexturePtr jerseyTexture(int jersey, game::Slot slot = game::Slot::Blue);

}  // namespace scenes::kit

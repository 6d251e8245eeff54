#pragma once
// Props that many maps need, each several kit shapes coloured per vertex and merged into one mesh,
// and a helper that places one as static scenery. A prop stands on y = 0 and faces -z (towards a
// camera that looks along +z), one unit a metre; a player is about three units tall.
#include <functional>
#include <map>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"
#include "engine/scene/scene.h"
#include "scenes/kit/palette.h"

namespace scenes::props {

enum class TreeKind { Round, Pine };

/// Builds each prop once per set of parameters for the scene that owns the kit, and hands out
/// shared meshes, so that forty trees are one mesh drawn forty times.
class PropKit {
 public:
  // Nature. `variant` picks one of kLooks fixed shapes (any number will do: it wraps round), so
  // that a row does not look copied and a long one still holds only a few meshes.
  static constexpr int kLooks = 7;
  /// `closeUp` turns it finer, for a camera that shows it large (the menu's).
  eng::MeshPtr tree(TreeKind kind, int variant = 0, bool closeUp = false);
  eng::MeshPtr bush(int variant = 0);
  eng::MeshPtr rock(int variant = 0);
  eng::MeshPtr cloud(int variant = 0);
  /// Rolling hills from `innerRadius` (level with the ground) rising out to `outerRadius`, so that
  /// from inside the ring the picture shows land and sky and never the void.
  eng::MeshPtr hillRing(float innerRadius, float outerRadius, glm::vec4 colour = palette::kGrass);

  // Sport.
  /// Tiers of seats along x, rising towards +z, with seated little figures in mixed colours.
  eng::MeshPtr stand(float width, int rows);
  /// Posts, crossbar and a net behind (towards +z); the mouth is `width` by `height`.
  eng::MeshPtr goal(float width, float height, float depth, glm::vec4 frame = palette::kGoalWhite);
  eng::MeshPtr flag(glm::vec4 cloth, float height = 4);
  /// A rounded slab whose top is at y = 0, with a rim in a darker shade.
  eng::MeshPtr arenaFloor(glm::vec2 size, glm::vec4 colour, float cornerRadius = 2);
  /// Painted lines for a pitch of `size` (x by z) lying on y = 0: a border, a halfway line and a
  /// centre circle. Lay it a hair above the floor.
  eng::MeshPtr pitchLines(glm::vec2 size, glm::vec4 paint = palette::kRoadLine);

  // Things.
  /// Posts and two rails along x, centred, `length` long.
  eng::MeshPtr fence(float length, glm::vec4 colour = palette::kWood);
  eng::MeshPtr lampPost(float height = 4.5f);
  eng::MeshPtr crate(float side = 1);
  eng::MeshPtr barrel();
  eng::MeshPtr trafficCone();

  std::size_t cachedCount() const { return cache_.size(); }

 private:
  eng::MeshPtr cached(const std::string& key, const std::function<eng::Mesh()>& build);
  std::map<std::string, eng::MeshPtr> cache_;
};

enum class Collision { None, Box, Hull };

struct Placement {
  glm::vec3 at{0};
  float yaw = 0;  // degrees about y
  float scale = 1;
  Collision collision = Collision::None;
};

/// `mesh` as one mesh to share between objects, its lower part shaded darker by `gradient`: the
/// toy look every prop and floor has.
eng::MeshPtr share(eng::Mesh mesh, float gradient = 0.2f);

/// A static object drawing `mesh`, with a box round its bounds or a hull of its points if asked.
eng::Object& place(eng::Scene& scene, const std::string& name, eng::MeshPtr mesh,
                   const Placement& placement = {}, eng::Object* parent = nullptr);

}  // namespace scenes::props

// Static geometry baked into world space and merged: one buffer per material, layer and region.
#include <map>
#include <tuple>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/detail/renderer_impl.h"
#include "engine/render/mesh_kit.h"
#include "engine/scene/object.h"

namespace eng::render {
namespace {

/// Regions this wide keep batches small enough for the view's culling to matter, and few enough
/// that a long course stays well within its draw calls.
constexpr float kRegionSize = 32;

}  // namespace

void StaticBatches::rebuild(const std::vector<StaticMember>& members) {
  std::unordered_map<const MeshRenderer*, const StaticMember*> before;
  for (const auto& m : members_) before.emplace(m.renderer, &m);
  for (const auto& m : members)
    if (const auto was = before.find(m.renderer);
        was != before.end() && (was->second->world != m.world || was->second->offset != m.offset))
      moving_.insert(m.renderer);
  // The last member says whether the batch holds stand-ins that only the sun's map draws.
  using Key = std::tuple<int, bool, bool, bool, float, int, int, bool>;
  std::map<Key, kit::MeshBuilder> groups;
  for (const auto& m : members) {
    const glm::mat4 model = glm::translate(glm::mat4(1), m.offset) * m.world;
    const glm::vec3 centre = glm::vec3(model * glm::vec4(m.mesh->bounds().centre(), 1));
    const bool standIn = m.castShadows && m.shadowMesh;
    const Key key{m.layer,
                  m.unlit,
                  m.castShadows && !standIn,
                  m.receiveShadows,
                  m.shininess,
                  int(std::floor(centre.x / kRegionSize)),
                  int(std::floor(centre.z / kRegionSize)),
                  false};
    Mesh part = *m.mesh;
    for (Vertex& v : part.vertices) v.colour *= m.colour;
    groups[key].add(part, model);
    if (standIn) {
      // Grouped with the other stand-ins of its region; of the material only the layer matters.
      const Key shadowKey{m.layer, false, true, false, 0.0f, std::get<5>(key), std::get<6>(key), true};
      groups[shadowKey].add(*m.shadowMesh, model);
    }
  }
  batches_.clear();
  batches_.reserve(groups.size());
  for (const auto& [key, builder] : groups) {
    Batch batch;
    batch.layer = std::get<0>(key);
    batch.unlit = std::get<1>(key);
    batch.castShadows = std::get<2>(key);
    batch.receiveShadows = std::get<3>(key);
    batch.shininess = std::get<4>(key);
    batch.shadowOnly = std::get<7>(key);
    uploadMesh(batch.gpu, builder.build());
    batches_.push_back(std::move(batch));
  }
  members_ = members;
  ++generation_;
  ++rebuilds_;
}

void StaticBatches::clear() {
  members_.clear();
  moving_.clear();
  batches_.clear();
  ++generation_;
}

}  // namespace eng::render

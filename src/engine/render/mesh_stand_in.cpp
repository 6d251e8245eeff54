#include "engine/render/mesh_stand_in.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>

namespace eng {

Mesh coarseStandIn(const Mesh& mesh, int cells) {
  Mesh out;
  if (mesh.vertices.empty() || cells < 1) return out;
  const Bounds bounds = mesh.bounds();
  const glm::vec3 centre = bounds.centre();
  const glm::vec3 perCell = float(cells) / glm::max(bounds.size(), glm::vec3(1e-6f));
  // Each cell keeps the corner that lies farthest out, so that the outline does not shrink.
  std::unordered_map<std::uint32_t, std::uint32_t> kept;  // cell -> its corner in `out`
  std::vector<std::uint32_t> cellOf(mesh.vertices.size());
  std::vector<float> reach;
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    const glm::vec3 p = mesh.vertices[i].position;
    const glm::ivec3 c = glm::clamp(glm::ivec3(glm::floor((p - bounds.min) * perCell)), 0, cells - 1);
    const auto key = std::uint32_t((c.x * cells + c.y) * cells + c.z);
    const float far = glm::dot(p - centre, p - centre);
    const auto [at, fresh] = kept.try_emplace(key, std::uint32_t(out.vertices.size()));
    if (fresh) {
      out.vertices.push_back({p, glm::vec3(0, 1, 0), glm::vec4(1), glm::vec2(0)});
      reach.push_back(far);
    } else if (far > reach[at->second]) {
      out.vertices[at->second].position = p;
      reach[at->second] = far;
    }
    cellOf[i] = at->second;
  }
  // A triangle whose corners share a cell is gone; one that repeats another's corners, in either
  // turn, is drawn once: the map draws both faces.
  std::unordered_set<std::uint64_t> seen;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    std::array<std::uint32_t, 3> v{cellOf[mesh.indices[t]], cellOf[mesh.indices[t + 1]],
                                   cellOf[mesh.indices[t + 2]]};
    if (v[0] == v[1] || v[1] == v[2] || v[0] == v[2]) continue;
    std::array<std::uint32_t, 3> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    if (!seen.insert((std::uint64_t(sorted[0]) << 42) | (std::uint64_t(sorted[1]) << 21) | sorted[2]).second)
      continue;
    out.indices.insert(out.indices.end(), v.begin(), v.end());
  }
  return out;
}

}  // namespace eng

// Moving meshes merged each frame: ragdoll limbs, chickens, cars and their wheels share a material
// and would each cost a draw call in every pass.
#include <algorithm>

#include "engine/render/detail/renderer_impl.h"

namespace eng {
namespace render {

DynamicBatches::Stream& DynamicBatches::streamFor(glm::vec4 params, std::uint32_t layerBit) {
  for (Stream& s : streams_)
    if (s.params == params && s.layerBit == layerBit) return s;
  Stream& s = streams_.emplace_back();
  s.params = params;
  s.layerBit = layerBit;
  return s;
}

void DynamicBatches::clearMembers() {
  for (Stream& s : streams_) s.members.clear();
}

namespace {

/// Plain, solid and small enough to move on this side, and so is its stand-in.
bool mergeable(const DrawItem& item, const DrawBlock& block, GLuint white) {
  return item.source && item.texture == white && !item.transparent && block.params.y == 0 &&
         item.source->vertices.size() <= DynamicBatches::kVertexLimit &&
         (!item.shadowSource || item.shadowSource->vertices.size() <= DynamicBatches::kVertexLimit);
}

/// Appends `mesh` moved by `model` (and its normals by `normalMatrix`), tinted by `tint`.
void append(Mesh& out, const Mesh& mesh, const glm::mat4& model, const glm::mat3& normalMatrix,
            glm::vec4 tint, bool mirrored) {
  const auto first = std::uint32_t(out.vertices.size());
  for (const Vertex& v : mesh.vertices)
    out.vertices.push_back(
        {glm::vec3(model * glm::vec4(v.position, 1)), normalMatrix * v.normal, v.colour * tint, v.uv});
  // Drawn as an unmirrored whole: a mirrored member turns its own faces round here.
  appendTriangles(out.indices, mesh.indices, first, mirrored);
}

}  // namespace
}  // namespace render

void Renderer::Impl::mergeDynamics(const render::View& main) {
  dynamics.clearMembers();
  const render::Frustum eye(main.projection * main.view);
  const render::Frustum light(shadow.viewProj);
  const GLuint white = textures.white();
  for (std::size_t i = 0; i < items.size(); ++i) {
    render::DrawItem& item = items[i];
    if (!render::mergeable(item, blocks[item.block], white)) continue;
    item.merged = true;
    const bool seen = (item.layerBit & main.mask) && eye.sees(item.centre, item.radius);
    const bool casts = shadow.active && !occludersForMoving() && item.castShadows &&
                       (item.layerBit & main.mask) && light.sees(item.centre, item.radius);
    if (!seen && !casts) continue;
    if (casts) shadow.cover(item.centre, item.radius);
    item.depth = glm::dot(item.centre - main.position, main.forward);
    const render::DrawBlock& block = blocks[item.block];
    auto& members = dynamics.streamFor(block.params, item.layerBit).members;
    if (item.shadowSource) {
      if (seen) members.push_back({i, 0});
      if (casts) members.push_back({i, 3});
    } else {
      members.push_back({i, seen ? (casts ? 1 : 0) : 2});
    }
  }

  for (render::DynamicBatches::Stream& s : dynamics.streams()) {
    if (s.members.empty()) continue;
    // Near first within each part, so that hidden pixels are rejected before they are shaded.
    std::sort(s.members.begin(), s.members.end(), [&](const auto& a, const auto& b) {
      return a.part != b.part ? a.part < b.part : items[a.item].depth < items[b.item].depth;
    });
    s.merged.vertices.clear();
    s.merged.indices.clear();
    s.ends[0] = s.ends[1] = s.ends[2] = s.ends[3] = 0;
    s.nearest = items[s.members.front().item].depth;
    for (const auto& m : s.members) {
      const render::DrawItem& item = items[m.item];
      const render::DrawBlock& block = blocks[item.block];
      render::append(s.merged, m.part == 3 ? *item.shadowSource : *item.source, block.model,
                     glm::mat3(block.normalMatrix), block.tint, item.mirrored);
      for (int p = m.part; p < 4; ++p) s.ends[p] = GLsizei(s.merged.indices.size());
      if (m.part < 2) s.nearest = std::min(s.nearest, item.depth);
    }
    render::uploadMesh(s.gpu, s.merged);

    blocks.push_back({glm::mat4(1), glm::mat4(1), glm::vec4(1), {0, 0, 1, 1}, s.params, {0, 0, 0, 0}});
    render::DrawItem batch;
    batch.mesh = &s.gpu;
    batch.texture = white;
    batch.block = std::uint32_t(blocks.size() - 1);
    batch.layerBit = s.layerBit;
    batch.batch = true;
    // Culled member by member already.
    batch.centre = main.position;
    batch.radius = 1e9f;
    batch.depth = s.nearest;
    // What the view sees: parts 0 and 1.
    if (s.ends[1] > 0) {
      render::DrawItem seen = batch;
      seen.castShadows = false;
      seen.indexCount = s.ends[1];
      items.push_back(seen);
    }
    // What the sun sees: parts 1 to 3.
    if (s.ends[3] > s.ends[0]) {
      render::DrawItem casting = batch;
      casting.shadowOnly = true;
      casting.firstIndex = s.ends[0];
      casting.indexCount = s.ends[3] - s.ends[0];
      items.push_back(casting);
    }
  }
}

}  // namespace eng

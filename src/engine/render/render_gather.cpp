// Walks the scene once a frame: what is drawn, from where, under which sky; then the draw list.
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/detail/renderer_impl.h"
#include "engine/scene/scene.h"
#include "engine/ui/figure_view.h"

namespace eng {
namespace {

/// Plain materials merge into static batches: their colour is baked into the vertices.
bool batchable(const Material& m) { return !m.texture && !m.transparent && m.glow == 0; }

// Falls back to the full mesh where no coarse one is set. The result refers to the renderer's own
// pointer, so it must not outlive the renderer.
const MeshPtr& drawnMesh(const MeshRenderer& r, bool coarse) {
  return coarse && r.lowMesh ? r.lowMesh : r.mesh;
}

// `correction` is the nearest one at or above the object: a body's own replaces its parent's.
void visit(Renderer::Impl& impl, const Object& object, bool active, glm::vec3 offset,
           const glm::mat4* correction) {
  // An inactive object is still walked with its children, since figure cameras are collected below
  // whatever the state; the flag, once false, stays false for the whole subtree.
  active = active && object.activeSelf();
  offset += object.displayOffset();
  if (object.displayCorrection()) correction = &*object.displayCorrection();
  for (const auto& component : object.components()) {
    Component* c = component.get();
    if (c->removed()) continue;
    // A figure's camera is never the main one, even while its panel is hidden.
    if (const auto* figure = dynamic_cast<const FigureView*>(c)) {
      if (const Camera* camera = figure->camera.get()) impl.figureCameras.push_back(camera);
      continue;
    }
    if (!active || !c->enabled()) continue;
    if (const auto* renderer = dynamic_cast<const MeshRenderer*>(c)) {
      if (!renderer->mesh) continue;
      const Material& m = renderer->material;
      // The rest of the test failing, a static object still takes the dynamic path when the
      // batches report its renderer as moving.
      if (object.isStatic() && batchable(m) && !impl.statics.moves(renderer)) {
        impl.staticMembers.push_back({renderer, drawnMesh(*renderer, impl.coarseLooks()),
                                      renderer->shadowMesh, object.worldMatrix(), m.colour, offset,
                                      object.layer(), m.unlit, renderer->castShadows,
                                      renderer->receiveShadows, m.shininess});
      } else {
        impl.dynamicRenderers.push_back(renderer);
        // The offset is applied last, after correction and world matrix, so it shifts along world
        // axes. Frames are pushed in step with the renderers: buildItems pairs the two lists by
        // index.
        const glm::mat4 shift = glm::translate(glm::mat4(1), offset);
        impl.dynamicFrames.push_back(correction ? shift * *correction : shift);
      }
    } else if (auto* camera = dynamic_cast<Camera*>(c)) {
      impl.cameras.push_back(camera);
    } else if (const auto* sky = dynamic_cast<const Sky*>(c)) {
      // The first active sky in depth-first order wins; later ones are ignored.
      if (!impl.sky) impl.sky = sky;
    } else if (const auto* emitter = dynamic_cast<const ParticleEmitter*>(c)) {
      if (!emitter->particles().empty()) impl.emitters.push_back(emitter);
    } else if (const auto* line = dynamic_cast<const LineRenderer*>(c)) {
      impl.lines.push_back(line);
    }
  }
  for (const auto& child : object.children()) visit(impl, *child, active, offset, correction);
}

glm::mat4 normalMatrixOf(const glm::mat4& model) {
  // The inverse transpose keeps normals perpendicular to surfaces under uneven scale: a scale of
  // (2, 1, 1) becomes (0.5, 1, 1).
  return glm::mat4(glm::transpose(glm::inverse(glm::mat3(model))));
}

float largestScale(const glm::mat4& m) {
  // The columns' lengths are the scales along the axes. They are compared squared, so only one
  // root is taken: scales 1, 2 and 3 give 1, 4 and 9, hence 3.
  return std::sqrt(
      std::max({glm::dot(glm::vec3(m[0]), glm::vec3(m[0])), glm::dot(glm::vec3(m[1]), glm::vec3(m[1])),
                glm::dot(glm::vec3(m[2]), glm::vec3(m[2]))}));
}

}  // namespace

void Renderer::Impl::clearGathering() {
  // These lists hold plain pointers into the scene, so they must be gathered again before use once
  // its components change.
  sky = nullptr;
  dynamicRenderers.clear();
  dynamicFrames.clear();
  staticMembers.clear();
  cameras.clear();
  figureCameras.clear();
  emitters.clear();
  lines.clear();
}

void Renderer::Impl::gather(Scene& scene) {
  clearGathering();
  for (const auto& root : scene.roots()) visit(*this, *root, true, glm::vec3(0), nullptr);
}

void Renderer::Impl::buildItems() {
  blocks.clear();
  items.clear();
  for (std::size_t i = 0; i < dynamicRenderers.size(); ++i) {
    const MeshRenderer& r = *dynamicRenderers[i];
    const Material& m = r.material;
    const MeshPtr& mesh = drawnMesh(r, coarseLooks());
    // The item keeps this entry's address, so the cache must leave the entry in place until the
    // item is drawn.
    const render::GpuMesh& gpu = meshes.get(mesh);
    const glm::mat4 model = dynamicFrames[i] * r.object().worldMatrix();
    blocks.push_back({model,
                      normalMatrixOf(model),
                      m.colour,
                      {m.textureOffset, m.textureScale},
                      {m.unlit ? 1 : 0, m.glow, m.shininess, r.receiveShadows ? 1 : 0},
                      {m.transparent ? 1 : 0, m.texture ? 1 : 0, 0, 0}});
    render::DrawItem item;
    item.mesh = &gpu;
    item.source = mesh.get();
    item.texture = textures.get(m.texture);
    item.block = std::uint32_t(blocks.size() - 1);
    // Layers wrap at 32, here as in the particle and ribbon tests: layer 33 shares the bit of
    // layer 1.
    item.layerBit = 1u << (unsigned(r.object().layer()) & 31u);
    // A negative determinant means an odd number of mirrored axes, which reverses the triangles'
    // winding.
    item.mirrored = glm::determinant(glm::mat3(model)) < 0;
    item.transparent = m.transparent;
    item.castShadows = r.castShadows;
    // A moving caster always casts through something coarse: its own stand-in, or one made here.
    if (r.castShadows) {
      const MeshPtr& standIn = r.shadowMesh ? r.shadowMesh : standIns.get(mesh);
      if (standIn) {
        item.shadowMesh = &meshes.get(standIn);
        item.shadowSource = standIn.get();
      }
    }
    item.centre = glm::vec3(model * glm::vec4(gpu.centre, 1));
    // Scaling by the largest axis keeps the sphere around the mesh under uneven scale, if loosely.
    item.radius = gpu.radius * largestScale(model);
    const glm::mat3 turn(model);
    // Sums each turned axis's absolute extent into a world-aligned box. A half size of (1, 1, 1)
    // turned 45 degrees about y gives about 1.41 along x and z, and 1 along y.
    for (int axis = 0; axis < 3; ++axis) item.halfSize += glm::abs(turn[axis]) * gpu.halfSize[axis];
    items.push_back(item);
  }
  if (statics.stale(staticMembers)) statics.rebuild(staticMembers);
  for (const auto& batch : statics.batches()) {
    // Identity matrices and white, because a batch's vertices already carry their members'
    // placement and colour.
    blocks.push_back({glm::mat4(1),
                      glm::mat4(1),
                      glm::vec4(1),
                      {0, 0, 1, 1},
                      {batch.unlit ? 1 : 0, 0, batch.shininess, batch.receiveShadows ? 1 : 0},
                      {0, 0, 0, 0}});
    render::DrawItem item;
    item.mesh = &batch.gpu;
    item.texture = textures.white();
    item.block = std::uint32_t(blocks.size() - 1);
    item.layerBit = 1u << (unsigned(batch.layer) & 31u);
    item.castShadows = batch.castShadows;
    item.shadowOnly = batch.shadowOnly;
    item.still = true;
    item.centre = batch.gpu.centre;
    item.radius = batch.gpu.radius;
    items.push_back(item);
  }
}

void Renderer::Impl::uploadBlocks() {
  // Rounds the block size up to the alignment that uniform buffer offsets need: with an alignment
  // of 256, 300 bytes take 512.
  const std::size_t stride = (sizeof(render::DrawBlock) + std::size_t(blockAlign) - 1) /
                             std::size_t(blockAlign) * std::size_t(blockAlign);
  // Room for at least one block, so the uniform buffer has storage even when nothing is drawn.
  blockBytes.resize(std::max<std::size_t>(blocks.size(), 1) * stride);
  for (std::size_t i = 0; i < blocks.size(); ++i)
    std::memcpy(blockBytes.data() + i * stride, &blocks[i], sizeof(render::DrawBlock));
  drawUniforms.fill(GL_UNIFORM_BUFFER, blockBytes.data(), GLsizeiptr(blockBytes.size()));
}

void Renderer::Impl::bindDraw(std::uint32_t block) {
  // Must match the stride in uploadBlocks, or each draw after the first reads the wrong block. The
  // bound range is the block alone, without its padding.
  const auto stride = (GLintptr(sizeof(render::DrawBlock)) + blockAlign - 1) / blockAlign * blockAlign;
  glBindBufferRange(GL_UNIFORM_BUFFER, render::kDrawBinding, drawUniforms.buffer.get(),
                    GLintptr(block) * stride, sizeof(render::DrawBlock));
}

void Renderer::Impl::drawMesh(const render::GpuMesh& mesh, GLsizei firstIndex, GLsizei indexCount) {
  // A negative count means everything from firstIndex on: 300 indices from 120 leave 180.
  const GLsizei count = indexCount < 0 ? mesh.indexCount - firstIndex : indexCount;
  if (count <= 0) return;
  glBindVertexArray(mesh.vao.get());
  // With an element buffer bound in the vertex array, the last argument is a byte offset: index
  // 120 starts at byte 480.
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(std::size_t(firstIndex) * sizeof(std::uint32_t)));
  ++drawCalls;
  triangles += count / 3;
  // A software rasteriser shades nothing of a picture until it is handed over, and binning the
  // triangles on this thread takes as long as shading them on the others: handed over in parts,
  // the two overlap.
  if (triangles - handedOver >= kTrianglesPerHandOver) {
    glFlush();
    // Remembering the total restarts the count, so the next flush waits for another full share of
    // triangles.
    handedOver = triangles;
  }
}

}  // namespace eng

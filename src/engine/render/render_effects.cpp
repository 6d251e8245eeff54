// Particles as soft round billboards and lines as ribbons, each one instanced draw per view.
#include <algorithm>

#include "engine/render/detail/drawn_pose.h"
#include "engine/render/detail/renderer_impl.h"
#include "engine/scene/object.h"

namespace eng {

// Turns the gathered emitters and lines into per-instance data, refills a stream buffer with it
// and issues one instanced four-vertex strip per call, or nothing when the view's layer mask
// leaves no instance. Object-space positions go through the nearest display correction and the
// world matrix, world-space ones are used as they stand. The instance lists are rebuilt for each
// view, because the mask and the particles' order depend on it.
void Renderer::Impl::drawParticles(const render::View& view) {
  particles.clear();
  for (const ParticleEmitter* e : emitters) {
    const Object& o = e->object();
    if (!(view.mask & (1u << (unsigned(o.layer()) & 31u)))) continue;
    const glm::mat4 frame = render::nearestCorrection(o) * o.worldMatrix();
    for (const ParticleEmitter::Particle& p : e->particles()) {
      // A life of zero or less counts as run out, which also keeps the division away from zero.
      // Age 1 of life 4 gives 0.25, a quarter of the way from start to end.
      const float t = p.life > 0 ? std::clamp(p.age / p.life, 0.0f, 1.0f) : 1.0f;
      const glm::vec3 at = e->worldSpace ? p.position : glm::vec3(frame * glm::vec4(p.position, 1));
      particles.push_back(
          {glm::vec4(at, glm::mix(e->startSize, e->endSize, t)), glm::mix(e->startColour, e->endColour, t)});
    }
  }
  if (particles.empty()) return;
  const glm::vec3 eye = view.position, forward = view.forward;
  // Farthest first by depth along the view direction, across all emitters together, so that
  // overlapping emitters interleave correctly.
  std::sort(particles.begin(), particles.end(), [&](const auto& a, const auto& b) {
    return glm::dot(glm::vec3(a.centre) - eye, forward) > glm::dot(glm::vec3(b.centre) - eye, forward);
  });
  particleBuffer.fill(GL_ARRAY_BUFFER, particles.data(),
                      GLsizeiptr(particles.size() * sizeof(render::ParticleInstance)));
  glUseProgram(programs.particles.get());
  glBindVertexArray(particleVao.get());
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(particles.size()));
  ++drawCalls;
  triangles += long(particles.size()) * 2;
}

void Renderer::Impl::drawRibbons(const render::View& view) {
  ribbons.clear();
  for (const LineRenderer* line : lines) {
    const Object& o = line->object();
    if (!(view.mask & (1u << (unsigned(o.layer()) & 31u)))) continue;
    glm::vec3 from = line->from, to = line->to;
    if (!line->useWorldSpace) {
      const glm::mat4 frame = render::nearestCorrection(o) * o.worldMatrix();
      from = glm::vec3(frame * glm::vec4(from, 1));
      to = glm::vec3(frame * glm::vec4(to, 1));
    }
    ribbons.push_back({glm::vec4(from, line->width), glm::vec4(to, 0), line->colour});
  }
  if (ribbons.empty()) return;
  ribbonBuffer.fill(GL_ARRAY_BUFFER, ribbons.data(),
                    GLsizeiptr(ribbons.size() * sizeof(render::RibbonInstance)));
  glUseProgram(programs.ribbons.get());
  glBindVertexArray(ribbonVao.get());
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(ribbons.size()));
  ++drawCalls;
  triangles += long(ribbons.size()) * 2;
}

}  // namespace eng

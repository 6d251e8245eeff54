#pragma once
// What draws: mesh renderers, cameras, the sky and sun of a scene, particles and lines.
#include <optional>

#include <glm/glm.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace eng {

class MeshRenderer : public Cloneable<MeshRenderer> {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshPtr mesh, Material material = {}) : mesh(std::move(mesh)), material(std::move(material)) {}
  MeshPtr mesh;
  Material material;
  bool castShadows = true;
  /// Drawn into the sun's map in place of `mesh` when set: a coarser shape of the same outline
  /// throws the same soft shadow for a fraction of the triangles.
  MeshPtr shadowMesh;
  /// Drawn in place of `mesh` where the world is drawn at a fraction of the window's pixels (low
  /// quality, and high on a software rasteriser), where a coarser turn of the same shape looks as
  /// round.
  MeshPtr lowMesh;
  bool receiveShadows = true;
  // The renderer's own switch is Component::setEnabled.
};

struct Ray {
  glm::vec3 origin{0};
  glm::vec3 direction{0, 0, 1};
};

/// Looks along its object's +z with its x to the right of the picture and y up (a left-handed view,
/// like the world). Pixels are from the top left of the window.
class Camera : public Cloneable<Camera> {
 public:
  float fieldOfView = 60;  // vertical, degrees
  /// On a window narrower than this shape (width over height), the view keeps the width it has at
  /// this shape and shows more above and below, rather than losing its sides; 0 keeps the height.
  float keepWidthBelowAspect = 0;
  float nearClip = 0.3f;
  float farClip = 400;
  int depth = 0;                            // higher draws later
  std::uint32_t cullingMask = 0xffffffffu;  // layers it sees
  bool clearToSky = true;

  glm::mat4 view() const;
  glm::mat4 projection(float aspect) const;
  /// The vertical field of view, in degrees, on a window of this shape.
  float verticalFieldOfView(float aspect) const;
  /// A ray from the camera through a pixel of a window of `screen` pixels.
  Ray screenPointToRay(glm::vec2 pixel, glm::vec2 screen) const;
  /// The pixel of a world point, or none when it is behind the camera.
  std::optional<glm::vec2> worldToScreen(glm::vec3 world, glm::vec2 screen) const;
  /// The scene's main camera: the active one with the lowest depth that is not drawn into a widget.
  static Camera* main(Scene& scene);
};

/// The light and air of a scene: one warm sun, a cool sky fill, a gradient sky and distance fog.
class Sky : public Cloneable<Sky> {
 public:
  glm::vec3 sunDirection = glm::normalize(glm::vec3(-0.4f, -1.0f, 0.35f));  // the way the light travels
  glm::vec3 sunColour{1.0f, 0.93f, 0.8f};
  float sunIntensity = 1.0f;
  glm::vec3 skyFill{0.55f, 0.65f, 0.85f};    // ambient from above
  glm::vec3 groundFill{0.35f, 0.3f, 0.25f};  // ambient from below
  glm::vec3 zenith{0.35f, 0.6f, 0.95f};
  glm::vec3 horizon{0.85f, 0.92f, 1.0f};
  glm::vec3 fogColour{0.85f, 0.92f, 1.0f};
  float fogStart = 60;
  float fogEnd = 220;
  float shadowDistance = 60;  // how far from the camera shadows are drawn
};

/// Billboard particles in world space, simulated on the looks clock so that they change no outcome.
class ParticleEmitter : public Cloneable<ParticleEmitter> {
 public:
  glm::vec4 startColour{1};
  glm::vec4 endColour{1, 1, 1, 0};
  float startSize = 0.4f;
  float endSize = 0.1f;
  glm::vec2 speed{1, 3};        // random range, units/s
  glm::vec2 lifetime{0.5f, 1};  // random range, s
  float spread = 30;            // degrees about the object's +y
  float gravity = 0;            // scale of world gravity
  float rate = 0;               // particles per second while playing
  int burst = 10;               // emitted at play()
  float duration = 1;           // seconds of emission; 0 for a burst only
  bool looping = false;
  bool playOnEnable = true;
  bool worldSpace = true;
  int maxParticles = 200;

  /// Emits the burst and starts emitting at `rate` for `duration` seconds (for ever when looping).
  void play();
  /// Stops emitting; the particles in the air live out their lives.
  void stop();
  /// Removes every particle at once.
  void clear();
  /// Emitting: from play() until the duration runs out (never when looping) or stop().
  bool isPlaying() const { return playing_; }
  /// Emission time plus the longest lifetime: how long an effect lasts.
  float totalDuration() const { return duration + lifetime.y; }

  struct Particle {
    glm::vec3 position, velocity;
    float age, life;
  };
  const std::vector<Particle>& particles() const { return particles_; }

  void onEnable() override;
  void update() override;

 private:
  void emit(int count);
  bool playing_ = false;
  float time_ = 0;
  float carry_ = 0;
  std::vector<Particle> particles_;
};

/// A line between two world points.
class LineRenderer : public Cloneable<LineRenderer> {
 public:
  glm::vec3 from{0};
  glm::vec3 to{0, 0, 1};
  float width = 0.1f;
  glm::vec4 colour{1, 0.2f, 0.2f, 1};
  bool useWorldSpace = true;  // otherwise the points are in the object's frame
};

}  // namespace eng

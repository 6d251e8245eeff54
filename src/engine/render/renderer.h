#pragma once
// Draws a scene and its widgets with OpenGL ES 3: lit, shadowed, fogged, smoothed; static geometry
// batched. Needs a current context (a window's, or a surfaceless one for shots without a display).
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/texture.h"

namespace eng {

class Scene;
class Ui;

enum class Quality { Low, High };

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  float ms = 0;  // CPU time of the last frame's drawing, including the wait for the GPU
};

/// An OpenGL ES 3 context with something to draw into.
class GlContext {
 public:
  virtual ~GlContext() = default;
  virtual void makeCurrent() = 0;
  virtual glm::ivec2 drawableSize() const = 0;
  virtual void present() = 0;
  /// A surfaceless context drawing into an offscreen framebuffer of `size`; throws with a clear
  /// message when no OpenGL ES 3 is to be had.
  static std::unique_ptr<GlContext> createOffscreen(glm::ivec2 size);
};

class Renderer {
 public:
  explicit Renderer(GlContext& context, Quality quality);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Draws the 3D scene from its cameras, then the widgets, into the context's drawable.
  void render(Scene& scene, Ui& ui);
  /// Reads back the last frame.
  Image capture();
  const RenderStats& stats() const { return stats_; }
  Quality quality() const { return quality_; }
  void setQuality(Quality q);
  /// True on a software rasteriser, where low quality is the default.
  bool software() const;
  std::string description() const;
  /// Drops cached GPU state for a scene that is gone (called at scene loads).
  void forgetScene();

  struct Impl;

 private:
  Quality quality_;
  RenderStats stats_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng

#pragma once
// Draws a scene and its widgets with OpenGL ES 3: lit, shadowed, fogged, smoothed; static geometry
// batched. Needs a current context (a window's, or a surfaceless one for shots without a display).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/texture.h"
#include "engine/ui/ui_draw.h"

namespace eng {

class Scene;
class Ui;

/// Low: the world drawn at a lower resolution and stretched (the widgets stay sharp), no smoothing
/// of edges, one shadow look-up a pixel (the default on a software rasteriser). High: full
/// resolution, 4x multisampling and softer shadow edges.
enum class Quality { Low, High };

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  float ms = 0;  // CPU time of the last frame's drawing, including the wait for the GPU
  // The driver refused a call during the last frame (logged once). A threaded driver is asked once
  // a second instead, so that the frame's calls need not wait for it: this says which second.
  bool glError = false;
  // First-use work that the last frame did: meshes, textures and static batches sent to the GPU,
  // and whether the still casters' shadow map was drawn again. A scene prepared at its load
  // leaves none of it to its first picture.
  int uploads = 0;
  bool stillShadows = false;
};

/// An OpenGL ES 3 context with something to draw into.
class GlContext {
 public:
  virtual ~GlContext() = default;
  virtual void makeCurrent() = 0;
  virtual glm::ivec2 drawableSize() const = 0;
  virtual void present() = 0;
  /// The framebuffer that stands for the screen: 0 for a window's, an offscreen one otherwise.
  virtual unsigned framebuffer() const { return 0; }
  /// True when the driver takes the calls on a thread of its own: every question put to it (an
  /// error flag, a value) then waits for all the calls before it.
  virtual bool threadedDriver() const { return false; }
  /// True when a picture's last pass can be handed over to a thread of the screen's own.
  virtual bool canHandOver() const { return false; }
  /// Hands this picture's last pass over: at present(), `finish` runs on the screen's thread with a
  /// context that shares this one's objects, after everything drawn here so far, and draws into
  /// the framebuffer it is given (that context's screen). A picture handed over draws nothing into
  /// framebuffer().
  virtual void handOver(std::function<void(unsigned framebuffer)> finish) { (void)finish; }
  /// Waits until the screen's thread holds nothing handed over, showing a pass handed over and not
  /// yet presented: what they sample may then be remade or deleted.
  virtual void settle() {}
  /// A surfaceless context drawing into an offscreen framebuffer of `size`; throws with a clear
  /// message when no OpenGL ES 3 is to be had.
  static std::unique_ptr<GlContext> createOffscreen(glm::ivec2 size);
};

/// Canvas units to pixels from the top left: pixel = origin + canvas * axes (canvas y is up, so
/// axes.y is negative).
struct CanvasMapping {
  glm::vec2 origin{640, 360};
  glm::vec2 axes{1, -1};
  /// The 1280 x 720 canvas fitted inside a screen of `pixels`, centred; the longer side shows more.
  static CanvasMapping fit(glm::ivec2 pixels);
};

class Renderer {
 public:
  /// The context must be current and outlive the renderer.
  explicit Renderer(GlContext& context, Quality quality);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Draws the 3D scene from its main camera, then the widgets, into the context's drawable.
  void render(Scene& scene, Ui& ui);
  /// The same with the widgets' items given directly, back to front (tools and tests).
  void render(Scene& scene, const std::vector<UiDrawItem>& items, CanvasMapping canvas);
  /// Reads back the last frame; where the context hands pictures over to a thread of the screen's,
  /// only one drawn with setWholePictures(true).
  Image capture();
  /// Draws each picture whole into the context's framebuffer, handing nothing over.
  void setWholePictures(bool on) { wholePicture_ = on; }
  const RenderStats& stats() const { return stats_; }
  Quality quality() const { return quality_; }
  void setQuality(Quality q);
  /// True on a software rasteriser, where low quality is the default.
  bool software() const;
  std::string description() const;
  /// Drops cached GPU state for a scene that is gone, and every mesh of it still held (called at
  /// scene loads, between the last scene's end and the next one's build).
  void forgetScene();
  /// Does ahead what the first picture of a scene would do on first use, without drawing it:
  /// batches its still geometry, uploads its meshes and the widgets' textures (laying out their
  /// texts), and draws the still casters' shadow map for where its camera looks now. Called when
  /// a load takes effect, so that the load counts it and play starts at its usual pace.
  void prepare(Scene& scene, Ui& ui);
  /// The same with the widgets' items given directly (tools and tests).
  void prepare(Scene& scene, const std::vector<UiDrawItem>& items);

  struct Impl;

 private:
  Quality quality_;
  bool wholePicture_ = false;
  RenderStats stats_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng

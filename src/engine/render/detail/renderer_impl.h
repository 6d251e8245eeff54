#pragma once
// The renderer's state: programs, caches of meshes and textures, static batches, the shadow map,
// targets, and the per-frame lists that are refilled (not reallocated) every frame.
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/components.h"
#include "engine/render/detail/gl_impl.h"
#include "engine/render/detail/shaders.h"
#include "engine/render/renderer.h"

namespace eng {

class FigureView;

namespace render {

/// A mesh on the GPU, with a bounding sphere in its own frame for culling.
struct GpuMesh {
  gl::VertexArray vao;
  gl::Buffer vertices;
  gl::Buffer indices;
  GLsizei indexCount = 0;
  glm::vec3 centre{0};
  float radius = 0;
  glm::vec3 halfSize{0};  // of its box about the centre
};

void uploadMesh(GpuMesh& gpu, const Mesh& mesh);

/// Meshes uploaded once per MeshPtr; an entry whose mesh is gone is dropped on the next sweep.
class MeshCache {
 public:
  const GpuMesh& get(const MeshPtr& mesh);
  void sweep();
  void clear() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }
  /// Meshes sent to the GPU so far.
  std::uint64_t uploads() const { return uploads_; }

 private:
  struct Entry {
    std::weak_ptr<const Mesh> owner;
    GpuMesh gpu;
  };
  std::unordered_map<const Mesh*, Entry> entries_;
  std::uint64_t uploads_ = 0;
};

/// Coarse stand-ins for the moving casters that bring none of their own, made once a mesh.
class StandInCache {
 public:
  /// Cells along each side of a mesh's bounds in its stand-in's grid.
  static constexpr int kCells = 8;
  /// Meshes of fewer triangles cast as they are.
  static constexpr std::size_t kFewest = 64;
  /// `mesh`'s stand-in, or null where a coarse copy would save too little.
  const MeshPtr& get(const MeshPtr& mesh);
  void sweep();

 private:
  struct Entry {
    std::weak_ptr<const Mesh> owner;
    MeshPtr standIn;
  };
  std::unordered_map<const Mesh*, Entry> entries_;
};

/// Textures uploaded with premultiplied alpha, again whenever their version changes.
class TextureCache {
 public:
  TextureCache();
  GLuint get(const TexturePtr& texture);
  GLuint white() const { return white_.get(); }
  void sweep();
  void clear() { entries_.clear(); }
  /// Textures (or new versions of them) sent to the GPU so far.
  std::uint64_t uploads() const { return uploads_; }

 private:
  struct Entry {
    std::weak_ptr<Texture> owner;
    gl::Texture name;
    std::uint64_t version = 0;
    int width = 0, height = 0;
  };
  std::unordered_map<const Texture*, Entry> entries_;
  std::vector<std::uint8_t> scratch_;
  std::array<std::vector<std::uint8_t>, 2> mipScratch_;  // the level being made and the one before
  gl::Texture white_;
  std::uint64_t uploads_ = 0;
};

/// One thing to draw with the lit program.
struct DrawItem {
  const GpuMesh* mesh = nullptr;
  const Mesh* source = nullptr;         // the vertices on this side, for merging
  const GpuMesh* shadowMesh = nullptr;  // what the sun's map draws in its place, if not itself
  const Mesh* shadowSource = nullptr;
  GLsizei firstIndex = 0;
  GLsizei indexCount = -1;  // the whole mesh
  GLuint texture = 0;
  std::uint32_t block = 0;  // index of its DrawBlock
  std::uint32_t layerBit = 1;
  bool mirrored = false;
  bool transparent = false;
  bool castShadows = true;
  bool still = false;       // a static batch
  bool merged = false;      // the main view and the shadow map draw it inside a merged batch
  bool batch = false;       // a merged batch: only the main view and the shadow map draw it
  bool shadowOnly = false;  // only the sun's map draws it: casters the view does not see, or proxies
  glm::vec3 centre{0};      // world bounding sphere
  float radius = 0;
  glm::vec3 halfSize{0};  // of a world box about the centre that holds a moving mesh
  float depth = 0;        // along the current view, for sorting
};

/// A renderer seen on a static object with a plain material, as it was when batched.
struct StaticMember {
  const MeshRenderer* renderer;
  MeshPtr mesh;  // held, so that no other mesh can take its address while batched
  MeshPtr shadowMesh;
  glm::mat4 world;  // compared by value: a write of the same pose rebuilds nothing
  glm::vec4 colour;
  glm::vec3 offset;
  int layer;
  bool unlit, castShadows, receiveShadows;
  float shininess;
  bool operator==(const StaticMember&) const = default;
};

/// Static geometry merged per material into a few big buffers, rebuilt when its members change.
class StaticBatches {
 public:
  /// True when `members` (in scene order) differ from those batched, so that a rebuild is due.
  bool stale(const std::vector<StaticMember>& members) const { return members != members_; }
  void rebuild(const std::vector<StaticMember>& members);
  void clear();
  /// Counts rebuilds and clears: what was drawn from the batches is stale once it changes.
  std::uint64_t generation() const { return generation_; }
  std::uint64_t rebuilds() const { return rebuilds_; }
  /// True for a renderer that a rebuild found moved while still: it is drawn as a moving one
  /// from then on, so that an object marked still by mistake costs one rebuild, not one a frame.
  bool moves(const MeshRenderer* renderer) const { return moving_.contains(renderer); }

  struct Batch {
    GpuMesh gpu;
    int layer{};
    bool unlit{}, castShadows{}, receiveShadows{};
    bool shadowOnly{};  // the stand-ins that cast for their members
    float shininess{};
  };
  const std::vector<Batch>& batches() const { return batches_; }

 private:
  std::vector<StaticMember> members_;
  std::vector<Batch> batches_;
  std::unordered_set<const MeshRenderer*> moving_;
  std::uint64_t generation_ = 0;
  std::uint64_t rebuilds_ = 0;
};

/// Small moving meshes with plain materials, merged every frame in world space into one stream per
/// material: the main view draws each stream in one call and the shadow map in one more, where
/// they would take two calls a mesh. A stream holds what the view sees first, casters in the
/// middle, then the casters only the sun sees, and last the stand-ins that cast for their
/// renderers, so that each pass draws one range of it.
class DynamicBatches {
 public:
  /// Meshes larger than this are drawn on their own: moving them on this side would cost more than
  /// the calls it saves.
  static constexpr std::size_t kVertexLimit = 3000;

  struct Member {
    std::size_t item;  // in the frame's items, which grow while merging
    int part;          // 0: seen, casts no shadow itself; 1: seen and casts; 2: casts, unseen;
                       // 3: its stand-in, which casts
  };
  struct Stream {
    glm::vec4 params{0};  // the draw block's: unlit, glow, shininess, receives shadows
    std::uint32_t layerBit = 1;
    std::vector<Member> members;
    Mesh merged;
    GpuMesh gpu;
    GLsizei ends[4] = {0, 0, 0, 0};  // where each part's indices end
    float nearest = 0;
  };
  std::vector<Stream>& streams() { return streams_; }
  /// The stream for a material, made on first use and kept with its buffers across frames.
  Stream& streamFor(glm::vec4 params, std::uint32_t layerBit);
  void clearMembers();
  /// At a load: the next scene's materials make their own streams, and the last one's go with
  /// their buffers rather than pile up over the scenes played.
  void clear() { streams_.clear(); }

 private:
  std::vector<Stream> streams_;
};

/// The sun's depth map, fitted to the main camera's view in coarse steps. What stands still is
/// drawn into a map of its own only when the fit or the static batches change, and copied in
/// before the moving casters each frame: on a software rasteriser the scenery's triangles are the
/// dearest part of the pass.
/// The smallest rectangle (x0, y0, x1, y1) holding both; an empty one adds nothing.
glm::ivec4 unite(glm::ivec4 a, glm::ivec4 b);

/// Rectangles of texels (x0, y0, x1, y1) where something may have been drawn: overlapping ones
/// are merged, so that a figure's parts make one rectangle and figures apart stay apart.
class TexelRects {
 public:
  /// Past this many, the two whose union grows least are merged.
  static constexpr std::size_t kMost = 24;
  void clear() { rects_.clear(); }
  /// An empty rectangle adds nothing.
  void add(glm::ivec4 r);
  void add(const TexelRects& other) {
    for (const glm::ivec4& r : other.rects_) add(r);
  }
  const std::vector<glm::ivec4>& rects() const { return rects_; }
  bool empty() const { return rects_.empty(); }
  /// Texels covered, counting overlaps once.
  long long area() const;

 private:
  std::vector<glm::ivec4> rects_;
};

struct ShadowMap {
  int size = 0;
  // The still casters' copy with the moving ones drawn over it; made only while they are drawn
  // into the map (low quality paints them apart and never needs it).
  gl::Texture depth;
  gl::Framebuffer framebuffer;
  glm::mat4 viewProj{1};
  float texelWorld = 0;
  bool active = false;
  /// The maps at `wanted` texels a side, with the moving casters' own when `moving`.
  void ensure(int wanted, bool moving);
  /// The map that the world's pass looks up.
  GLuint sampled(bool moving) const { return moving && depth ? depth.get() : stillDepth.get(); }

  gl::Texture stillDepth;
  gl::Framebuffer stillFramebuffer;
  glm::mat4 stillViewProj{0};
  std::uint64_t stillGeneration = 0;
  std::uint32_t stillMask = 0;
  bool stillValid = false;
  float stillTexelWorld = 0;
  /// True when the still casters must be drawn again for this fit.
  bool stillStale(std::uint64_t generation, std::uint32_t mask) const {
    return !stillValid || stillViewProj != viewProj || stillGeneration != generation || stillMask != mask;
  }

  // The map's texels that this frame's moving casters may cover, and last frame's: only there
  // does the map differ from the still casters' copy.
  TexelRects moving, lastMoving;
  TexelRects copying;     // this frame's copy of the still casters, kept for its storage
  gl::Sampler texelwise;  // reads the still map's depths as they are, for the copy
  /// Adds a caster's bounding sphere to `moving`.
  void cover(glm::vec3 centre, float radius);
  // When the fit has only moved (the same batches, layers and texel size), the still casters are
  // drawn for it into a spare map a slice a frame, and the last fit serves until that map is
  // whole: drawn at once, they would make one frame in a few a third longer.
  gl::Texture nextDepth;
  gl::Framebuffer nextFramebuffer;
  glm::mat4 nextViewProj{0};
  std::size_t nextDrawn = 0;  // static batches drawn into it so far
  bool nextPending = false;
  /// Called once the fit is made: keeps the last one in use while a move is drawn.
  void holdStillFit(std::uint64_t generation, std::uint32_t mask);
};

/// Low quality's shadows of what moves. The sun's map holds the still casters only, drawn when the
/// scenery or the fit changes; the moving ones (figures, vehicles, balls) are soft ellipsoids, whose
/// shadows are painted here into a small mask over the same fit and sent as a new texture each
/// picture. A software rasteriser waits for every pixel drawn so far before it samples a map drawn
/// in the same picture, which keeps the next picture's triangles from being binned while this one
/// is shaded; a map drawn only now and then costs that wait now and then.
class Occluders {
 public:
  /// Texels of the mask a side.
  static constexpr int kSize = 512;
  /// Casters kept a picture, the nearest to the focus.
  static constexpr std::size_t kMost = 16;

  /// Groups the moving casters among `items` that `mask` shows and whose shadows may fall within
  /// `reach` of `focus` (touching bounds are one caster), and keeps the nearest kMost as ellipsoids.
  void gather(const std::vector<DrawItem>& items, std::uint32_t mask, glm::vec3 focus, float reach);
  void clear() {
    ellipsoids_.clear();
    shaded_ = glm::vec4(1, 1, 0, 0);
  }
  struct Ellipsoid {
    glm::vec3 centre, half;  // axes along the world's
  };
  const std::vector<Ellipsoid>& ellipsoids() const { return ellipsoids_; }
  /// Paints the ellipsoids' shadows for the sun's fit `lightViewProj` and the way `towardsSun` and
  /// sends them as a texture of their own: r, how much of the sun they take; g and b, the nearest
  /// one's depth from the sun, high byte first.
  void paint(const glm::mat4& lightViewProj, glm::vec3 towardsSun);
  /// The part of the sun's map that the last mask spans: its corner and one over its size.
  glm::vec4 rect() const { return rect_; }
  /// The last mask, or a clear one.
  GLuint texture();
  /// Whether the last mask's shadows may fall on a bounding sphere.
  bool reaches(glm::vec3 centre, float radius) const;

 private:
  struct Caster {
    glm::vec3 centre;
    float radius;
    glm::vec3 halfSize;
    float distance;  // from the focus
  };
  struct Group {
    glm::vec3 origin;  // its first member's centre
    float volume;
    glm::vec3 sum, squares;  // of the members' points from the origin, by volume
    float distance;
  };
  struct Set {
    glm::vec3 low, high;  // its members' box
    float biggest;        // its biggest member's radius
  };
  struct Pair {
    float apart;  // squared
    int a, b;
  };
  int root(int i);
  /// Its box's corners on the sun's map: x, y the lowest, z, w the highest.
  static glm::vec4 boxOf(const Ellipsoid& e, const glm::mat4& lightViewProj);
  /// Makes the mask clear everywhere.
  void clearMask();
  /// Sends the mask as a new texture.
  void upload();
  /// Returns the texels it covers: x, y from, z, w to.
  glm::ivec4 paintOne(const Ellipsoid& e, const glm::mat4& lightViewProj, const glm::mat4& toWorld,
                      glm::vec3 towardsSun);
  std::vector<Caster> casters_;
  std::vector<int> parents_;  // the casters' joined sets
  std::vector<Set> sets_;     // by a set's root
  std::vector<Pair> pairs_;   // of touching casters
  std::vector<int> groupOf_;  // by a set's root, its group
  std::vector<Group> groups_;
  std::vector<Ellipsoid> ellipsoids_;
  std::vector<std::uint8_t> texels_;  // the mask on this side, kSize x kSize, as sent
  std::vector<glm::ivec4> painted_;   // last time
  glm::vec4 rect_{0, 0, 1, 1};
  glm::vec4 shaded_{1, 1, 0, 0};  // the part of the sun's map that the shadows may fall on
  glm::mat4 lightViewProj_{1};
  float mapWidth_ = 1;  // the sun's map's, in the world
  gl::Texture texture_;
};

/// What one camera shows: its matrices and which layers it sees.
struct View {
  const Camera* camera = nullptr;
  glm::mat4 view{1}, projection{1};
  glm::vec3 position{0}, forward{0, 0, 1};
  std::uint32_t mask = ~0u;
  glm::ivec4 viewport{0};  // x, y from the bottom left, width, height
  GLuint framebuffer = 0;  // drawn into
  bool shadows = false;
  bool sky = true;
  /// Draws the merged batches in place of their members (the main view; a figure draws members).
  bool batched = false;
  /// A figure in a panel is lit from over the camera's shoulder, whichever way it looks, so that it
  /// always shows its best side; the scene's sun keeps its colour.
  bool shoulderLight = false;
};

struct ParticleInstance {
  glm::vec4 centre;  // xyz, size
  glm::vec4 colour;
};

struct RibbonInstance {
  glm::vec4 from;  // xyz, width
  glm::vec4 to;
  glm::vec4 colour;
};

struct UiVertex {
  glm::vec2 position;  // clip space
  glm::vec2 uv;
  glm::vec4 colour;  // premultiplied
  glm::vec4 clip;    // window pixels from the bottom left
  glm::vec4 veil;    // what the veils over it do to it (Veils)
};

/// No veil: a colour shows as it is.
constexpr glm::vec4 kNoVeil{0, 0, 0, 1};

/// The veils of a picture (see-through quads of one colour over the whole screen, such as the
/// dimmed screen under a panel) folded into what lies beneath them, so that none is blended over
/// every pixel. A fold (tint, keep) shows a premultiplied colour c as c * keep + tint * c.a, as
/// the veils drawn over it would.
struct Veils {
  std::vector<glm::vec4> beneath;  // each quad's fold, by its place in the list; empty: none folded
  glm::vec4 world = kNoVeil;       // the stretched world's
  /// Quad k is a veil folded into the rest: it is not drawn.
  bool folded(std::size_t k) const { return k < beneath.size() && beneath[k].w < 0; }
  glm::vec4 of(std::size_t k) const { return k < beneath.size() ? beneath[k] : kNoVeil; }
};
/// The folds of `items`' veils, from the top of the list down.
Veils foldVeils(const std::vector<UiDrawItem>& items);

/// Element indices for `quads` quads of four corners each, as two triangles.
std::vector<std::uint32_t> quadIndices(std::size_t quads);
/// The widgets' vertex layout, for the bound vertex array and array buffer.
void uiAttributes();

/// The widgets' quads that share one texture, in drawing order.
struct UiBatch {
  GLuint texture = 0;
  GLuint sampler = 0;  // 0: the texture's own sampling
  std::size_t firstQuad = 0, quads = 0;
};

/// A picture's last pass, drawn on the screen's own thread: the world stretched over the screen
/// (or the sky's colour where there is none), then the widgets.
struct ScreenPass {
  glm::ivec2 size{0};
  GLuint world = 0;  // the world's colour, or 0
  glm::vec4 worldVeil = kNoVeil;
  glm::vec3 clear{0};
  GLuint stretchProgram = 0, uiProgram = 0, layeredProgram = 0;
  std::vector<UiVertex> vertices;
  std::vector<UiBatch> batches;
  /// The widgets go through the screen's kept layer (WidgetLayer): they cover the screen more than
  /// once over, so that drawing again only what changed pays for the layer's look-up.
  bool layered = false;
  std::uint64_t textureUploads = 0;  // so far: a texture written again in place redraws the layer
};

/// The widgets of the last layered pass, drawn over nothing into a texture of the window's size.
/// A pass redraws only the pixels where its quads differ from these, and the stretch of the world
/// takes the layer in the same pass: a menu at rest blends none of its widgets again.
struct WidgetLayer {
  GLuint texture = 0, framebuffer = 0;
  glm::ivec2 size{0};
  std::uint64_t textureUploads = 0;
  std::vector<UiVertex> vertices;
  std::vector<glm::uvec2> looks;  // each quad's texture and sampler
};

/// The screen's thread's own names: vertex arrays are not shared between contexts, so they are
/// made there at the first pass and go with that context, never deleted from the drawing one.
struct ScreenPassNames {
  GLuint uiVao = 0, stretchVao = 0, vertices = 0, indices = 0;
  std::size_t indexCapacity = 0;
  WidgetLayer layer;
};

/// Draws `pass` into `framebuffer` of the current context (on the screen's thread).
void drawScreenPass(ScreenPassNames& names, const ScreenPass& pass, GLuint framebuffer);

/// A buffer that grows and is refilled; orphaned before each fill so the driver need not wait.
struct StreamBuffer {
  gl::Buffer buffer;
  GLsizeiptr capacity = 0;
  void fill(GLenum target, const void* data, GLsizeiptr bytes);
};

}  // namespace render

struct Renderer::Impl {
  explicit Impl(GlContext& context);

  GlContext& context;
  Quality quality = Quality::High;
  render::Programs programs;
  render::MeshCache meshes;
  render::StandInCache standIns;
  render::TextureCache textures;
  render::StaticBatches statics;
  render::DynamicBatches dynamics;
  render::ShadowMap shadow;
  render::Occluders occluders;
  /// Low quality: the still casters' map alone, and the moving casters as occluders.
  bool occludersForMoving() const { return quality == Quality::Low; }
  GLint blockAlign = 256;
  GLint maxSamples = 0;
  std::string rendererName, versionName;
  bool software = false;  // a rasteriser on the processor's cores
  /// The meshes' low looks are drawn where the world is drawn at a fraction of the window's
  /// pixels: on low quality, and on high on a software rasteriser (0.7 of the window, where the
  /// low looks' rounds stay within a pixel of round).
  bool coarseLooks() const { return quality == Quality::Low || software; }

  // Targets: the multisampled one on high quality, resolved into the context's framebuffer.
  glm::ivec2 size{0};
  int samples = 0;
  gl::Framebuffer msaa;
  gl::Renderbuffer msaaColour, msaaDepth;
  // A window's own framebuffer need not share the samples' format, which a resolving blit
  // requires: there the samples are resolved here first, then copied.
  gl::Framebuffer resolved;
  gl::Renderbuffer resolvedColour;
  void resolve();
  GLuint target() const { return msaa ? msaa.get() : context.framebuffer(); }
  void ensureTargets(glm::ivec2 wanted, int wantedSamples);

  // On a software rasteriser the world is drawn into a smaller target and stretched over the
  // screen, so that it shades a fraction of the pixels; the widgets stay sharp. The screen then
  // has no samples, and target() is the context's framebuffer.
  glm::ivec2 worldSize{0};
  gl::Framebuffer world;
  gl::Texture worldColour;  // sampled by the stretch
  gl::Renderbuffer worldDepth;
  GLuint worldTarget() const { return world ? world.get() : target(); }
  /// Makes the world's target for this quality, or drops it where the world is drawn at full size.
  void ensureWorldTarget();
  /// Stretches the world's picture over the screen's target.
  void upscaleWorld();
  /// The stretch's states and its one draw, into the bound framebuffer and viewport.
  void stretchWorld(glm::vec4 veil = render::kNoVeil);

  // Buffers refilled each frame.
  render::StreamBuffer frameUniforms, drawUniforms, particleBuffer, ribbonBuffer, uiVertices;
  gl::Buffer cornerBuffer, uiIndices;
  gl::VertexArray skyVao, particleVao, ribbonVao, uiVao;
  std::size_t uiIndexCapacity = 0;

  // This frame's gathering, kept across frames for their capacity.
  const Sky* sky = nullptr;
  std::vector<const MeshRenderer*> dynamicRenderers;
  std::vector<glm::mat4> dynamicFrames;  // display offset x correction, before the world matrix
  std::vector<render::StaticMember> staticMembers;
  std::vector<Camera*> cameras;
  std::vector<const Camera*> figureCameras;
  std::vector<const ParticleEmitter*> emitters;
  std::vector<const LineRenderer*> lines;
  std::vector<render::DrawBlock> blocks;
  std::vector<std::uint8_t> blockBytes;
  std::vector<render::DrawItem> items;
  std::vector<const render::DrawItem*> visible, blended;
  std::vector<render::ParticleInstance> particles;
  std::vector<render::RibbonInstance> ribbons;
  std::vector<render::UiVertex> uiBatch;
  /// Linear sampling without the smaller levels, clamped or repeating, for a widget drawn at two
  /// texels a pixel or larger (kSharpTexelsPerPixel): a software rasteriser then works out no level
  /// for each of its pixels.
  gl::Sampler uiSharpClamped, uiSharpRepeating;
  /// The sampler for `item` (0: its texture's own), at `pixels` its size on the screen.
  GLuint uiSampler(const UiDrawItem& item, glm::vec2 pixels);
  render::Veils veils;  // this picture's, when its world is stretched under its widgets
  std::int64_t frames = 0;
  bool errorLogged = false;
  bool checkErrors = true;  // this frame asks the driver for its error flags
  int drawCalls = 0;
  long triangles = 0;
  long handedOver = 0;  // `triangles` when the driver was last flushed
  /// Triangles between flushes: enough that each part is worth its threads' start, and few enough
  /// that the rasteriser starts on a picture's world soon after its binning does (a third as many
  /// in a window gave a few pictures a second more on the larger maps, and no fewer elsewhere).
  static constexpr long kTrianglesPerHandOver = 10000;

  /// What a picture and a scene's preparation share: the targets, the gathering, the draw list
  /// and the main camera's view with the sun's map fitted to it. Null without a main camera.
  const Camera* begin(Scene& scene, Quality wanted, render::View& view);
  /// A scene's first-use work, in two halves so that the widgets' texts are laid out between
  /// them while the rasteriser draws: the world's, then the widgets' textures.
  void prepareWorld(Scene& scene, Quality wanted);
  void prepareWidgets(const std::vector<UiDrawItem>& items);
  void gather(Scene& scene);
  /// Empties the gathering, which holds the static members' meshes (and the last scene's, after a
  /// load, until cleared).
  void clearGathering();
  void buildItems();
  void uploadBlocks();
  /// Fits the sun's map to the main view; shadowPass then draws it.
  void fitShadow(const render::View& main);
  /// Merges the small plain moving meshes that the main view or the sun's map sees.
  void mergeDynamics(const render::View& main);
  /// `stillOnly`: only the still casters' map, where it is stale (a scene's preparation).
  void shadowPass(const render::View& main, bool stillOnly = false);
  /// The viewport, tests and program that the sun's map is drawn with.
  void setShadowStates();
  /// Copies the still casters' map into the bound one where `rects` say, by drawing: a blit
  /// would be a copy by the processor that waits for every picture in flight that reads the map.
  void copyStillShadows(const render::TexelRects& rects);
  /// The next slice of the still casters for a fit that moved; the last slice puts its map in use
  /// and returns true.
  bool drawStillSlice(const render::View& main);
  void drawView(const render::View& view);
  void drawParticles(const render::View& view);
  void drawRibbons(const render::View& view);
  /// The widgets and their figures, into the framebuffer `into`.
  void drawUi(const std::vector<UiDrawItem>& uiItems, CanvasMapping canvas, GLuint into);
  /// The widgets' quads of a picture without figures, by texture, for the screen's thread.
  void batchUi(const std::vector<UiDrawItem>& uiItems, CanvasMapping canvas, render::ScreenPass& pass);
  /// Hands the picture's last pass to the screen's thread, the world's colour in `world` (or 0).
  void handOverScreenPass(const std::vector<UiDrawItem>& uiItems, CanvasMapping canvas, GLuint world,
                          glm::vec3 clear);
  render::ScreenPassNames screenPassNames;  // the screen's thread's only
  /// Meshes, textures and static batches sent to the GPU so far.
  std::uint64_t uploads() const { return meshes.uploads() + textures.uploads() + statics.rebuilds(); }
  /// Times the still casters' map was drawn.
  std::uint64_t stillDraws = 0;
  void setFrame(const render::View& view);
  /// `occluded`: on low quality, what the moving casters' shadows may fall on.
  GLuint litProgram(bool textured, bool occluded = false) const {
    if (quality == Quality::Low) {
      if (occluded) return textured ? programs.litLow.get() : programs.litPlainVertexLitOccluded.get();
      return textured ? programs.litOneTap.get() : programs.litPlainVertexLit.get();
    }
    if (software) return textured ? programs.litOneTap.get() : programs.litPlainOneTap.get();
    return textured ? programs.lit.get() : programs.litPlain.get();
  }
  void bindDraw(std::uint32_t block);
  void drawMesh(const render::GpuMesh& mesh, GLsizei firstIndex = 0, GLsizei indexCount = -1);
  /// Draws one empty triangle in a state that scenes use and that has not been drawn yet, when the
  /// last frame took `frameMs` or less; again for each new multisampling.
  void warmUp(float frameMs);
  /// All that is left of it at once (at a load).
  void warmUpAll();
  std::size_t warmed = 0;
  int warmedTargets = -1;
  std::array<TexturePtr, 2> warmTextures;
  /// One triangle at a point, in the layout every mesh is drawn from.
  MeshPtr warmMesh;
};

namespace render {

/// The camera that fills the screen: the active one with the lowest depth that no figure uses.
Camera* pickMainCamera(const std::vector<Camera*>& cameras, const std::vector<const Camera*>& figureCameras);
/// A view of `camera` into a viewport of the given pixels (x, y from the bottom left).
View makeView(const Camera& camera, glm::ivec4 viewport);
/// The six planes of a view-projection matrix, each (normal, distance) facing inward.
struct Frustum {
  glm::vec4 planes[6]{};
  explicit Frustum(const glm::mat4& viewProj);
  bool sees(glm::vec3 centre, float radius) const;
};

}  // namespace render
}  // namespace eng

#pragma once
// The renderer's shader programs and the uniform blocks they share (std140 layouts).
#include <glm/glm.hpp>

#include "engine/render/detail/gl_impl.h"

namespace eng::render {

/// The camera, sun, sky and fog of one view. Binding point 0.
struct FrameBlock {
  glm::mat4 viewProj;
  glm::mat4 invViewProj;
  glm::mat4 lightViewProj;
  glm::vec4 cameraPos;    // w: 1 when this view samples the shadow map
  glm::vec4 cameraRight;  // billboards face the camera with these
  glm::vec4 cameraUp;
  glm::vec4 sunDir;     // towards the sun; w: how far a surface is pushed out before its shadow look-up
  glm::vec4 sunColour;  // times its intensity
  glm::vec4 skyFill;
  glm::vec4 groundFill;
  glm::vec4 zenith;
  glm::vec4 horizon;
  glm::vec4 fogColour;
  glm::vec4 fogRange;      // start, 1 / (end - start), shadow texel in uv, edge taps' spread in texels
  glm::vec4 occluderRect;  // low quality: the occluders' mask on the sun's map (Occluders::rect)
};

/// One draw's transform and material. Binding point 1, a range of one big buffer per draw.
struct DrawBlock {
  glm::mat4 model;
  glm::mat4 normalMatrix;
  glm::vec4 tint;
  glm::vec4 uvTransform;  // offset, scale
  glm::vec4 params;       // unlit, glow, shininess, receives shadows
  glm::vec4 blend;        // x: 1 when alpha is kept (transparent); y: 1 when it has a texture
};

constexpr GLuint kFrameBinding = 0;
constexpr GLuint kDrawBinding = 1;
constexpr GLint kTextureUnit = 0;
constexpr GLint kShadowUnit = 1;
constexpr GLint kOccluderUnit = 2;  // low quality's moving casters (see Occluders)
constexpr GLint kLayerUnit = 3;     // the widgets' kept layer, under the world's stretch

/// Vertex attribute slots of meshes (eng::Vertex).
enum Attribute : GLuint { kPosition = 0, kNormal = 1, kColour = 2, kUv = 3 };

struct Programs {
  gl::Program lit;                        // meshes: sun, shadow, sky fill, rim, fog (not on software)
  gl::Program litOneTap;                  // the same with one shadow look-up a pixel
  gl::Program litLow;                     // one look-up of the still casters' map, one of the occluders'
  gl::Program litPlain;                   // both without the texture, for most meshes (nor this)
  gl::Program litPlainOneTap;             // untextured, one look-up: high on a software rasteriser
  gl::Program litPlainVertexLit;          // lit per vertex: a pixel looks up only its shadow and fog
  gl::Program litPlainVertexLitOccluded;  // the same with the occluders' look-up
  gl::Program depth;                      // the shadow map
  gl::Program sky;                        // the gradient behind everything
  gl::Program particles;                  // soft round billboards, instanced
  gl::Program ribbons;                    // lines as camera-facing strips, instanced
  gl::Program ui;                         // widget quads in pixels
  gl::Program stretch;                    // a smaller world's picture over the whole screen
  gl::Program layered;                    // the same under the widgets' kept layer
  gl::Program depthCopy;                  // one depth map's texels into another
};

/// Compiles and links every program that the renderer's kind draws with (a software rasteriser
/// never takes several shadow look-ups a pixel); throws std::runtime_error with the compiler's log
/// on failure.
Programs buildPrograms(bool software);

}  // namespace eng::render

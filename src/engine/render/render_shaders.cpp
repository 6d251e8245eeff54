/*
 * Holds the GLSL ES 3.00 sources of the renderer's programs as strings and turns them into linked
 * GL programs. buildPrograms assembles each scene shader through scene, which puts the shared
 * header, the variant's defines and the per-draw block before the body; the widget, stretch and
 * depth-copy shaders are complete sources and skip that step. link then compiles both stages and
 * ties uniform blocks and samplers to fixed slots, so that drawing code only has to bind to those
 * slots. A GL context must be current throughout, and a shader that does not compile or link ends
 * the build with a std::runtime_error carrying the driver's log.
 */
#include <stdexcept>
#include <string>

#include "engine/render/detail/shaders.h"

namespace eng::render {
namespace {

// The raw string opens directly with #version because GLSL ES 3.00 accepts nothing before it, not
// even a blank line. The block is std140, so its offsets follow from the order of its members:
// whoever fills the buffer must keep the same order and types. Spare w components carry settings:
// cameraPos.w switches shadows on, sunDir.w is the push along the normal, and fogRange.z times
// fogRange.w is the spread of the shadow taps. fogAt is linear from fogRange.x, with fogRange.y a
// reciprocal length: with 20 and 0.05, a distance of 30 gives 0.5, and 40 or more gives 1.
constexpr const char* kHeader = R"(#version 300 es
precision highp float;
precision highp int;
layout(std140) uniform Frame {
  mat4 viewProj;
  mat4 invViewProj;
  mat4 lightViewProj;
  vec4 cameraPos;
  vec4 cameraRight;
  vec4 cameraUp;
  vec4 sunDir;
  vec4 sunColour;
  vec4 skyFill;
  vec4 groundFill;
  vec4 zenith;
  vec4 horizon;
  vec4 fogColour;
  vec4 fogRange;
  vec4 occluderRect;
};
float fogAt(vec3 world) { return clamp((length(world - cameraPos.xyz) - fogRange.x) * fogRange.y, 0.0, 1.0); }
)";

constexpr const char* kDrawBlock = R"(
layout(std140) uniform Draw {
  mat4 model;
  mat4 normalMatrix;
  vec4 tint;
  vec4 uvTransform;
  vec4 params;
  vec4 blend;
};
)";

// The light on a surface of colour `base`, facing `n` and seen along `v`, in two parts: `full`
// as if nothing stood between it and the sun, and `blocked`, what the sun's shadow takes from it
// where the map finds none of the sun. The picture is `max(full - (1 - lit) * blocked, 0)` for a
// look-up `lit` in [0, 1]: the light is linear in the shadow, so the two parts may be worked out
// per vertex and only the look-up per pixel.
constexpr const char* kLighting = R"(
void sunlight(vec3 base, vec3 n, vec3 v, out vec3 full, out vec3 blocked) {
  if (params.x >= 0.5) {
    // Unlit colours stay exactly as given.
    full = base;
    blocked = vec3(0.0);
    return;
  }
  vec3 l = sunDir.xyz;
  float facing = dot(n, l);
  // Wrapped light: the terminator creeps past the side, so that toys read round and soft.
  float wrap = clamp((facing + 0.3) / 1.3, 0.0, 1.0);
  // Weighted so that a lit face straight under the sun lands just short of white.
  vec3 ambient = mix(groundFill.rgb, skyFill.rgb, n.y * 0.5 + 0.5) * 0.45;
  vec3 h = normalize(l + v);
  float gloss = params.z;
  // A broad highlight and a tight one, by squaring rather than by pow, which a software
  // rasteriser spends a logarithm and an exponential on.
  float nh = max(dot(n, h), 0.0);
  float broad = nh * nh;
  broad *= broad;
  broad *= broad;
  float tight = broad * broad;
  tight *= tight;
  tight *= tight;
  float specular = mix(broad, tight, gloss) * gloss * step(0.0, facing);
  float edge = 1.0 - max(dot(n, v), 0.0);
  // The rim keeps half its light in shadow.
  vec3 rim = edge * edge * edge * 0.125 * (skyFill.rgb * 0.6 + base * 0.6);
  vec3 open = base * ambient + rim;
  vec3 sun = base * sunColour.rgb * (0.85 * wrap) + sunColour.rgb * specular * 0.6 + rim;
  // A little more colour than the light alone gives: toys are bright and clean. Linear, so it
  // may be taken of the parts.
  open = mix(vec3(dot(open, vec3(0.299, 0.587, 0.114))), open, 1.12);
  sun = mix(vec3(dot(sun, vec3(0.299, 0.587, 0.114))), sun, 1.12);
  full = open + sun;
  // A face turned from the sun is dark already; only the lit side takes the map's word.
  bool shadowed = cameraPos.w > 0.5 && params.w > 0.5;
  blocked = shadowed ? sun * smoothstep(-0.05, 0.2, facing) : vec3(0.0);
}
)";

// The outputs change with the defines and must mirror the fragment stage's inputs under the same
// #ifdefs, or the program does not link. vShadow is mapped from -1..1 to 0..1 without a division
// by w, which is right only while lightViewProj is an orthographic projection. The push along the
// normal happens here, at the look-up, and not in the depth pass, so the map itself holds the true
// surfaces.
constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec2 aUv;
#ifdef VERTEX_LIGHT
out vec4 vFull;
out vec3 vBlocked;
#else
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColour;
#endif
#ifndef PLAIN
out vec2 vUv;
#endif
out vec3 vShadow;
void main() {
  vec4 world = model * vec4(aPosition, 1.0);
  vec3 n = normalize(mat3(normalMatrix) * aNormal);
#ifdef VERTEX_LIGHT
  vec4 colour = aColour * tint;
  vec3 full, blocked;
  sunlight(colour.rgb, n, normalize(cameraPos.xyz - world.xyz), full, blocked);
  // A glow is added after the shadow in a pixel's light; here before it, which differs only where
  // the colour would have been clamped.
  vFull = vec4(full + colour.rgb * params.y, blend.x > 0.5 ? colour.a : 1.0);
  vBlocked = blocked;
#else
  vWorld = world.xyz;
  vNormal = n;
  vColour = aColour * tint;
#endif
#ifndef PLAIN
  vUv = aUv * uvTransform.zw + uvTransform.xy;
#endif
  // Pushed out along the normal by about a texel, so that a surface does not shadow itself.
  vShadow = (lightViewProj * vec4(world.xyz + n * sunDir.w, 1.0)).xyz * 0.5 + 0.5;
  gl_Position = viewProj * world;
}
)";

// sampler2DShadow has no default precision in GLSL ES, hence the statement at the top. Texels are
// premultiplied, so the colour is divided by alpha before lighting (0.2 at alpha 0.5 is lit as
// 0.4) and multiplied again on output; alpha 0 gives black instead of a division by zero. A point
// outside the shadow map counts as lit. The occluder depth joins two bytes as (256 * high + low) /
// 65535: 128 and 0 give about 0.5. The VERTEX_LIGHT path never samples uTexture, so it suits only
// meshes without a texture.
constexpr const char* kLitFragment = R"(
precision highp sampler2DShadow;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadow;
#ifdef OCCLUDERS
// Over a part of the sun's map: r, how much of the sun the moving casters take; g and b, their
// depth from the sun, high byte first.
uniform sampler2D uOccluders;
#endif
#ifdef VERTEX_LIGHT
in vec4 vFull;
in vec3 vBlocked;
#else
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColour;
#endif
#ifndef PLAIN
in vec2 vUv;
#endif
in vec3 vShadow;
out vec4 fragColour;

// How much of the sun reaches this pixel by the shadow map.
float mapShadow() {
  // One bilinear comparison first: wholly lit or wholly shadowed, as most pixels are, it is the
  // answer. Only near an edge do four more taps, a texel or so off diagonally, soften it. A
  // software rasteriser runs every tap for every pixel whatever the test says, so there (and on
  // low quality everywhere) the first is all: its edge is a texel wide, and a ninth of the work.
  float centre = texture(uShadow, vShadow);
#ifndef ONE_SHADOW_TAP
  if (centre <= 0.0 || centre >= 1.0) return centre;
  vec2 spread = vec2(fogRange.z * fogRange.w);
  float sum = centre;
  sum += texture(uShadow, vec3(vShadow.xy + spread * vec2(-1.0, -1.0), vShadow.z));
  sum += texture(uShadow, vec3(vShadow.xy + spread * vec2(1.0, -1.0), vShadow.z));
  sum += texture(uShadow, vec3(vShadow.xy + spread * vec2(-1.0, 1.0), vShadow.z));
  sum += texture(uShadow, vec3(vShadow.xy + spread * vec2(1.0, 1.0), vShadow.z));
  return sum * 0.2;
#else
  return centre;
#endif
}

float sunShadow() {
  if (any(lessThan(vShadow, vec3(0.0))) || any(greaterThan(vShadow, vec3(1.0)))) return 1.0;
#ifdef OCCLUDERS
  // Only what lies beyond where the way to the sun leaves a caster is in its shadow: the caster's
  // own surface keeps its light.
  vec3 moving = texture(uOccluders, (vShadow.xy - occluderRect.xy) * occluderRect.zw).rgb;
  float depth = moving.g * (255.0 * 256.0 / 65535.0) + moving.b * (255.0 / 65535.0);
  return mapShadow() * (1.0 - moving.r * step(depth, vShadow.z));
#else
  return mapShadow();
#endif
}

void main() {
#ifdef VERTEX_LIGHT
  // Low quality lights the vertices; a pixel looks up only its shadow and its fog, by its depth in
  // the view (which interpolates exactly, where the distance would not across a large face).
  vec3 colour = max(vFull.rgb - (1.0 - sunShadow()) * vBlocked, 0.0);
  float fog = clamp((1.0 / gl_FragCoord.w - fogRange.x) * fogRange.y, 0.0, 1.0);
  colour = mix(colour, fogColour.rgb, fog);
  fragColour = vec4(colour * vFull.a, vFull.a);
#else
#ifdef PLAIN
  // Most meshes have no texture, and a software rasteriser would sample it for every pixel even
  // behind a test that skips it: they have a program of their own.
  vec3 base = vColour.rgb;
  float alpha = blend.x > 0.5 ? vColour.a : 1.0;
#else
  vec4 texel = texture(uTexture, vUv);
  vec3 base = vColour.rgb * (texel.a > 0.0 ? texel.rgb / texel.a : vec3(0.0));
  float alpha = blend.x > 0.5 ? vColour.a * texel.a : 1.0;
#endif
  vec3 full, blocked;
  sunlight(base, normalize(vNormal), normalize(cameraPos.xyz - vWorld), full, blocked);
  vec3 colour = max(full - (1.0 - sunShadow()) * blocked, 0.0) + base * params.y;
  colour = mix(colour, fogColour.rgb, fogAt(vWorld));
  fragColour = vec4(colour * alpha, alpha);
#endif
}
)";

// Uses the same position slot as the lit vertex shader and the same order of model and light
// transforms, so that the depths written here compare with the vShadow computed there.
constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
void main() { gl_Position = lightViewProj * (model * vec4(aPosition, 1.0)); }
)";

// The depth comes from rasterising gl_Position; the colour is the same white for every fragment
// and depends on no uniform.
constexpr const char* kDepthFragment = R"(
out vec4 fragColour;
void main() { fragColour = vec4(1.0); }
)";

// Needs a draw of three vertices and no attributes: numbers 0, 1 and 2 give (-1, -1), (3, -1) and
// (-1, 3), whose triangle covers the whole -1..1 square. The depth lands on exactly 1, so against
// a buffer cleared to 1 a depth test must accept equality, as GL_LEQUAL does.
constexpr const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
  // One triangle over the whole view, at the far plane.
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Unprojecting the pixel at both the near and the far plane and subtracting gives a view ray in
// which the camera's position cancels out. Each point needs its own division by w first. The
// clamps keep pow away from negative bases, for which it is undefined. Below the horizon the
// ground tint comes in over a third of the direction's height: up = -0.1 blends 0.3 of it, and
// -1/3 or lower all of it.
constexpr const char* kSkyFragment = R"(
in vec2 vNdc;
out vec4 fragColour;
void main() {
  vec4 near = invViewProj * vec4(vNdc, -1.0, 1.0);
  vec4 far = invViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - near.xyz / near.w);
  float up = dir.y;
  vec3 colour = mix(horizon.rgb, zenith.rgb, pow(clamp(up, 0.0, 1.0), 0.55));
  colour = mix(colour, mix(horizon.rgb, groundFill.rgb, 0.35), clamp(-up * 3.0, 0.0, 1.0));
  float toSun = max(dot(dir, sunDir.xyz), 0.0);
  colour += sunColour.rgb * (pow(toSun, 600.0) * 0.8 + pow(toSun, 16.0) * 0.18);
  fragColour = vec4(colour, 1.0);
}
)";

// Builds a quad facing the camera by moving along the camera's own right and up axes. aCentre.w is
// the full width: at 2, a corner coordinate of 1 lies one unit from the centre. Fog is worked out
// per corner and interpolated.
constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentre;
layout(location = 2) in vec4 aColour;
out vec2 vCorner;
out vec4 vColour;
out float vFog;
void main() {
  vec3 p = aCentre.xyz + (cameraRight.xyz * aCorner.x + cameraUp.xyz * aCorner.y) * (aCentre.w * 0.5);
  vCorner = aCorner;
  vColour = aColour;
  vFog = fogAt(p);
  gl_Position = viewProj * vec4(p, 1.0);
}
)";

// Full strength up to r = 0.45, half at 0.725 and nothing from 1 on, so the quad's corners, at
// about 1.41, are discarded and the puff is round. The threshold of 0.003 is below one step of an
// 8-bit channel (1/255). Output is premultiplied.
constexpr const char* kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColour;
in float vFog;
out vec4 fragColour;
void main() {
  float r = length(vCorner);
  float alpha = vColour.a * (1.0 - smoothstep(0.45, 1.0, r));
  if (alpha < 0.003) discard;
  // A touch brighter in the middle, so that a puff reads as a ball and not a disc.
  vec3 colour = mix(vColour.rgb * (1.08 - 0.2 * r), fogColour.rgb, vFog);
  fragColour = vec4(colour * alpha, alpha);
}
)";

// aCorner.x picks the end and aCorner.y the side; the width comes from aFrom.w for both ends, and
// aTo.w is not read. The sideways direction is perpendicular to both the ribbon and the line to
// the camera, so the strip shows its broad face. Seen end on, or with both ends in one place, that
// cross product vanishes and normalising it would be undefined, so the camera's right axis steps
// in.
constexpr const char* kRibbonVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aFrom;
layout(location = 2) in vec4 aTo;
layout(location = 3) in vec4 aColour;
out vec4 vColour;
out float vFog;
void main() {
  vec3 p = mix(aFrom.xyz, aTo.xyz, aCorner.x);
  vec3 side = cross(aTo.xyz - aFrom.xyz, cameraPos.xyz - p);
  side = dot(side, side) > 1e-12 ? normalize(side) : cameraRight.xyz;
  p += side * (aCorner.y * aFrom.w * 0.5);
  vColour = aColour;
  vFog = fogAt(p);
  gl_Position = viewProj * vec4(p, 1.0);
}
)";

// Fog changes the colour and leaves alpha alone; the multiplication comes last so that the result
// stays premultiplied.
constexpr const char* kRibbonFragment = R"(
in vec4 vColour;
in float vFog;
out vec4 fragColour;
void main() { fragColour = vec4(mix(vColour.rgb, fogColour.rgb, vFog) * vColour.a, vColour.a); }
)";

// Positions arrive in clip space already, so no uniform block is needed. vVeil is flat and takes
// its value from one vertex of each triangle, while vClip is interpolated: all four corners of a
// quad must carry the same clip and veil for either to hold across it.
constexpr const char* kUiVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec4 aClip;
layout(location = 4) in vec4 aVeil;
out vec2 vUv;
out vec4 vColour;
out vec4 vClip;
flat out vec4 vVeil;
void main() {
  vUv = aUv;
  vColour = aColour;
  vClip = aClip;
  vVeil = aVeil;
  gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

// Texture and vertex colour are both taken as premultiplied, matching the GL_ONE,
// GL_ONE_MINUS_SRC_ALPHA blend in drawWidgets. The veil's tint is scaled by the pixel's own alpha
// so that clear parts stay clear: 0.5 at alpha 0.5 under a veil of tint 0.1 and alpha 0.8 gives
// 0.5 * 0.8 + 0.1 * 0.5 = 0.45.
constexpr const char* kUiFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColour;
in vec4 vClip;
flat in vec4 vVeil;
out vec4 fragColour;
void main() {
  // The clip is in window pixels from the bottom left, so that one draw can hold many scroll lists.
  if (gl_FragCoord.x < vClip.x || gl_FragCoord.y < vClip.y || gl_FragCoord.x > vClip.z || gl_FragCoord.y > vClip.w)
    discard;
  vec4 colour = texture(uTexture, vUv) * vColour;
  // As the veils over it would show it (premultiplied: the tint goes with the cover).
  fragColour = vec4(colour.rgb * vVeil.a + vVeil.rgb * colour.a, colour.a);
}
)";

// Four corners as a fan from the vertex's number alone, so that no buffer is bound; a software
// rasteriser takes such a fan for one rectangle. A sample and nothing else: it does that some four
// times faster than the same stretch as a framebuffer blit. The veils over the widgets come as
// the attribute's current value (no veil when none is set).
constexpr const char* kStretchVertex = R"(#version 300 es
layout(location = 0) in vec4 aVeil;
out vec2 vUv;
flat out vec4 vVeil;
void main() {
  vec2 corner = vec2(float(gl_VertexID == 1 || gl_VertexID == 2), float(gl_VertexID >> 1));
  vUv = corner;
  vVeil = aVeil;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The texture's filter does the stretching. A veil's alpha is the share of the world that still
// shows and its rgb is added as it is: 0.5 under tint 0.1 and alpha 0.7 becomes 0.45. Alpha is
// written as 1 whatever the world's target holds.
constexpr const char* kStretchFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
flat in vec4 vVeil;
out vec4 fragColour;
void main() { fragColour = vec4(texture(uTexture, vUv).rgb * vVeil.a + vVeil.rgb, 1.0); }
)";

// The stretch with the widgets' layer over it in the same pass: the layer is the window's size and
// premultiplied, so that a pixel of it goes over the world as all of its widgets would have. Without
// a world the veil's alpha is 0 and its colour the clear colour.
constexpr const char* kLayeredFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
uniform sampler2D uLayer;
in vec2 vUv;
flat in vec4 vVeil;
out vec4 fragColour;
void main() {
  vec4 widgets = texelFetch(uLayer, ivec2(gl_FragCoord.xy), 0);
  vec3 world = texture(uTexture, vUv).rgb * vVeil.a + vVeil.rgb;
  fragColour = vec4(widgets.rgb + world * (1.0 - widgets.a), 1.0);
}
)";

// Has no colour output; it replaces each fragment's depth with the texture's red channel. GL
// writes depth only while the depth test is enabled, so a draw with this needs the test on, the
// depth mask on and a comparison that lets the new values through. Sampler and floats are highp
// because mediump could round the depths.
constexpr const char* kDepthCopyFragment = R"(#version 300 es
precision highp float;
uniform highp sampler2D uTexture;
in vec2 vUv;
void main() { gl_FragDepth = texture(uTexture, vUv).r; }
)";

// Returns a bare shader name that the caller must delete. `name` serves only the error message.
GLuint compile(GLenum kind, const std::string& source, const char* name) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // The log is read before the shader is deleted, since its name is invalid afterwards. A longer
    // log is cut to fit the buffer, terminator included.
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("shader ") + name + " does not compile: " + log);
  }
  return shader;
}

gl::Program link(const std::string& vertex, const std::string& fragment, const char* name) {
  const GLuint vs = compile(GL_VERTEX_SHADER, vertex, name);
  const GLuint fs = compile(GL_FRAGMENT_SHADER, fragment, name);
  gl::Program program(glCreateProgram());
  glAttachShader(program.get(), vs);
  glAttachShader(program.get(), fs);
  glLinkProgram(program.get());
  // Deleting an attached shader only marks it: GL frees it once the program it is attached to is
  // gone, so nothing has to keep these names.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program.get(), GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(program.get(), sizeof log, nullptr, log);
    throw std::runtime_error(std::string("shader ") + name + " does not link: " + log);
  }
  // Blocks and samplers get fixed slots once, so that drawing never asks for them by name.
  const GLuint p = program.get();
  // A program that does not use a block reports GL_INVALID_INDEX, as the widget shaders do for
  // both blocks, and is simply skipped.
  if (const GLuint frame = glGetUniformBlockIndex(p, "Frame"); frame != GL_INVALID_INDEX)
    glUniformBlockBinding(p, frame, kFrameBinding);
  if (const GLuint draw = glGetUniformBlockIndex(p, "Draw"); draw != GL_INVALID_INDEX)
    glUniformBlockBinding(p, draw, kDrawBinding);
  // glUniform1i writes to the program in use, so it has to be bound first. A sampler that the
  // variant lacks, or that the compiler dropped as unused, has location -1 and is passed over. No
  // program is left in use afterwards.
  glUseProgram(p);
  if (const GLint t = glGetUniformLocation(p, "uTexture"); t >= 0) glUniform1i(t, kTextureUnit);
  if (const GLint s = glGetUniformLocation(p, "uShadow"); s >= 0) glUniform1i(s, kShadowUnit);
  if (const GLint o = glGetUniformLocation(p, "uOccluders"); o >= 0) glUniform1i(o, kOccluderUnit);
  if (const GLint l = glGetUniformLocation(p, "uLayer"); l >= 0) glUniform1i(l, kLayerUnit);
  glUseProgram(0);
  return program;
}

// The header must come first for its #version, and the defines must precede the body whose #ifdefs
// read them. withDraw has to be true for any body that reads model, params or another member of
// the Draw block; kLighting does.
std::string scene(const char* body, bool withDraw, const char* defines = "") {
  return std::string(kHeader) + defines + (withDraw ? kDrawBlock : "") + body;
}

}  // namespace

// With `software` set, lit and litPlain are left as default-constructed handles, so drawing code
// must then choose among the one-tap variants.
Programs buildPrograms(bool software) {
  Programs p;
  const auto lit = [](const char* defines, const char* name) {
    // Both stages get sunlight because the variant decides which one calls it: the vertex stage
    // under VERTEX_LIGHT, the fragment stage otherwise.
    const std::string vertex = std::string(kLighting) + kLitVertex,
                      fragment = std::string(kLighting) + kLitFragment;
    // One set of defines goes to both stages, which keeps their in and out variables paired.
    return link(scene(vertex.c_str(), true, defines), scene(fragment.c_str(), true, defines), name);
  };
  // Each linked program holds its compiled form in the driver, a megabyte or so on a software one.
  if (!software) {
    p.lit = lit("", "lit");
    p.litPlain = lit("#define PLAIN\n", "lit plain");
  }
  p.litOneTap = lit("#define ONE_SHADOW_TAP\n", "lit one tap");
  // The only variant for textured meshes that reads the moving casters; its light stays per pixel,
  // since the per-vertex path ignores the texture.
  p.litLow = lit("#define ONE_SHADOW_TAP\n#define OCCLUDERS\n", "lit low");
  p.litPlainOneTap = lit("#define PLAIN\n#define ONE_SHADOW_TAP\n", "lit plain one tap");
  p.litPlainVertexLit =
      lit("#define PLAIN\n#define ONE_SHADOW_TAP\n#define VERTEX_LIGHT\n", "lit plain per vertex");
  p.litPlainVertexLitOccluded =
      lit("#define PLAIN\n#define ONE_SHADOW_TAP\n#define VERTEX_LIGHT\n#define OCCLUDERS\n",
          "lit plain per vertex, occluders");
  // Only the vertex stage reads the model matrix, so the fragment stage goes without the Draw
  // block.
  p.depth = link(scene(kDepthVertex, true), scene(kDepthFragment, false), "depth");
  p.sky = link(scene(kSkyVertex, false), scene(kSkyFragment, false), "sky");
  p.particles = link(scene(kParticleVertex, false), scene(kParticleFragment, false), "particles");
  p.ribbons = link(scene(kRibbonVertex, false), scene(kRibbonFragment, false), "ribbons");
  // These sources carry their own #version line; passing them through scene would put a second one
  // after the header, which does not compile.
  p.ui = link(kUiVertex, kUiFragment, "ui");
  p.stretch = link(kStretchVertex, kStretchFragment, "stretch");
  p.layered = link(kStretchVertex, kLayeredFragment, "stretch under the widgets' layer");
  // Shares the stretch's vertex stage, so it too is drawn as a fan of four vertices; the veil that
  // stage passes on goes unread.
  p.depthCopy = link(kStretchVertex, kDepthCopyFragment, "depth copy");
  return p;
}

}  // namespace eng::render

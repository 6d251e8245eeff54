// Low quality's moving casters as soft ellipsoids: grouped by touching bounds, fitted to their
// members, and their shadows painted over the sun's fit.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/render/detail/renderer_impl.h"

namespace eng::render {
namespace {

/// Casters looked at a picture, the nearest to the focus first: a crowd beyond them casts nothing.
constexpr std::size_t kMostCasters = 256;
/// Touching bounds join only when neither is this many times the other's size: a figure's limbs,
/// a car and its wheels, but not the figures standing on a moving platform.
constexpr float kMostJoinedRatio = 6;
/// A set of joined casters is at most this many times its biggest member's radius across (half
/// its width along x or z): a figure with its arms out, a car with its wheels, not two figures.
constexpr float kWidestSet = 1.6f;
/// The mask's texels are at least this wide in the world: a figure is some fifty across.
constexpr float kFinestTexel = 0.04f;
/// Texels painted a picture at most: the casters' boxes on the map are that many texels or fewer.
constexpr float kMostPainted = 16384;
/// No axis thinner than this: a sheet would let most rays by.
constexpr float kThinnest = 0.05f;
/// The shadow is whole where the way to the sun passes within this share of the squared radius of
/// the middle, and fades out to the rim.
constexpr float kCore = 0.5f;
/// The ellipsoid of one box has the box's volume (a ball that holds a box's faces has half of it):
/// its axes are this many times the box's half size.
constexpr float kBoxToBall = 1.24f;  // (6 / pi) to the third

float smoothstep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

}  // namespace

int Occluders::root(int i) {
  while (parents_[std::size_t(i)] != i) {
    parents_[std::size_t(i)] = parents_[std::size_t(parents_[std::size_t(i)])];
    i = parents_[std::size_t(i)];
  }
  return i;
}

void Occluders::gather(const std::vector<DrawItem>& items, std::uint32_t mask, glm::vec3 focus, float reach) {
  casters_.clear();
  for (const DrawItem& item : items) {
    // A merged batch stands for members that are listed too.
    if (item.still || item.batch || !item.castShadows || item.transparent || !(item.layerBit & mask))
      continue;
    const float distance = glm::length(item.centre - focus);
    if (distance > reach + item.radius) continue;
    casters_.push_back({item.centre, item.radius, item.halfSize, distance});
  }
  const auto nearer = [](const auto& a, const auto& b) { return a.distance < b.distance; };
  if (casters_.size() > kMostCasters) {
    std::nth_element(casters_.begin(), casters_.begin() + kMostCasters, casters_.end(), nearer);
    casters_.resize(kMostCasters);
  }

  // Touching pairs join, the nearest first, while a set stays about one thing's width: figures
  // holding hands stay apart.
  const int n = int(casters_.size());
  parents_.resize(std::size_t(n));
  std::iota(parents_.begin(), parents_.end(), 0);
  sets_.resize(std::size_t(n));
  pairs_.clear();
  for (int i = 0; i < n; ++i) {
    const Caster& a = casters_[std::size_t(i)];
    sets_[std::size_t(i)] = {a.centre - a.halfSize, a.centre + a.halfSize, a.radius};
    for (int j = i + 1; j < n; ++j) {
      const Caster& b = casters_[std::size_t(j)];
      const float reachBoth = a.radius + b.radius;
      const glm::vec3 apart = a.centre - b.centre;
      const float apartSquared = glm::dot(apart, apart);
      if (apartSquared > reachBoth * reachBoth) continue;
      if (std::max(a.radius, b.radius) > kMostJoinedRatio * std::min(a.radius, b.radius)) continue;
      pairs_.push_back({apartSquared, i, j});
    }
  }
  std::sort(pairs_.begin(), pairs_.end(), [](const Pair& a, const Pair& b) { return a.apart < b.apart; });
  for (const Pair& pair : pairs_) {
    const int a = root(pair.a), b = root(pair.b);
    if (a == b) continue;
    const Set& x = sets_[std::size_t(a)];
    const Set& y = sets_[std::size_t(b)];
    const Set joined{glm::min(x.low, y.low), glm::max(x.high, y.high), std::max(x.biggest, y.biggest)};
    const glm::vec3 half = (joined.high - joined.low) * 0.5f;
    if (std::max(half.x, half.z) > kWidestSet * joined.biggest) continue;
    parents_[std::size_t(a)] = b;
    sets_[std::size_t(b)] = joined;
  }

  // A group's ellipsoid has its members' spread, each member a solid box weighted by its volume:
  // the body of a car, not the driver's head, gives it its height. Summed about its first member,
  // so that a figure far from the world's middle keeps its size.
  groupOf_.assign(std::size_t(n), -1);
  groups_.clear();
  for (int i = 0; i < n; ++i) {
    const Caster& c = casters_[std::size_t(i)];
    int& group = groupOf_[std::size_t(root(i))];
    if (group < 0) {
      group = int(groups_.size());
      groups_.push_back({c.centre, 0, glm::vec3(0), glm::vec3(0), c.distance});
    }
    Group& g = groups_[std::size_t(group)];
    const glm::vec3 size = c.halfSize + kThinnest;
    const float volume = size.x * size.y * size.z;
    const glm::vec3 at = c.centre - g.origin;
    g.volume += volume;
    g.sum += volume * at;
    g.squares += volume * (at * at + c.halfSize * c.halfSize / 3.0f);
    g.distance = std::min(g.distance, c.distance);
  }
  const std::size_t kept = std::min(groups_.size(), kMost);
  std::partial_sort(groups_.begin(), groups_.begin() + std::ptrdiff_t(kept), groups_.end(), nearer);
  ellipsoids_.clear();
  for (std::size_t g = 0; g < kept; ++g) {
    const Group& group = groups_[g];
    const glm::vec3 mean = group.sum / group.volume;
    const glm::vec3 spread = glm::max(group.squares / group.volume - mean * mean, glm::vec3(0));
    // A box of half size h spreads h * h / 3 along each axis.
    const glm::vec3 half = glm::sqrt(3.0f * spread) * kBoxToBall;
    ellipsoids_.push_back({group.origin + mean, glm::max(half, glm::vec3(kThinnest))});
  }
}

glm::vec4 Occluders::boxOf(const Ellipsoid& e, const glm::mat4& lightViewProj) {
  glm::vec2 low(1), high(0);
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    const glm::vec4 p = lightViewProj * glm::vec4(e.centre + sign * e.half, 1);
    const glm::vec2 uv = glm::vec2(p) * 0.5f + 0.5f;
    low = glm::min(low, uv);
    high = glm::max(high, uv);
  }
  return {low, high};
}

glm::ivec4 Occluders::paintOne(const Ellipsoid& e, const glm::mat4& lightViewProj, const glm::mat4& toWorld,
                               glm::vec3 towardsSun) {
  // The texels its box covers.
  const glm::vec4 box = boxOf(e, lightViewProj);
  const glm::vec2 scale = glm::vec2(rect_.z, rect_.w) * float(kSize), offset(rect_);
  const glm::ivec2 from =
      glm::clamp(glm::ivec2(glm::floor((glm::vec2(box) - offset) * scale)), glm::ivec2(0), glm::ivec2(kSize));
  const glm::ivec2 to = glm::clamp(glm::ivec2(glm::ceil((glm::vec2(box.z, box.w) - offset) * scale)),
                                   glm::ivec2(0), glm::ivec2(kSize));
  if (from.x >= to.x || from.y >= to.y) return glm::ivec4(0);

  // Worked in the ellipsoid's own space, where it is the unit ball: a texel's way to the sun is a
  // line through its middle's world point on the plane of the ellipsoid's depth, and misses the
  // ball by the distance of the line from the centre. What lies beyond the point where it leaves the
  // ball is in its shadow; the caster's own surface, inside it, is not.
  const glm::vec4 middle = lightViewProj * glm::vec4(e.centre, 1);
  const float middleDepth = middle.z * 0.5f + 0.5f;
  const float depthTowardsSun = (lightViewProj * glm::vec4(towardsSun, 0)).z * 0.5f;  // a unit's
  const glm::vec3 inverse = 1.0f / e.half;
  const glm::vec3 sun = towardsSun * inverse;
  const float sunSquared = glm::dot(sun, sun);
  const auto unitPoint = [&](float tx, float ty) {
    const glm::vec2 uv = offset + glm::vec2(tx, ty) / scale;
    const glm::vec4 ndc(uv * 2.0f - 1.0f, middle.z, 1);
    return (e.centre - glm::vec3(toWorld * ndc)) * inverse;
  };
  const glm::vec3 origin = unitPoint(float(from.x) + 0.5f, float(from.y) + 0.5f);
  const glm::vec3 stepX = unitPoint(float(from.x) + 1.5f, float(from.y) + 0.5f) - origin;
  const glm::vec3 stepY = unitPoint(float(from.x) + 0.5f, float(from.y) + 1.5f) - origin;
  for (int y = from.y; y < to.y; ++y) {
    glm::vec3 v = origin + stepY * float(y - from.y);
    for (int x = from.x; x < to.x; ++x, v += stepX) {
      const float nearest = glm::dot(v, sun) / sunSquared;  // the way's nearest to the centre
      const glm::vec3 off = v - sun * nearest;
      const float miss = glm::dot(off, off);
      if (miss >= 1) continue;
      const float shade = 1 - smoothstep(kCore, 1, miss);
      const float leaves = nearest - std::sqrt((1 - miss) / sunSquared);
      const auto depth =
          std::uint16_t(std::clamp(middleDepth + leaves * depthTowardsSun, 0.0f, 1.0f) * 65535);
      std::uint8_t* texel = &texels_[(std::size_t(y) * kSize + std::size_t(x)) * 4];
      texel[0] = std::max(texel[0], std::uint8_t(shade * 255 + 0.5f));
      // The nearest caster's depth, in two bytes.
      if (const auto was = std::uint16_t(texel[1] << 8 | texel[2]); depth < was) {
        texel[1] = std::uint8_t(depth >> 8);
        texel[2] = std::uint8_t(depth & 0xff);
      }
    }
  }
  return {from, to};
}

namespace {

constexpr std::uint8_t kClear[4] = {0, 0xff, 0xff, 0};  // nothing in the way, at the far end

}  // namespace

void Occluders::clearMask() {
  texels_.resize(std::size_t(kSize) * kSize * 4);
  for (std::size_t i = 0; i < texels_.size(); i += 4) std::copy(kClear, kClear + 4, &texels_[i]);
  painted_.clear();
}

void Occluders::paint(const glm::mat4& lightViewProj, glm::vec3 towardsSun) {
  if (texels_.empty()) clearMask();
  if (ellipsoids_.empty() && painted_.empty() && texture_) return;
  // Only what was painted last time is cleared.
  for (const glm::ivec4& r : painted_)
    for (int y = r.y; y < r.w; ++y)
      for (int x = r.x; x < r.z; ++x)
        std::copy(kClear, kClear + 4, &texels_[(std::size_t(y) * kSize + std::size_t(x)) * 4]);
  painted_.clear();

  // The mask spans the casters' part of the sun's map, with a margin that stays clear, so that
  // its texels are as small as the casters' spread allows.
  glm::vec2 low(1), high(0);
  float boxes = 0;  // their area on the map
  for (const Ellipsoid& e : ellipsoids_) {
    const glm::vec4 box = boxOf(e, lightViewProj);
    low = glm::min(low, glm::vec2(box));
    high = glm::max(high, glm::vec2(box.z, box.w));
    boxes += (box.z - box.x) * (box.w - box.y);
  }
  shaded_ = ellipsoids_.empty() ? glm::vec4(1, 1, 0, 0) : glm::vec4(low, high);
  lightViewProj_ = lightViewProj;
  // No finer than kFinestTexel, nor than leaves more than kMostPainted texels to paint.
  const glm::mat4 toWorld = glm::inverse(lightViewProj);
  const float mapWidth = mapWidth_ = glm::length(glm::vec3(toWorld * glm::vec4(2, 0, 0, 0)));
  const float texel = std::max(kFinestTexel / mapWidth, std::sqrt(boxes / kMostPainted));
  const glm::vec2 grow = glm::max(glm::vec2(kSize * texel) - (high - low), glm::vec2(0));
  low -= grow * 0.5f;
  high += grow * 0.5f;
  const glm::vec2 margin = glm::max(high - low, glm::vec2(1e-4f)) * (2.0f / kSize) + 1e-4f;
  low -= margin;
  high += margin;
  rect_ = ellipsoids_.empty() ? glm::vec4(0, 0, 1, 1)
                              : glm::vec4(low, 1.0f / glm::max(high - low, glm::vec2(1e-6f)));
  for (const Ellipsoid& e : ellipsoids_)
    if (const glm::ivec4 r = paintOne(e, lightViewProj, toWorld, towardsSun); r.x < r.z)
      painted_.push_back(r);
  upload();
}

GLuint Occluders::texture() {
  if (!texture_) {
    clearMask();
    upload();
  }
  return texture_.get();
}

bool Occluders::reaches(glm::vec3 centre, float radius) const {
  if (shaded_.x > shaded_.z) return false;
  const glm::vec2 uv = glm::vec2(lightViewProj_ * glm::vec4(centre, 1)) * 0.5f + 0.5f;
  const float reach = radius / mapWidth_;
  return uv.x + reach >= shaded_.x && uv.x - reach <= shaded_.z && uv.y + reach >= shaded_.y &&
         uv.y - reach <= shaded_.w;
}

void Occluders::upload() {
  // A new texture each time: writing into one that pictures still being shaded read would make a
  // software rasteriser wait for them. Looked up texel by texel: a software rasteriser filters at
  // several times the cost, and the texels are small.
  texture_ = gl::makeTexture();
  glBindTexture(GL_TEXTURE_2D, texture_.get());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels_.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace eng::render

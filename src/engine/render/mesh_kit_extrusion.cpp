// Extruded outlines (stars, arrows, letters of a sign) with an optional chamfered rim.
#include <algorithm>
#include <cmath>

#include "engine/render/mesh_kit.h"

namespace eng::kit {
namespace {

// Wall corners that turn by more than this keep two normals and show an edge. A regular 12-gon
// turns 30 degrees at each corner and shades smooth; an octagon turns 45 and shows its corners.
constexpr float kCreaseDegrees = 40;

float cross2(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Shoelace sum, positive for a counter-clockwise outline. extrusion() relies on the sign to decide
// whether to reverse the points.
float signedArea(const std::vector<glm::vec2>& poly) {
  float area = 0;
  for (std::size_t i = 0; i < poly.size(); ++i) area += cross2(poly[i], poly[(i + 1) % poly.size()]);
  return area * 0.5f;
}

// Expects a, b, c counter-clockwise. A point on an edge counts as inside, so a corner whose
// triangle is merely touched by another point is not clipped.
bool inTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return cross2(b - a, p - a) >= 0 && cross2(c - b, p - b) >= 0 && cross2(a - c, p - c) >= 0;
}

/// Ear clipping of a simple counter-clockwise polygon: triangles as index triples.
std::vector<std::uint32_t> triangulate(const std::vector<glm::vec2>& poly) {
  std::vector<std::uint32_t> out, left(poly.size());
  for (std::size_t i = 0; i < poly.size(); ++i) left[i] = std::uint32_t(i);
  std::size_t guard = 0;
  // Each pass either clips one corner or leaves the loop, so n points need at most n - 3 passes.
  while (left.size() > 3 && guard < poly.size() * poly.size()) {
    ++guard;
    bool clipped = false;
    for (std::size_t i = 0; i < left.size(); ++i) {
      const std::uint32_t ia = left[(i + left.size() - 1) % left.size()], ib = left[i],
                          ic = left[(i + 1) % left.size()];
      const glm::vec2 a = poly[ia], b = poly[ib], c = poly[ic];
      // Zero is refused as well: a corner on a straight run would give a triangle without area.
      if (cross2(b - a, c - b) <= 0) continue;  // a reflex corner is no ear
      bool empty = true;
      for (std::uint32_t k : left)
        if (k != ia && k != ib && k != ic && inTriangle(poly[k], a, b, c)) {
          empty = false;
          break;
        }
      if (!empty) continue;
      out.insert(out.end(), {ia, ib, ic});
      // Erasing keeps the remaining corners in order, so they still run counter-clockwise for the
      // next pass.
      left.erase(left.begin() + std::ptrdiff_t(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // not simple: close what is left as a fan
  }
  // In the normal case three corners are left and this adds the last triangle, n - 2 in all: a
  // pentagon gives two ears and this one.
  for (std::size_t i = 1; i + 1 < left.size(); ++i) out.insert(out.end(), {left[0], left[i], left[i + 1]});
  return out;
}

// The points must differ, or normalize divides by zero; extrusion() drops repeated neighbours
// before any call.
glm::vec2 edgeNormal(glm::vec2 a, glm::vec2 b) {
  const glm::vec2 d = glm::normalize(b - a);
  return {d.y, -d.x};  // outward for a counter-clockwise outline
}

/// A point of the wall ring: where it is on the outline and the way the wall faces there.
struct RingPoint {
  // Valid for the inset outline too, because inset() keeps one point per corner in the same order.
  std::size_t index;
  glm::vec2 normal;
};

// Gives one point for a soft corner and two at the same place for a crease. A square turns 90
// degrees, its dot of 0 is below cos 40 = 0.77, and so it yields 8 ring points.
std::vector<RingPoint> shadeRing(const std::vector<glm::vec2>& poly) {
  const std::size_t n = poly.size();
  const float creaseCos = std::cos(glm::radians(kCreaseDegrees));
  std::vector<RingPoint> ring;
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec2 before = edgeNormal(poly[(i + n - 1) % n], poly[i]);
    const glm::vec2 after = edgeNormal(poly[i], poly[(i + 1) % n]);
    if (glm::dot(before, after) >= creaseCos) {
      ring.push_back({i, glm::normalize(before + after)});
    } else {
      ring.push_back({i, before});
      ring.push_back({i, after});
    }
  }
  return ring;
}

// Moves every corner inward along its mitre so that both adjoining edges shift by `by`. The
// division makes up for the slant: at a square's corner the dot is 0.707, so the corner travels
// 1.41 times `by`. The cap limits that to 4 times.
std::vector<glm::vec2> inset(const std::vector<glm::vec2>& poly, float by) {
  const std::size_t n = poly.size();
  std::vector<glm::vec2> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec2 before = edgeNormal(poly[(i + n - 1) % n], poly[i]);
    const glm::vec2 after = edgeNormal(poly[i], poly[(i + 1) % n]);
    const glm::vec2 mitre = glm::normalize(before + after);
    // Sharp corners would throw the mitre far out; cap it.
    out[i] = poly[i] - mitre * (by / std::max(glm::dot(mitre, after), 0.25f));
  }
  return out;
}

}  // namespace

Mesh extrusion(const std::vector<glm::vec2>& outline, float depth, glm::vec4 colour, float bevel) {
  // Repeated neighbours go first, and then a last point that merely closes the outline, since an
  // edge of no length has no normal.
  std::vector<glm::vec2> poly;
  for (glm::vec2 p : outline)
    if (poly.empty() || glm::length(p - poly.back()) > 1e-6f) poly.push_back(p);
  while (poly.size() > 1 && glm::length(poly.front() - poly.back()) <= 1e-6f) poly.pop_back();
  if (poly.size() < 3) return {};
  // Ear clipping, the outward normals and the winding of the faces below all assume
  // counter-clockwise order.
  if (signedArea(poly) < 0) std::reverse(poly.begin(), poly.end());

  const float h = std::abs(depth) * 0.5f;
  // The bevel takes at most half the depth from each side; at that limit the straight wall shrinks
  // to no height.
  bevel = std::clamp(bevel, 0.0f, h);
  const std::vector<glm::vec2> face = bevel > 0 ? inset(poly, bevel) : poly;
  // Measured on the full outline and not on the inset face, so a bevel crops the picture on the
  // caps instead of squeezing it. The small floor on the extent guards the division.
  glm::vec2 lo = poly[0], hi = poly[0];
  for (glm::vec2 p : poly) lo = glm::min(lo, p), hi = glm::max(hi, p);
  const glm::vec2 extent = glm::max(hi - lo, glm::vec2(1e-6f));
  const auto uvOf = [&](glm::vec2 p) {
    return glm::vec2((p.x - lo.x) / extent.x, 1 - (p.y - lo.y) / extent.y);
  };

  Mesh mesh;
  const std::vector<std::uint32_t> caps = triangulate(face);
  // Both caps reuse one triangulation; the back one swaps two corners of each triangle so that it
  // faces -z.
  for (float sign : {1.0f, -1.0f}) {
    const auto first = std::uint32_t(mesh.vertices.size());
    for (glm::vec2 p : face) mesh.vertices.push_back({{p, sign * h}, {0, 0, sign}, colour, uvOf(p)});
    for (std::size_t t = 0; t < caps.size(); t += 3) {
      if (sign > 0)
        mesh.indices.insert(mesh.indices.end(), {first + caps[t], first + caps[t + 1], first + caps[t + 2]});
      else
        mesh.indices.insert(mesh.indices.end(), {first + caps[t], first + caps[t + 2], first + caps[t + 1]});
    }
  }

  // The rim, back to front: chamfer, wall, chamfer. Each layer is a ring of points.
  struct Layer {
    // Borrowed from the local `poly` and `face`, which must outlive the layers and stay unchanged.
    const std::vector<glm::vec2>* points;
    float z;
    float tilt;  // z of the normal before normalising: -1 back chamfer, 0 wall, 1 front chamfer
  };
  // Layers are read in pairs, each pair one band. The same z appears twice with different tilts so
  // that chamfer and wall meet in a hard edge. Depth 2 with bevel 0.5 gives bands from -1 to -0.5,
  // -0.5 to 0.5 and 0.5 to 1.
  std::vector<Layer> layers;
  if (bevel > 0) {
    layers = {{&face, -h, -1},       {&poly, -h + bevel, -1}, {&poly, -h + bevel, 0},
              {&poly, h - bevel, 0}, {&poly, h - bevel, 1},   {&face, h, 1}};
  } else {
    layers = {{&poly, -h, 0}, {&poly, h, 0}};
  }
  // Normals come from the full outline for every layer, so all rings have equal length and
  // matching points.
  const std::vector<RingPoint> ring = shadeRing(poly);
  const auto rowSize = std::uint32_t(ring.size());
  for (std::size_t l = 0; l + 1 < layers.size(); l += 2) {
    const auto first = std::uint32_t(mesh.vertices.size());
    for (std::size_t side = 0; side < 2; ++side) {
      const Layer& layer = layers[l + side];
      for (const RingPoint& r : ring) {
        const glm::vec2 p = (*layer.points)[r.index];
        // The ring normal has length 1, so a tilt of 1 leans it 45 degrees, which fits a chamfer
        // that goes in as far as it goes along z.
        const glm::vec3 normal = glm::normalize(glm::vec3(r.normal, layer.tilt));
        mesh.vertices.push_back(
            {{p, layer.z}, normal, colour, {float(r.index) / float(poly.size()), side ? 0.0f : 1.0f}});
      }
    }
    for (std::uint32_t k = 0; k < rowSize; ++k) {
      const std::uint32_t next = (k + 1) % rowSize;
      if (ring[k].index == ring[next].index) continue;  // a crease: two normals, one place
      const std::uint32_t a0 = first + k, a1 = first + next, b0 = first + rowSize + k,
                          b1 = first + rowSize + next;
      // Along the outline first and then towards +z: this turn faces outward for a
      // counter-clockwise outline.
      mesh.indices.insert(mesh.indices.end(), {a0, a1, b1, a0, b1, b0});
    }
  }
  return mesh;
}

}  // namespace eng::kit

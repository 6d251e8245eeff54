#pragma once
// Private: owning handles for Cairo and Pango objects, and moving Cairo pictures into textures.
#include <memory>

#include <cairo.h>
#include <glib-object.h>

#include "engine/render/texture.h"

namespace eng::detail {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoDeleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct GObjectDeleter {
  void operator()(void* object) const { g_object_unref(object); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using CairoPtr = std::unique_ptr<cairo_t, CairoDeleter>;
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectDeleter>;

/// A cleared ARGB surface of at least 1 x 1 pixels.
SurfacePtr newSurface(int width, int height);

/// Copies a Cairo ARGB surface (premultiplied, native byte order) into a texture of straight
/// (not premultiplied) RGBA, top row first, as every texture holds.
TexturePtr toTexture(cairo_surface_t* surface);

/// Softens everything on the surface with three box passes (close to a Gaussian of that radius).
void boxBlur(cairo_surface_t* surface, float radius);

}  // namespace eng::detail

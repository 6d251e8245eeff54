// GPU copies of meshes and textures, the shadow map and the multisampled target.
#include <algorithm>
#include <cstddef>

#include "engine/render/detail/renderer_impl.h"
#include "engine/render/mesh_stand_in.h"

namespace eng::render {

void uploadMesh(GpuMesh& gpu, const Mesh& mesh) {
  if (!gpu.vao) {
    gpu.vao = gl::makeVertexArray();
    gpu.vertices = gl::makeBuffer();
    gpu.indices = gl::makeBuffer();
  }
  glBindVertexArray(gpu.vao.get());
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.get());
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.get());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  const auto attribute = [](GLuint slot, GLint count, std::size_t offset) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, count, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
  };
  attribute(kPosition, 3, offsetof(Vertex, position));
  attribute(kNormal, 3, offsetof(Vertex, normal));
  attribute(kColour, 4, offsetof(Vertex, colour));
  attribute(kUv, 2, offsetof(Vertex, uv));
  glBindVertexArray(0);
  gpu.indexCount = GLsizei(mesh.indices.size());
  const Bounds b = mesh.bounds();
  gpu.centre = b.centre();
  gpu.radius = glm::length(b.size()) * 0.5f;
  gpu.halfSize = b.size() * 0.5f;
}

const GpuMesh& MeshCache::get(const MeshPtr& mesh) {
  Entry& entry = entries_[mesh.get()];
  // A dead entry at this address belonged to an earlier mesh: upload this one over it.
  if (entry.owner.expired() || entry.owner.lock() != mesh) {
    entry.owner = mesh;
    uploadMesh(entry.gpu, *mesh);
    ++uploads_;
  }
  return entry.gpu;
}

void MeshCache::sweep() {
  std::erase_if(entries_, [](const auto& e) { return e.second.owner.expired(); });
}

const MeshPtr& StandInCache::get(const MeshPtr& mesh) {
  Entry& entry = entries_[mesh.get()];
  if (entry.owner.expired() || entry.owner.lock() != mesh) {
    entry.owner = mesh;
    entry.standIn.reset();
    if (mesh->triangleCount() >= kFewest) {
      Mesh coarse = coarseStandIn(*mesh, kCells);
      // A third fewer triangles at least, or the mesh casts as it is.
      if (coarse.triangleCount() * 3 <= mesh->triangleCount() * 2)
        entry.standIn = std::make_shared<const Mesh>(std::move(coarse));
    }
  }
  return entry.standIn;
}

void StandInCache::sweep() {
  std::erase_if(entries_, [](const auto& e) { return e.second.owner.expired(); });
}

namespace {

void setSampling(bool clamp, bool bilinear) {
  const GLint wrap = clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // No anisotropic filtering: software rasterisers stall on it.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, bilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, bilinear ? GL_LINEAR : GL_NEAREST);
}

/// The next smaller level of a mipmap chain of premultiplied texels: each texel the mean of the
/// two by two below it (an odd last row or column is left out, as a halving does).
void halve(const std::vector<std::uint8_t>& from, int width, int height, std::vector<std::uint8_t>& to) {
  const int w = std::max(width / 2, 1), h = std::max(height / 2, 1);
  to.resize(std::size_t(w) * std::size_t(h) * 4);
  const auto texel = [&](int x, int y) {
    return (std::size_t(std::min(y, height - 1)) * std::size_t(width) + std::size_t(std::min(x, width - 1))) *
           4;
  };
  std::size_t out = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::size_t a = texel(2 * x, 2 * y), b = texel(2 * x + 1, 2 * y), c = texel(2 * x, 2 * y + 1),
                        d = texel(2 * x + 1, 2 * y + 1);
      for (std::size_t k = 0; k < 4; ++k, ++out)
        to[out] = std::uint8_t((from[a + k] + from[b + k] + from[c + k] + from[d + k] + 2) / 4);
    }
}

}  // namespace

TextureCache::TextureCache() : white_(gl::makeTexture()) {
  const std::uint8_t pixel[4] = {255, 255, 255, 255};
  glBindTexture(GL_TEXTURE_2D, white_.get());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  setSampling(false, false);
}

GLuint TextureCache::get(const TexturePtr& texture) {
  if (!texture || texture->width <= 0 || texture->height <= 0 ||
      texture->rgba.size() < std::size_t(texture->width) * std::size_t(texture->height) * 4)
    return white_.get();
  Entry& entry = entries_[texture.get()];
  const bool fresh = entry.owner.expired() || entry.owner.lock() != texture;
  if (!fresh && entry.version == texture->version) return entry.name.get();
  if (!entry.name) entry.name = gl::makeTexture();
  ++uploads_;
  // Premultiplied on the way up, so that filtering and blending never show dark fringes.
  scratch_.resize(texture->rgba.size());
  for (std::size_t i = 0; i < scratch_.size(); i += 4) {
    const unsigned a = texture->rgba[i + 3];
    for (std::size_t c = 0; c < 3; ++c)
      scratch_[i + c] = std::uint8_t((texture->rgba[i + c] * a + 127) / 255);
    scratch_[i + 3] = std::uint8_t(a);
  }
  glBindTexture(GL_TEXTURE_2D, entry.name.get());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  if (fresh || entry.width != texture->width || entry.height != texture->height)
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width, texture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 scratch_.data());
  else
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture->width, texture->height, GL_RGBA, GL_UNSIGNED_BYTE,
                    scratch_.data());
  setSampling(texture->clamp, texture->bilinear);
  // The smaller levels are made here: a software rasteriser makes them by drawing, and waits for
  // all that the frame has drawn so far before it may.
  if (texture->bilinear) {
    int width = texture->width, height = texture->height;
    for (int level = 1; width > 1 || height > 1; ++level) {
      halve(level == 1 ? scratch_ : mipScratch_[(level - 2) % 2], width, height,
            mipScratch_[(level - 1) % 2]);
      width = std::max(width / 2, 1);
      height = std::max(height / 2, 1);
      glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   mipScratch_[(level - 1) % 2].data());
    }
  }
  entry.owner = texture;
  entry.version = texture->version;
  entry.width = texture->width;
  entry.height = texture->height;
  return entry.name.get();
}

void TextureCache::sweep() {
  std::erase_if(entries_, [](const auto& e) { return e.second.owner.expired(); });
}

void StreamBuffer::fill(GLenum target, const void* data, GLsizeiptr bytes) {
  if (!buffer) buffer = gl::makeBuffer();
  glBindBuffer(target, buffer.get());
  if (bytes > capacity) capacity = std::max<GLsizeiptr>(bytes, capacity * 2);
  glBufferData(target, capacity, nullptr, GL_STREAM_DRAW);
  if (bytes > 0) glBufferSubData(target, 0, bytes, data);
}

namespace {

/// A depth texture of `size` texels and a framebuffer that draws into it.
void makeDepthTarget(gl::Texture& depth, gl::Framebuffer& framebuffer, int size) {
  depth = gl::makeTexture();
  glBindTexture(GL_TEXTURE_2D, depth.get());
  // Sixteen bits hold the sun's depth range finely enough behind the polygon offset and the push
  // along the normal, at half the memory and half the copy a frame of twenty-four.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
               nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  framebuffer = gl::makeFramebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.get());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.get(), 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
}

}  // namespace

void ShadowMap::ensure(int wanted, bool moving) {
  if (size != wanted || !stillDepth) {
    size = wanted;
    makeDepthTarget(stillDepth, stillFramebuffer, size);
    makeDepthTarget(nextDepth, nextFramebuffer, size);
    depth.reset();
    framebuffer.reset();
    texelwise = gl::makeSampler();
    glSamplerParameteri(texelwise.get(), GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(texelwise.get(), GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(texelwise.get(), GL_TEXTURE_COMPARE_MODE, GL_NONE);
    stillValid = false;
    nextPending = false;
  }
  if (moving == bool(depth)) return;
  if (moving) {
    // Filled from the still map whole by the first picture that draws into it.
    makeDepthTarget(depth, framebuffer, size);
    lastMoving.clear();
    lastMoving.add({0, 0, size, size});
  } else {
    depth.reset();
    framebuffer.reset();
  }
}

}  // namespace eng::render

namespace eng {

void Renderer::Impl::ensureTargets(glm::ivec2 wanted, int wantedSamples) {
  wantedSamples = std::min(wantedSamples, maxSamples);
  if (wanted == size && wantedSamples == samples) return;
  size = wanted;
  samples = wantedSamples;
  msaa.reset();
  msaaColour.reset();
  msaaDepth.reset();
  resolved.reset();
  resolvedColour.reset();
  if (samples <= 1) return;
  msaaColour = gl::makeRenderbuffer(GL_RGBA8, size.x, size.y, samples);
  msaaDepth = gl::makeRenderbuffer(GL_DEPTH24_STENCIL8, size.x, size.y, samples);
  msaa = gl::makeFramebuffer(msaaColour, &msaaDepth, GL_DEPTH_STENCIL_ATTACHMENT);
  bool complete = bool(msaa);
  if (complete && context.framebuffer() == 0) {
    resolvedColour = gl::makeRenderbuffer(GL_RGBA8, size.x, size.y);
    resolved = gl::makeFramebuffer(resolvedColour);
    complete = bool(resolved);
  }
  if (!complete) {
    // Drawing straight into the screen's framebuffer still works, only without smoothing.
    msaa.reset();
    msaaColour.reset();
    msaaDepth.reset();
    resolved.reset();
    resolvedColour.reset();
  }
}

void Renderer::Impl::resolve() {
  if (!msaa) return;
  const auto blit = [&](GLuint from, GLuint to) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  };
  if (resolved) {
    blit(msaa.get(), resolved.get());
    blit(resolved.get(), context.framebuffer());
  } else {
    blit(msaa.get(), context.framebuffer());
  }
}

}  // namespace eng

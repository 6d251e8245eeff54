#pragma once
// OpenGL ES 3 for the renderer's own files: the header and owning handles for GL names.
#include <GLES3/gl3.h>

#include <cstring>
#include <utility>

namespace eng::gl {

/// True when the current context's driver rasterises on the processor's cores.
inline bool softwareRasteriser() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe"));
}

/// Owns one GL name and deletes it with `Delete` (needs the context current).
template <void (*Delete)(GLuint)>
class Name {
 public:
  Name() = default;
  explicit Name(GLuint id) : id_(id) {}
  Name(Name&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  Name& operator=(Name&& other) noexcept {
    if (this != &other) {
      reset();
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  Name(const Name&) = delete;
  Name& operator=(const Name&) = delete;
  ~Name() { reset(); }
  GLuint get() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  void reset() {
    if (id_) Delete(id_);
    id_ = 0;
  }

 private:
  GLuint id_ = 0;
};

inline void deleteBuffer(GLuint id) { glDeleteBuffers(1, &id); }
inline void deleteTexture(GLuint id) { glDeleteTextures(1, &id); }
inline void deleteVertexArray(GLuint id) { glDeleteVertexArrays(1, &id); }
inline void deleteFramebuffer(GLuint id) { glDeleteFramebuffers(1, &id); }
inline void deleteRenderbuffer(GLuint id) { glDeleteRenderbuffers(1, &id); }
inline void deleteProgram(GLuint id) { glDeleteProgram(id); }
inline void deleteSampler(GLuint id) { glDeleteSamplers(1, &id); }

using Buffer = Name<deleteBuffer>;
using Texture = Name<deleteTexture>;
using VertexArray = Name<deleteVertexArray>;
using Framebuffer = Name<deleteFramebuffer>;
using Renderbuffer = Name<deleteRenderbuffer>;
using Program = Name<deleteProgram>;
using Sampler = Name<deleteSampler>;

inline Buffer makeBuffer() {
  GLuint id = 0;
  glGenBuffers(1, &id);
  return Buffer(id);
}
inline Texture makeTexture() {
  GLuint id = 0;
  glGenTextures(1, &id);
  return Texture(id);
}
inline VertexArray makeVertexArray() {
  GLuint id = 0;
  glGenVertexArrays(1, &id);
  return VertexArray(id);
}
inline Framebuffer makeFramebuffer() {
  GLuint id = 0;
  glGenFramebuffers(1, &id);
  return Framebuffer(id);
}
inline Sampler makeSampler() {
  GLuint id = 0;
  glGenSamplers(1, &id);
  return Sampler(id);
}
inline Renderbuffer makeRenderbuffer() {
  GLuint id = 0;
  glGenRenderbuffers(1, &id);
  return Renderbuffer(id);
}

/// Storage of `format` to draw into, with `samples` a pixel when that is more than one.
inline Renderbuffer makeRenderbuffer(GLenum format, GLsizei width, GLsizei height, GLsizei samples = 0) {
  Renderbuffer storage = makeRenderbuffer();
  glBindRenderbuffer(GL_RENDERBUFFER, storage.get());
  if (samples > 1)
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  else
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
  return storage;
}

/// A framebuffer drawing into `colour` and, when given, `depth` at `depthAttachment`; left bound.
/// Empty when the driver does not take the pair.
inline Framebuffer makeFramebuffer(const Renderbuffer& colour, const Renderbuffer* depth = nullptr,
                                   GLenum depthAttachment = GL_DEPTH_ATTACHMENT) {
  Framebuffer framebuffer = makeFramebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.get());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour.get());
  if (depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, depthAttachment, GL_RENDERBUFFER, depth->get());
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) framebuffer.reset();
  return framebuffer;
}

}  // namespace eng::gl

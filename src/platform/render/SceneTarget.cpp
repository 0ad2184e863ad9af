/*
 * Keeps one framebuffer with a colour and a depth renderbuffer, made on demand. bind() creates or
 * resizes them and redirects drawing; presentTo() copies the colour to the screen and ends the
 * redirection, so it belongs after a successful bind() and the drawing.
 */
#include "platform/render/SceneTarget.h"

#include <GLES3/gl3.h>

namespace dg {

SceneTarget::~SceneTarget() {
  release();
}

void SceneTarget::release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (colour_) glDeleteRenderbuffers(1, &colour_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  // Zeroed names and sizes make the next bind() build everything again.
  framebuffer_ = colour_ = depth_ = 0;
  width_ = height_ = 0;
}

bool SceneTarget::bind(int width, int height, std::string& error) {
  if (!framebuffer_ || width != width_ || height != height_) {
    release();
    // Renderbuffers are enough because the picture is blitted, never sampled as a texture.
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
      release();
      error = "the lower-resolution view's framebuffer is incomplete";
      return false;
    }
    width_ = width;
    height_ = height;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  return true;
}

void SceneTarget::presentTo(int screenWidth, int screenHeight) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The scissor rectangle would also clip the blit.
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, screenWidth, screenHeight, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  // Sets both the read and the draw binding, so later pixel reads come from the screen as well.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace dg

/*
 * Draws the scene's depth from the sun's side and returns a ShadowInfo telling surfaces how to
 * look it up. init must succeed first: it makes two depth textures, each with its own framebuffer.
 * Each render call then fits a box-shaped light view ahead of the main camera, clears one map, has
 * SurfacePass::drawCasters fill it, and flips next_ so the following call takes the other. Without
 * a sun or sun shadows it returns a default ShadowInfo, whose enabled flag is false, and touches
 * no GL state.
 */
#include "platform/render/ShadowPass.h"

#include <GLES3/gl3.h>

#include <cmath>

#include "platform/math/Quat.h"
#include "platform/render/CameraView.h"
#include "platform/render/FrameLighting.h"
#include "platform/render/LodGroup.h"

namespace dg {

ShadowPass::~ShadowPass() {
  for (int i = 0; i < 2; ++i) {
    if (framebuffer_[i]) glDeleteFramebuffers(1, &framebuffer_[i]);
    if (depth_[i]) glDeleteTextures(1, &depth_[i]);
  }
}

bool ShadowPass::init(std::string& error) {
  for (int i = 0; i < 2; ++i) {
    glGenTextures(1, &depth_[i]);
    glBindTexture(GL_TEXTURE_2D, depth_[i]);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With compare mode on, a shadow sampler returns the result of the depth test instead of the
    // depth: lit where the reference is at or nearer than the stored value.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_[i]);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_[i]);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_[i], 0);
    // There is no colour attachment, so colour output and reads are switched off.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Whatever was made so far stays in the arrays for the destructor, which skips ids that are
    // still zero.
    if (!complete) {
      error = "the shadow map's framebuffer is incomplete";
      return false;
    }
  }
  return true;
}

ShadowInfo ShadowPass::render(const FrameLighting& lighting, const CameraView& mainView,
                              const std::vector<const RenderWorld*>& worlds, SurfacePass& surfaces,
                              RenderResources& resources) {
  ShadowInfo info;
  if (!lighting.hasSun || !lighting.sunShadows) return info;
  const Vec3 travel = -lighting.toSun.normalized();
  // A look rotation needs an up vector that is not parallel to its direction, so a nearly vertical
  // sun uses forward instead.
  const Vec3 up = std::fabs(travel.y) > 0.95f ? Vec3::forward() : Vec3::up();
  const Quat rotation = Quat::lookRotation(travel, up);
  // The centre lies 32 * 0.75 = 24 metres ahead of the camera, so less of the map is spent behind
  // it.
  const Vec3 focus = mainView.position + mainView.forward * (kHalfWidth * 0.75f);
  // Snap the focus to the map's texel grid, measured across the light's view.
  const Vec3 right = rotation * Vec3::right(), lightUp = rotation * Vec3::up();
  const float texel = 2.0f * kHalfWidth / kSize;
  // A texel is 2 * 32 / 512 = 0.125 metres; a focus at 10.3 along right gives floor(82.4) * 0.125
  // = 10.25.
  const float sx = std::floor(dot(focus, right) / texel) * texel;
  const float sy = std::floor(dot(focus, lightUp) / texel) * texel;
  const Vec3 snapped = right * sx + lightUp * sy + travel * dot(focus, travel);
  // Starting half the depth range back covers 200 metres on either side of the focus along the
  // light.
  const Vec3 eye = snapped - travel * (kDepthRange * 0.5f);
  const Mat4 view = CameraView::viewMatrix(Mat4::trs(eye, rotation, Vec3::one()));
  const Mat4 lightViewProjection = Mat4::orthographic(kHalfWidth, 1.0f, 0.0f, kDepthRange) * view;

  // Filtering is texture state, so both maps change together, and only when the setting does.
  // soft_ starts false to match the GL_NEAREST set in init.
  if (lighting.softShadows != soft_) {
    soft_ = lighting.softShadows;
    for (unsigned texture : depth_) {
      glBindTexture(GL_TEXTURE_2D, texture);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, soft_ ? GL_LINEAR : GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, soft_ ? GL_LINEAR : GL_NEAREST);
    }
  }
  const int map = next_;
  next_ = 1 - next_;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_[map]);
  // glClear obeys the scissor box and the depth mask, so both must be out of the way for the whole
  // map, border included, to be cleared.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Casters are drawn inside a one-texel border that stays at the farthest depth, so points
  // beyond the map (which read its edge) are lit rather than smeared with the edge's shadow.
  glViewport(1, 1, kSize - 2, kSize - 2);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // drawCasters sets no winding for mirrored models, so culling here could drop the wrong faces.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes stored depths away from the light so that surfaces do not shadow themselves.
  glPolygonOffset(2.0f, 4.0f);
  // Must come before drawCasters, which asks LodGroup::draws about each renderer.
  LodGroup::chooseAll(worlds, {this, mainView.position, kLodBias});
  surfaces.drawCasters(worlds, lightViewProjection, resources);
  glDisable(GL_POLYGON_OFFSET_FILL);
  // The viewport keeps the map's size, so whoever draws next must set its own.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);

  Mat4 bias;  // clip range -1..1 to texture range 0..1, inside the border
  // inner is 0.5 * 510 / 512, so clip -1 lands on 1/512 and clip 1 on 511/512, matching the
  // viewport above.
  const float inner = 0.5f * static_cast<float>(kSize - 2) / kSize;
  bias.m[0] = bias.m[5] = inner;
  bias.m[10] = 0.5f;
  bias.m[12] = bias.m[13] = bias.m[14] = 0.5f;
  info.enabled = true;
  info.depthTexture = depth_[map];
  info.matrix = bias * lightViewProjection;
  info.lightViewProjection = lightViewProjection;
  return info;
}

}  // namespace dg

/*
 * Fills the pixels no surface has covered with one large triangle, coloured by a shader that gets
 * the inverse view-projection to turn screen positions into view directions. init builds two
 * variants of that shader and must succeed before draw, which picks one by whether the material
 * has a texture. draw expects the opaque depth to be in the bound target already, and leaves depth
 * writes on when it returns.
 */
#include "platform/render/SkyPass.h"

#include <GLES3/gl3.h>

#include "platform/render/CameraView.h"
#include "platform/render/FrameLighting.h"
#include "platform/render/Material.h"
#include "platform/render/RenderResources.h"
#include "platform/render/ShaderSources.h"

namespace dg {

namespace {
// The inverse of a view-projection made of a projection and a view without translation.
Mat4 inverseRotationOnly(const CameraView& view) {
  Mat4 rotation = view.view;
  // Dropping the translation makes the result give directions from the camera, wherever it stands.
  rotation.m[12] = rotation.m[13] = rotation.m[14] = 0.0f;
  // The projection's inverse for a perspective or orthographic matrix, worked out per entry.
  const Mat4& p = view.projection;
  Mat4 inverseProjection;
  inverseProjection.at(0, 0) = 1.0f / p.at(0, 0);
  inverseProjection.at(1, 1) = 1.0f / p.at(1, 1);
  // A perspective matrix has 0 in its last corner, an orthographic one 1. In perspective, clip w
  // is the view depth z and clip z is A * z + B, so z = w and 1 = (clip z - A * w) / B, which
  // gives the four entries below.
  if (p.at(3, 3) == 0.0f) {  // perspective
    inverseProjection.at(2, 2) = 0.0f;
    inverseProjection.at(2, 3) = 1.0f;
    inverseProjection.at(3, 2) = 1.0f / p.at(2, 3);
    inverseProjection.at(3, 3) = -p.at(2, 2) / p.at(2, 3);
  } else {
    // Here clip z = A * z + B solves to z = (clip z - B) / A, and the last row keeps its identity
    // values.
    inverseProjection.at(2, 2) = 1.0f / p.at(2, 2);
    inverseProjection.at(2, 3) = -p.at(2, 3) / p.at(2, 2);
  }
  // The inverse of projection * rotation is the two inverses in reverse order.
  return rotation.affineInverse() * inverseProjection;
}
}  // namespace

bool SkyPass::init(std::string& error) {
  glGenVertexArrays(1, &emptyArray_);
  if (!gradient_.build("", shaders::kSkyVertex, shaders::kSkyFragment, error)) return false;
  if (!textured_.build("#define TEXTURED", shaders::kSkyVertex, shaders::kSkyFragment, error)) {
    return false;
  }
  // A sampler's unit is stored in the program, so setting it once is enough, but the program must
  // be in use at that moment.
  textured_.use();
  glUniform1i(textured_.uniform("uTexture"), 0);
  return true;
}

void SkyPass::draw(const Material& sky, const CameraView& view, const FrameLighting& lighting,
                   RenderResources& resources) {
  ShaderProgram& p = sky.mainTexture ? textured_ : gradient_;
  p.use();
  glUniformMatrix4fv(p.uniform("uInverseViewProjection"), 1, GL_FALSE, inverseRotationOnly(view).m);
  glUniform3f(p.uniform("uTop"), sky.skyTop.r, sky.skyTop.g, sky.skyTop.b);
  glUniform3f(p.uniform("uHorizon"), sky.skyHorizon.r, sky.skyHorizon.g, sky.skyHorizon.b);
  // The ground is a darker horizon: a channel of 0.8 becomes 0.44.
  const Color ground = sky.skyHorizon * 0.55f;
  glUniform3f(p.uniform("uGround"), ground.r, ground.g, ground.b);
  const Vec3 toSun = lighting.toSun.normalized();
  glUniform3f(p.uniform("uToSun"), toSun.x, toSun.y, toSun.z);
  const Color sun = lighting.hasSun ? lighting.sunColor : Color::black();
  glUniform3f(p.uniform("uSunColor"), sun.r, sun.g, sun.b);
  glUniform4f(p.uniform("uTint"), sky.color.r, sky.color.g, sky.color.b, sky.color.a);
  glUniform4f(p.uniform("uCloudPlace"), sky.textureScale.x, sky.textureScale.y, sky.textureOffset.x,
              sky.textureOffset.y);
  if (sky.mainTexture) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, resources.textures.get(sky.mainTexture, resources.frame));
  }
  glEnable(GL_DEPTH_TEST);
  // The sky's depth equals the cleared depth of 1, so a strict GL_LESS would reject it everywhere.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  // The array has no attributes, so the vertex shader has to make the three corners itself.
  glBindVertexArray(emptyArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  // A later depth clear would do nothing if writes stayed off.
  glDepthMask(GL_TRUE);
  ++resources.stats.drawCalls;
}

}  // namespace dg

/*
 * Turns the render worlds into sorted lists of mesh chunks and issues their GL draws. For each
 * camera, collect culls, picks detail and fills the sky, opaque and transparent lists, and draw
 * then sends them in that order, so both need the same view and ShadowInfo. The lists hold plain
 * pointers to meshes and materials, which must stay alive until draw has finished. Shader variants
 * are built on first use through programFor and prepare. drawCasters stands apart: it uses neither
 * the lists nor the variants, only the depth program.
 */
#include "platform/render/SurfacePass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "platform/render/DrawnPoses.h"
#include "platform/render/FrameLighting.h"
#include "platform/render/Frustum.h"
#include "platform/render/LodGroup.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderResources.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/ShaderSources.h"

namespace dg {

namespace {

// The bits are those of SurfacePass::Feature; 13 = 1 + 4 + 8 gives LIT, FOG and TEXTURED.
std::string definesFor(int features) {
  std::string d;
  if (features & 1) d += "#define LIT\n";
  if (features & 2) d += "#define SHADOWS\n";
  if (features & 4) d += "#define FOG\n";
  if (features & 8) d += "#define TEXTURED\n";
  return d;
}

void setColor(int location, const Color& c) {
  glUniform4f(location, c.r, c.g, c.b, c.a);
}
void setRgb(int location, const Color& c) {
  glUniform3f(location, c.r, c.g, c.b);
}
void setVec3(int location, const Vec3& v) {
  glUniform3f(location, v.x, v.y, v.z);
}

// The inverse transpose of the model's upper 3x3, as a column-major 3x3 for GL; also tells
// whether the model mirrors (which turns the triangles' winding around).
bool normalMatrix(const Mat4& model, float out[9]) {
  const Mat4 inv = model.affineInverse();
  for (int c = 0; c < 3; ++c) {
    // Slot c * 3 + r is row r, column c of the output, so reading inv at (c, r) does the
    // transposing. A model stretched by 2 along x scales normals by 0.5 there, which keeps them
    // perpendicular to the surface.
    for (int r = 0; r < 3; ++r) out[c * 3 + r] = inv.at(c, r);
  }
  const float det =
      model.at(0, 0) * (model.at(1, 1) * model.at(2, 2) - model.at(1, 2) * model.at(2, 1)) -
      model.at(0, 1) * (model.at(1, 0) * model.at(2, 2) - model.at(1, 2) * model.at(2, 0)) +
      model.at(0, 2) * (model.at(1, 0) * model.at(2, 1) - model.at(1, 1) * model.at(2, 0));
  // The determinant is negative when an odd number of axes is flipped: scale (-1, 1, 1) mirrors,
  // (-1, -1, 1) is only a half turn.
  return det < 0.0f;
}

// The largest scale along the model's axes, for sizes measured in the mesh's own space.
float maxScale(const Mat4& m) {
  float s = 0.0f;
  // Each column's length is the scale along one axis. Taking the largest errs towards fine detail
  // for unevenly scaled models.
  for (int c = 0; c < 3; ++c) s = std::max(s, Vec3(m.at(0, c), m.at(1, c), m.at(2, c)).magnitude());
  return s;
}

}  // namespace

bool SurfacePass::init(std::string& error) {
  // The plainest variant proves the context can run the surface shader; the others are
  // compiled when first drawn with, since a scene uses only some of them and a software
  // driver spends time and memory on each.
  if (!prepare(0, error)) return false;
  // Built up front because drawCasters uses it without checking.
  return depth_.build("", shaders::kDepthVertex, shaders::kDepthFragment, error);
}

bool SurfacePass::prepare(int features, std::string& error) {
  ShaderProgram& p = programs_[features];
  if (p.id()) return true;
  if (!p.build(definesFor(features), shaders::kSurfaceVertex, shaders::kSurfaceFragment, error))
    return false;
  p.use();
  // The units match those bound in drawItems (0) and draw (1). They must differ, since GL refuses
  // to draw when a plain and a shadow sampler share a unit.
  glUniform1i(p.uniform("uTexture"), 0);
  glUniform1i(p.uniform("uShadowMap"), 1);
  return true;
}

void SurfacePass::collect(const std::vector<const RenderWorld*>& worlds, const Camera& camera,
                          const CameraView& view, const ShadowInfo& shadow,
                          RenderResources& resources) {
  sky_.clear();
  opaque_.clear();
  transparent_.clear();
  const Frustum frustum(view.viewProjection);
  const Frustum shadowArea(shadow.lightViewProjection);
  for (const RenderWorld* world : worlds) {
    for (const MeshRenderer* r : world->renderers().items()) {
      if (!r->material || !camera.seesLayer(r->object().layer()) || !LodGroup::draws(*r)) continue;
      const GpuMesh* mesh = resources.meshes.get(r->mesh, resources.frame);
      if (!mesh) continue;
      const Mat4 model = DrawnPoses::of(r->node());
      const Shading shading = r->material->shading;
      if (shading == Shading::Sky) {
        for (const MeshChunk& c : mesh->chunks) {
          // Sky meshes skip the view and size tests because drawItems moves them to the camera, so
          // their place in the world says nothing about visibility.
          sky_.push_back({mesh, c.firstIndex, c.indexCount, model, r->material.get(), 0, 0, false});
        }
        continue;
      }
      const float scale = maxScale(model);
      for (const MeshChunk& chunk : mesh->chunks) {
        const Bounds box = Frustum::transformed(chunk.bounds, model);
        if (!frustum.mayContain(box)) {
          ++resources.stats.culledChunks;
          continue;
        }
        const float d = distance(box.center, view.position);
        // The box's diagonal in pixels: 0.1 metres at 15 pixels per metre is 1.5, below 2, so the
        // chunk is dropped and counted as culled.
        if (box.extents.magnitude() * 2.0f * view.pixelsPerMetre(d) < kTooSmallPixels) {
          ++resources.stats.culledChunks;
          continue;
        }
        // triangleSize is in mesh units, hence the scale: 0.05 * 2 at 30 pixels per metre is 3
        // pixels, below 4, so the coarse index range is used.
        const bool coarse =
            chunk.triangleSize * scale * view.pixelsPerMetre(d) < kCoarseBelowPixels;
        const Item item{mesh,
                        coarse ? chunk.coarseFirst : chunk.firstIndex,
                        coarse ? chunk.coarseCount : chunk.indexCount,
                        model,
                        r->material.get(),
                        r->drawOrder,
                        d,
                        shadow.enabled && shadowArea.mayContain(box)};
        (shading == Shading::Transparent ? transparent_ : opaque_).push_back(item);
      }
    }
  }
  // Grouping by shading comes first and saves program switches, so drawOrder counts only within
  // one shading. It outranks distance, and as the depth test is GL_LEQUAL, the higher order wins
  // where two surfaces have equal depth.
  std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) {
    if (a.material->shading != b.material->shading)
      return a.material->shading < b.material->shading;
    if (a.order != b.order) return a.order < b.order;
    return a.distance < b.distance;
  });
  // Blending needs what lies behind to be drawn already, so the farthest chunk centre goes first.
  std::sort(transparent_.begin(), transparent_.end(),
            [](const Item& a, const Item& b) { return a.distance > b.distance; });
}

// Picks the variant for one item. A textured Transparent material in fog and inside the shadow map
// gets 1 + 2 + 4 + 8 = 15; a textured Sky one gets 8, as sky takes neither light nor fog. The
// reference points into programs_, so drawItems can compare addresses to spot a change of program.
ShaderProgram& SurfacePass::programFor(const Material& material, bool fog, bool shadows) {
  const bool lit = material.shading == Shading::Lit || material.shading == Shading::Transparent;
  int features = lit ? kLit : 0;
  if (lit && shadows) features |= kShadows;
  if (fog && material.shading != Shading::Sky) features |= kFog;
  if (material.mainTexture) features |= kTextured;
  std::string error;
  if (!prepare(features, error)) {
    // The plain variant compiled, so this can only be a driver's limit: draw without the
    // missing features rather than not at all.
    if (!reported_) std::fprintf(stderr, "warning: a surface shader failed: %s\n", error.c_str());
    // The fallback may be taken for every item of every frame, so the warning is printed once.
    reported_ = true;
    return programs_[0];
  }
  return programs_[features];
}

// Sends the values shared by all items. Uniforms go to the program in use, so p must be bound
// before the call.
void SurfacePass::setFrameUniforms(ShaderProgram& p, const CameraView& view,
                                   const FrameLighting& lighting, const ShadowInfo& shadow) {
  glUniformMatrix4fv(p.uniform("uViewProjection"), 1, GL_FALSE, view.viewProjection.m);
  setVec3(p.uniform("uCameraPosition"), view.position);
  setVec3(p.uniform("uToSun"), lighting.toSun.normalized());
  setRgb(p.uniform("uSunColor"), lighting.hasSun ? lighting.sunColor : Color::black());
  setRgb(p.uniform("uAmbient"), lighting.ambient);
  setRgb(p.uniform("uFogColor"), lighting.fogColor);
  glUniform2f(p.uniform("uFogRange"), lighting.fogStart, lighting.fogEnd);
  glUniformMatrix4fv(p.uniform("uShadowMatrix"), 1, GL_FALSE, shadow.matrix.m);
  // The four point lights nearest the camera.
  std::vector<PointLightInfo> points = lighting.points;
  // Sorts a copy, as the lighting is const and shared with other draws.
  std::sort(points.begin(), points.end(), [&](const auto& a, const auto& b) {
    return distance(a.position, view.position) < distance(b.position, view.position);
  });
  // The limit of 4 matches the arrays below: four floats per position with range, three per
  // colour.
  const int count = static_cast<int>(std::min<size_t>(points.size(), 4));
  glUniform1i(p.uniform("uPointCount"), count);
  float positions[16] = {}, colors[12] = {};
  for (int i = 0; i < count; ++i) {
    const auto& l = points[static_cast<size_t>(i)];
    positions[i * 4] = l.position.x, positions[i * 4 + 1] = l.position.y;
    // Range travels in the fourth component and is kept at 0.01 or more, so the shader never gets
    // a zero or negative one.
    positions[i * 4 + 2] = l.position.z, positions[i * 4 + 3] = std::max(0.01f, l.range);
    colors[i * 3] = l.color.r, colors[i * 3 + 1] = l.color.g, colors[i * 3 + 2] = l.color.b;
  }
  // All four slots are sent even when fewer are filled; the rest are zeros and uPointCount says
  // how many to read.
  glUniform4fv(p.uniform("uPointPositions"), 4, positions);
  glUniform3fv(p.uniform("uPointColors"), 4, colors);
}

void SurfacePass::drawItems(const std::vector<Item>& items, const CameraView& view,
                            const FrameLighting& lighting, const ShadowInfo& shadow, bool fog,
                            RenderResources& resources, bool aroundCamera) {
  ShaderProgram* current = nullptr;
  std::vector<ShaderProgram*> prepared;
  for (const Item& item : items) {
    ShaderProgram& p = programFor(*item.material, fog, item.inShadowMap);
    if (&p != current) {
      p.use();
      current = &p;
      // Each program keeps its own uniforms, so the shared ones are sent once per program in each
      // call. The list is local because the next call may be for another camera.
      if (std::find(prepared.begin(), prepared.end(), &p) == prepared.end()) {
        setFrameUniforms(p, view, lighting, shadow);
        prepared.push_back(&p);
      }
    }
    Mat4 model = item.model;
    // Replacing only the translation keeps the sky mesh's own rotation and scale while it follows
    // the camera.
    if (aroundCamera)
      model.m[12] = view.position.x, model.m[13] = view.position.y, model.m[14] = view.position.z;
    float normals[9];
    // Front faces are clockwise here, the opposite of GL's default. A mirrored model turns its
    // winding around, and without the switch its visible side would be culled.
    glFrontFace(normalMatrix(model, normals) ? GL_CCW : GL_CW);
    glUniformMatrix4fv(p.uniform("uModel"), 1, GL_FALSE, model.m);
    glUniformMatrix3fv(p.uniform("uNormalMatrix"), 1, GL_FALSE, normals);
    const Material& m = *item.material;
    setColor(p.uniform("uColor"), m.color);
    glUniform4f(p.uniform("uUvTransform"), m.textureScale.x, m.textureScale.y, m.textureOffset.x,
                m.textureOffset.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, resources.textures.get(m.mainTexture, resources.frame));
    glBindVertexArray(item.mesh->vertexArray);
    // With an index buffer bound, the last argument is a byte offset: first index 300 with 2-byte
    // indices is 600. Widening before the multiplication keeps large offsets from wrapping on
    // 64-bit systems.
    glDrawElements(
        GL_TRIANGLES, static_cast<GLsizei>(item.indexCount), item.mesh->indexType,
        reinterpret_cast<void*>(static_cast<uintptr_t>(item.firstIndex) * item.mesh->indexSize));
    ++resources.stats.drawCalls;
    resources.stats.triangles += item.indexCount / 3;
    // The counter runs on across the three lists of one draw call, so short lists add up to a
    // flush too.
    if (++drawsSinceFlush_ >= kDrawsPerFlush) {
      glFlush();
      drawsSinceFlush_ = 0;
    }
  }
  glFrontFace(GL_CW);
}

void SurfacePass::draw(const CameraView& view, const FrameLighting& lighting,
                       const ShadowInfo& shadow, bool fog, RenderResources& resources) {
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // With shadows off nothing is bound, which works because collect then marks every item as
  // outside the map and no SHADOWS variant is chosen.
  if (shadow.enabled) {
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadow.depthTexture);
  }
  // The sky leaves no depth behind, so any surface drawn later covers it, however small the sky
  // mesh is.
  glDepthMask(GL_FALSE);
  drawItems(sky_, view, lighting, shadow, fog, resources, true);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  drawItems(opaque_, view, lighting, shadow, fog, resources, false);
  glEnable(GL_BLEND);
  // Alpha has its own factors so the target gathers coverage: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
  // 0.75, where the colour factors would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Transparent surfaces are hidden by opaque ones but must not hide each other, so they test
  // depth without writing it.
  glDepthMask(GL_FALSE);
  drawItems(transparent_, view, lighting, shadow, fog, resources, false);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  glFlush();  // this view's surfaces go to the rasteriser while the next view is set up
  drawsSinceFlush_ = 0;
}

// The caller binds the target and sets the viewport, depth and culling state, as
// ShadowPass::render does. Culling is against the light's view, not the camera's, so objects off
// screen can still throw shadows into it.
void SurfacePass::drawCasters(const std::vector<const RenderWorld*>& worlds,
                              const Mat4& lightViewProjection, RenderResources& resources) {
  const Frustum frustum(lightViewProjection);
  depth_.use();
  glUniformMatrix4fv(depth_.uniform("uViewProjection"), 1, GL_FALSE, lightViewProjection.m);
  for (const RenderWorld* world : worlds) {
    for (const MeshRenderer* r : world->renderers().items()) {
      // Only Lit materials cast, so transparent, sky and other unlit meshes leave no shadow.
      if (!r->castShadows || !r->material || r->material->shading != Shading::Lit ||
          !LodGroup::draws(*r))
        continue;
      const GpuMesh* mesh = resources.meshes.get(r->mesh, resources.frame);
      if (!mesh) continue;
      const Mat4 model = DrawnPoses::of(r->node());
      glUniformMatrix4fv(depth_.uniform("uModel"), 1, GL_FALSE, model.m);
      glBindVertexArray(mesh->vertexArray);
      for (const MeshChunk& chunk : mesh->chunks) {
        if (!frustum.mayContain(Frustum::transformed(chunk.bounds, model))) continue;
        // Casters use the fine index range; savings on distant ones come from the LodGroup choice
        // made beforehand.
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(chunk.indexCount), mesh->indexType,
            reinterpret_cast<void*>(static_cast<uintptr_t>(chunk.firstIndex) * mesh->indexSize));
        ++resources.stats.drawCalls;
      }
    }
  }
  // The index buffer binding belongs to the vertex array, so leaving one bound would let a later
  // buffer bind alter that mesh.
  glBindVertexArray(0);
}

}  // namespace dg

/*
 * Holds each shader stage as text without a version line: ShaderProgram::build adds that, the
 * defines and, for fragment stages, the default float precision. The outputs of a vertex stage
 * must match the inputs of its fragment stage by name and type, and the attribute locations follow
 * ShaderProgram's slots. Uniforms are found by name at run time, so renaming one only here makes
 * setting it do nothing, without an error.
 */
#pragma once
// The GLSL ES 3.00 sources of the drawing code. The surface shader comes in variants chosen
// by defines: LIT (sun, ambient and point lights), SHADOWS (the sun's shadow map), FOG and
// TEXTURED. Light and fog are worked out per vertex, as two finished colours (in shadow and
// in sunlight), so each pixel only blends them by its shadow test: software rasterisers
// spend most of a frame on pixels, and the track's surfaces are matt.

namespace dg::shaders {

// Point lights fall off by the square of the remaining range: at half of the range in w a light
// gives 0.25, and from the full range on nothing. Fog runs linearly between the two distances in
// uFogRange: with 60 and 400, a point 230 away gets 170 / 340 = 0.5. With SHADOWS, vShaded keeps
// 35% of the sunlight so that shadows are not flat; without it, vShaded already holds the full
// sun, because the fragment stage then reads nothing else.
inline constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uColor;
uniform vec4 uUvTransform;
uniform vec3 uCameraPosition;
uniform mat4 uShadowMatrix;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform int uPointCount;
uniform vec4 uPointPositions[4];
uniform vec3 uPointColors[4];
out vec3 vShaded;  // the colour out of the sun (times the texture, plus vFogAdd)
out vec3 vSunlit;  // the colour in full sun
out float vAlpha;
out vec3 vFogAdd;
out vec3 vShadow;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  gl_Position = uViewProjection * world;
  vec4 base = uColor * aColor;
  vAlpha = base.a;
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
  vec3 shade = vec3(1.0);
  vec3 sun = vec3(0.0);
#ifdef LIT
  vec3 n = normalize(uNormalMatrix * aNormal);
  sun = uSunColor * max(dot(n, uToSun), 0.0);
  shade = uAmbient;
  for (int i = 0; i < 4; ++i) {
    if (i >= uPointCount) break;
    vec3 d = uPointPositions[i].xyz - world.xyz;
    float fall = max(1.0 - length(d) / uPointPositions[i].w, 0.0);
    shade += uPointColors[i] * fall * fall * max(dot(n, normalize(d)), 0.0);
  }
#endif
  float fog = 0.0;
#ifdef FOG
  fog = clamp((distance(world.xyz, uCameraPosition) - uFogRange.x) /
              max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
#endif
  vFogAdd = uFogColor * fog;
#ifdef SHADOWS
  vShaded = base.rgb * (shade + sun * 0.35) * (1.0 - fog);
  vec4 s = uShadowMatrix * world;
  // Beyond the map's far side counts as lit (its edges hold the cleared, farthest depth).
  vShadow = vec3(s.xy / s.w, min(s.z / s.w, 1.0));
#else
  vShaded = base.rgb * (shade + sun) * (1.0 - fog);
  vShadow = vec3(0.0);
#endif
  vSunlit = base.rgb * (shade + sun) * (1.0 - fog);
}
)";

// The shadow lookup compares depths and returns the lit share from 0 to 1, which blends the two
// colours. The texture is multiplied in before vFogAdd is added, so fog keeps its own colour
// instead of taking on the texture's. The shadow sampler states its precision because GLSL ES has
// no default for that type.
inline constexpr const char* kSurfaceFragment = R"(
uniform sampler2D uTexture;
uniform mediump sampler2DShadow uShadowMap;
in vec3 vShaded;
in vec3 vSunlit;
in float vAlpha;
in vec3 vFogAdd;
in vec3 vShadow;
in vec2 vUv;
out vec4 fragColor;
void main() {
#ifdef SHADOWS
  vec3 c = mix(vShaded, vSunlit, texture(uShadowMap, vShadow));
#else
  vec3 c = vShaded;
#endif
  float a = vAlpha;
#ifdef TEXTURED
  vec4 t = texture(uTexture, vUv);
  c *= t.rgb;
  a *= t.a;
#endif
#ifdef FOG
  c += vFogAdd;
#endif
  fragColor = vec4(c, a);
}
)";

// Reads only the position in slot 0, so it can draw the same vertex data as the surface shader
// without its other attributes.
inline constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0)); }
)";

// The colour is a constant; the depth comes from the rasteriser, not from this stage.
inline constexpr const char* kDepthFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// A triangle covering the screen at the far plane; each pixel's view ray picks the colour.
inline constexpr const char* kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
out vec3 vRay;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
  vec4 near = uInverseViewProjection * vec4(p, -1.0, 1.0);
  vRay = far.xyz / far.w - near.xyz / near.w;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The square root makes the sky leave the horizon colour quickly: at d.y = 0.25 it is already
// halfway to uTop. Below the horizon the ground colour is complete at d.y = -0.25. The sun's disc
// fades between about 2.1 and 1.4 degrees from its centre, and the glow is the twelfth power of
// the cosine. Adding 0.12 to the cloud divisor keeps the texture coordinates bounded near the
// horizon, where the cover also fades out.
inline constexpr const char* kSkyFragment = R"(
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec4 uTint;
uniform vec4 uCloudPlace;
uniform sampler2D uTexture;
in vec3 vRay;
out vec4 fragColor;
void main() {
  vec3 d = normalize(vRay);
  vec3 c = d.y >= 0.0 ? mix(uHorizon, uTop, sqrt(d.y)) : mix(uHorizon, uGround, min(-d.y * 4.0, 1.0));
  // The sun's disc and its glow, by powers made of squares (cheap for software renderers).
  float s = max(dot(d, uToSun), 0.0);
  float s4 = s * s;
  s4 *= s4;
  float glow = s4 * s4 * s4;
  c += uSunColor * (smoothstep(0.9993, 0.9997, s) * 3.0 + glow * 0.25);
#ifdef TEXTURED
  // Clouds: the texture's alpha laid on a plane high above, seen along the view ray, thinning
  // into the haze toward the horizon; lit a little more on the side of the sun.
  if (d.y > 0.0) {
    vec2 uv = d.xz / (d.y + 0.12) * uCloudPlace.xy + uCloudPlace.zw;
    float cover = texture(uTexture, uv).a * smoothstep(0.01, 0.1, d.y) * uTint.a;
    vec3 cloud = uTint.rgb * (0.82 + 0.3 * s4) + uSunColor * glow * 0.2;
    c = mix(c, cloud, cover);
  }
#endif
  fragColor = vec4(c, 1.0);
}
)";

// Billboards expanded on the processor; aUv runs -1..1 across each quad.
inline constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

// Works on the squared distance from the centre, which needs no square root: at half the radius r
// is 0.75 and the alpha factor 0.5625, and at the rim it is 0. The clamp keeps the octagon's
// corners, at a squared distance of about 1.17, from turning negative and becoming visible again
// once squared.
inline constexpr const char* kParticleFragment = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  float r = 1.0 - clamp(dot(vUv, vUv), 0.0, 1.0);
  fragColor = vec4(vColor.rgb, vColor.a * r * r);
}
)";

// Interface triangles in pixels of the canvas area.
inline constexpr const char* kCanvasVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform vec2 uArea;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = vec4(aPosition / uArea * 2.0 - 1.0, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

// Colour and alpha are both multiplied: a white opaque texel leaves the plain vertex colour, and a
// vertex alpha of 0.5 halves the texel's.
inline constexpr const char* kCanvasFragment = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

}  // namespace dg::shaders

#version 300 es
// A pulsing ring around a sprite's silhouette.
precision highp float;

uniform sampler2D _Atlas;
uniform vec4 _SpriteBounds;  // in the atlas: low corner, high corner
uniform vec2 _DesignPixel;   // its size in the atlas
uniform float _Time;
uniform float _OutlineWidth;  // design pixels
uniform vec4 _OutlineColor;

in vec2 atlasPoint;
in vec4 tint;
out vec4 result;
#ifdef FADE
uniform vec4 _Fade;  // premultiplied: the tint over all this, mixed in here instead of drawn over it
#endif
#ifdef SHADE
uniform sampler2D _Shade;  // premultiplied: a shade over all this, worked out coarsely, beneath the tint
in vec2 shadePoint;        // where this lies in it
#endif

const int Directions = 16;
const float Turn = 6.2831853;

// Beyond its bounds lie other sprites.
float Coverage(vec2 point) {
  vec2 inside = step(_SpriteBounds.xy, point) * step(point, _SpriteBounds.zw);
  return texture(_Atlas, point).a * inside.x * inside.y;
}

void main() {
  vec2 reach = _DesignPixel * _OutlineWidth * (0.8 + 0.2 * sin(_Time * Turn));
  float around = 0.0;
  for (int i = 0; i < Directions; ++i) {
    float angle = Turn * float(i) / float(Directions);
    around = max(around, Coverage(atlasPoint + vec2(cos(angle), sin(angle)) * reach));
  }
  result = _OutlineColor * tint * (around * (1.0 - Coverage(atlasPoint)));
#ifdef FADE
  vec4 fade = _Fade;
#ifdef SHADE
  fade += texture(_Shade, shadePoint) * (1.0 - _Fade.a);
#endif
  result.rgb = result.rgb * (1.0 - fade.a) + fade.rgb * result.a;
#endif
}

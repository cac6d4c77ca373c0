#version 300 es
// Darkness over the world, thinner around the train and cut by the cone of its headlight.
precision highp float;

uniform float _NightMode;  // 0 by day, 1 by night
uniform vec2 _LightOrigin;
uniform vec2 _LightDirection;
uniform float _LightRange;
uniform float _LightSpread;  // the cone's half width, a unit from the lamp
uniform float _HaloRadius;
uniform vec4 _DarkColor;
uniform vec4 _LightColor;

in vec2 worldPoint;
in vec4 tint;
out vec4 result;
#ifdef FADE
uniform vec4 _Fade;  // premultiplied: the tint over all this, mixed in here instead of drawn over it
#endif
#ifdef SHADE
uniform sampler2D _Shade;  // premultiplied: a shade over all this, worked out coarsely, beneath the tint
in vec2 shadePoint;        // where this lies in it
#endif

const float LampRadius = 0.2;

void main() {
  vec2 offset = worldPoint - _LightOrigin;
  float ahead = dot(offset, _LightDirection);
  float aside = abs(offset.x * _LightDirection.y - offset.y * _LightDirection.x);
  float width = LampRadius + max(ahead, 0.0) * _LightSpread;
  float strength = smoothstep(-0.1, 0.15, ahead) * (1.0 - smoothstep(0.3, 1.0, ahead / _LightRange));
  float beam = strength * (1.0 - smoothstep(0.6, 1.0, aside / width));
  float halo = max(1.0 - dot(offset, offset) / (_HaloRadius * _HaloRadius), 0.0);
  float sky = smoothstep(4.0, 9.0, offset.y);  // dark already, and its moon and stars should shine

  vec4 shade = _DarkColor * (1.0 - 0.6 * halo * halo) * (1.0 - sky);
  vec4 light = vec4(_LightColor.rgb, 0.5 * _LightColor.a);
  result = mix(shade, light, beam) * tint * _NightMode;
#ifdef FADE
  vec4 fade = _Fade;
#ifdef SHADE
  fade += texture(_Shade, shadePoint) * (1.0 - _Fade.a);
#endif
  result.rgb = result.rgb * (1.0 - fade.a) + fade.rgb * result.a;
#endif
}

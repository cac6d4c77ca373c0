#version 300 es
// Plain colour over a large area, such as the dimming behind a popup.
precision highp float;

in vec4 tint;
out vec4 result;
#ifdef FADE
uniform vec4 _Fade;  // premultiplied: the tint over all this, mixed in here instead of drawn over it
#endif
#ifdef SHADE
uniform sampler2D _Shade;  // premultiplied: a shade over all this, worked out coarsely, beneath the tint
in vec2 shadePoint;        // where this lies in it
#endif

void main() {
  result = tint;
#ifdef FADE
  vec4 fade = _Fade;
#ifdef SHADE
  fade += texture(_Shade, shadePoint) * (1.0 - _Fade.a);
#endif
  result.rgb = result.rgb * (1.0 - fade.a) + fade.rgb * result.a;
#endif
}

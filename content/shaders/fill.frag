#version 300 es
// Plain colour over a large area, such as the dimming behind a popup.
precision highp float;

in vec4 tint;
out vec4 result;
#ifdef FADE
uniform vec4 _Fade;  // premultiplied: the tint over all this, mixed in here instead of drawn over it
#endif

void main() {
  result = tint;
#ifdef FADE
  result.rgb = result.rgb * (1.0 - _Fade.a) + _Fade.rgb * result.a;
#endif
}

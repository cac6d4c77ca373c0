#version 300 es
// The vertex shader of every material. Corners arrive in screen pixels, and all colours are premultiplied.

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

uniform vec2 _ScreenSize;
uniform vec4 _ScreenToWorld;  // scale, offset

out vec2 atlasPoint;
out vec4 tint;
out vec2 worldPoint;
#ifdef SHADE
out vec2 shadePoint;  // in the shade over the whole screen: at the corners, which costs a pixel nothing
#endif

void main() {
  atlasPoint = uv;
  tint = color;
  worldPoint = position * _ScreenToWorld.xy + _ScreenToWorld.zw;
#ifdef SHADE
  shadePoint = position / _ScreenSize;
#endif
  gl_Position = vec4(position / _ScreenSize * 2.0 - 1.0, 0.0, 1.0);
}

#version 300 es
// Plain colour over a large area, such as the dimming behind a popup.
precision highp float;

in vec4 tint;
out vec4 result;

void main() { result = tint; }

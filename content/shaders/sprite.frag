#version 300 es
// Nearly every pixel goes through here, often on the processor: keep it this short.
precision highp float;

uniform sampler2D _Atlas;

in vec2 atlasPoint;
in vec4 tint;
out vec4 result;

void main() { result = texture(_Atlas, atlasPoint) * tint; }

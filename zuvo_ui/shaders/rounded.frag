#version 440
// Cuts the source to a rounded rectangle of `boxSize` with corners of `radius`, the edge
// smoothed over one pixel (premultiplied source).
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 boxSize;
    float radius;
};
layout(binding = 1) uniform sampler2D source;

void main() {
    vec2 p = qt_TexCoord0 * boxSize;
    vec2 q = abs(p - boxSize * 0.5) - (boxSize * 0.5 - vec2(radius));
    float outside = length(max(q, 0.0)) - radius;
    fragColor = texture(source, qt_TexCoord0) * clamp(0.5 - outside, 0.0, 1.0) * qt_Opacity;
}

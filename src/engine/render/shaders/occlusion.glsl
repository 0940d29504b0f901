// Darkens creases, from a picture of view depths (0: sky). OPTIONS.xy: half the view's size one metre ahead.

#ifdef VERTEX
void materialVertex(inout MaterialVertexInputs material) { place(material); }
#else
vec3 pointAt(vec2 uv) {
    float depth = textureLod(materialParams_image1, uv, 0.0).r;
    return vec3((uv * 2.0 - 1.0) * OPTIONS.xy, 1.0) * (depth > 0.0 ? depth : 10000.0);
}

vec4 shade() {
    const int taps = 10;
    const float radius = 0.7;
    vec2 size = vec2(textureSize(materialParams_image1, 0));
    vec3 point = pointAt(getUV0());
    vec3 normal = normalize(cross(dFdy(point), dFdx(point)));
    // Sixteen turns in a 4x4 pattern, which the final pass averages out.
    vec2 cell = mod(floor(getUV0() * size), 4.0);
    float jitter = fract((cell.x * 4.0 + cell.y) * 7.0 / 16.0);
    vec2 reach = min(radius / point.z, 0.15) * 0.5 / OPTIONS.xy;
    float hidden = 0.0;
    for (int i = 0; i < taps; ++i) {
        float angle = float(i) * 2.4 + jitter * 6.283;
        vec2 uv = getUV0() + vec2(cos(angle), sin(angle)) * reach * (float(i) + 0.5 + jitter) / float(taps);
        vec3 offset = pointAt((floor(uv * size) + 0.5) / size) - point;
        float distance = length(offset) + 0.001;
        hidden += saturate(dot(normal, offset) / distance - 0.2) * saturate(2.0 - 1.5 * distance / radius);
    }
    return vec4(1.0 - saturate(1.3 * hidden / float(taps)) * saturate(1.5 - point.z / 40.0));
}
#endif

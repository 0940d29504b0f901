// Takes the scene's picture to the screen with antialiasing, sharpening and, with EFFECTS, the post effects.
// OPTIONS: xy one texel, z antialiasing, w sharpening.
// The lamp slots hold: 0 (bloom, occlusion, motion blur, colour fringes); 1 half the view's size one metre ahead;
// and the lamp colours, the matrix from view space to the last frame's clip space.

#ifdef VERTEX
void materialVertex(inout MaterialVertexInputs material) { place(material); }
#else
vec3 sceneAt(vec2 uv) { return textureLod(materialParams_image0, uv, 0.0).rgb; }

vec3 smoothed(vec2 uv) {
    vec2 texel = OPTIONS.xy;
    vec3 a = sceneAt(uv + texel * vec2(-0.5, -0.5));
    vec3 b = sceneAt(uv + texel * vec2(0.5, -0.5));
    vec3 c = sceneAt(uv + texel * vec2(-0.5, 0.5));
    vec3 d = sceneAt(uv + texel * vec2(0.5, 0.5));
    vec4 corners = vec4(luma(a), luma(b), luma(c), luma(d));
    vec2 along = vec2(corners.z + corners.w - corners.x - corners.y, corners.x + corners.z - corners.y - corners.w);
    float contrast = abs(along.x) + abs(along.y);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.02 + 0.15 * contrast), -3.0, 3.0);
    along *= texel * (0.4 * OPTIONS.z * saturate(contrast * 12.0 - 0.4));
    vec3 color = 0.5 * (sceneAt(uv + along) + sceneAt(uv - along));
    return color + clamp(color - 0.25 * (a + b + c + d), -0.04, 0.04) * OPTIONS.w;
}

#ifdef EFFECTS
vec3 motionBlurred(vec3 color, vec2 uv, float strength) {
    float depth = textureLod(materialParams_image1, uv, 0.0).r;
    depth = depth > 0.0 ? depth : 1000.0;
    vec4 point = vec4(vec3((uv * 2.0 - 1.0) * materialParams.draw[LAMP_PLACES + 1].xy, 1.0) * depth, 1.0);
    vec4 before = mat4(materialParams.draw[LAMP_COLORS], materialParams.draw[LAMP_COLORS + 1],
                       materialParams.draw[LAMP_COLORS + 2], materialParams.draw[LAMP_COLORS + 3]) * point;
    // What is within arm's reach moves with the eye.
    vec2 motion = clamp(before.xy / max(before.w, 0.01) * 0.5 + 0.5 - uv, -0.04, 0.04) * strength * saturate(depth * 2.0 - 2.4);
    for (int i = 0; i < 6; ++i) color += sceneAt(uv + motion * (float(i) - 2.5) / 5.0);
    return color / 7.0;
}

float occlusionAt(vec2 uv) {
    vec2 texel = 1.0 / vec2(textureSize(materialParams_image2, 0));
    float sum = 0.0;
    for (int i = 0; i < 4; ++i) sum += textureLod(materialParams_image2, uv + texel * (vec2(i & 1, i >> 1) * 2.0 - 1.0), 0.0).r;
    return sum / 4.0;
}
#endif

vec4 shade() {
    vec2 uv = getUV0();
    vec3 color = smoothed(uv);
#ifdef EFFECTS
    vec4 strength = materialParams.draw[LAMP_PLACES];
    if (strength.z > 0.0) color = motionBlurred(color, uv, strength.z);
    if (strength.w > 0.0) {
        vec2 fringe = (uv - 0.5) * dot(uv - 0.5, uv - 0.5) * 0.02 * strength.w;
        vec3 centre = sceneAt(uv);
        color += vec3(sceneAt(uv + fringe).r - centre.r, 0.0, sceneAt(uv - fringe).b - centre.b);
    }
    color *= mix(1.0, occlusionAt(uv), strength.y);
    color += textureLod(materialParams_image3, uv, 0.0).rgb * strength.x * (1.2 - color);
#endif
    return vec4(color, 1.0);
}
#endif

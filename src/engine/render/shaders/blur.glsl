// One direction of the bloom's blur. OPTIONS: xy the step between taps, z the brightness that starts to glow.

#ifdef VERTEX
void materialVertex(inout MaterialVertexInputs material) { place(material); }
#else
vec4 shade() {
    vec3 sum = vec3(0.0);
    for (int i = -3; i <= 3; ++i) {
        vec3 color = textureLod(materialParams_image0, getUV0() + OPTIONS.xy * float(i), 0.0).rgb;
        float glow = OPTIONS.z > 0.0 ? smoothstep(OPTIONS.z, 1.0, max(color.r, luma(color))) : 1.0;
        sum += color * (glow * (4.0 - abs(float(i))) / 16.0);
    }
    return vec4(sum, 1.0);
}
#endif

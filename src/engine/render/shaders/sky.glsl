// A gradient with the sun's disc, stars and one drifting layer of clouds.

#ifdef VERTEX
void materialVertex(inout MaterialVertexInputs material) { place(material); }
#else
float star(vec3 direction) {
    vec3 scaled = direction * 110.0;
    vec3 hash = fract(floor(scaled) * vec3(0.1031, 0.1030, 0.0973));
    hash += dot(hash, hash.zyx + 31.32);
    float chance = fract((hash.x + hash.y) * hash.z);
    return saturate(1.0 - 4.0 * length(fract(scaled) - 0.5)) * saturate(chance * 20.0 - 18.6);
}

vec4 shade() {
    vec3 direction = normalize(getWorldPosition());
    float height = max(direction.y, 0.0);
    float haze = 1.0 - height;
    haze *= haze;
    vec3 color = mix(ZENITH, HORIZON, haze * haze) + star(direction) * STARS * height * 3.0;

    vec3 sun = SUN_COLOR / max(max(SUN_COLOR.r, SUN_COLOR.b), 0.6);
    float offSun = 1.0 - dot(direction, SUN_DIRECTION);
    float aboveHaze = saturate(height * 7.0);
    vec3 glow = sun * (0.22 / (1.0 + offSun * 14.0) + 0.4 / (1.0 + offSun * 420.0)) * aboveHaze;
    color += glow * (1.15 - color) + sun * (saturate((0.0006 - offSun) * 9000.0) * aboveHaze);

    // r: density; g: how brightly that part of the cloud is lit.
    vec2 cloud = texture(materialParams_image0, direction.xz / (height + 0.3) * 0.42 + CLOUD_DRIFT).rg;
    float cover = saturate((cloud.r - mix(0.85, 0.2, CLOUD_COVER)) * 14.0) * saturate(CLOUD_COVER * 20.0);
    vec3 cloudColor = mix(mix(CLOUD_COLOR, ZENITH, 0.3) * 0.92, CLOUD_COLOR, cloud.g) + glow * 0.3;
    return vec4(mix(color, cloudColor, cover * aboveHaze * (0.95 - 0.3 * haze)), 1.0);
}
#endif

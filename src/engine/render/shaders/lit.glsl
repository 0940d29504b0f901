// Models: sun with shadows, sky light, baked and moving lamps, gloss and fog.
// OPTIONS: x takes static shadows, y takes moving shadows, z adds instead of covering, w takes fog.

#ifdef VERTEX
vec3 shadowPoint(int rows, vec3 position) {
    vec4 point = vec4(position, 1.0);
    return vec3(dot(materialParams.pass[rows], point), dot(materialParams.pass[rows + 1], point),
                dot(materialParams.pass[rows + 2], point));
}

void materialVertex(inout MaterialVertexInputs material) {
    place(material);
    vec3 normal = normalize(mat3(materialParams.model) * getCustom0().xyz);
    vec4 finish = getCustom1();
    material.color *= TINT;
    material.facing = vec4(normal, finish.y);
#ifdef SHADOWS
    vec3 position = material.worldPosition.xyz;
    material.distant.xyz = shadowPoint(FAR_SHADOW_ROWS, position + (normal + SUN_DIRECTION * 0.5) * SHADOW_OFFSETS.x);
    material.close.xyz = shadowPoint(NEAR_SHADOW_ROWS, position + (normal + SUN_DIRECTION * 0.5) * SHADOW_OFFSETS.y);
#endif
    material.distant.w = finish.x * 255.0;
    material.close.w = max(finish.z, UNLIT);
}
#else

// Shadow maps hold the height towards the sun of the nearest caster, and 0 where there is none.
float litAt(sampler2D map, float size, vec2 texel, float height) {
    vec2 corner = floor(texel + 0.5);
    vec2 blend = texel + 0.5 - corner;
    vec4 lit = step(textureGather(map, corner / size), vec4(height));
    return mix(mix(lit.w, lit.z, blend.x), mix(lit.x, lit.y, blend.x), blend.y);
}

float sunlight(sampler2D map, float size, vec3 point) {
    vec2 texel = point.xy * size;
#ifdef SOFT
    return 0.25 * (litAt(map, size, texel + vec2(-0.7, -0.35), point.z) + litAt(map, size, texel + vec2(0.35, -0.7), point.z) +
                   litAt(map, size, texel + vec2(0.7, 0.35), point.z) + litAt(map, size, texel + vec2(-0.35, 0.7), point.z));
#else
    return litAt(map, size, texel, point.z);
#endif
}

float insideMap(vec2 point, float sharpness) {
    vec2 reach = abs(point - 0.5);
    return saturate((0.5 - max(reach.x, reach.y)) * sharpness);
}

float shadowFactor() {
#ifdef SHADOWS
    float distant = sunlight(materialParams_image1, SHADOW_SIZES.x, variable_distant.xyz);
    distant = mix(1.0, distant, insideMap(variable_distant.xy, 200.0) * OPTIONS.x);
    float close = sunlight(materialParams_image2, SHADOW_SIZES.y, variable_close.xyz);
    close *= max(distant, NEAR_SHADOW_IS_COMPLETE);
    return mix(distant, close, insideMap(variable_close.xy, 16.0) * OPTIONS.y);
#else
    return 1.0;
#endif
}

vec3 lamps(vec3 position, vec3 normal) {
    vec3 light = vec3(0.0);
#ifdef LAMPS
    for (int i = 0; i < 4; ++i) {
        vec4 lamp = materialParams.draw[LAMP_PLACES + i];
        vec3 toLamp = lamp.xyz - position;
        float squared = dot(toLamp, toLamp) + 0.0001;
        float reach = saturate(1.0 - sqrt(squared) * lamp.w);
        float facing = saturate(dot(normal, toLamp) * inversesqrt(squared) * 0.8 + 0.2);
        light += materialParams.draw[LAMP_COLORS + i].rgb * (reach * reach * (2.0 - reach) * facing);
    }
#endif
    return light;
}

// Leaves the mid-tones as they were painted and rolls the highlights off without changing their hue.
vec3 toDisplay(vec3 light) {
    const float knee = 0.6;
    float peak = max(max(light.r, light.g), max(light.b, knee));
    float over = peak - knee;
    float shown = knee + over / (1.0 + over / (1.0 - knee));
    return sqrt(mix(light * (shown / peak), vec3(shown), saturate((peak - shown) * 0.2)));
}

vec4 shade() {
    vec3 position = getWorldPosition();
    float distance = length(position);
    vec3 toEye = position / -distance;
    vec3 normal = variable_facing.xyz;
    float gloss = variable_facing.w;

    vec4 paint = getColor();
#ifdef PICTURE
    paint *= texture(materialParams_image0, getUV0());
#endif
    paint.rgb *= 2.0 * texture(materialParams_surfaces, vec3(getUV0(), variable_distant.w)).rgb;
    vec3 albedo = paint.rgb * paint.rgb;

    // rgb: light of the baked lamps; a: how much sky this place sees.
    vec4 around = textureLod(materialParams_volume, ((position + normal * VOLUME_LIFT) * VOLUME_SCALE + VOLUME_ORIGIN).xzy, 0.0);
    float towardsSun = dot(normal, SUN_DIRECTION);
    float sun = saturate(towardsSun * 6.0) * shadowFactor();
    // Shaded sides still differ a little by direction, so that corners stay readable.
    float side = 1.0 + 0.12 * towardsSun + 0.07 * (abs(normal.x) - abs(normal.z));
    vec3 light = mix(GROUND_AMBIENT, SKY_AMBIENT, normal.y * 0.4 + 0.6) * (around.a * side);
    light += SUN_COLOR * (sun * (0.25 + 0.75 * towardsSun) * (0.7 + 0.3 * around.a));
    light += 3.0 * around.rgb * around.rgb + lamps(position, normal);

    float highlight = saturate(dot(normal, normalize(toEye + SUN_DIRECTION)));
    highlight = highlight / (40.0 - 39.0 * highlight);
    float grazing = 1.0 - saturate(dot(normal, toEye));
    vec3 shine = SUN_COLOR * (highlight * highlight * sun) + SKY_AMBIENT * (around.a * (0.03 + 0.4 * grazing * grazing * grazing));

    vec3 color = toDisplay(max(albedo * light + shine * (0.2 + albedo) * gloss * 2.0, 0.0));
    color = mix(color, paint.rgb, variable_close.w) + EMISSION;
    float fog = fogAt(distance) * OPTIONS.w;
#ifdef BLENDED
    return vec4(mix(color, HORIZON * (1.0 - OPTIONS.z), fog), 1.0 - OPTIONS.z) * saturate(paint.a);
#else
    return vec4(mix(color, HORIZON, fog), 1.0);
#endif
}
#endif

// Every program does its own lighting and writes display-ready colours, which is several times cheaper on a CPU
// rasteriser than physically based shading followed by a tone-mapping pass. Positions are relative to the eye.

// The layout of gpu::PassConstants.
#define SUN_DIRECTION materialParams.pass[0].xyz
#define SUN_COLOR materialParams.pass[1].rgb
#define SKY_AMBIENT materialParams.pass[2].rgb
#define GROUND_AMBIENT materialParams.pass[3].rgb
#define HORIZON materialParams.pass[4].rgb
#define FOG_DENSITY materialParams.pass[4].a
#define ZENITH materialParams.pass[5].rgb
#define FOG_START materialParams.pass[5].a
#define CLOUD_COLOR materialParams.pass[6].rgb
#define CLOUD_COVER materialParams.pass[6].a
#define CLOUD_DRIFT materialParams.pass[7].xy
#define STARS materialParams.pass[7].z
#define NEAR_SHADOW_IS_COMPLETE materialParams.pass[7].w
#define FAR_SHADOW_ROWS 8
#define NEAR_SHADOW_ROWS 11
#define SHADOW_SIZES materialParams.pass[14].xy
#define SHADOW_OFFSETS materialParams.pass[14].zw
#define VOLUME_SCALE materialParams.pass[15].xyz
#define VOLUME_LIFT materialParams.pass[15].w
#define VOLUME_ORIGIN materialParams.pass[16].xyz

// The layout of gpu::DrawConstants.
#define TINT materialParams.draw[0]
#define EMISSION materialParams.draw[1].rgb
#define UNLIT materialParams.draw[1].a
#define UV_TRANSFORM materialParams.draw[2]
#define OPTIONS materialParams.draw[3]
#define LAMP_PLACES 4
#define LAMP_COLORS 8

#ifdef VERTEX
void place(inout MaterialVertexInputs material) {
    material.worldPosition = materialParams.model * vec4(getPosition().xyz, 1.0);
    material.uv0 = material.uv0 * UV_TRANSFORM.xy + UV_TRANSFORM.zw;
}
#else
float fogAt(float distance) {
    float depth = max(distance - FOG_START, 0.0) * FOG_DENSITY;
    return 1.0 - 1.0 / (1.0 + depth + 0.5 * depth * depth);
}

float luma(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
#endif

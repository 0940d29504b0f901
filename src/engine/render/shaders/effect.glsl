// Particles, trails and decals. A vertex's finish says how far it adds to the picture instead of covering it.

#ifdef VERTEX
void materialVertex(inout MaterialVertexInputs material) {
    place(material);
    material.cover.x = 1.0 - getCustom1().x;
}
#else
vec4 shade() {
    vec4 color = getColor() * texture(materialParams_image0, getUV0());
    float cover = variable_cover.x;
    return vec4(mix(color.rgb, HORIZON * cover, fogAt(length(getWorldPosition()))), cover) * color.a;
}
#endif

// The interface and plain copies. OPTIONS.x: the picture is already multiplied by its alpha.

#ifdef VERTEX
void materialVertex(inout MaterialVertexInputs material) {
    place(material);
    material.color *= TINT;
}
#else
vec4 shade() {
    vec4 color = getColor();
#ifdef PICTURE
    vec4 picture = texture(materialParams_image0, getUV0());
    return vec4(color.rgb * picture.rgb * max(picture.a, OPTIONS.x), picture.a) * color.a;
#else
    return vec4(color.rgb, 1.0) * color.a;
#endif
}
#endif

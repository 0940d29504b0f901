// Writes each point's distance from the plane in OPTIONS.

#ifdef VERTEX
void materialVertex(inout MaterialVertexInputs material) { place(material); }
#else
vec4 shade() { return vec4(dot(OPTIONS, vec4(getWorldPosition(), 1.0))); }
#endif

// The light sweep over the logo: a band a tenth of the picture wide, leaning by half its width.
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform sampler2D u_texture;
uniform float time;
varying vec2 v_texCoord;

void main() {
    vec4 src = texture2D(u_texture, v_texCoord);
    float rightEdge = tan(time / 1.414) - 0.5 * v_texCoord.y;
    bool inBand = v_texCoord.x < rightEdge && v_texCoord.x > rightEdge - 0.1;
    // Colours are premultiplied, so full intensity is the texel's alpha.
    gl_FragColor = inBand ? vec4(min(src.rgb * 2.55, src.a), src.a) : src;
}

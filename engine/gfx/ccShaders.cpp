/*
 * Holds the GLSL ES sources as plain strings, to be paired into programs by vertex and fragment
 * shader. They use CC_MVPMatrix and CC_Texture0 without declaring them, so the code that compiles
 * them has to put those declarations in front, along with a default float precision for the
 * fragment shaders. Varyings must keep the same name and type in both halves of a pair.
 */
#include "gfx/ccShaders.h"

namespace cocos2d {

const char* ccPositionTextureColor_vert = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = CC_MVPMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* ccPositionTextureColor_frag = R"(
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, v_texCoord);
}
)";

const char* ccPositionTextureColorAlphaTest_frag = R"(
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform float CC_alpha_value;
void main() {
    vec4 texColor = texture2D(CC_Texture0, v_texCoord);
    if (texColor.a <= CC_alpha_value) discard;
    gl_FragColor = texColor * v_fragmentColor;
}
)";

const char* ccPositionColor_vert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
varying lowp vec4 v_fragmentColor;
void main() {
    gl_Position = CC_MVPMatrix * a_position;
    v_fragmentColor = a_color;
}
)";

const char* ccPositionColor_frag = R"(
varying lowp vec4 v_fragmentColor;
void main() {
    gl_FragColor = v_fragmentColor;
}
)";

const char* ccPositionTexture_vert = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = CC_MVPMatrix * a_position;
    v_texCoord = a_texCoord;
}
)";

const char* ccPositionTexture_frag = R"(
varying mediump vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(CC_Texture0, v_texCoord);
}
)";

// Shares the text of ccPositionTexture_vert, so an edit there changes both programs.
const char* ccPositionTexture_uColor_vert = ccPositionTexture_vert;

const char* ccPositionTexture_uColor_frag = R"(
uniform vec4 u_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(CC_Texture0, v_texCoord) * u_color;
}
)";

const char* ccPositionTextureA8Color_vert = ccPositionTextureColor_vert;

// Takes only alpha from the texture and the colour from the vertex: vertex alpha 0.5 over texel
// alpha 0.5 gives 0.25.
const char* ccPositionTextureA8Color_frag = R"(
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
    gl_FragColor = vec4(v_fragmentColor.rgb, v_fragmentColor.a * texture2D(CC_Texture0, v_texCoord).a);
}
)";

// Passes the uniform colour on as v_fragmentColor, which lets the plain colour fragment shader
// serve here too. gl_PointSize matters only when points are drawn.
const char* ccPosition_uColor_vert = R"(
attribute vec4 a_position;
uniform vec4 u_color;
uniform float u_pointSize;
varying lowp vec4 v_fragmentColor;
void main() {
    gl_Position = CC_MVPMatrix * a_position;
    gl_PointSize = u_pointSize;
    v_fragmentColor = u_color;
}
)";

const char* ccPosition_uColor_frag = ccPositionColor_frag;

}  // namespace cocos2d

// A linked GL ES 2 program with the engine's attribute names and built-in uniforms.
#pragma once
#include <map>
#include <string>

#include <GLES2/gl2.h>

#include "core/CCObject.h"
#include "gfx/ccGLStateCache.h"
#include "gfx/ccShaders.h"

namespace cocos2d {

#define kCCAttributeNamePosition "a_position"
#define kCCAttributeNameColor "a_color"
#define kCCAttributeNameTexCoord "a_texCoord"

#define kCCUniformMVPMatrix_s "CC_MVPMatrix"
#define kCCUniformSampler_s "CC_Texture0"

#define kCCShader_PositionTextureColor "ShaderPositionTextureColor"
#define kCCShader_PositionTextureColorAlphaTest "ShaderPositionTextureColorAlphaTest"
#define kCCShader_PositionColor "ShaderPositionColor"
#define kCCShader_PositionTexture "ShaderPositionTexture"
#define kCCShader_PositionTexture_uColor "ShaderPositionTexture_uColor"
#define kCCShader_PositionTextureA8Color "ShaderPositionTextureA8Color"
#define kCCShader_Position_uColor "ShaderPosition_uColor"

// What a node's own draw() does before its GL calls: the node's program with the built-in
// uniforms (the model-view being the node's world transform).
#define CC_NODE_DRAW_SETUP()                                   \
    do {                                                       \
        ::cocos2d::ccGLEnable(::cocos2d::CC_GL_BLEND);         \
        if (getShaderProgram()) {                              \
            getShaderProgram()->use();                         \
            getShaderProgram()->setUniformsForBuiltins();      \
        }                                                      \
    } while (0)

class CCGLProgram : public CCObject {
public:
    CCGLProgram() = default;
    ~CCGLProgram() override;

    // The sources get the engine's built-in uniform declarations in front, as game shaders
    // expect (CC_MVPMatrix, CC_Texture0, ...). False when GL is missing or a shader fails.
    bool initWithVertexShaderByteArray(const GLchar* vertexSource, const GLchar* fragmentSource);
    bool initWithVertexShaderFilename(const char* vertexFile, const char* fragmentFile);
    void addAttribute(const char* name, GLuint index);
    bool link();
    void use();
    // Finds the built-in uniforms and points the sampler at texture unit 0.
    void updateUniforms();
    void setUniformsForBuiltins();
    void reset();

    GLint getUniformLocationForName(const char* name);
    void setUniformLocationWith1i(GLint location, GLint i1);
    void setUniformLocationWith1f(GLint location, GLfloat f1);
    void setUniformLocationWith2f(GLint location, GLfloat f1, GLfloat f2);
    void setUniformLocationWith4f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3, GLfloat f4);
    void setUniformLocationWithMatrix4fv(GLint location, const GLfloat* matrix, unsigned int count);

    GLuint getProgram() const { return m_program; }
    // Location of the built-in CC_MVPMatrix (-1 when the program has none).
    GLint getUniformMVP() const { return m_uniformMVP; }
    bool isLinked() const { return m_linked; }
    const std::string& vertexShaderLog() const { return m_vertexLog; }
    const std::string& fragmentShaderLog() const { return m_fragmentLog; }
    const std::string& programLog() const { return m_programLog; }

    // The key the shader cache knows it by ("" until added), for the draw log.
    const std::string& getKey() const { return m_key; }
    void setKey(const std::string& key) { m_key = key; }
    // A program whose texture coordinates are texels of the picture and that reads where the
    // picture lies from ccTexelRect attributes (labels then hand them with their quads).
    bool samplesInTexels() const { return m_samplesInTexels; }
    void setSamplesInTexels(bool on) { m_samplesInTexels = on; }

private:
    bool compile(GLuint* shader, GLenum type, const GLchar* source, std::string* log);

    GLuint m_program = 0;
    GLuint m_vertShader = 0;
    GLuint m_fragShader = 0;
    GLint m_uniformMVP = -1;
    GLint m_uniformSampler = -1;
    bool m_linked = false;
    std::map<std::string, GLint> m_uniformCache;
    std::string m_vertexLog, m_fragmentLog, m_programLog;
    std::string m_key;
    bool m_samplesInTexels = false;
};

class CCShaderCache {
public:
    static CCShaderCache* sharedShaderCache();
    static void purgeSharedShaderCache();

    // Compiles the standard programs (needs GL; without it the cache stays empty).
    void loadDefaultShaders();
    void reloadDefaultShaders();
    // Null when no program has that key. The standard ones load on first lookup.
    CCGLProgram* programForKey(const char* key);
    void addProgram(CCGLProgram* program, const char* key);
    // A game's colour program: the fragment source over the standard textured vertex stage,
    // built once and kept under the key. Null without GL or when the source does not compile.
    CCGLProgram* programWithFragment(const char* key, const char* fragmentSource);

private:
    CCShaderCache() = default;
    ~CCShaderCache();
    std::map<std::string, CCGLProgram*> m_programs;
    bool m_defaultsLoaded = false;
};

}  // namespace cocos2d

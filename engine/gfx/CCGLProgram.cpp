/*
 * Compiles and links shader pairs, uploads their uniforms, and keeps the finished programs in a
 * shared cache by key. The order for one program is init, addAttribute(), link(),
 * updateUniforms(), because attribute slots are fixed at link time and uniform locations exist
 * only afterwards. loadDefaultShaders() and programWithFragment() both follow it. The cache holds
 * one reference per entry and hands out pointers without adding one, so a caller that keeps a
 * program beyond a purge or reload must retain it.
 */
#include "gfx/CCGLProgram.h"

#include <cstdio>
#include <vector>

#include "core/ccMacros.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCGLContext.h"
#include "gfx/ccShaders.h"

namespace cocos2d {

namespace {

const char* kUniformHeader =
    "uniform mat4 CC_PMatrix;\n"
    "uniform mat4 CC_MVMatrix;\n"
    "uniform mat4 CC_MVPMatrix;\n"
    "uniform vec4 CC_Time;\n"
    "uniform vec4 CC_SinTime;\n"
    "uniform vec4 CC_CosTime;\n"
    "uniform vec4 CC_Random01;\n"
    "uniform sampler2D CC_Texture0;\n"
    "//CC INCLUDES END\n\n";

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    if (length <= 1) return "";
    std::vector<GLchar> text(static_cast<size_t>(length));
    if (isProgram) glGetProgramInfoLog(object, length, nullptr, text.data());
    else glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

CCShaderCache* s_shaderCache = nullptr;

}  // namespace

// Once the context is gone its GL objects went with it, so there is nothing to delete.
CCGLProgram::~CCGLProgram() {
    if (!CCGLContext::isReady()) return;
    if (m_vertShader) glDeleteShader(m_vertShader);
    if (m_fragShader) glDeleteShader(m_fragShader);
    if (m_program) ccGLDeleteProgram(m_program);
}

bool CCGLProgram::compile(GLuint* shader, GLenum type, const GLchar* source, std::string* log) {
    if (!source) return false;
    // Fragment shaders have no default float precision in ES 2, so it must be declared before the
    // float uniforms of the header.
    std::string text = std::string(type == GL_FRAGMENT_SHADER ? "precision mediump float;\n" : "") + kUniformHeader + source;
    const GLchar* sources[] = {text.c_str()};
    *shader = glCreateShader(type);
    glShaderSource(*shader, 1, sources, nullptr);
    glCompileShader(*shader);
    GLint status = 0;
    glGetShaderiv(*shader, GL_COMPILE_STATUS, &status);
    *log = infoLog(*shader, false);
    if (!status) {
        CCLog("ERROR: Failed to compile %s shader:\n%s",
                     type == GL_VERTEX_SHADER ? "vertex" : "fragment", log->c_str());
        // The handle is zeroed as well, so that link(), reset() and the destructor skip it.
        glDeleteShader(*shader);
        *shader = 0;
        return false;
    }
    return true;
}

bool CCGLProgram::initWithVertexShaderByteArray(const GLchar* vertexSource, const GLchar* fragmentSource) {
    // ensure() returns true on any thread once the context exists, so the thread is checked
    // separately.
    if (!CCGLContext::ensure() || !CCGLContext::isGLThread()) {
        m_programLog = "no GL context: " + CCGLContext::lastError();
        return false;
    }
    reset();
    m_program = glCreateProgram();
    if (!compile(&m_vertShader, GL_VERTEX_SHADER, vertexSource, &m_vertexLog)) return false;
    if (!compile(&m_fragShader, GL_FRAGMENT_SHADER, fragmentSource, &m_fragmentLog)) return false;
    glAttachShader(m_program, m_vertShader);
    glAttachShader(m_program, m_fragShader);
    return true;
}

bool CCGLProgram::initWithVertexShaderFilename(const char* vertexFile, const char* fragmentFile) {
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    std::string vertex = files->getStringFromFile(vertexFile ? vertexFile : "");
    std::string fragment = files->getStringFromFile(fragmentFile ? fragmentFile : "");
    // Checked before any GL work, so a missing or empty file leaves a program that was already
    // loaded untouched.
    if (vertex.empty() || fragment.empty()) return false;
    return initWithVertexShaderByteArray(vertex.c_str(), fragment.c_str());
}

void CCGLProgram::addAttribute(const char* name, GLuint index) {
    if (m_program && name) glBindAttribLocation(m_program, index, name);
}

bool CCGLProgram::link() {
    if (!m_program || !m_vertShader || !m_fragShader) return false;
    glLinkProgram(m_program);
    GLint status = 0;
    glGetProgramiv(m_program, GL_LINK_STATUS, &status);
    m_programLog = infoLog(m_program, true);
    // The linked program keeps its own executable, so the shader objects are dropped whatever the
    // result. A later link() therefore returns false until init has run again.
    glDetachShader(m_program, m_vertShader);
    glDetachShader(m_program, m_fragShader);
    glDeleteShader(m_vertShader);
    glDeleteShader(m_fragShader);
    m_vertShader = m_fragShader = 0;
    m_linked = status != 0;
    if (!m_linked) CCLog("ERROR: Failed to link program: %s", m_programLog.c_str());
    return m_linked;
}

void CCGLProgram::use() {
    if (m_program) ccGLUseProgram(m_program);
}

void CCGLProgram::updateUniforms() {
    if (!m_linked) return;
    m_uniformMVP = glGetUniformLocation(m_program, kCCUniformMVPMatrix_s);
    m_uniformSampler = glGetUniformLocation(m_program, kCCUniformSampler_s);
    use();
    if (m_uniformSampler >= 0) glUniform1i(m_uniformSampler, 0);
}

// Does not call use() itself: the caller must have made this program current, or the matrix lands
// in another one.
void CCGLProgram::setUniformsForBuiltins() {
    if (!m_linked || m_uniformMVP < 0) return;
    CCMat4 mvp = ccGLModelViewProjection();
    glUniformMatrix4fv(m_uniformMVP, 1, GL_FALSE, mvp.m);
}

// Returns the object to its unlinked state so that init can run again; cached locations go too
// because they are valid for one link only. The key, the logs and the texel flag stay.
void CCGLProgram::reset() {
    if (CCGLContext::isReady()) {
        if (m_vertShader) glDeleteShader(m_vertShader);
        if (m_fragShader) glDeleteShader(m_fragShader);
        if (m_program) ccGLDeleteProgram(m_program);
    }
    m_vertShader = m_fragShader = m_program = 0;
    m_linked = false;
    m_uniformMVP = m_uniformSampler = -1;
    m_uniformCache.clear();
}

GLint CCGLProgram::getUniformLocationForName(const char* name) {
    if (!m_linked || !name) return -1;
    auto it = m_uniformCache.find(name);
    if (it != m_uniformCache.end()) return it->second;
    GLint location = glGetUniformLocation(m_program, name);
    // A miss is stored as -1, so an unknown name is also asked of GL only once per link.
    m_uniformCache[name] = location;
    return location;
}

void CCGLProgram::setUniformLocationWith1i(GLint location, GLint i1) {
    // Leaves early on -1 to avoid switching programs for a uniform that is absent. As in the
    // setters below, a call that gets through leaves this program in use.
    if (location < 0 || !m_linked) return;
    use();
    glUniform1i(location, i1);
}

void CCGLProgram::setUniformLocationWith1f(GLint location, GLfloat f1) {
    if (location < 0 || !m_linked) return;
    use();
    glUniform1f(location, f1);
}

void CCGLProgram::setUniformLocationWith2f(GLint location, GLfloat f1, GLfloat f2) {
    if (location < 0 || !m_linked) return;
    use();
    glUniform2f(location, f1, f2);
}

void CCGLProgram::setUniformLocationWith4f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3, GLfloat f4) {
    if (location < 0 || !m_linked) return;
    use();
    glUniform4f(location, f1, f2, f3, f4);
}

// Takes count matrices of 16 floats each in column-major order; ES 2 does not accept a transpose
// flag other than GL_FALSE.
void CCGLProgram::setUniformLocationWithMatrix4fv(GLint location, const GLfloat* matrix, unsigned int count) {
    if (location < 0 || !m_linked || !matrix) return;
    use();
    glUniformMatrix4fv(location, static_cast<GLsizei>(count), GL_FALSE, matrix);
}

CCShaderCache* CCShaderCache::sharedShaderCache() {
    if (!s_shaderCache) s_shaderCache = new CCShaderCache();
    return s_shaderCache;
}

void CCShaderCache::purgeSharedShaderCache() {
    delete s_shaderCache;
    s_shaderCache = nullptr;
}

CCShaderCache::~CCShaderCache() {
    for (auto& entry : m_programs) entry.second->release();
}

void CCShaderCache::loadDefaultShaders() {
    // Only the GL thread can compile; a call from elsewhere leaves the loading for later.
    if (!CCGLContext::ensure() || !CCGLContext::isGLThread()) return;
    // Set before compiling, so a shader that fails is not compiled again on every lookup. Without
    // GL it stays false and the next lookup retries.
    m_defaultsLoaded = true;
    struct Standard {
        const char* key;
        const char* vert;
        const char* frag;
        bool color;
        bool texCoord;
    };
    const Standard standards[] = {
        {kCCShader_PositionTextureColor, ccPositionTextureColor_vert, ccPositionTextureColor_frag, true, true},
        {kCCShader_PositionTextureColorAlphaTest, ccPositionTextureColor_vert, ccPositionTextureColorAlphaTest_frag, true, true},
        {kCCShader_PositionColor, ccPositionColor_vert, ccPositionColor_frag, true, false},
        {kCCShader_PositionTexture, ccPositionTexture_vert, ccPositionTexture_frag, false, true},
        {kCCShader_PositionTexture_uColor, ccPositionTexture_uColor_vert, ccPositionTexture_uColor_frag, false, true},
        {kCCShader_PositionTextureA8Color, ccPositionTextureA8Color_vert, ccPositionTextureA8Color_frag, true, true},
        {kCCShader_Position_uColor, ccPosition_uColor_vert, ccPosition_uColor_frag, false, false},
    };
    for (const Standard& s : standards) {
        auto* program = new CCGLProgram();
        bool ok = program->initWithVertexShaderByteArray(s.vert, s.frag);
        if (ok) {
            program->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
            // For example, the PositionColor entry has color true and texCoord false, so only
            // a_position and a_color are bound.
            if (s.color) program->addAttribute(kCCAttributeNameColor, kCCVertexAttrib_Color);
            if (s.texCoord) program->addAttribute(kCCAttributeNameTexCoord, kCCVertexAttrib_TexCoords);
            ok = program->link();
        }
        if (ok) {
            program->updateUniforms();
            addProgram(program, s.key);
        }
        program->release();
        if (!ok) return;  // no GL: leave the cache empty rather than half filled
    }
}

void CCShaderCache::reloadDefaultShaders() {
    // Programs added by programWithFragment() go as well, and are rebuilt when next asked for
    // through that call.
    for (auto& entry : m_programs) entry.second->release();
    m_programs.clear();
    loadDefaultShaders();
}

CCGLProgram* CCShaderCache::programWithFragment(const char* key, const char* fragmentSource) {
    if (!key || !fragmentSource) return nullptr;
    // The key alone decides: a different source under a known key is ignored.
    if (CCGLProgram* program = programForKey(key)) return program;
    auto* program = new CCGLProgram();
    bool ok = program->initWithVertexShaderByteArray(ccPositionTextureColor_vert, fragmentSource);
    if (ok) {
        program->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
        program->addAttribute(kCCAttributeNameColor, kCCVertexAttrib_Color);
        program->addAttribute(kCCAttributeNameTexCoord, kCCVertexAttrib_TexCoords);
        ok = program->link();
    }
    if (!ok) {
        program->release();
        return nullptr;
    }
    program->updateUniforms();
    addProgram(program, key);
    program->release();
    return programForKey(key);
}

CCGLProgram* CCShaderCache::programForKey(const char* key) {
    if (!key) return nullptr;
    if (!m_defaultsLoaded) loadDefaultShaders();
    auto it = m_programs.find(key);
    return it == m_programs.end() ? nullptr : it->second;
}

void CCShaderCache::addProgram(CCGLProgram* program, const char* key) {
    if (!program || !key) return;
    // Retained before the old entry is released, so adding the same program under the same key
    // again cannot destroy it.
    program->retain();
    auto it = m_programs.find(key);
    if (it != m_programs.end()) it->second->release();
    program->setKey(key);
    m_programs[key] = program;
}

}  // namespace cocos2d

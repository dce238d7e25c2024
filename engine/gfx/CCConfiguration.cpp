/*
 * Answers questions about GL limits and extensions from values read out of the driver once per
 * instance. The getters first run query(), which fills the fields only when a context is available
 * on the GL thread, and then test m_queried to choose between the driver's answer and a default.
 * That flag publishes the plain fields to other threads, so they are written before it is set and
 * read only after it is seen true.
 */
#include "gfx/CCConfiguration.h"

#include <GLES2/gl2.h>

#include "gfx/CCGLContext.h"

namespace cocos2d {

namespace {
CCConfiguration* s_configuration = nullptr;
}

CCConfiguration* CCConfiguration::sharedConfiguration() {
    if (!s_configuration) s_configuration = new CCConfiguration();
    return s_configuration;
}

void CCConfiguration::purgeConfiguration() {
    // Pointers handed out earlier die here. The next sharedConfiguration() builds a new object,
    // which has to ask the driver again.
    delete s_configuration;
    s_configuration = nullptr;
}

void CCConfiguration::query() {
    // Asked once on the GL thread; workers read the answers (or the defaults before that).
    if (m_queried.load(std::memory_order_acquire)) return;
    // Returning here leaves m_queried false, so a later call on the GL thread tries again.
    if (!CCGLContext::ensure() || !CCGLContext::isGLThread()) return;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m_maxTextureSize);
    glGetIntegerv(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, &m_maxTextureUnits);
    const GLubyte* ext = glGetString(GL_EXTENSIONS);
    // glGetString may return null, and a std::string must not be assigned from a null pointer.
    m_extensions = ext ? reinterpret_cast<const char*>(ext) : "";
    // Must stay last: a thread that loads true with acquire is then sure to see the sizes and the
    // extension string written above.
    m_queried.store(true, std::memory_order_release);
}

// Before the main thread has asked GL, workers get these defaults.
constexpr int kDefaultMaxTextureSize = 2048;
constexpr int kDefaultMaxTextureUnits = 8;

int CCConfiguration::getMaxTextureSize() {
    query();
    return m_queried.load(std::memory_order_acquire) ? m_maxTextureSize : kDefaultMaxTextureSize;
}

int CCConfiguration::getMaxTextureUnits() {
    query();
    return m_queried.load(std::memory_order_acquire) ? m_maxTextureUnits : kDefaultMaxTextureUnits;
}

bool CCConfiguration::checkForGLExtension(const std::string& name) {
    query();
    // Before the driver has been asked, false means "not known yet" rather than "not supported".
    if (!m_queried.load(std::memory_order_acquire)) return false;
    size_t pos = 0;
    while ((pos = m_extensions.find(name, pos)) != std::string::npos) {
        size_t end = pos + name.size();
        // Only a whole space-separated word counts. Looking for GL_EXT_foo in "GL_EXT_foo_bar
        // GL_EXT_foo", the hit at 0 fails because '_' follows it, and the hit at 15 ends the
        // string and succeeds.
        bool startOk = pos == 0 || m_extensions[pos - 1] == ' ';
        bool endOk = end == m_extensions.size() || m_extensions[end] == ' ';
        if (startOk && endOk) return true;
        pos = end;
    }
    return false;
}

bool CCConfiguration::supportsNPOT() { return checkForGLExtension("GL_OES_texture_npot") || checkForGLExtension("GL_ARB_texture_non_power_of_two"); }
bool CCConfiguration::supportsBGRA8888() { return checkForGLExtension("GL_EXT_texture_format_BGRA8888") || checkForGLExtension("GL_IMG_texture_format_BGRA8888") || checkForGLExtension("GL_APPLE_texture_format_BGRA8888"); }
bool CCConfiguration::supportsPVRTC() { return checkForGLExtension("GL_IMG_texture_compression_pvrtc"); }
bool CCConfiguration::supportsDiscardFramebuffer() { return checkForGLExtension("GL_EXT_discard_framebuffer"); }

}  // namespace cocos2d

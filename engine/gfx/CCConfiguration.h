// What the GL context supports, asked once from the real driver.
#pragma once
#include <atomic>
#include <string>

namespace cocos2d {

class CCConfiguration {
public:
    static CCConfiguration* sharedConfiguration();
    static void purgeConfiguration();

    int getMaxTextureSize();
    int getMaxTextureUnits();
    bool supportsNPOT();
    bool supportsBGRA8888();
    bool supportsPVRTC();
    bool supportsDiscardFramebuffer();
    bool checkForGLExtension(const std::string& name);

private:
    CCConfiguration() = default;
    void query();

    std::atomic<bool> m_queried{false};
    int m_maxTextureSize = 2048;
    int m_maxTextureUnits = 8;
    std::string m_extensions;
};

}  // namespace cocos2d

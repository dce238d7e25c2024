// Frames, a callback recorder and a window for the button, grid and list tests.
#pragma once
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "UiFrames.h"
#include "core/CCNode.h"
#include "gfx/CCGLProgram.h"
#include "gfx/CCImage.h"
#include "gfx/CCSpriteFrame.h"
#include "gfx/CCSpriteFrameCache.h"
#include "gfx/CCTexture2D.h"

namespace buttonstest {

using uitest::addFrame;

inline std::string programOf(cocos2d::CCNode* node) {
    auto* program = node ? node->getShaderProgram<cocos2d::CCGLProgram>() : nullptr;
    return program ? program->getKey() : std::string();
}

// A bitmap font of the digits and a few letters, 10 points a character, and its page image,
// written under the resource root at `path` (the page beside it).
inline bool writeFont(const std::string& root, const std::string& path) {
    const std::string chars = "0123456789usexyz";
    std::string fnt = "info face=\"b\" size=20\ncommon lineHeight=20 base=16 scaleW=128 scaleH=32 pages=1\n"
                      "page id=0 file=\"glyphs.png\"\nchars count=" + std::to_string(chars.size()) + "\n";
    int x = 0;
    for (char c : chars) {
        fnt += "char id=" + std::to_string(int(c)) + " x=" + std::to_string(x) +
               " y=0 width=8 height=20 xoffset=0 yoffset=0 xadvance=10 page=0 chnl=0\n";
        x += 8;
    }
    const std::string dir = root + path.substr(0, path.rfind('/') + 1);
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (FILE* f = std::fopen((root + path).c_str(), "wb")) {
        std::fwrite(fnt.data(), 1, fnt.size(), f);
        std::fclose(f);
    } else {
        return false;
    }
    std::vector<unsigned char> pixels(128 * 32 * 4, 255);
    cocos2d::CCImage image;
    return image.initWithImageData(pixels.data(), static_cast<int>(pixels.size()), cocos2d::CCImage::kFmtRawData, 128, 32) &&
           image.saveToFile((dir + "glyphs.png").c_str(), false);
}

// Counts what buttons call on their target.
class Recorder : public cocos2d::CCObject {
public:
    void highlight() { ++highlights; }
    void click() { ++clicks; }
    void menu(cocos2d::CCObject* sender) {
        ++menus;
        lastSender = sender;
    }
    void doubleTouch(cocos2d::CCObject*) { ++doubles; }
    void longPress(cocos2d::CCObject*) { ++longPresses; }
    int highlights = 0, clicks = 0, menus = 0, doubles = 0, longPresses = 0;
    cocos2d::CCObject* lastSender = nullptr;
};

// A window of the screen's size at the origin, so window and world points agree.
inline cocos2d::CCNode* makeWindow() {
    cocos2d::CCNode* window = cocos2d::CCNode::create();
    window->setContentSize(cocos2d::CCSize(960, 640));
    return window;
}

}  // namespace buttonstest

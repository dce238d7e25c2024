#include "TextInputWorld.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "app/Strings.h"
#include "gfx/CCImage.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSpriteFrame.h"
#include "gfx/CCSpriteFrameCache.h"
#include "gfx/CCTexture2D.h"
#include "resources/ResManager.h"
#include "ui/widgets/InputBar.h"
#include "ui/widgets/UDTextView.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace textinputtest {

CCEditBoxImplDesktop* fieldOf(CCEditBox* box) {
    return box ? dynamic_cast<CCEditBoxImplDesktop*>(box->getEditBoxImpl()) : nullptr;
}

float lineHeight() {
    CCLabelTTF* label = CCLabelTTF::create("x", UDTextView::kFontName, UDTextView::kFontSize);
    return label->getContentSize().height;
}

std::string lines(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) text += (i > 1 ? "\n" : "") + std::string("line ") + std::to_string(i);
    return text;
}

void TextInputWorld::TearDown() {
    InputBar::purgeShared();
    Strings::purgeShared();
    ResManager::purgeShared();
    uitest::UiWorld::TearDown();
}

void TextInputWorld::shipLayout(const std::string& name) {
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/res/ccb/ccb/" + name + ".ccbi", std::ios::binary);
    ASSERT_TRUE(in.good()) << name;
    std::stringstream text;
    text << in.rdbuf();
    writeFile("ccb/ccb/" + name + ".ccbi", text.str());
}

void TextInputWorld::writeDigitFont() {
    std::string fnt =
        "info face=\"d\" size=20\n"
        "common lineHeight=20 base=16 scaleW=128 scaleH=32 pages=1\n"
        "page id=0 file=\"digits.png\"\n";
    const std::string chars = "0123456789,- ";
    fnt += "chars count=" + std::to_string(chars.size()) + "\n";
    int x = 0;
    for (char c : chars) {
        fnt += "char id=" + std::to_string(int(c)) + " x=" + std::to_string(x) +
               " y=0 width=8 height=20 xoffset=0 yoffset=0 xadvance=20 page=0 chnl=0\n";
        x += 8;
    }
    writeFile("font/digits.fnt", fnt);
    std::vector<unsigned char> pixels(128 * 32 * 4, 255);
    CCImage image;
    ASSERT_TRUE(image.initWithImageData(pixels.data(), static_cast<int>(pixels.size()), CCImage::kFmtRawData, 128, 32));
    ASSERT_TRUE(image.saveToFile((resourceRoot() + "font/digits.png").c_str(), false));
}

void TextInputWorld::addFrame(const char* name, float w, float h) {
    std::vector<unsigned char> pixels(64 * 64 * 4, 255);
    auto* texture = new CCTexture2D();
    texture->initWithData(pixels.data(), kCCTexture2DPixelFormat_RGBA8888, 64, 64, CCSize(64, 64));
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(
        CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, w, h)), name);
    texture->release();
}

}  // namespace textinputtest

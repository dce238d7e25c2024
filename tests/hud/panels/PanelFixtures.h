// Layouts and strings the character-panel tests share.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LayoutBuilder.h"
#include "NpkWriter.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCImage.h"
#include "gfx/CCTextureCache.h"

namespace panelstest {

inline const char* const kTipButtons[] = {
    "genguBtn", "jingshenBtn", "zhiliBtn", "minjieBtn", "xiuweiBtn", "xiulianBtn", "xingyunBtn", "liliangBtn", "wuliAtkBtn",
    "fashuAtkBtn", "wuliDefBtn", "fashuDefBtn", "wuliDodgeBtn", "fashuDodgeBtn", "wuliHitBtn", "fashuHitBtn", "wuliCriBtn",
    "fashuCriBtn"};

// The attribute panel with every member the class binds; the font is the test's digit font.
inline LayoutNode propertyPanelLayout(const char* font) {
    LayoutNode root("PropertyPanel");
    root.contentSize(700, 560);
    for (const char* name : {"roleName", "gangName", "endurance", "strength", "spellpower", "dexterity", "spirit", "luckValue",
                             "phyAtk", "magicAtk", "phyDef", "magicDef", "phyDodge", "magicDodge", "phyHit", "magicHit", "phyCri",
                             "magicCri", "name", "carrerLevel"})
        root.child(LayoutNode("CCLabelTTF").member(name));
    for (const char* name : {"master", "level", "qixue", "fali", "jinlian"})
        root.child(LayoutNode("CCLabelBMFont").member(name).prop("fntFile", font).prop("string", "0"));
    for (const char* name : {"qixueSpr", "faliSpr", "jinlianSpr"})
        root.child(LayoutNode("RatioBar").member(name).prop("frame", "bar.png").contentSize(100, 10));
    root.child(LayoutNode("CCNode").member("halfHeroNode").contentSize(200, 300));
    root.child(LayoutNode("CCSprite").member("roleImageBg").contentSize(200, 300));
    float y = 40;
    for (const char* name : {"close", "uplevelSpr", "_btnShowAttached"}) {
        root.child(LayoutNode("UDButton").member(name).prop("frame", "button.png").position(600, y));
        y += 60;
    }
    LayoutNode row("CCNode");
    int tag = 1;
    for (const char* name : kTipButtons) {
        row.child(LayoutNode("UDButton").member(name).tag(tag).prop("frame", "button.png").position(30.0f * tag, 200));
        ++tag;
    }
    root.child(row);
    return root;
}

inline bool writeStrings(const std::string& resourceRoot, const std::string& entries) {
    const std::filesystem::path pack = std::filesystem::path(resourceRoot) / "pack";
    std::filesystem::create_directories(pack);
    std::ofstream(pack / "Strings.plist") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                          << entries << "</dict></plist>\n";
    std::filesystem::create_directories(std::filesystem::path(resourceRoot) / "data");
    return fixtures::packFolder(pack.string(), resourceRoot + "data/config.cmd", 27, 0x1010);
}

// The role window's four tab titles.
inline const char* const kRoleTabStrings =
    "<key>roleProperty</key><array><string>Attributes</string><string>Person</string><string>Titles</string>"
    "<string>Resistance</string></array>";

// A white 10 x 10 picture in the texture cache under the file name (buff icons and the like).
inline bool addPicture(const std::string& path) {
    std::vector<unsigned char> pixels(10 * 10 * 4, 255);
    cocos2d::CCImage image;
    if (!image.initWithImageData(pixels.data(), static_cast<int>(pixels.size()), cocos2d::CCImage::kFmtRawData, 10, 10))
        return false;
    const std::string full = cocos2d::CCFileUtils::sharedFileUtils()->fullPathForFilename(path.c_str());
    return cocos2d::CCTextureCache::sharedTextureCache()->addUIImage(&image, full.c_str()) != nullptr;
}

}  // namespace panelstest

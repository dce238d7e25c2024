// What the bag window tests share: the bag store's world with the frames and fonts the cells and
// tips draw with, a string table of the case's own, the scripted game server for what the
// windows send, and taps on cells through the real touch dispatcher.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BagTestSupport.h"
#include "NpkWriter.h"
#include "UiFrames.h"
#include "app/Strings.h"
#include "features/items/BagItemCell.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCImage.h"
#include "gfx/CCTextureCache.h"
#include "resources/ResManager.h"
#include "support/ConnectedServer.h"
#include "ui/AlertView.h"
#include "ui/TipsCenter.h"
#include "ui/buttons/ButtonsTestSupport.h"
#include "support/Eventually.h"

namespace bagwindow {

constexpr uint32_t kQueryArticleReq = 0x30u;
constexpr int kMarkerArticle = 9999;

inline wire::Bytes bytes(std::initializer_list<std::pair<int64_t, int>> fields) {
    wire::Bytes out;
    for (const auto& [value, width] : fields) {
        for (int shift = (width - 1) * 8; shift >= 0; shift -= 8)
            out.push_back(static_cast<uint8_t>(uint64_t(value) >> shift));
    }
    return out;
}

// The shipped text of an opening cell's time left: hours and minutes, or minutes alone.
inline std::string shippedTimeLeft(int hours, int minutes) {
    std::string text = uitest::ShippedWorld::shippedText(hours < 0 ? "openGridInfo_2" : "openGridInfo_1");
    for (int value : hours < 0 ? std::vector<int>{minutes} : std::vector<int>{hours, minutes}) {
        const size_t at = text.find("%d");
        if (at == std::string::npos) return "(no place for " + std::to_string(value) + ") " + text;
        text.replace(at, 2, std::to_string(value));
    }
    return text;
}

template <class World>
class BagWindowWorldOn : public bagtest::BagWorldOn<World> {
    using Base = bagtest::BagWorldOn<World>;

protected:
    using Base::bag;
    using Base::root;
    using Base::resourceRoot;
    using Base::writeFile;
    using Base::touch;
    using Base::stepFrames;
    using Base::setBag;

    void SetUp() override {
        Base::SetUp();
        // The shipped program brings its own fonts, frames, texts and layout classes.
        if constexpr (!Base::kShipped) prepareOwnWorld();
        ASSERT_TRUE(m_link.start());
    }
    void prepareOwnWorld() {
        for (const char* font : {"font/font_number.fnt", "font/font_label.fnt", "font/font_button.fnt"}) {
            ASSERT_TRUE(buttonstest::writeFont(resourceRoot(), font));
        }
        for (const char* name :
             {"bag_empty.png", "bag_empty1.png", "bag_locked.png", "article_white1.png", "article_green.png",
              "article_green1.png", "article_blue.png", "article_purple.png", "tips_panel.png",
              "tips_button_close.png", "tips_button_normal.png", "line_main_v.png", "item_mask_normal.png",
              "common_button_second_button_red.png", "dialog.png", "close_window.png",
              "common_button_normal.png"}) {
            uitest::addFrame(name, 64, 64);
        }
        for (const char* name : {"item_locked_flag.png", "article_count_bg.png", "icon_bag_wufashiyong.png",
                                 "kaiqizhong.png", "money_box_small.png", "splite_lun.png", "000_001.png"}) {
            uitest::addFrame(name, 20, 20);
        }
        uitest::addFrame("hori_wheel_bottom.png", 270, 40);
        uitest::addFrame("hori_wheel_upper.png", 256, 40);
        ASSERT_TRUE(writeStrings(
            "<key>throwItem</key><string>Throw it away?</string>"
            "<key>cannotSplit</key><string>The bag is full</string>"
            "<key>equipItem</key><string>use</string><key>useItem</key><string>use</string>"
            "<key>discharge</key><string>use</string><key>splitItem</key><string>Split</string>"
            "<key>depotPut</key><string>use</string><key>depotGet</key><string>use</string>"
            "<key>cellLocked</key><string>[%s|%s|%s]</string><key>tianGongKaiWu</key><string>T</string>"
            "<key>tian_ce</key><string>C</string>"
            "<key>chnNum</key><array><string>zero</string><string>one</string></array>"
            "<key>openGridInfo_1</key><string>%lld h %lld m</string>"
            "<key>openGridInfo_2</key><string>%lld m</string>"
            "<key>pickup_not_copyright</key><string>Not "
            "yours</string><key>randomPicking</key><string>Rolling</string>"
            "<key>captainPickup</key><string>Captain only</string><key>bagFull</key><string>Bag full</string>"
            "<key>storgeSaveTooMuch</key><string>too much</string><key>storgeGetTooMuch</key><string>too "
            "little</string>"
            "<key>stall_text</key><dict><key>unStallArea</key><string>Not a stall area</string></dict>"));
        // The start-up layout classes, as the launch registers them.
        ResManager::registerCCBClass();
    }
    void TearDown() override {
        m_link.stop();
        root()->removeAllChildren();
        AlertView::DestoryInstance();
        Base::TearDown();
    }

    bool writeStrings(const std::string& entries) {
        const std::filesystem::path pack = std::filesystem::path(resourceRoot()) / "pack";
        std::filesystem::create_directories(pack);
        std::ofstream(pack / "Strings.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" << entries
            << "</dict></plist>\n";
        std::filesystem::create_directories(std::filesystem::path(resourceRoot()) / "data");
        Strings::purgeShared();
        return fixtures::packFolder(pack.string(), resourceRoot() + "data/config.cmd", 27, 0x1010);
    }

    // What the client sent since the last call: a marker request closes the list, so nothing that
    // is still on its way can be missed.
    std::vector<wire::Request> sent() {
        const int marker = m_marker++;
        bag()->requestArticleData(marker);
        std::vector<wire::Request> got;
        testwait::eventually([&] {
            got = m_link.server.requests();
            return !got.empty() && got.back().type == kQueryArticleReq && got.back().body == bytes({{marker, 4}});
        });
        m_link.server.clearRequests();
        EXPECT_FALSE(got.empty());
        if (!got.empty()) got.pop_back();
        return got;
    }

    // A layout the client ships, copied into the case's resource root.
    void useShippedLayout(const std::string& path) {
        std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/res/" + path);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(text.empty()) << path;
        writeFile(path, text);
    }

    // The cell-unlock window's shipped layout and the slider sub-file it holds.
    void useUnlockWindowLayout() {
        for (const char* path : {"ccb/ccb/OpenBagGrid.ccbi", "ccb/pet/PetFeed_slider.ccbi"}) useShippedLayout(path);
    }

    // A plain icon texture under its file name.
    void addIcon(const char* path) {
        std::vector<unsigned char> pixels(50 * 50 * 4, 255);
        cocos2d::CCImage image;
        image.initWithImageData(pixels.data(), static_cast<int>(pixels.size()), cocos2d::CCImage::kFmtRawData,
                                50, 50);
        const std::string key = cocos2d::CCFileUtils::sharedFileUtils()->fullPathForFilename(path);
        cocos2d::CCTextureCache::sharedTextureCache()->addUIImage(&image, key.c_str());
    }

    // The window of that class somewhere under the window root (as the window opener wraps it),
    // or null.
    template <class Window>
    Window* findOnRoot(cocos2d::CCNode* from = nullptr) {
        cocos2d::CCArray* children = (from ? from : root())->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i) {
            auto* node = static_cast<cocos2d::CCNode*>(children->objectAtIndex(i));
            if (auto* window = dynamic_cast<Window*>(node)) return window;
            if (Window* below = findOnRoot<Window>(node)) return below;
        }
        return nullptr;
    }
    cocos2d::CCPoint centreOf(cocos2d::CCNode* node) {
        const cocos2d::CCSize size = node->getContentSize();
        return node->convertToWorldSpace(cocos2d::CCPoint(size.width / 2, size.height / 2));
    }
    void tapOn(cocos2d::CCNode* node) {
        touch().tap(centreOf(node));
        stepFrames(1);
    }

    // A bag of `opened` cells holding the given items from cell 0, the rest empty.
    void bagOf(int opened, std::vector<long long> items) {
        items.resize(static_cast<size_t>(opened), -1);
        setBag(items);
    }

    ConnectedServer m_link;
    // Each marker asks for a template of its own: the store sends one request per template.
    int m_marker = kMarkerArticle;
};

class ShippedBagWindowWorld : public BagWindowWorldOn<uitest::ShippedWorld> {};

}  // namespace bagwindow

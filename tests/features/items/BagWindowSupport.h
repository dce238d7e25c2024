// What the bag window tests share: the bag store's world over the shipped program, the scripted
// game server for what the windows send, and taps on cells through the real touch dispatcher.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BagTestSupport.h"
#include "app/Strings.h"
#include "features/items/BagItemCell.h"
#include "roles/TipText.h"
#include "support/ConnectedServer.h"
#include "ui/AlertView.h"
#include "ui/TipsCenter.h"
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

// The shipped text of an opening cell's time left (hours and minutes, or minutes alone), filled as the
// game fills it. A text with no place for its last number comes back marked, so a case fails rather
// than agree with a window that drops the number: filled without that number it would read the same.
inline std::string shippedTimeLeft(int hours, int minutes) {
    const std::string text = uitest::ShippedWorld::shippedText(hours < 0 ? "openGridInfo_2" : "openGridInfo_1");
    std::vector<TipNumber> numbers;
    if (hours >= 0) numbers.push_back(TipNumber::of(hours));
    numbers.push_back(TipNumber::of(minutes));
    const std::string filled = formatTipNumbers(text, numbers);
    numbers.pop_back();
    if (formatTipNumbers(text, numbers) == filled) return "(no place for " + std::to_string(minutes) + ") " + text;
    return filled;
}

template <class World>
class BagWindowWorldOn : public bagtest::BagWorldOn<World> {
    using Base = bagtest::BagWorldOn<World>;

protected:
    using Base::bag;
    using Base::root;
    using Base::touch;
    using Base::stepFrames;
    using Base::setBag;

    void SetUp() override {
        Base::SetUp();
        ASSERT_TRUE(m_link.start());
    }
    void TearDown() override {
        m_link.stop();
        root()->removeAllChildren();
        AlertView::DestoryInstance();
        Base::TearDown();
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

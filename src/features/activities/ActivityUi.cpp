/*
 * Gives the activity windows lookups and nodes that tolerate missing data: absent texts become
 * empty strings, absent numbers become -1, and unloaded frames become empty nodes. The label
 * makers are the exception and can return null, which their callers have to check. Item tips are
 * built anew for each call, placed from the touched cell and hung on the window root, not on the
 * cell. No state is kept here; the waiting layer is reached through its own class.
 */
#include "features/activities/ActivityUi.h"

#include <algorithm>

#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "core/CCNumbers.h"
#include "core/CCString.h"
#include "features/items/ItemInfoView.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "ui/UIHandle.h"
#include "ui/UIHelper.h"
#include "ui/WaitingLayer.h"

USING_NS_CC;

namespace activityui {

std::string text(const char* key) {
    // A std::string must not be built from a null pointer, so a missing key is turned into an
    // empty text first.
    const char* found = Strings::shared()->strForKey(key);
    return found ? found : "";
}

std::string text(const char* dictionary, const char* key) {
    const char* found = Strings::shared()->strForKey(dictionary, key);
    return found ? found : "";
}

std::vector<std::string> textsOf(CCArray* array) {
    std::vector<std::string> texts;
    for (unsigned i = 0; array && i < array->count(); ++i) {
        auto* entry = dynamic_cast<CCString*>(array->objectAtIndex(i));
        // An entry that is not a string still adds an empty text, so positions in the result match
        // those in the array. A null array gives an empty list.
        texts.emplace_back(entry ? entry->getCString() : "");
    }
    return texts;
}

int intOf(CCObject* object) {
    // The cast of a null object is null too, so a notification without payload ends up as -1.
    auto* number = dynamic_cast<CCInteger*>(object);
    return number ? number->getValue() : -1;
}

std::string labelString(CCNode* label) {
    if (auto* bitmap = dynamic_cast<CCLabelBMFont*>(label)) return bitmap->getString();
    if (auto* ttf = dynamic_cast<CCLabelTTF*>(label)) return ttf->getString();
    return "";
}

void setLabelString(CCNode* label, const std::string& text) {
    // A null label, or a node of neither kind, fails both casts and nothing happens.
    if (auto* bitmap = dynamic_cast<CCLabelBMFont*>(label)) bitmap->setString(text.c_str());
    if (auto* ttf = dynamic_cast<CCLabelTTF*>(label)) ttf->setString(text.c_str());
}

CCLabelTTF* arial(const std::string& text, float size, const ccColor3B& colour) {
    CCLabelTTF* label = CCLabelTTF::create(text.c_str(), "Arial", size);
    if (!label) return nullptr;
    label->setColor(colour);
    AddStroke(label);
    return label;
}

CCLabelBMFont* bitmap(const std::string& text, const char* font) { return CCLabelBMFont::create(text.c_str(), font); }

CCSprite* frameSprite(const char* name) {
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name)) {
        return CCSprite::createWithSpriteFrame(frame);
    }
    return CCSprite::create();
}

CCNode* panel(const char* frame, const CCSize& size) {
    CCNode* node = nullptr;
    // The cache is asked first so that the nine-slice is built only from a loaded frame; the plain
    // node below also covers a failed creation.
    if (CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame)) {
        node = cocos2d::extension::CCScale9Sprite::createWithSpriteFrameName(frame);
    }
    if (!node) node = CCNode::create();
    node->setContentSize(size);
    return node;
}

void showWaiting() { WaitingLayer::instance()->show(text(kWaitKey).c_str(), kWaitSeconds); }

void hideWaiting() {
    // A waiting layer that does not exist is left alone, so hiding without an earlier show does
    // nothing.
    if (WaitingLayer* waiting = WaitingLayer::existing()) waiting->hide();
}

namespace {
// Anchored at its top right, left of the cell by half its width, its top never below its height.
void placeTip(CCNode* tip, CCNode* cell) {
    tip->setAnchorPoint(CCPoint(1, 1));
    // A cell's position is in its parent's space, so the parent does the conversion to world
    // space.
    CCPoint at = cell->getParent() ? cell->getParent()->convertToWorldSpace(cell->getPosition()) : cell->getPosition();
    at.x -= cell->getContentSize().width / 2;
    // The anchor is the top edge, so a tip 300 high at y 120 is raised to 300 and its lower edge
    // comes to 0.
    at.y = std::max(at.y, tip->getContentSize().height);
    tip->setPosition(at);
    UIHandle::Instance()->addChild(tip);
}
}  // namespace

void showRewardTip(const ClientTradeItem* entry, CCNode* cell) {
    if (!entry || !cell) return;
    if (ItemInfoView* tip = ItemInfoView::create(entry)) placeTip(tip, cell);
}

void showArticleTip(int articleId, CCNode* cell) {
    if (!cell) return;
    ItemInfoView* tip = ItemInfoView::create(articleId);
    // A tip that cannot be made is skipped without a message.
    if (!tip) return;
    tip->setAnchorPoint(CCPoint(1, 0.5f));
    UIHandle::Instance()->addChild(tip, 2, 0);
    ccnode_adjust_postion(tip, cell, CCRect(5, 5, 5, 20));
}

}  // namespace activityui

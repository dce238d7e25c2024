#include "ui/NumberInputView.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <limits>

#include "app/GlobalUI.h"
#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCDirector.h"
#include "core/CCTouchDispatcher.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCMenu.h"
#include "gfx/CCMenuItem.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
// From 100,000,000 up the colour shown before stays.
constexpr int64_t kKeepColourFrom = 100000000;

// GL_SRC_ALPHA, GL_ONE: the key lights up over what is under it.
const ccBlendFunc kAdditive = {0x0302u, 1u};
const int kFlashActionTag = 0x4E49;
}  // namespace

NumberInputView::NumberInputView() = default;
NumberInputView::~NumberInputView() = default;

NumberInputView* NumberInputView::createFromLayout() {
    registerLayoutClass<NumberInputViewLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

int64_t NumberInputView::clamped(int64_t value) const {
    if (value < m_lowerBound) value = m_lowerBound;
    if (value > m_upperBound) value = m_upperBound;
    return value;
}

void NumberInputView::setInputLimit(int64_t max, int64_t min) {
    m_lowerBound = min < 0 ? 0 : min;
    m_upperBound = max > m_lowerBound ? max : m_lowerBound;
    // A reused keypad must not keep showing (and confirm) more than the new upper bound. The
    // lower bound applies from the next key, so an empty keypad still starts from nothing.
    if (m_value > m_upperBound) {
        m_value = m_upperBound;
        proToString();
    }
}

void NumberInputView::setDefaultValue(int64_t value) {
    if (value < 0 || !m_text) return;
    m_defaultValue = value;
    // Shown and confirmed are the same number, so confirming at once hands over the default.
    m_value = clamped(value);
    proToString();
}

void NumberInputView::setTitle(const std::string& title) {
    if (title.empty() || !m_inputTitle) return;
    m_inputTitle->setString(title.c_str());
    m_inputTitle->setVisible(true);
}

void NumberInputView::setUserData(_sKeyBoardData* data) {
    m_userData.reset(data);
}

void NumberInputView::activate() {
    removeFromParent();
}

SEL_MenuHandler NumberInputView::onResolveCCBCCMenuItemSelector(CCObject* pTarget, const char* pSelectorName) {
    if (pTarget == this && std::string(pSelectorName) == "menus") return menu_selector(NumberInputView::menus);
    return nullptr;
}

bool NumberInputView::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("text", CCLabelTTF, m_text)
    CCB_MEMBER_ASSIGN("inputTitle", CCLabelTTF, m_inputTitle)
    CCB_MEMBER_ASSIGN("ccbMenus", CCMenu, m_menu)
    return false;
}

void NumberInputView::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    proToString();
    if (m_inputTitle) m_inputTitle->setVisible(false);
}

void NumberInputView::onEnter() {
    CCSprite::onEnter();
}

void NumberInputView::onExit() {
    CCSprite::onExit();
    if (CCTouchDispatcher* dispatcher = CCDirector::sharedDirector()->getTouchDispatcher()) dispatcher->removeDelegate(this);
}

bool NumberInputView::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) {
    return true;
}

void NumberInputView::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) {
    CCNode* parent = getParent();
    if (!parent) return;
    if (!boundingBox().containsPoint(parent->convertTouchToNodeSpace(pTouch))) removeFromParent();
}

void NumberInputView::proNumber(int digit) {
    if (m_text && m_menu && m_text->boundingBox().size.width < m_menu->boundingBox().size.width) {
        // Saturate instead of overflowing: the upper bound cuts it down below.
        constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
        if (m_value > (kMax - digit) / 10) m_value = kMax;
        else m_value = m_value * 10 + digit;
    }
    m_value = clamped(m_value);
    proToString();
}

std::string NumberInputView::groupedText(int64_t value) {
    char digits[32];
    // The magnitude as unsigned, so the most negative value still prints.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::snprintf(digits, sizeof digits, "%" PRIu64, magnitude);
    // Built forwards: GCC 12 reports a false -Wrestrict on inserting into the middle at -O2.
    const size_t count = std::strlen(digits);
    std::string text = value < 0 ? "- " : "";
    for (size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

void NumberInputView::proToString() {
    if (!m_text) return;
    proColor();
    m_text->setString(groupedText(m_value).c_str());
}

void NumberInputView::proColor() {
    if (!m_text) return;
    if (m_value < kKeepColourFrom) m_text->setColor(NumberColorByValue(m_value));
}

void NumberInputView::flashKey(CCObject* sender) {
    CCMenuItemSprite* item = dynamic_cast<CCMenuItemSprite*>(sender);
    CCSprite* image = item ? dynamic_cast<CCSprite*>(item->getNormalImage()) : nullptr;
    if (!image) return;
    if (image->getActionByTag(kFlashActionTag)) return;  // already lit; its end restores the blend
    ccBlendFunc previous = image->getBlendFunc();
    image->setBlendFunc(kAdditive);
    CCAction* restore = CCSequence::createWithTwoActions(
        CCDelayTime::create(kKeyFlashSeconds), CCCallFuncN::create(this, callfuncN_selector(NumberInputView::endFlash)));
    restore->setTag(kFlashActionTag);
    image->runAction(restore);
    m_flashRestore[image] = previous;
}

void NumberInputView::endFlash(CCNode* image) {
    auto it = m_flashRestore.find(image);
    if (it == m_flashRestore.end()) return;
    if (CCSprite* sprite = dynamic_cast<CCSprite*>(image)) sprite->setBlendFunc(it->second);
    m_flashRestore.erase(it);
}

void NumberInputView::menus(CCObject* sender) {
    CCNode* key = dynamic_cast<CCNode*>(sender);
    if (!key) return;
    flashKey(sender);
    int tag = key->getTag();
    if (tag >= 0 && tag <= 9) {
        proNumber(tag);
    } else if (tag == kKeyReset) {
        m_value = clamped(m_defaultValue);
        proToString();
    } else if (tag == kKeyConfirm) {
        retain();  // the target may drop its hold on us
        CCObject* target = m_target.get();
        if (m_value >= 0 && target && m_callback) (target->*m_callback)(m_userData.get(), m_value);
        removeFromParentAndCleanup(true);
        release();
    } else if (tag == kKeyClose) {
        removeFromParentAndCleanup(true);
    }
}

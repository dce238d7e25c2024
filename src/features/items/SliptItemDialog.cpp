/*
 * Splits a stack by scrolling a wheel. After create, initWithItemId must run, since it reads the
 * stack size and builds the cells, the number boxes and the centred wheel. While the dialog is on
 * stage, update polls the wheel's offset each frame and turns it into the left amount, the right
 * amount being the remainder. The button passes the right amount to the target given by
 * set_target, then closes the dialog.
 */
#include "features/items/SliptItemDialog.h"

#include <algorithm>
#include <string>

#include "app/Strings.h"
#include "core/CCDirector.h"
#include "ext/CCScrollView.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSprite.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr const char* kSplitKey = "splitItem";
constexpr float kBoxWidth = 68;
constexpr float kBoxHeight = 26;
constexpr float kBoxY = 155;
constexpr float kNumberScale = 0.9f;
constexpr int kTeethPerCopy = 32;
}  // namespace

SliptBatchLun* SliptBatchLun::create() {
    auto* strip = new SliptBatchLun();
    if (strip->init()) {
        strip->autorelease();
        return strip;
    }
    delete strip;
    return nullptr;
}

void SliptBatchLun::initSelf(const CCSize& size, int n, const char* frameName) {
    // Clearing the old teeth first lets the strip be filled again for another size.
    removeAllChildrenWithCleanup(true);
    setContentSize(size);
    // One copy stands for 32 pieces, or 256 points at 8 points a piece, with a spare at each end:
    // n = 64 gives indexes -1 to 3, five copies.
    for (int i = -1; i <= n / kTeethPerCopy + 1; ++i) {
        CCSprite* tooth = CCSprite::createWithSpriteFrameName(frameName);
        if (!tooth) return;
        tooth->setAnchorPoint(CCPoint(0, 0.5f));
        tooth->setPosition(CCPoint(i * tooth->getContentSize().width, size.height / 2));
        addChild(tooth);
    }
}

SliptItemDialog* SliptItemDialog::create() {
    auto* dialog = new SliptItemDialog();
    if (dialog->initSelf(kFrame)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

SliptItemDialog::~SliptItemDialog() = default;

bool SliptItemDialog::initWithItemId(long long itemId) {
    Item* item = BagDataManager::Instance()->getItem(itemId);
    // This check comes before any child is added, so a failed call leaves the dialog as create
    // made it.
    if (!item) return false;
    m_count = item->count;
    const CCSize size = getContentSize();
    const float xs[2] = {kCellInset, size.width - kCellInset};
    // Pointers to the two members let one loop build both sides; a label that cannot be made stays
    // null, and showNumbers skips it.
    CCLabelBMFont** labels[2] = {&m_left, &m_right};
    for (int side = 0; side < 2; ++side) {
        if (BagItemCell* cell = BagItemCell::create(itemId, true, false, false, false, true)) {
            cell->setCount(1);
            cell->setAnchorPoint(CCPoint(0.5f, 0));
            cell->setPosition(CCPoint(xs[side], kCellY));
            addChild(cell);
        }
        CCNode* box = CCScale9Sprite::createWithSpriteFrameName(kBoxFrame);
        // A plain node stands in for a missing frame, so the number still has a parent and a
        // place.
        if (!box) box = CCNode::create();
        static_cast<CCNode*>(box)->setContentSize(CCSize(kBoxWidth, kBoxHeight));
        if (auto* nine = dynamic_cast<CCScale9Sprite*>(box))
            nine->setPreferredSize(CCSize(kBoxWidth, kBoxHeight));
        box->ignoreAnchorPointForPosition(false);
        // The box hangs down from y 155, just under the cells, whose bottom edge is at 160.
        box->setAnchorPoint(CCPoint(0.5f, 1));
        box->setPosition(CCPoint(xs[side], kBoxY));
        addChild(box);
        if (CCLabelBMFont* number = CCLabelBMFont::create("", kNumberFont)) {
            number->setScale(kNumberScale);
            number->setPosition(CCPoint(kBoxWidth / 2, kBoxHeight / 2));
            box->addChild(number);
            *labels[side] = number;
        }
    }

    CCNode* wheel = CCSprite::createWithSpriteFrameName(kWheelBottom);
    if (!wheel) wheel = CCNode::create();
    wheel->setAnchorPoint(CCPoint(0.5f, 0));
    wheel->setPosition(CCPoint(size.width / 2, kCellY));
    addChild(wheel);
    CCSprite* upper = CCSprite::createWithSpriteFrameName(kWheelUpper);
    const CCSize upperSize =
        upper ? upper->getContentSize() : CCSize(kWheelWidth, wheel->getContentSize().height);
    const float height = std::max(upperSize.height, wheel->getContentSize().height);
    SliptBatchLun* strip = SliptBatchLun::create();
    // The scroll range is the strip less the view: for 20 pieces and an upper frame 256 wide, 416
    // - 256 = 160 points, 8 for each piece.
    if (strip) strip->initSelf(CCSize(kPointsPerPiece * m_count + upperSize.width, height), m_count, kTooth);
    m_wheel = CCScrollView::create(CCSize(kWheelWidth, height), strip);
    if (m_wheel) {
        m_wheel->setDirection(kCCScrollViewDirectionHorizontal);
        m_wheel->setPosition(CCPoint(kWheelX, 0));
        wheel->addChild(m_wheel);
        // Halfway along that range the offset is -80, so a stack of 20 opens split 10 and 10.
        const float middle = (m_wheel->minContainerOffset().x + m_wheel->maxContainerOffset().x) / 2;
        m_wheel->setContentOffset(CCPoint(middle, 0));
    }
    if (upper) {
        upper->setAnchorPoint(CCPoint(0, 0));
        upper->setPosition(CCPoint(0, 0));
        wheel->addChild(upper, 1);
    }
    const char* title = Strings::shared()->strForKey(kSplitKey);
    lazyInitBtn(title ? title : "", nullptr);
    // Sets both numbers now, before the first scheduled frame.
    update(0);
    return true;
}

void SliptItemDialog::update(float) {
    const float x = m_wheel ? m_wheel->getContentOffset().x : 0;
    // The offset goes negative as the strip moves left, hence the sign change; fractions are cut,
    // so -87 gives 10. The clamp leaves a piece on each side, 1 to 19 for a stack of 20, and the
    // inner max keeps its bounds in order for a stack of 1.
    m_chosen = std::clamp(static_cast<int>(-x / kPointsPerPiece), 1, std::max(1, m_count - 1));
    showNumbers();
}

void SliptItemDialog::showNumbers() {
    if (m_left) m_left->setString(std::to_string(m_chosen).c_str());
    if (m_right) m_right->setString(std::to_string(m_count - m_chosen).c_str());
}

void SliptItemDialog::button_call_back(int8_t) {
    CCObject* target = m_target.get();
    // With the target gone or no callback set, the press does nothing and the dialog stays open.
    if (!target || !m_callback) return;
    CCLog("skuot item %d", m_count - m_chosen);
    // The handler may close the dialog itself, so this reference keeps it valid for the removal
    // below; the autorelease gives it back later.
    retain();
    (target->*m_callback)(this, m_count - m_chosen);
    removeFromParentAndCleanup(true);
    autorelease();
}

void SliptItemDialog::onEnter() {
    DialogButtonPlus::onEnter();
    // The wheel is polled rather than listened to, so the amounts follow it only between onEnter
    // and onExit.
    scheduleUpdate();
}

void SliptItemDialog::onExit() {
    unscheduleUpdate();
    DialogButtonPlus::onExit();
}

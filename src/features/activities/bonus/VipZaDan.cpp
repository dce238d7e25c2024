/*
 * Runs the golden egg board: eggs lie split open with their prizes in view, close, gather in a
 * pile, are dealt out again and can then be broken. The server's data arrives in refreshEggData,
 * and a tap travels from the egg through requestBreak to the server, whose answer comes back to
 * breakOneEgg. What an egg shows beforehand is a local shuffle; the prize it finally gives is the
 * one named in the answer. Locations count from 1 and are tied to the eggs by tag, kFirstEggTag
 * being location 1.
 */
#include "features/activities/bonus/VipZaDan.h"

#include <random>

#include "core/CCActionEase.h"
#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/ccMacros.h"
#include "features/activities/welfare/WelfareCells.h"
#include "features/items/BagItemCell.h"
#include "features/items/ItemInfoView.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "resources/CBAnimation.h"
#include "resources/ResManager.h"
#include "ui/AlertView.h"
#include "ui/UIHandle.h"
#include "ui/UIHelper.h"
#include "ui/WaitingLayer.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDPageCell.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr const char* kSheet = "VipZaDan";
constexpr float kWaitSeconds = 30;
const CCPoint kGatherPoint(445, 260);

// Takes an index from 0, not a location. The first four stand in the upper row and the rest in the
// lower: index 1 gives (344, 352), and index 5 gives (344, 178).
CCPoint homeOf(int index) {
    return index < 4 ? CCPoint(164 + 180 * index, 352) : CCPoint(164 + 180 * (index - 4), 178);
}

// Returns a number from 0 to bound - 1, and bound must not be 0. VipZaDan::random replaces the
// built-in generator when set; its result is folded by the remainder, so it may return any number.
unsigned uniform(unsigned bound) {
    if (VipZaDan::random) return VipZaDan::random(bound) % bound;
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<unsigned>(0, bound - 1)(engine);
}
}  // namespace

// One egg.

goldenEggNode* goldenEggNode::create(VipZaDan* board) {
    auto* egg = new goldenEggNode();
    if (egg->initWithBoard(board)) {
        egg->autorelease();
        return egg;
    }
    delete egg;
    return nullptr;
}

// Builds both looks of the egg one over the other: the whole egg, which is the button, and the
// split one with two shell halves and the award cell. Only one of them is visible at a time.
bool goldenEggNode::initWithBoard(VipZaDan* board) {
    if (!CCNode::init()) return false;
    m_board = board;
    setContentSize(CCSize(kWidth, kHeight));
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    const CCPoint centre(kWidth / 2, kHeight / 2);
    m_whole = UDButton::createWithSpriteFrameName("egg_01.png");
    if (!m_whole) m_whole = UDButton::create();
    m_whole->setPosition(centre);
    m_whole->setZoomWhenTouch(false);
    m_whole->setHightlightWhenTouch(false);
    m_whole->registerCallFunc(this, callfunc_selector(goldenEggNode::breakEgg));
    addChild(m_whole);
    m_separate = CCNode::create();
    m_separate->setContentSize(getContentSize());
    m_separate->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_separate->setPosition(centre);
    addChild(m_separate);
    if ((m_upper = CCSprite::createWithSpriteFrameName("egg_02.png"))) {
        m_upper->setAnchorPoint(CCPoint(0.5f, 0));
        // The halves are anchored at the edges that face each other. The upper one's bottom at
        // 0.45 and the lower one's top at 0.55 of the height make them overlap by a tenth.
        m_upper->setPosition(CCPoint(kWidth / 2, 0.45f * kHeight));
        m_separate->addChild(m_upper);
    }
    if ((m_lower = CCSprite::createWithSpriteFrameName("egg_03.png"))) {
        m_lower->setAnchorPoint(CCPoint(0.5f, 1));
        m_lower->setPosition(CCPoint(kWidth / 2, 0.55f * kHeight));
        m_separate->addChild(m_lower);
    }
    m_award = UDPageCell::createWithSpriteFrameName("bag_huodong.png");
    if (!m_award) m_award = UDPageCell::create();
    m_award->setPosition(centre);
    m_separate->addChild(m_award);
    // An egg starts out split, so that the prizes can be seen before the shuffle.
    m_whole->setVisible(false);
    m_separate->setVisible(true);
    return true;
}

// Shakes the egg and asks the server; nothing opens until the answer comes. m_breaking holds off
// further taps until breakOneEgg clears it, and m_breaked does so for good.
void goldenEggNode::breakEgg() {
    if (m_breaked || m_breaking) return;
    if (CBShake* shake = CBShake::create(1, 5)) runAction(shake);
    m_breaking = true;
    CCLOG("egglocation tag %d", getTag());
    // The first egg, tagged kFirstEggTag, sends location 1.
    if (m_board) m_board->requestBreak(getTag() - VipZaDan::kFirstEggTag + 1);
}

void goldenEggNode::showOpened() {
    m_whole->setVisible(false);
    m_separate->setVisible(true);
    // Puts the lower half in front of the award cell, which stays at 0, and behind the prize,
    // which placePrize adds at 2.
    if (m_lower) m_separate->reorderChild(m_lower, 1);
}

// Opens the egg, either at once for eggs broken earlier or with the full animation. m_open turns
// away a second call, which would otherwise lift the award by another 45.
void goldenEggNode::openEgg(bool animated) {
    if (m_open) return;
    stopAllActions();
    m_separate->stopAllActions();  // a close still under way must not bring the whole egg back
    m_open = true;
    // Sets the end positions directly: upper half invisible, lower half at 0.64 of the height,
    // award 45 above the centre.
    if (!animated) {
        if (m_upper) m_upper->setOpacity(0);
        showOpened();
        if (m_lower) m_lower->setPositionY(0.64f * kHeight);
        m_award->setPositionY(0.5f * kHeight + 45);
        return;
    }
    CCFiniteTimeAction* shake = CBShake::create(0.4f, 25);
    // The parts are timed to follow one another. Shaking takes 0.4 and the pause 0.2, so the split
    // egg appears at 0.6, just when the upper half begins to rise and fade. That ends at 0.9, when
    // the award starts to come up.
    runAction(CCSequence::create(shake, CCDelayTime::create(0.2f), CCCallFunc::create(this, callfunc_selector(goldenEggNode::showOpened)),
                                 nullptr));
    if (m_upper) {
        m_upper->runAction(CCSequence::create(CCDelayTime::create(0.6f),
                                              CCSpawn::create(CCMoveTo::create(0.3f, CCPoint(kWidth / 2, 0.65f * kHeight)),
                                                              CCFadeOut::create(0.3f), nullptr),
                                              nullptr));
    }
    m_award->runAction(CCSequence::create(CCDelayTime::create(0.9f),
                                          CCSpawn::create(CCFadeIn::create(0.3f), CCMoveBy::create(0.3f, CCPoint(0, 45)), nullptr),
                                          nullptr));
}

// Slides the halves together and then swaps in the whole egg. The upper half is made opaque first,
// as opening fades it out. The 0.3 delay on the split egg equals the length of the slide, so the
// swap happens when the halves have met.
void goldenEggNode::closeEgg() {
    m_whole->setVisible(false);
    m_separate->setVisible(true);
    if (m_upper) {
        m_upper->setOpacity(255);
        m_upper->runAction(CCMoveTo::create(0.3f, CCPoint(kWidth / 2, 0.36f * kHeight)));
    }
    // Timed on the split egg, so the whole egg comes back even without a shell picture.
    m_separate->stopAllActions();
    m_separate->runAction(CCSequence::create(CCDelayTime::create(0.3f),
                                             CCCallFunc::create(this, callfunc_selector(goldenEggNode::showWhole)), nullptr));
    if (m_lower) m_lower->runAction(CCMoveTo::create(0.3f, CCPoint(kWidth / 2, 0.64f * kHeight)));
    m_award->runAction(CCSequence::create(CCDelayTime::create(0.1f), CCFadeOut::create(0.3f), nullptr));
    // Lets openEgg work again on this egg.
    m_open = false;
}

void goldenEggNode::showWhole() {
    m_separate->setVisible(false);
    m_whole->setVisible(true);
}

// The board.

void VipZaDan::registerLoader() { registerLayoutClass<VipZaDanLoader>(kClassName); }

VipZaDan* VipZaDan::createCCBNode() {
    registerLoader();
    return createFile(kClassName, kFolder);
}

VipZaDan::~VipZaDan() {
    // The counterpart of the load in onNodeLoaded. The manager may already be gone, hence the
    // test.
    if (ResManager* resources = ResManager::existing()) resources->unCacheFileForName(kSheet);
}

bool VipZaDan::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("_endTime", CCNode, _endTime)
    CCB_MEMBER_ASSIGN("_lblTipTitle", CCNode, _lblTipTitle)
    CCB_MEMBER_ASSIGN("_lblTipValue", CCNode, _lblTipValue)
    CCB_MEMBER_ASSIGN("close", UDButton, _close)
    CCB_MEMBER_ASSIGN("_btnZaDan", UDButton, _btnZaDan)
    return false;
}

void VipZaDan::onNodeLoaded(CCNode*, CCNodeLoader*) {
    // Done ahead of onEnter, where the eggs look up their pictures by name.
    ResManager::shared()->loadIfNotExist(kSheet);
    if (_close) _close->registerCallFunc(this, callfunc_selector(VipZaDan::closeClicked));
    if (_btnZaDan) _btnZaDan->registerCallFunc(this, callfunc_selector(VipZaDan::btnZaDanClicked));
}

void VipZaDan::closeClicked() { UIHandle::Instance()->closeViews(); }

// Makes the eggs once, even if the board enters again, and then requests the data. openedView is
// set first because the answer is delivered through it.
void VipZaDan::onEnter() {
    ccbClass::onEnter();
    openedView = this;
    if (!eggAt(1)) initEggs();
    NetworkLogic::send_message(GameMessageFactory::construct_BREAK_EGG_INFO_REQ());
    WaitingLayer::instance()->show(welfare::text("wait"), kWaitSeconds);
}

void VipZaDan::onExit() {
    if (openedView == this) openedView = nullptr;
    // With openedView cleared, a late answer no longer reaches refreshEggData, which would have
    // hidden the waiting layer.
    if (WaitingLayer* waiting = WaitingLayer::existing()) waiting->hide();
    ccbClass::onExit();
}

void VipZaDan::initEggs() {
    // Gives every location a slot, because placePrize writes into this list by index.
    m_prizeOf.assign(kEggs, nullptr);
    for (int i = 0; i < kEggs; ++i) {
        goldenEggNode* egg = goldenEggNode::create(this);
        if (!egg) continue;
        egg->setPosition(homeOf(i));
        addChild(egg, 1, kFirstEggTag + i);
    }
}

// Null for a location outside 1 to kEggs or when that egg could not be made. The cast is there
// because getChildByTag is not a const method.
goldenEggNode* VipZaDan::eggAt(int location) const {
    if (location < 1 || location > kEggs) return nullptr;
    return dynamic_cast<goldenEggNode*>(const_cast<VipZaDan*>(this)->getChildByTag(kFirstEggTag + location - 1));
}

// The result belongs to m_contents and is valid until the next refreshEggData.
const EggContent* VipZaDan::prizeOn(int location) const {
    if (location < 1 || location > static_cast<int>(m_prizeOf.size())) return nullptr;
    return m_prizeOf[static_cast<size_t>(location - 1)];
}

// value6 holds the location of a broken egg, and 0 marks a prize still hidden. Both sides are
// compared as unsigned bytes.
const EggContent* VipZaDan::getEggInfoAtLoc(uint8_t location) const {
    for (const auto& content : m_contents) {
        if (content && static_cast<uint8_t>(content->value6) == location) return content.get();
    }
    return nullptr;
}

const EggContent* VipZaDan::getEggInfoForId(int eggId) const {
    for (const auto& content : m_contents) {
        if (content && content->value1 == eggId) return content.get();
    }
    return nullptr;
}

// A non-zero VIP value takes precedence: 200 and 3 show the VIP title with 3, while 200 and 0 show
// the other title with 200.
void VipZaDan::setTip(int32_t valueNoVip, int8_t valueVip) {
    const bool vip = valueVip != 0;
    welfare::setLabelText(_lblTipTitle, welfare::text(vip ? "axe_egg_vip" : "axe_egg_novip"));
    welfare::setLabelText(_lblTipValue, std::to_string(vip ? int64_t{valueVip} : int64_t{valueNoVip}));
}

// Replaces whatever prize the egg showed. The cell goes on the split egg, so it appears and
// disappears with it.
void VipZaDan::placePrize(goldenEggNode* egg, const EggContent* content) {
    if (!egg || !content) return;
    CCNode* split = egg->getSeparateEgg();
    split->removeChildByTag(goldenEggNode::kPrizeTag, true);
    BagItemCell* cell = BagItemCell::createArticle(content->value2, true, content->value4, content->value5 != 0);
    if (!cell) return;
    cell->registerMenuHandler(this, menu_selector(VipZaDan::onClickItem));
    cell->setCount(content->value3);
    // onClickItem reads the item back from this identifier to open its tip.
    cell->setIdentifier(content->value2);
    cell->setAnchorPoint(CCPoint(0.5f, 0.5f));
    cell->setPosition(CCPoint(split->getContentSize().width / 2, split->getContentSize().height / 2));
    split->addChild(cell, 2, goldenEggNode::kPrizeTag);
    // The tag gives the slot: the egg tagged kFirstEggTag + 2 is location 3 and fills index 2.
    m_prizeOf[static_cast<size_t>(egg->getTag() - kFirstEggTag)] = content;
}

// Takes over the records and lays out the board in two passes: first the eggs already broken, each
// at its own location, then the hidden prizes in random order on the eggs that are left.
void VipZaDan::refreshEggData(int8_t count, int32_t valueNoVip, int8_t valueVip, const std::string& endTime,
                              std::vector<std::unique_ptr<EggContent>>& contents) {
    if (WaitingLayer* waiting = WaitingLayer::existing()) waiting->hide();
    m_contents.clear();
    for (auto& content : contents) {
        if (content) m_contents.push_back(std::move(content));
    }
    contents.clear();
    // The old entries pointed into the records just dropped, so they are reset before anything
    // reads them.
    m_prizeOf.assign(kEggs, nullptr);
    m_count = count;
    welfare::setLabelText(_endTime, endTime);
    setTip(valueNoVip, valueVip);
    for (int location = 1; location <= kEggs; ++location) {
        const EggContent* content = getEggInfoAtLoc(static_cast<uint8_t>(location));
        goldenEggNode* egg = eggAt(location);
        if (!content || !egg) continue;
        // Must come before the second pass, which skips broken eggs and would otherwise put a
        // random prize over the real one.
        egg->setIsBreaked(true);
        egg->openEgg(false);
        placePrize(egg, content);
        m_someBroken = true;
    }
    // Once an egg has been broken there is no shuffling any more, so the button is disabled.
    if (m_someBroken && _btnZaDan) _btnZaDan->setEnabled(false, false, true);
    std::vector<size_t> hidden;
    for (size_t i = 0; i < m_contents.size(); ++i) {
        if (m_contents[i]->value6 == 0) hidden.push_back(i);
    }
    std::vector<size_t> shuffled;
    // Draws without replacement. From hidden 0, 2, 5 a pick of 1 takes 2 and leaves 0 and 5. The
    // last one is taken without asking for a random number.
    while (!hidden.empty()) {
        const size_t pick = hidden.size() == 1 ? 0 : uniform(static_cast<unsigned>(hidden.size()));
        shuffled.push_back(hidden[pick]);
        hidden.erase(hidden.begin() + static_cast<long>(pick));
    }
    size_t next = 0;
    const int walk = std::min<int>(static_cast<int>(m_contents.size()), kEggs);
    for (int location = 1; location <= walk; ++location) {
        goldenEggNode* egg = eggAt(location);
        if (!egg || egg->getIsBreaked() || next >= shuffled.size()) continue;
        placePrize(egg, m_contents[shuffled[next++]].get());
        // With an egg already broken the player is past the shuffle, so the others close at once.
        // Otherwise they stay open until the button is pressed.
        if (m_someBroken) egg->closeEgg();
    }
}

// Closes the eggs and shuffles them for show. The button and the whole eggs are disabled
// meanwhile, so neither a second shuffle nor a break can start in the middle; eggDealt enables
// them again.
void VipZaDan::btnZaDanClicked() {
    if (m_count == kUsedOut) {
        AlertView::Instance()->show(welfare::text("axe_egg_usedout"));
        return;
    }
    if (_btnZaDan) _btnZaDan->setEnabled(false, false, true);
    bool allEggs = true;
    for (int location = 1; location <= kEggs; ++location) allEggs &= eggAt(location) != nullptr;
    // The loop below uses each egg without a test, so it runs only when all of them exist.
    // Gathering and dealing go on either way, as they test each egg.
    if (!allEggs) {
        CCLOG("egg nums error! , %s", "showCloseEggsAni");
    } else {
        for (int location = 1; location <= kEggs; ++location) {
            goldenEggNode* egg = eggAt(location);
            if (egg->getIsBreaked()) continue;
            egg->closeEgg();
            egg->getWholeEgg()->setEnabled(false, false, false);
        }
    }
    // Each pause outlasts the movement before it: closing takes 0.3 of the first 0.6, and
    // gathering 0.3 of the following 0.9. The eggs are dealt at 1.5 and back in place at 1.8.
    runAction(CCSequence::create(CCDelayTime::create(0.6f), CCCallFunc::create(this, callfunc_selector(VipZaDan::gather)),
                                 CCDelayTime::create(0.9f), CCCallFunc::create(this, callfunc_selector(VipZaDan::deal)), nullptr));
}

void VipZaDan::gather() {
    for (int location = 1; location <= kEggs; ++location) {
        if (goldenEggNode* egg = eggAt(location)) {
            egg->runAction(CCSequence::create(CCMoveTo::create(0.3f, kGatherPoint),
                                              CCCallFuncN::create(this, callfuncN_selector(VipZaDan::eggGathered)), nullptr));
        }
    }
}

void VipZaDan::eggGathered(CCNode* egg) {
    // All eggs now lie on one point, so the first is enough to show the pile. deal makes the
    // others visible again.
    if (egg && egg->getTag() != kFirstEggTag) egg->setVisible(false);
}

void VipZaDan::deal() {
    for (int location = 1; location <= kEggs; ++location) {
        goldenEggNode* egg = eggAt(location);
        if (!egg) continue;
        egg->setVisible(true);
        // Each egg returns to its own place, so tags and locations still agree after the shuffle.
        egg->runAction(CCSequence::create(CCMoveTo::create(0.3f, homeOf(location - 1)),
                                          CCCallFuncN::create(this, callfuncN_selector(VipZaDan::eggDealt)), nullptr));
    }
}

// Called for every egg, but only the first one acts. All moves start together and take 0.3, so its
// arrival stands for the rest.
void VipZaDan::eggDealt(CCNode* dealt) {
    if (!dealt || dealt->getTag() != kFirstEggTag) return;
    for (int location = 1; location <= kEggs; ++location) {
        if (goldenEggNode* egg = eggAt(location)) egg->getWholeEgg()->setEnabled(true, false, false);
    }
    if (!m_someBroken && _btnZaDan) _btnZaDan->setEnabled(true, false, true);
}

void VipZaDan::requestBreak(int location) {
    NetworkLogic::send_message(GameMessageFactory::construct_BREAK_EGG_OPERATION_REQ(static_cast<int8_t>(location)));
}

// Handles the server's answer to a break. A negative eggId is a refusal: all eggs become tappable
// again, and the tip stays as it was.
void VipZaDan::breakOneEgg(int8_t eggId, int8_t location, int32_t valueNoVip, int8_t valueVip) {
    CCLOG("=====> break one egg at location : %d, eggId %d", location, eggId);
    if (eggId < 0) {
        for (int i = 1; i <= kEggs; ++i) {
            if (goldenEggNode* egg = eggAt(i)) egg->setIsBreaking(false);
        }
        return;
    }
    setTip(valueNoVip, valueVip);
    goldenEggNode* egg = eggAt(location);
    if (!egg) return;
    egg->setIsBreaking(false);
    egg->setIsBreaked(true);
    egg->openEgg(true);
    // Replaces the prize the shuffle had put there by the one the server names. An id that matches
    // no record leaves the earlier cell.
    if (const EggContent* content = getEggInfoForId(eggId)) placePrize(egg, content);
    m_someBroken = true;
    if (_btnZaDan) _btnZaDan->setEnabled(false, false, true);
}

// Opens the tip for the tapped prize, using the item number placePrize stored in the cell, and
// places it beside that cell.
void VipZaDan::onClickItem(CCObject* sender) {
    auto* cell = dynamic_cast<UDPageCell*>(sender);
    if (!cell) return;
    ItemInfoView* tip = ItemInfoView::create(static_cast<int>(cell->getIdentifier()));
    if (!tip) return;
    UIHandle::Instance()->addChild(tip);
    ccnode_adjust_postion(tip, cell, welfare::kTipMargins);
}

/*
 * Shows the hero's eleven value rows in two columns and handles the buttons beside them. Rows are
 * addressed by a number from 0 to 10, and showRow is the one place that knows where a row's value
 * comes from: the record, the hero or the bag. initAllStatus paints the rows once the layout is
 * loaded; afterwards propertyChanged and itemChange translate notices into row numbers and repaint
 * those rows. Notices and touches are received between onEnter and onExit. Row tips and small
 * buttons are recognised by their node tags.
 */
#include "hud/panels/PropertyPerson.h"

#include <cstdio>

#include "app/BoxedInt64.h"
#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "core/CCArray.h"
#include "core/CCDirector.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "core/CCString.h"
#include "core/CCTouch.h"
#include "core/CCTouchDispatcher.h"
#include "gfx/CCLabelBMFont.h"
#include "hud/FeatureLinks.h"
#include "hud/HudWindows.h"
#include "hud/panels/PropertyTips.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "net/messages/ItemMessages.h"
#include "net/records/AbstractPlayer.h"
#include "roles/Hero.h"
#include "net/records/PlayerBattleAgent.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr const char* kPropertyChanged = "propertyChanged";
constexpr const char* kTipFrame = "tips_panel.png";
const CCSize kTipSize(369, 91);
constexpr int kTipHoldSeconds = 5;
constexpr float kTipFadeSeconds = 0.2f;
// A tip keeps the height of its button but takes a fixed x for its column: 652 for rows 0 to 4,
// 229 for rows 5 to 10.
constexpr float kLeftRowTipX = 652;
constexpr float kRightRowTipX = 229;
constexpr int kFirstRightRow = 5;
// Rows below this number hang under the left node, the others under the right one.
constexpr int kValueHolderTag = 1;
// Both tags are 1 but apply at different depths: first the holder inside the row, then the label
// inside the holder.
constexpr int kValueLabelTag = 1;

std::string decimal(long long value) { return std::to_string(value); }

std::string fraction(int a, int b) {
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", a, b);
    return text;
}
}  // namespace

int PropertyPerson::careerOptionCode(int career) {
    static const int kCodes[] = {72, 71, 73, 70};
    // Codes are not in career order, so the table is needed. The -1 tells smallBtnCallBack to send
    // nothing.
    return career >= 0 && career < 4 ? kCodes[career] : -1;
}

// "buttons" is the one selector name resolved here, and its handler does nothing; other names give
// null.
SEL_MenuHandler PropertyPerson::onResolveCCBCCMenuItemSelector(CCObject* pTarget, const char* pSelectorName) {
    if (std::string(pSelectorName) == "buttons") return menu_selector(PropertyPerson::clickNickname);
    return nullptr;
}

bool PropertyPerson::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    const std::string name = pMemberVariableName;
    // These two names need no member: the handler is attached as the node arrives and later tells
    // the buttons apart by tag. Thus several nodes may carry the same name.
    if (name == "tipsBtn" || name == "smallBtn") {
        auto* button = dynamic_cast<UDButton*>(pNode);
        if (!button) return false;
        button->registerMenuHandler(this, name == "tipsBtn" ? menu_selector(PropertyPerson::tipsBtnCallBack)
                                                            : menu_selector(PropertyPerson::smallBtnCallBack));
        return true;
    }
    CCB_MEMBER_ASSIGN("_leftNode", CCNode, m_leftNode)
    CCB_MEMBER_ASSIGN("_rightNode", CCNode, m_rightNode)
    CCB_MEMBER_ASSIGN("close", UDButton, m_close)
    return false;
}

void PropertyPerson::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    CCAssert(m_leftNode, kMissingMember);
    CCAssert(m_rightNode, kMissingMember);
    if (m_close) m_close->registerCallFunc(this, callfunc_selector(PropertyPerson::closeClicked));
    // Painting needs the two column nodes, which are bound by now. A missing column makes its rows
    // be skipped.
    initAllStatus();
}

void PropertyPerson::onEnter() {
    CCSprite::onEnter();
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, callfuncO_selector(PropertyPerson::propertyChanged), kPropertyChanged, nullptr);
    centre->addObserver(this, callfuncO_selector(PropertyPerson::itemChange), hud::kItemChangeNotice, nullptr);
    // The priority places the panel among the other touch delegates, lower numbers being asked
    // first. The final true swallows a touch that ccTouchBegan accepts, so it does not reach the
    // delegates behind.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Undoes what onEnter registered; otherwise touches and notices would still come to a panel that
// has left the scene.
void PropertyPerson::onExit() {
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    CCSprite::onExit();
}

bool PropertyPerson::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    const CCPoint local = convertTouchToNodeSpace(touch);
    return CCRect(0, 0, getContentSize().width, getContentSize().height).containsPoint(local);
}

// Walks column, row, holder and label, giving null as soon as a step is missing. Row 6, for
// example, is child 6 of the right node, then child 1, then child 1 again.
CCNode* PropertyPerson::valueLabel(int tag) {
    if (tag < 0 || tag > kLastRow) return nullptr;
    CCNode* column = tag < kFirstRightRow ? m_leftNode : m_rightNode;
    CCNode* row = column ? column->getChildByTag(tag) : nullptr;
    CCNode* holder = row ? row->getChildByTag(kValueHolderTag) : nullptr;
    return holder ? holder->getChildByTag(kValueLabelTag) : nullptr;
}

void PropertyPerson::setValueById(int tag, const std::string& text) {
    // A missing label, or one that is not a CCLabelBMFont, is passed over silently.
    if (auto* label = dynamic_cast<CCLabelBMFont*>(valueLabel(tag))) label->setString(text.c_str());
}

void PropertyPerson::showRow(int tag) {
    Hero* hero = Hero::Instance();
    const PlayerBattleAgent* r = hero ? hero->getInfo() : nullptr;
    // Bag counts do not need the hero's record, so these rows are handled before the check for it.
    // Row 8 counts article kCountedArticles[1], which is 11000707.
    if (tag >= 7 && tag <= kLastRow) {
        setValueById(tag, decimal(feature_links::bagCountOfArticle(kCountedArticles[tag - 7])));
        return;
    }
    // A record here also implies a hero, which is why rows 2 and 3 can use the hero pointer
    // without a check.
    if (!r) return;
    switch (tag) {
        case 0: {
            char text[32];
            // The stored value is in tenths: 125 is shown as "12.5".
            std::snprintf(text, sizeof text, "%.1f", r->getTrainValue() / 10.0);
            setValueById(0, text);
            break;
        }
        case 1: setValueById(1, fraction(r->getCurPower(), r->getMaxPower())); break;
        case 2: setValueById(2, decimal(hero->getGangHelptribute())); break;
        case 3: setValueById(3, decimal(hero->getGangBuild())); break;
        case 4: setValueById(4, decimal(r->getPkValue())); break;
        case 5: setValueById(5, decimal(r->getLunjianScore())); break;
        case 6: setValueById(6, fraction(r->getGongXunValue(), r->getMaxGongxunValue())); break;
        default: break;
    }
}

void PropertyPerson::initAllStatus() {
    for (int tag = 0; tag <= kLastRow; ++tag) showRow(tag);
}

// Translates the member number into a row and lets showRow fetch the value. Both parts of a
// fraction lead to the same row, such as current and maximum power to row 1.
void PropertyPerson::propertyChanged(CCObject* member) {
    auto* number = dynamic_cast<CCInteger*>(member);
    if (!number) return;
    switch (number->getValue()) {
        case kPlayerMem_CurPower:
        case kPlayerMem_MaxPower: showRow(1); break;
        case kPlayerMem_TrainValue: showRow(0); break;
        case kPlayerMem_GongXunValue:
        case kPlayerMem_MaxGongxunValue: showRow(6); break;
        case kPlayerMem_GangAttribute: showRow(2); break;
        case kPlayerMem_GangPermission: showRow(3); break;
        case kPlayerMem_PkValue: showRow(4); break;
        case kPlayerMem_LunjianScore: showRow(5); break;
        default: break;
    }
}

// The notice carries an item's id, while the rows count by article, so the article is looked up
// first. A match at position i repaints row 7 + i; other items leave the rows alone.
void PropertyPerson::itemChange(CCObject* item) {
    auto* id = dynamic_cast<BoxedInt64*>(item);
    if (!id) return;
    Article* article = feature_links::articleOfItem(id->getValue());
    if (!article) return;
    for (int i = 0; i < 4; ++i) {
        if (article->getId() == kCountedArticles[i]) showRow(7 + i);
    }
}

void PropertyPerson::tipsBtnCallBack(CCObject* sender) {
    auto* button = dynamic_cast<CCNode*>(sender);
    if (!button) return;
    const int tag = button->getTag();
    CCArray* texts = Strings::shared()->strArrayForKey("role_people_tips");
    std::string text;
    // The tag is used directly as the text index here, since row numbers start at 0.
    if (texts && tag >= 0 && static_cast<unsigned>(tag) < texts->count()) {
        if (auto* s = dynamic_cast<CCString*>(texts->objectAtIndex(static_cast<unsigned>(tag)))) text = s->getCString();
    }
    CCPoint at = CCPointZero;
    if (tag >= 0 && tag <= kLastRow && button->getParent()) {
        // A button's position is relative to its parent, so it is taken to world space through the
        // parent and then into the panel's space, where the bubble is placed.
        const CCPoint world = button->getParent()->convertToWorldSpace(button->getPosition());
        at = CCPoint(tag < kFirstRightRow ? kLeftRowTipX : kRightRowTipX, convertToNodeSpace(world).y);
    }
    showTipsAction(text, at);
}

void PropertyPerson::showTipsAction(const std::string& text, const CCPoint& point) {
    // Without a text nothing changes; a bubble already shown keeps its place and words.
    if (text.empty()) return;
    if (m_tips) {
        m_tips->setPosition(point);
        m_tips->updateTips(text);
        return;
    }
    m_tips = PropertyTips::create(kTipSize, kTipFrame, text, kTipHoldSeconds, kTipFadeSeconds);
    if (!m_tips) return;
    m_tips->setPosition(point);
    addChild(m_tips);
}

void PropertyPerson::smallBtnCallBack(CCObject* sender) {
    auto* button = dynamic_cast<CCNode*>(sender);
    if (!button) return;
    UIHandle* root = UIHandle::Instance();
    // The tag selects the action: windows are read from their layout and added to the root if
    // reading succeeds, while the other buttons send a request. Unknown tags do nothing.
    switch (button->getTag()) {
        case 100:
            if (CCNode* skills = hud::readWindow("NewSkillView", "ccb/ccb")) {
                skills->setPosition(ScreenCenter());
                root->addChildWithShader(skills);
            }
            break;
        case 101: NetworkLogic::send_message(GameMessageFactory::construct_BUY_POWER_REQ()); break;
        case 105:
            if (CCNode* holes = hud::readWindow("EquipOpenHole", "ccb/refinery")) {
                root->addChildWithShader(holes, kEquipHoleTag, 0, true, UIHandle::kChildNormal, true);
            }
            break;
        case 106:
            if (CCNode* shop = hud::readWindow("GongXunShop", "ccb/shop")) {
                shop->setPosition(ScreenCenter());
                root->addChild(shop, 0, UIHandle::kChildExclusive, 0);
            }
            break;
        case 107: NetworkLogic::send_message(GameMessageFactory::construct_OPTION_OPERATE_REQ(254)); break;
        case 108: NetworkLogic::send_message(GameMessageFactory::construct_OPTION_OPERATE_REQ(240)); break;
        case 109: NetworkLogic::send_message(GameMessageFactory::construct_OPTION_OPERATE_REQ(130)); break;
        case 1010: {
            Hero* hero = Hero::Instance();
            // Without a hero, a record or a known career the code stays -1 and no message goes
            // out. Career 2 sends 73.
            const int code = hero && hero->getInfo() ? careerOptionCode(hero->getInfo()->getCareer()) : -1;
            if (code >= 0) NetworkLogic::send_message(GameMessageFactory::construct_OPTION_OPERATE_REQ(code));
            break;
        }
        default: break;
    }
}

void PropertyPerson::closeClicked() {
    UIHandle* root = UIHandle::Instance();
    // What is removed is the root's child tagged 38, the whole role window, and not this tab by
    // itself.
    if (root->getChildByTag(kRoleWindowTag)) root->removeChildByTag(kRoleWindowTag, true);
}

/*
 * Shows the hero's resistance numbers on two pages driven by tables, where each row ties a label's
 * layout name to a record member and its getter. Shared templates bind, write and refresh the
 * labels by row index. While on stage, both pages listen for property changes and rewrite just the
 * labels whose member matches. The element page creates the status page as a hidden child and
 * switches between the two through a segment. Each page keeps one tip bubble and picks its text
 * and place from the tag of the pressed button.
 */
#include "hud/panels/ResistancePages.h"

#include <vector>

#include "app/Strings.h"
#include "core/CCArray.h"
#include "core/CCDirector.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "core/CCString.h"
#include "core/CCTouch.h"
#include "core/CCTouchDispatcher.h"
#include "gfx/CCLabelBMFont.h"
#include "hud/panels/PropertyTips.h"
#include "net/records/AbstractPlayer.h"
#include "roles/Hero.h"
#include "net/records/PlayerBattleAgent.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
// The notification's object is expected to be a CCInteger holding the number of the changed
// member; refresh ignores other payloads.
constexpr const char* kPropertyChanged = "propertyChanged";

// One shown value: its label's layout name, the record member that changes it and how to read it.
struct Value {
    const char* name;
    int member;
    // The getters return a reference, and the pointer type has to match that exactly for the table
    // rows to compile.
    const int16_t& (AbstractPlayer::*get)() const;
};

// ("iceAtk", IceAtk) becomes {"iceAtk", kPlayerMem_IceAtk, &AbstractPlayer::getIceAtk}, so the
// second argument must be spelled as in both the enumerator and the getter.
#define RESISTANCE_VALUE(LABEL, FIELD) {LABEL, kPlayerMem_##FIELD, &AbstractPlayer::get##FIELD}
// Row i belongs to m_labels[i]. A row too many fails to compile, but a missing one would be
// zero-filled, and its null name would break the string comparisons below.
const Value kElementValues[ResistanceElement::kValueCount] = {
    RESISTANCE_VALUE("iceAtk", IceAtk),       RESISTANCE_VALUE("iceDef", IceDef),     RESISTANCE_VALUE("iceUnDef", IceUnDef),
    RESISTANCE_VALUE("fireAtk", FireAtk),     RESISTANCE_VALUE("fireDef", FireDef),   RESISTANCE_VALUE("fireUnDef", FireUnDef),
    RESISTANCE_VALUE("windAtk", WindAtk),     RESISTANCE_VALUE("windDef", WindDef),   RESISTANCE_VALUE("windUnDef", WindUnDef),
    RESISTANCE_VALUE("shockAtk", ShockAtk),   RESISTANCE_VALUE("shockDef", ShockDef), RESISTANCE_VALUE("shockUnDef", ShockUnDef)};
const Value kStatusValues[ResistancePanel::kValueCount] = {
    RESISTANCE_VALUE("phyUnCrit", PhyUnCrit),       RESISTANCE_VALUE("magicUnCrit", MagicUnCrit),
    RESISTANCE_VALUE("dizzAtk", DizzAtk),           RESISTANCE_VALUE("dizzUnAtk", DizzUnAtk),
    RESISTANCE_VALUE("dizzDef", DizzDef),           RESISTANCE_VALUE("dizzUnDef", DizzUnDef),
    RESISTANCE_VALUE("hordeAtk", HordeAtk),         RESISTANCE_VALUE("hordeUnAtk", HordeUnAtk),
    RESISTANCE_VALUE("hordeDef", HordeDef),         RESISTANCE_VALUE("hordeUnDef", HordeUnDef),
    RESISTANCE_VALUE("silenceAtk", SilenceAtk),     RESISTANCE_VALUE("silenceUnAtk", SilenceUnAtk),
    RESISTANCE_VALUE("silenceDef", SilenceDef),     RESISTANCE_VALUE("silenceUnDef", SilenceUnDef),
    RESISTANCE_VALUE("slowAtk", SlowAtk),           RESISTANCE_VALUE("slowUnAtk", SlowUnAtk),
    RESISTANCE_VALUE("slowDef", SlowDef),           RESISTANCE_VALUE("slowUnDef", SlowUnDef)};
#undef RESISTANCE_VALUE

// Null while there is no hero; write then leaves the labels as they are.
const PlayerBattleAgent* heroRecord() {
    Hero* hero = Hero::Instance();
    return hero ? hero->getInfo() : nullptr;
}

// A label that the layout did not bind, or a missing record, is skipped without changing any text.
void write(CCLabelBMFont* label, const Value& value, const PlayerBattleAgent* record) {
    if (label && record) label->setString(std::to_string((record->*value.get)()).c_str());
}

// Binds a value label or its tip button ("...Btn") by the table's names.
template <size_t N>
bool bindValue(const Value (&values)[N], CCLabelBMFont* (&labels)[N], const std::string& name, CCNode* node,
               CCObject* target, SEL_MenuHandler tip) {
    // "iceAtk" binds the label of the first element row and "iceAtkBtn" hooks up its button. A
    // name that fits no row returns false.
    for (size_t i = 0; i < N; ++i) {
        if (name == values[i].name) {
            labels[i] = dynamic_cast<CCLabelBMFont*>(node);
            // A node of the wrong type leaves the label null and reports the name as not bound.
            return labels[i] != nullptr;
        }
        if (name == std::string(values[i].name) + "Btn") {
            auto* button = dynamic_cast<UDButton*>(node);
            if (button) button->registerMenuHandler(target, tip);
            return button != nullptr;
        }
    }
    return false;
}

template <size_t N>
void refresh(const Value (&values)[N], CCLabelBMFont* (&labels)[N], CCObject* member) {
    auto* number = dynamic_cast<CCInteger*>(member);
    if (!number) return;
    for (size_t i = 0; i < N; ++i) {
        // The loop does not stop at a match, so rows sharing one member would all be rewritten.
        if (values[i].member == number->getValue()) write(labels[i], values[i], heroRecord());
    }
}

// Null means either an unknown name or a label that has not been bound.
template <size_t N>
CCLabelBMFont* labelNamed(const Value (&values)[N], CCLabelBMFont* (&labels)[N], const std::string& name) {
    for (size_t i = 0; i < N; ++i) {
        if (name == values[i].name) return labels[i];
    }
    return nullptr;
}

std::string tipText(const char* key, int index) {
    CCArray* texts = Strings::shared()->strArrayForKey(key);
    // The sign is tested before the cast, since -1, the tag of a cocos2d-x node that was given
    // none, would turn into a huge unsigned index. A bad index gives an empty text, not an error.
    if (!texts || index < 0 || static_cast<unsigned>(index) >= texts->count()) return "";
    auto* text = dynamic_cast<CCString*>(texts->objectAtIndex(static_cast<unsigned>(index)));
    return text ? text->getCString() : "";
}
}  // namespace

// ---- Status page ----

bool ResistancePanel::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    return bindValue(kStatusValues, m_labels, pMemberVariableName, pNode, this, menu_selector(ResistancePanel::menuCallBack));
}

// Labels still unbound at this point are skipped, so binding has to come before this call.
void ResistancePanel::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) { delayInit(); }

void ResistancePanel::initAllStatus() {
    const PlayerBattleAgent* record = heroRecord();
    for (int i = 0; i < kValueCount; ++i) write(m_labels[i], kStatusValues[i], record);
}

void ResistancePanel::propertyChanged(CCObject* member) { refresh(kStatusValues, m_labels, member); }

CCLabelBMFont* ResistancePanel::label(const std::string& name) { return labelNamed(kStatusValues, m_labels, name); }

void ResistancePanel::onEnter() {
    CCNode::onEnter();
    // The last argument makes the page swallow the touches it claims, which keeps them from
    // delegates with a larger priority number.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
    CCNotificationCenter::sharedNotificationCenter()->addObserver(this, callfuncO_selector(ResistancePanel::propertyChanged),
                                                                  kPropertyChanged, nullptr);
}

void ResistancePanel::onExit() {
    // Undoes both registrations of onEnter; the two methods must stay in step, or a page off stage
    // would still receive touches and notifications.
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    CCNode::onExit();
}

bool ResistancePanel::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    // The status page stays on stage, and registered, while the element page covers for it.
    // Without this test the hidden page would swallow touches meant for the other one.
    if (!isVisible()) return false;
    const CCPoint local = convertTouchToNodeSpace(touch);
    return CCRect(0, 0, getContentSize().width, getContentSize().height).containsPoint(local);
}

void ResistancePanel::menuCallBack(CCObject* sender) {
    auto* button = dynamic_cast<CCNode*>(sender);
    if (!button) return;
    const int t = button->getTag();
    // The tag selects the corner as well as the text: 3 gives (625, 415), 5 gives (625, 200), 9
    // gives (205, 415), and 12 or more gives (205, 200). Renumbering the buttons changes both.
    const CCPoint at = t <= 3 ? CCPoint(625, 415) : t <= 7 ? CCPoint(625, 200) : t <= 11 ? CCPoint(205, 415) : CCPoint(205, 200);
    showTipsAction(tipText("resistance_pannel_tips", t), at);
}

void ResistancePanel::showTipsAction(const std::string& text, const CCPoint& point) { PropertyTips::showOn(this, m_tips, text, point); }

void ResistancePanel::tipsActionCallBack(float dt) {
    if (m_tips) m_tips->removeFromParentAndCleanup(true);
    // The pointer must be cleared along with the node, because showOn would otherwise refill a
    // removed bubble; when null, it makes a new one.
    m_tips = nullptr;
}

// ---- Element page ----

bool ResistanceElement::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("layer_1", CCNode, m_layer)
    CCB_MEMBER_ASSIGN("close", UDButton, m_close)
    return bindValue(kElementValues, m_labels, pMemberVariableName, pNode, this, menu_selector(ResistanceElement::menuCallBack));
}

void ResistanceElement::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    if (m_close) m_close->registerCallFunc(this, callfunc_selector(ResistanceElement::closeClicked));
    // A repeated call keeps the page already made and adds no second one.
    if (m_statusPage) return;
    // The loader is registered before the layout with the same class name is read.
    registerLayoutClass<ResistancePanelLoader>(ResistancePanel::kClassName);
    m_statusPage = ResistancePanel::createFile(ResistancePanel::kClassName, kFolder);
    if (!m_statusPage) return;
    m_statusPage->setPosition(CCPoint(24, 26));
    addChild(m_statusPage);
    // The element layer is the page seen first, until the segment reports index 1.
    m_statusPage->setVisible(false);
}

void ResistanceElement::closeClicked() { UIHandle::Instance()->closeViews(); }

void ResistanceElement::setValues() {
    const PlayerBattleAgent* record = heroRecord();
    for (int i = 0; i < kValueCount; ++i) write(m_labels[i], kElementValues[i], record);
}

void ResistanceElement::propertyChanged(CCObject* member) { refresh(kElementValues, m_labels, member); }

CCLabelBMFont* ResistanceElement::label(const std::string& name) { return labelNamed(kElementValues, m_labels, name); }

void ResistanceElement::onEnter() {
    CCSprite::onEnter();
    // Changes are not heard while off stage, so all values are written again on each entry.
    setValues();
    CCNotificationCenter::sharedNotificationCenter()->addObserver(this, callfuncO_selector(ResistanceElement::propertyChanged),
                                                                  kPropertyChanged, nullptr);
    // The segment survives onExit, so later entries stop here. Anything that must run on every
    // entry belongs above this line.
    if (m_segment) return;
    std::vector<std::string> titles;
    if (CCArray* names = Strings::shared()->strArrayForKey("resistanceSeg")) {
        for (unsigned i = 0; i < names->count(); ++i) {
            // Entries that are not strings are skipped, which shifts the later titles down by one
            // index. A missing array leaves the list empty.
            if (auto* name = dynamic_cast<CCString*>(names->objectAtIndex(i))) titles.emplace_back(name->getCString());
        }
    }
    m_segment = UDStackSegment::create(titles, false, 1, "font/font_label.fnt", "font/font_label.fnt", 1, "cm_tab_btn_normal.png",
                                       "cm_tab_btn_selected.png");
    if (!m_segment) return;
    m_segment->setDelegate(this);
    m_segment->setPosition(CCPoint(40, 490));
    addChild(m_segment);
}

void ResistanceElement::onExit() {
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    CCSprite::onExit();
}

void ResistanceElement::segmentChoosedAtIndexCallback(UDStackSegment* segment, int index) {
    // 0 is the element layer and 1 the status page. Other indices leave both as they were, so a
    // stray one cannot blank the window.
    if (index != 0 && index != 1) return;
    if (m_layer) m_layer->setVisible(index == 0);
    if (m_statusPage) m_statusPage->setVisible(index == 1);
}

void ResistanceElement::menuCallBack(CCObject* sender) {
    auto* button = dynamic_cast<CCNode*>(sender);
    if (!button) return;
    const int t = button->getTag();
    // Tags up to 3 give (650, 440), 4 to 7 give (230, 440), and 8 or more give (650, 220). The
    // same tag indexes the tip text.
    const CCPoint at = t <= 3 ? CCPoint(650, 440) : t <= 7 ? CCPoint(230, 440) : CCPoint(650, 220);
    showTipsAction(tipText("resistance_element_tips", t), at);
}

void ResistanceElement::showTipsAction(const std::string& text, const CCPoint& point) { PropertyTips::showOn(this, m_tips, text, point); }

void ResistanceElement::tipsActionCallBack(float dt) {
    if (m_tips) m_tips->removeFromParentAndCleanup(true);
    // Cleared so that the next tip creates a new bubble instead of using the removed one.
    m_tips = nullptr;
}

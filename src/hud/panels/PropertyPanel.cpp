/*
 * Fills the hero's attribute tab from the battle record, keeps it current and answers its buttons.
 * While the layout is read, onAssignCCBMemberVariable binds the nodes and onNodeLoaded then
 * attaches the click handlers. onEnter subscribes to "propertyChanged" and paints the whole tab.
 * Later notices carry a member number, for which propertyChanged rereads the record and rewrites
 * the matching label or bar. Tip buttons are told apart by node tag and share one bubble, held in
 * m_tips. Levelling up goes through a question in AlertView first, and onExit withdraws both the
 * subscription and a question still waiting.
 */
#include "hud/panels/PropertyPanel.h"

#include <cstdio>

#include "app/Global.h"
#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "core/CCArray.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "core/CCString.h"
#include "core/CCTouch.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCTexture2D.h"
#include "gfx/CCTextureCache.h"
#include "hud/FeatureLinks.h"
#include "hud/HudWindows.h"
#include "hud/panels/PropertyTips.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "net/records/AbstractPlayer.h"
#include "roles/Hero.h"
#include "net/records/PlayerBattleAgent.h"
#include "ui/AlertView.h"
#include "ui/TipsCenter.h"
#include "ui/UIHandle.h"
#include "ui/widgets/RatioBar.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr const char* kPropertyChanged = "propertyChanged";
// The number is the hero's career, so career 2 loads icon/head/half_hero_2.pvr.ccz.
constexpr const char* kHalfBody = "icon/head/half_hero_%d.pvr.ccz";
constexpr float kTipZoomDelta = 0.35f;
const CCSize kTipSize(369, 91);
constexpr int kTipHoldSeconds = 5;
constexpr float kTipFadeSeconds = 0.2f;
const CCPoint kUpperTip(218, 484);
const CCPoint kLowerTip(218, 323);
constexpr int kNoPetMessageKind = 2;
// Layout names in slot order: entry i binds m_tipButtons[i]. The list needs exactly
// kTipButtonCount entries, since a shorter one would leave null names for the binding loop to
// compare. Slot 0 also serves initAllStatus as the way to the buttons' parent. The tip text
// follows the node tag, not this order.
const char* const kTipButtonNames[PropertyPanel::kTipButtonCount] = {
    "genguBtn", "jingshenBtn", "zhiliBtn", "minjieBtn", "xiuweiBtn", "xiulianBtn", "xingyunBtn", "liliangBtn", "wuliAtkBtn",
    "fashuAtkBtn", "wuliDefBtn", "fashuDefBtn", "wuliDodgeBtn", "fashuDodgeBtn", "wuliHitBtn", "fashuHitBtn", "wuliCriBtn",
    "fashuCriBtn"};

// A null label is skipped. The attribute labels written through here are not among the members
// onNodeLoaded asserts, so a layout without one of them still shows the rest.
void setNumber(CCLabelTTF* label, long long value) {
    if (label) label->setString(std::to_string(value).c_str());
}

// Writes both ends in one label, so 120 and 150 read "120-150". Two 64-bit numbers take at most 20
// characters each, which with the dash and the terminator makes 42 of the 48 bytes.
void setRange(CCLabelTTF* label, long long low, long long high) {
    if (!label) return;
    char text[48];
    std::snprintf(text, sizeof text, "%lld-%lld", low, high);
    label->setString(text);
}

// Looks up one entry of a text array. A missing array, an index outside it or an entry that is not
// a string gives an empty string, so callers need no check of their own: with three texts, 0 to 2
// are found, while -1 and 3 come back empty.
std::string arrayText(const char* key, int index) {
    CCArray* texts = Strings::shared()->strArrayForKey(key);
    if (!texts || index < 0 || static_cast<unsigned>(index) >= texts->count()) return "";
    auto* text = dynamic_cast<CCString*>(texts->objectAtIndex(static_cast<unsigned>(index)));
    return text ? text->getCString() : "";
}
}  // namespace

PropertyPanel* PropertyPanel::createCCBNode() {
    // The loader has to be known before the file is read, because the reader creates the panel by
    // its class name.
    registerLayoutClass<PropertyPanelLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

// Called by the layout reader with a node and its layout name. The strings here, including the
// spelling "carrerLevel", must equal those in the layout file, or the member stays null. False at
// the end means that no name matched.
bool PropertyPanel::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    for (int i = 0; i < kTipButtonCount; ++i) {
        CCB_MEMBER_ASSIGN(kTipButtonNames[i], UDButton, m_tipButtons[i])
    }
    CCB_MEMBER_ASSIGN("roleName", CCLabelTTF, m_roleName)
    CCB_MEMBER_ASSIGN("gangName", CCLabelTTF, m_gangName)
    CCB_MEMBER_ASSIGN("master", CCLabelBMFont, m_master)
    CCB_MEMBER_ASSIGN("level", CCLabelBMFont, m_level)
    CCB_MEMBER_ASSIGN("qixue", CCLabelBMFont, m_qixue)
    CCB_MEMBER_ASSIGN("qixueSpr", RatioBar, m_qixueSpr)
    CCB_MEMBER_ASSIGN("fali", CCLabelBMFont, m_fali)
    CCB_MEMBER_ASSIGN("faliSpr", RatioBar, m_faliSpr)
    CCB_MEMBER_ASSIGN("jinlian", CCLabelBMFont, m_jinlian)
    CCB_MEMBER_ASSIGN("jinlianSpr", RatioBar, m_jinlianSpr)
    CCB_MEMBER_ASSIGN("endurance", CCLabelTTF, m_endurance)
    CCB_MEMBER_ASSIGN("strength", CCLabelTTF, m_strength)
    CCB_MEMBER_ASSIGN("spellpower", CCLabelTTF, m_spellpower)
    CCB_MEMBER_ASSIGN("dexterity", CCLabelTTF, m_dexterity)
    CCB_MEMBER_ASSIGN("spirit", CCLabelTTF, m_spirit)
    CCB_MEMBER_ASSIGN("luckValue", CCLabelTTF, m_luckValue)
    CCB_MEMBER_ASSIGN("phyAtk", CCLabelTTF, m_phyAtk)
    CCB_MEMBER_ASSIGN("magicAtk", CCLabelTTF, m_magicAtk)
    CCB_MEMBER_ASSIGN("phyDef", CCLabelTTF, m_phyDef)
    CCB_MEMBER_ASSIGN("magicDef", CCLabelTTF, m_magicDef)
    CCB_MEMBER_ASSIGN("phyDodge", CCLabelTTF, m_phyDodge)
    CCB_MEMBER_ASSIGN("magicDodge", CCLabelTTF, m_magicDodge)
    CCB_MEMBER_ASSIGN("phyHit", CCLabelTTF, m_phyHit)
    CCB_MEMBER_ASSIGN("magicHit", CCLabelTTF, m_magicHit)
    CCB_MEMBER_ASSIGN("phyCri", CCLabelTTF, m_phyCri)
    CCB_MEMBER_ASSIGN("magicCri", CCLabelTTF, m_magicCri)
    CCB_MEMBER_ASSIGN("halfHeroNode", CCNode, m_halfHeroNode)
    CCB_MEMBER_ASSIGN("name", CCLabelTTF, m_nameLabel)
    CCB_MEMBER_ASSIGN("carrerLevel", CCLabelTTF, m_careerLevelLabel)
    CCB_MEMBER_ASSIGN("roleImageBg", CCSprite, m_roleImageBg)
    CCB_MEMBER_ASSIGN("close", UDButton, m_close)
    CCB_MEMBER_ASSIGN("uplevelSpr", UDButton, m_uplevelSpr)
    CCB_MEMBER_ASSIGN("_btnShowAttached", UDButton, m_btnShowAttached)
    return false;
}

// Runs once the members are bound, so the handlers can be attached here. The null checks next to
// the asserts still matter in builds where CCAssert compiles to nothing.
void PropertyPanel::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    // The members asserted here are the main ones. The attribute labels and the three nodes
    // inherited from PersonShowPlus are left out of the check.
    for (CCNode* member : {static_cast<CCNode*>(m_roleName), static_cast<CCNode*>(m_gangName), static_cast<CCNode*>(m_master),
                           static_cast<CCNode*>(m_level), static_cast<CCNode*>(m_qixue), static_cast<CCNode*>(m_qixueSpr),
                           static_cast<CCNode*>(m_fali), static_cast<CCNode*>(m_faliSpr), static_cast<CCNode*>(m_jinlian),
                           static_cast<CCNode*>(m_jinlianSpr), static_cast<CCNode*>(m_halfHeroNode), static_cast<CCNode*>(m_close),
                           static_cast<CCNode*>(m_uplevelSpr), static_cast<CCNode*>(m_btnShowAttached)}) {
        CCAssert(member, kMissingMember);
    }
    for (UDButton* button : m_tipButtons) {
        CCAssert(button, kMissingMember);
        // The eighteen tip buttons share one handler, which receives the clicked button as sender
        // and reads its tag.
        if (button) button->registerMenuHandler(this, menu_selector(PropertyPanel::menuCallBack));
    }
    if (m_close) m_close->registerCallFunc(this, callfunc_selector(PropertyPanel::closePanel));
    if (m_uplevelSpr) m_uplevelSpr->registerCallFunc(this, callfunc_selector(PropertyPanel::uplevelCallback));
    if (m_btnShowAttached) m_btnShowAttached->registerCallFunc(this, callfunc_selector(PropertyPanel::showAttachedInfo));
}

// The table is rebuilt on each call from the current members, so a known name whose label was not
// bound also gives null.
CCNode* PropertyPanel::labelNamed(const std::string& name) {
    const std::pair<const char*, CCNode*> labels[] = {
        {"roleName", m_roleName}, {"gangName", m_gangName}, {"master", m_master}, {"level", m_level}, {"qixue", m_qixue},
        {"fali", m_fali}, {"jinlian", m_jinlian}, {"endurance", m_endurance}, {"strength", m_strength},
        {"spellpower", m_spellpower}, {"dexterity", m_dexterity}, {"spirit", m_spirit}, {"luckValue", m_luckValue},
        {"phyAtk", m_phyAtk}, {"magicAtk", m_magicAtk}, {"phyDef", m_phyDef}, {"magicDef", m_magicDef},
        {"phyDodge", m_phyDodge}, {"magicDodge", m_magicDodge}, {"phyHit", m_phyHit}, {"magicHit", m_magicHit},
        {"phyCri", m_phyCri}, {"magicCri", m_magicCri}, {"name", m_nameLabel}, {"carrerLevel", m_careerLevelLabel}};
    for (const auto& [labelName, node] : labels) {
        if (name == labelName) return node;
    }
    return nullptr;
}

// Closing is left to UIHandle, which manages the views; the panel does not remove itself.
void PropertyPanel::closePanel() { UIHandle::Instance()->closeViews(); }

void PropertyPanel::onEnter() {
    CCSprite::onEnter();
    // The null object means no filter: notices arrive whichever member number they carry, and
    // propertyChanged sorts them out.
    CCNotificationCenter::sharedNotificationCenter()->addObserver(this, callfuncO_selector(PropertyPanel::propertyChanged),
                                                                  kPropertyChanged, nullptr);
    // Changes posted while the panel was off the scene were missed, so the whole tab is painted
    // again on entry.
    initAllStatus();
}

void PropertyPanel::onExit() {
    // The centre keeps a plain pointer to the observer; left registered, the panel could be called
    // after it is gone.
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    // No alert centre means no question of this panel is waiting.
    if (AlertView* alerts = AlertView::existing()) alerts->removeMsgsForDelegateOrTarget(this);
    CCSprite::onExit();
}

// Touches come through the window root; the panel keeps those that begin on it.
bool PropertyPanel::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    // In the panel's own space its area starts at 0,0, so the test holds wherever the window is
    // placed or however it is scaled.
    const CCPoint local = convertTouchToNodeSpace(touch);
    return CCRect(0, 0, getContentSize().width, getContentSize().height).containsPoint(local);
}

// Null while there is no hero or the hero has no record. It is fetched anew for each use instead
// of being kept, and the show methods expect their caller to have checked it.
PlayerBattleAgent* PropertyPanel::heroRecord() {
    Hero* hero = Hero::Instance();
    return hero ? hero->getInfo() : nullptr;
}

// Shows one "current/maximum" pair as text and as a bar; either target may be null. For 50 of 200
// the label reads "50/200" and the bar gets 0.25.
void PropertyPanel::ScaleSetShow(RatioBar* bar, CCLabelBMFont* label, int64_t current, int64_t maximum) {
    if (label) {
        char text[64];
        std::snprintf(text, sizeof text, "%lld/%lld", static_cast<long long>(current), static_cast<long long>(maximum));
        label->setString(text);
    }
    // A maximum of zero would divide by zero, so the bar is shown full instead. The division is
    // done in double and narrowed to float afterwards, which keeps large 64-bit values from losing
    // digits before they are divided.
    if (bar) bar->setRatio(maximum == 0 ? 1.0f : static_cast<float>(static_cast<double>(current) / static_cast<double>(maximum)), false);
}

void PropertyPanel::showHealth(PlayerBattleAgent* r) { ScaleSetShow(m_qixueSpr, m_qixue, r->getHp(), r->getTotalHP()); }
void PropertyPanel::showMana(PlayerBattleAgent* r) { ScaleSetShow(m_faliSpr, m_fali, r->getMp(), r->getTotalMP()); }
void PropertyPanel::showExp(PlayerBattleAgent* r) {
    ScaleSetShow(m_jinlianSpr, m_jinlian, r->getExp(), r->getNextLevelExp());
    // The level-up button follows the same two values as the bar: with 100 needed, 99 disables it
    // and 100 enables it. A change to either value must therefore pass through here.
    if (m_uplevelSpr) m_uplevelSpr->setEnabled(r->getExp() >= r->getNextLevelExp(), false, false);
}
void PropertyPanel::showPhyAtk(PlayerBattleAgent* r) { setRange(m_phyAtk, r->getPhyAtkLow(), r->getPhyAtkHigh()); }
void PropertyPanel::showMagicAtk(PlayerBattleAgent* r) { setRange(m_magicAtk, r->getMagicAtkLow(), r->getMagicAtkHigh()); }

// Paints everything the tab shows, including what propertyChanged has no case for: names, gang,
// career, picture and both crit values.
void PropertyPanel::initAllStatus() {
    PlayerBattleAgent* r = heroRecord();
    // This depends on the attached pet and not on the record, so it is done before the early
    // return for a missing record.
    if (m_btnShowAttached) m_btnShowAttached->setEnabled(feature_links::possessionPetId() > 0, false, false);
    if (!r) return;
    showHealth(r);
    showMana(r);
    showExp(r);
    setNumber(m_endurance, r->getEndurance());
    setNumber(m_strength, r->getStrength());
    setNumber(m_spellpower, r->getSpellpower());
    setNumber(m_dexterity, r->getDexterity());
    setNumber(m_spirit, r->getSpirit());
    setNumber(m_luckValue, r->getLuckValue());
    showPhyAtk(r);
    showMagicAtk(r);
    setNumber(m_phyDef, r->getPhyDef());
    setNumber(m_magicDef, r->getMagicDef());
    setNumber(m_phyDodge, r->getPhyDodge());
    setNumber(m_magicDodge, r->getMagicDodge());
    setNumber(m_phyHit, r->getPhyHit());
    setNumber(m_magicHit, r->getMagicHit());
    setNumber(m_phyCri, r->getPhyCrit());
    setNumber(m_magicCri, r->getMagicCrit());
    if (m_halfHeroNode) {
        char path[64];
        std::snprintf(path, sizeof path, kHalfBody, static_cast<int>(r->getCareer()));
        // When the picture cannot be loaded, the holder is left as it is and the remaining fields
        // are still filled.
        if (CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(path)) {
            CCSprite* half = CCSprite::createWithTexture(texture);
            // With the anchor at the middle of the lower edge, the picture stands on the holder's
            // bottom and is centred across its width, whatever the size of the texture.
            half->setAnchorPoint(CCPoint(0.5f, 0));
            half->setPosition(CCPoint(m_halfHeroNode->getContentSize().width / 2, 0));
            m_halfHeroNode->addChild(half, 0);
        }
    }
    if (m_level) m_level->setString(std::to_string(static_cast<long long>(r->getLevel())).c_str());
    if (m_gangName) {
        m_gangName->setString(r->getGangName().c_str());
        AddStroke(m_gangName);
    }
    if (m_master) m_master->setString(arrayText("careerMgr", r->getCareer()).c_str());
    if (m_roleName) {
        m_roleName->setString(r->getName().c_str());
        AddStroke(m_roleName);
    }
    // The buttons are looked up by tags 1 to 18 under the parent of the first one, so those
    // sitting under another parent keep their own zoom.
    if (m_tipButtons[0] && m_tipButtons[0]->getParent()) {
        CCNode* row = m_tipButtons[0]->getParent();
        for (int tag = 1; tag <= kTipButtonCount; ++tag) {
            if (auto* button = dynamic_cast<UDButton*>(row->getChildByTag(tag))) button->setZoomDelta(kTipZoomDelta);
        }
    }
    // The inherited part shows the same record on the nodes bound as "name", "carrerLevel" and
    // "roleImageBg".
    ShowPlayerPBA(r);
    m_tips = nullptr;
}

// The notice tells which member changed but not its new value, so the value is read from the
// hero's record, which must be updated before the notice is posted. Anything but a CCInteger is
// ignored, as are member numbers without a case.
void PropertyPanel::propertyChanged(CCObject* member) {
    auto* number = dynamic_cast<CCInteger*>(member);
    PlayerBattleAgent* r = heroRecord();
    if (!number || !r) return;
    switch (number->getValue()) {
        case kPlayerMem_Level:
            if (m_level) m_level->setString(std::to_string(static_cast<long long>(r->getLevel())).c_str());
            break;
        // Current value and maximum share one text and one bar, so a change to either repaints the
        // pair. Experience, mana and the two attack ranges below work the same way.
        case kPlayerMem_Hp:
        case kPlayerMem_TotalHP: showHealth(r); break;
        case kPlayerMem_Exp:
        case kPlayerMem_NextLevelExp: showExp(r); break;
        case kPlayerMem_Mp:
        case kPlayerMem_TotalMP: showMana(r); break;
        case kPlayerMem_Strength: setNumber(m_strength, r->getStrength()); break;
        case kPlayerMem_Spellpower: setNumber(m_spellpower, r->getSpellpower()); break;
        case kPlayerMem_Dexterity: setNumber(m_dexterity, r->getDexterity()); break;
        case kPlayerMem_Endurance: setNumber(m_endurance, r->getEndurance()); break;
        case kPlayerMem_Spirit: setNumber(m_spirit, r->getSpirit()); break;
        case kPlayerMem_PhyAtkLow:
        case kPlayerMem_PhyAtkHigh: showPhyAtk(r); break;
        case kPlayerMem_MagicAtkLow:
        case kPlayerMem_MagicAtkHigh: showMagicAtk(r); break;
        case kPlayerMem_PhyDef: setNumber(m_phyDef, r->getPhyDef()); break;
        case kPlayerMem_MagicDef: setNumber(m_magicDef, r->getMagicDef()); break;
        case kPlayerMem_PhyHit: setNumber(m_phyHit, r->getPhyHit()); break;
        case kPlayerMem_MagicHit: setNumber(m_magicHit, r->getMagicHit()); break;
        case kPlayerMem_PhyDodge: setNumber(m_phyDodge, r->getPhyDodge()); break;
        case kPlayerMem_MagicDodge: setNumber(m_magicDodge, r->getMagicDodge()); break;
        case kPlayerMem_LuckValue: setNumber(m_luckValue, r->getLuckValue()); break;
        default: break;
    }
}

// Tags run from 1 to 18 while the texts count from 0, so the button tagged 8 shows text 7. Other
// tags are ignored.
void PropertyPanel::menuCallBack(CCObject* sender) {
    auto* button = dynamic_cast<CCNode*>(sender);
    if (!button) return;
    const int tag = button->getTag();
    if (tag < 1 || tag > kTipButtonCount) return;
    // Tags 1 to 5 and 8 use the upper position, y 484; tags 6, 7 and 9 to 18 use the lower one, y
    // 323.
    showTipsAction(arrayText("role_property_tips", tag - 1), tag <= 5 || tag == 8 ? kUpperTip : kLowerTip);
}

// While m_tips is set, that bubble is moved and given the new text, so several clicks in a row do
// not pile up bubbles. Otherwise a new one is created and added as a child of the panel.
void PropertyPanel::showTipsAction(const std::string& text, const CCPoint& point) {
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

// Removes the bubble and then clears the pointer, so that the next click creates a new one. The
// time argument is not used.
void PropertyPanel::tipsActionCallBack(float dt) {
    if (m_tips) m_tips->removeFromParentAndCleanup(true);
    m_tips = nullptr;
}

// Nothing is sent yet. The panel is passed along as the receiver of the answer, which arrives in
// alertViewCallback.
void PropertyPanel::uplevelCallback() { AlertView::shared()->show(Strings::shared()->strForKey("sureUpleve"), this, true); }

void PropertyPanel::alertViewCallback(AlertMsg& msg, kAlertBtnType button) {
    // Button 0 confirms and sends the request; another button drops the question without a
    // message. The level shown changes later, when a property notice arrives.
    if (static_cast<int>(button) == 0) NetworkLogic::send_message(GameMessageFactory::construct_LEVELUP_REQ());
}

// Opens the view of the attached pet beside its button. The pet is looked up again here, because
// the button's state dates from the last initAllStatus and the pet may have changed since.
void PropertyPanel::showAttachedInfo() {
    const int petId = feature_links::possessionPetId();
    if (petId < 1) {
        TipsCenter::shared()->addMessage(Strings::shared()->strForKey("noPossessionPet"), kNoPetMessageKind);
        return;
    }
    // One view at a time: it goes into this panel, so an open one is looked for here as well.
    if (UIHandle::Instance()->getChildByTag(kAttachedViewTag) || getChildByTag(kAttachedViewTag)) return;
    if (!m_btnShowAttached) return;
    // The view's maker is a replaceable link that may be empty; in that case the missing window is
    // reported by name and nothing opens.
    if (!featureLinks.makeAttachedInfo) {
        hud::notBuilt("AttachedInfoView");
        return;
    }
    CCNode* view = featureLinks.makeAttachedInfo(petId);
    if (!view) return;
    const CCPoint at = m_btnShowAttached->getPosition();
    const CCSize button = m_btnShowAttached->getContentSize();
    // The view's width is subtracted so that it extends to the left of a point 80 past the button.
    // With the button at 300,100 and 40 high, a view 200 wide goes to 180,128.
    view->setPosition(CCPoint(at.x + 80 - view->getContentSize().width, at.y + 0.7f * button.height));
    // The tag is what the check above looks for, so adding the view without it would let a second
    // click open another.
    addChild(view, 0, kAttachedViewTag);
}

/*
 * Fills the wide and narrow list cells that show one player, or one team in the wide cell. Both
 * cells share a base template that binds the common layout nodes, draws the selection and forwards
 * button clicks to the registered target. Each refresh overload takes a different record, passes
 * career, name, level and train value to fillCommon, and then sets the parts special to that
 * record. Layout nodes may be absent, so the helpers accept null. A refresh rewrites the train
 * value, so a custom one has to be set after it.
 */
#include "features/social/PlayerCells.h"

#include <cstdio>
#include <cstring>

#include "app/Global.h"
#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSprite.h"
#include "net/messages/RankInstanceMessages.h"
#include "net/messages/SocialMessages.h"
#include "net/messages/WorldEntryMessages.h"
#include "net/records/PlayerBattleAgent.h"
#include "roles/Team.h"
#include "ui/UIHelper.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr float kPressDelta = 0.02f;
constexpr float kFloorWordGap = 3;
const ccColor3B kFullColour = {255, 0, 0};
const ccColor3B kOpenColour = {0, 255, 0};
constexpr int kHeadKind = 0;

const char* text(const char* key) { return Strings::shared()->strForKey(key); }

std::string careerName(int career) {
    int index = career;
    return Strings::shared()->strForKey("careerMgr", index);
}

std::string levelText(int level) { return std::to_string(level) + text("level"); }

void setLabel(CCLabelTTF* label, const std::string& value) {
    if (label) label->setString(value.c_str());
}

// The value labels are kept to the width of their slot.
void limitWidth(CCNode* label, float width) {
    if (!label) return;
    // The content size leaves the scale out, so repeated calls do not shrink the label further. At
    // a width of 100, a text 125 wide gets a scale of 0.8, and a later one 60 wide goes back to 1.
    const float shown = label->getContentSize().width;
    label->setScaleX(shown > width && shown > 0 ? width / shown : 1.0f);
}

void showNode(CCNode* node, bool on) {
    if (node) node->setVisible(on);
}
}  // namespace

template <class T>
bool PlayerCellBase<T>::assignCommon(const char* name, CCNode* node) {
    // The assign macro picks up pMemberVariableName and pNode by these very names, so the
    // parameters are aliased to them. False means no common name matched, and the cell goes on to
    // try its own.
    const char* pMemberVariableName = name;
    CCNode* pNode = node;
    CCB_MEMBER_ASSIGN("_container", UDButton, m_container)
    CCB_MEMBER_ASSIGN("_background", CCScale9Sprite, m_background)
    CCB_MEMBER_ASSIGN("_headIcon", CCSprite, m_headIcon)
    CCB_MEMBER_ASSIGN("_name", CCLabelTTF, m_name)
    CCB_MEMBER_ASSIGN("_level", CCLabelTTF, m_level)
    CCB_MEMBER_ASSIGN("_trainValueLab", CCLabelTTF, m_trainValueLab)
    CCB_MEMBER_ASSIGN("_trainValue", CCLabelTTF, m_trainValue)
    CCB_MEMBER_ASSIGN("_linkSign", CCSprite, m_linkSign)
    CCB_MEMBER_ASSIGN("_btn", UDButton, m_btn)
    return false;
}

template <class T>
void PlayerCellBase<T>::loadedCommon() {
    if (m_container) {
        // The row under it takes the touch.
        m_container->setSwallowTouch(false);
        m_container->setHightlightWhenTouch(false);
        m_container->setZoomDelta(kPressDelta);
        m_container->setShrinkDelta(kPressDelta);
    }
    // Both cell types route their button through buttonClicked, which hands the cell itself to the
    // target.
    if (m_btn) m_btn->registerMenuHandler(this, menu_selector(PlayerCellBase<T>::buttonClicked));
    AddStroke(m_name);
    AddStroke(m_level);
    AddStroke(m_trainValueLab);
}

template <class T>
void PlayerCellBase<T>::setSelected(bool on) {
    // Skips the frame lookup when nothing changes. The flag is stored even without a background,
    // so the state stays right for a layout that lacks one.
    if (on == m_selected) return;
    m_selected = on;
    if (!m_background) return;
    if (CCSpriteFrame* frame = getSpriteFrame(on ? playercell::kSelectedFrame : playercell::kNormalFrame)) {
        m_background->setSpriteFrame(frame);
    }
    // Set after the frame, because a new frame may bring its own size; the background is stretched
    // to the container again.
    if (m_container) m_background->setPreferredSize(m_container->getContentSize());
}

template <class T>
void PlayerCellBase<T>::buttonClicked(CCObject* sender) {
    // Does nothing until both the target and its method are set. The target gets this cell, from
    // which it can tell which row was pressed.
    if (m_target && m_callback) (m_target->*m_callback)(this);
}

template <class T>
void PlayerCellBase<T>::fillCommon(int career, const std::string& name, int level, int trainValue) {
    if (m_headIcon) {
        // Without a texture for the career the icon keeps the picture it had.
        if (CCTexture2D* head = Global::shared()->getHeadTexture(kHeadKind, career)) m_headIcon->setTexture(head);
    }
    setLabel(m_name, name);
    setLabel(m_level, levelText(level));
    char value[32];
    // The train value is held in tenths: 1234 is shown as "123.4" and 50 as "5.0". Dividing by
    // 10.0 rather than 10 keeps the decimal.
    std::snprintf(value, sizeof value, "%.1f", trainValue / 10.0);
    setTrainValue(value);
}

template <class T>
void PlayerCellBase<T>::setTrainValue(const std::string& value) {
    // The text goes in first, since the width measured next depends on it.
    setLabel(m_trainValue, value);
    limitWidth(m_trainValue, playercell::kValueWidth);
}

// The template's methods are defined in this source file, so both cell types are instantiated here
// for other files to link against. A further cell type needs a line of its own.
template class PlayerCellBase<PlayerCell>;
template class PlayerCellBase<PlayerNarrowCell>;

// The wide cell.

PlayerCell* PlayerCell::createCell() {
    registerLayoutClass<PlayerCellLoader>(kClassName);
    return createFile(kClassName, playercell::kFolder);
}

bool PlayerCell::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    // Common names are tried first; the wide cell's own labels follow when none matches.
    if (assignCommon(pMemberVariableName, pNode)) return true;
    CCB_MEMBER_ASSIGN("_career", CCLabelTTF, m_career)
    CCB_MEMBER_ASSIGN("_btnLab", CCLabelTTF, m_btnLab)
    return false;
}

void PlayerCell::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    loadedCommon();
    AddStroke(m_career);
}

void PlayerCell::refresh(const PlayerBaseInfoPojo* player) {
    if (!player) return;
    fillCommon(player->getCareer(), player->getName(), player->getLevel(), player->getTrainValue());
    setLabel(m_career, careerName(player->getCareer()));
    // This record sets no link state here, so the sign is hidden in case an earlier refresh left
    // it on.
    showNode(m_linkSign, false);
}

void PlayerCell::refresh(const FriendPojo* buddy) {
    if (!buddy) return;
    // In this record byte1 is the career, value1 the level and value2 the train value in tenths. A
    // nonzero byte2 shows the link sign.
    fillCommon(buddy->byte1, buddy->name, buddy->value1, buddy->value2);
    setLabel(m_career, careerName(buddy->byte1));
    showNode(m_linkSign, buddy->byte2 != 0);
}

void PlayerCell::refresh(const BlackPojo* blocked) {
    if (!blocked) return;
    fillCommon(blocked->byte1, blocked->name, blocked->value1, blocked->value2);
    setLabel(m_career, careerName(blocked->byte1));
    // A blocked player's link state reads the other way round.
    showNode(m_linkSign, blocked->byte2 == 0);
    setLabel(m_btnLab, text("delete"));
}

void PlayerCell::refresh(const PlayerBattleAgent* player) {
    if (!player) {
        CCLog("[warn] info for playerCell is null");
        return;
    }
    fillCommon(player->getCareer(), player->getName(), player->getLevel(), player->getTrainValue());
    setLabel(m_career, careerName(player->getCareer()));
    // The sign marks a player who is not online.
    showNode(m_linkSign, !player->getOnline());
}

void PlayerCell::refresh(const InstanceTeamInfo* team) {
    if (!team) return;
    // text: leader; value1: level; value2: members; value3: floor; value5: career.
    fillCommon(team->value5, team->text, team->value1, 0);
    // For a team the career label shows the member count and the train value label the floor,
    // replacing the 0 that fillCommon has just written.
    setLabel(m_career, std::to_string(team->value2) + text("man"));
    setLabel(m_trainValueLab, text("atFloor"));
    setTrainValue(std::to_string(team->value3));
    if (m_trainValue && m_container) {
        // The floor word is made once and found again by its tag, so refreshing the same cell
        // moves it instead of adding another.
        auto* word = dynamic_cast<CCLabelTTF*>(m_container->getChildByTag(playercell::kFloorWordTag));
        // Needs the floor number set beforehand, as its width and scale decide the place. A label
        // at x 100, 60 wide and scaled by 0.5, puts the word at 100 + 30 + 3 = 133.
        const CCPoint place(m_trainValue->getPositionX() + m_trainValue->getContentSize().width * m_trainValue->getScaleX() +
                                kFloorWordGap,
                            m_trainValue->getPositionY());
        if (!word) {
            word = CCLabelTTF::create(text("floor"), m_name ? m_name->getFontName() : "Arial",
                                      m_name ? m_name->getFontSize() : 20);
            word->setColor(kOpenColour);
            // Anchored at the middle of its left edge, so the word grows to the right from the
            // computed place.
            word->setAnchorPoint(CCPoint(0, 0.5f));
            AddStroke(word);
            m_container->addChild(word, 0, playercell::kFloorWordTag);
        }
        word->setPosition(place);
    }
    showNode(m_linkSign, false);
    setButtonTitle(text("apply"));
    // A full team turns the count and the button label red and disables the button; otherwise both
    // are green and it can be pressed.
    const bool full = team->value2 >= playercell::kFullTeam;
    const ccColor3B colour = full ? kFullColour : kOpenColour;
    if (m_career) m_career->setColor(colour);
    if (m_btnLab) m_btnLab->setColor(colour);
    if (m_btn) m_btn->setEnabled(!full, true, true);
}

void PlayerCell::hideButton() {
    if (!m_btn) return;
    m_btn->removeFromParentAndCleanup(true);
    // The button is gone for good, and both pointers are cleared so that later refreshes and title
    // changes skip them.
    m_btn = nullptr;
    m_btnLab = nullptr;
}

void PlayerCell::setButtonTitle(const std::string& title) {
    // The title is the button's label child with tag 0.
    auto* label = m_btn ? dynamic_cast<CCLabelProtocol*>(m_btn->getChildByTag(0)) : nullptr;
    if (label) label->setString(title.c_str());
}

// The narrow cell.

PlayerNarrowCell* PlayerNarrowCell::createCell() {
    registerLayoutClass<PlayerNarrowCellLoader>(kClassName);
    return createFile(kClassName, playercell::kFolder);
}

bool PlayerNarrowCell::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    if (assignCommon(pMemberVariableName, pNode)) return true;
    CCB_MEMBER_ASSIGN("_captainSign", CCSprite, m_captainSign)
    CCB_MEMBER_ASSIGN("_btnTitle", CCLabelTTF, m_btnTitle)
    return false;
}

void PlayerNarrowCell::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) { loadedCommon(); }

void PlayerNarrowCell::refresh(const PlayerBattleAgent* player) {
    if (!player) {
        CCLog("PlayerBattleAgent info is null");
        return;
    }
    // Stored before the captain test below, which uses it.
    m_playerId = player->getId();
    fillCommon(player->getCareer(), player->getName(), player->getLevel(), player->getTrainValue());
    const Team* team = Team::getTeam();
    // Without a team there is no captain, so the sign is hidden.
    showNode(m_captainSign, team && team->isCaptain(m_playerId));
    showNode(m_linkSign, !player->getOnline());
}

void PlayerNarrowCell::refresh(const PlayerBaseInfoPojo* player) {
    if (!player) return;
    m_playerId = player->getPlayerId();
    fillCommon(player->getCareer(), player->getName(), player->getLevel(), player->getTrainValue());
    showNode(m_captainSign, false);
    showNode(m_linkSign, false);
}

void PlayerNarrowCell::setDescription(const std::string& label, const std::string& value) {
    // Two empty texts remove both labels for good; later calls and refreshes then pass over the
    // null pointers. A single empty text leaves its label as it is, so an empty label with value
    // "5" changes the value alone.
    if (label.empty() && value.empty()) {
        if (m_trainValueLab) m_trainValueLab->removeFromParentAndCleanup(true);
        if (m_trainValue) m_trainValue->removeFromParentAndCleanup(true);
        m_trainValueLab = nullptr;
        m_trainValue = nullptr;
        return;
    }
    if (!label.empty()) setLabel(m_trainValueLab, label);
    if (!value.empty()) setTrainValue(value);
}

// Hidden, not removed as in the wide cell, so the button and its title remain in place.
void PlayerNarrowCell::hideButton() { showNode(m_btn, false); }

void PlayerNarrowCell::setButtonTitle(const std::string& title) { setLabel(m_btnTitle, title); }

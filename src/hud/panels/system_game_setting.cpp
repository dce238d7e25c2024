/*
 * Runs the game settings page: a set of switches and a small popup for choosing the picture
 * quality. Once the layout has loaded, onNodeLoaded copies the stored settings into the controls;
 * from then on the callbacks write each change back to player_setting_manager. Control tags carry
 * the meaning, since a switch's tag is the key of its setting and a choice's tag is the quality it
 * stands for. The quality button shows the caption of the current choice, and the popup closes on
 * a choice, on a switch or on a touch outside it.
 */
#include "hud/panels/system_game_setting.h"

#include "app/Global.h"
#include "app/media_manager.h"
#include "app/player_setting_manager.h"
#include "app/Strings.h"
#include "core/CCArray.h"
#include "core/CCTouch.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "hud/panels/SettingView.h"
#include "ui/AlertView.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDSelectBox.h"
#include "world/GMapLayer.h"
#include "world/GameScene.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr int kBackgroundMusic = 1;

// A caption is a bitmap-font label, or a text label where the layout ships no font file.
CCNode* captionOf(CCNode* node) {
    CCNode* caption = node ? node->getChildByTag(system_game_setting::kCaptionTag) : nullptr;
    // Any other kind of node gives null. Both accepted classes are label protocols, which is what
    // lets showQualityCaption use its last casts unchecked.
    return dynamic_cast<CCLabelBMFont*>(caption) || dynamic_cast<CCLabelTTF*>(caption) ? caption : nullptr;
}
}  // namespace

int system_game_setting::musicOfMap(const std::string& mapName) {
    // The same map table the scene plays its music by; a map missing from it plays music 0.
    return GameScene::musicTypeOf(mapName);
}

bool system_game_setting::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    const std::string name = pMemberVariableName;
    // These controls are not kept in members; they only get a handler. Several can share one
    // handler, because it learns from the sender's tag which one was pressed.
    if (name == "ccb_select_box_" || name == "button" || name == "qualityMenu") {
        auto* button = dynamic_cast<UDButton*>(pNode);
        if (!button) return false;
        SEL_MenuHandler handler = name == "ccb_select_box_" ? menu_selector(system_game_setting::select_box_back)
                                  : name == "qualityMenu"   ? menu_selector(system_game_setting::qualityMenuCallBack)
                                                            : menu_selector(system_game_setting::menuCallBack);
        button->registerMenuHandler(this, handler);
        return true;
    }
    CCB_MEMBER_ASSIGN("close", UDButton, m_close)
    CCB_MEMBER_ASSIGN("check_bag_", CCNode, m_checkBag)
    CCB_MEMBER_ASSIGN("userCenterBtn", UDButton, m_userCenterBtn)
    CCB_MEMBER_ASSIGN("qualityBtn", UDButton, m_qualityBtn)
    CCB_MEMBER_ASSIGN("qualityNode", CCNode, m_qualityNode)
    return false;
}

void system_game_setting::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    if (m_close) m_close->registerMenuHandler(UIHandle::Instance(), menu_selector(UIHandle::closeViewsWithSoundEffect));
    if (m_qualityBtn) m_qualityBtn->registerMenuHandler(this, menu_selector(system_game_setting::qualityBtnCallBack));
    if (m_userCenterBtn) m_userCenterBtn->registerMenuHandler(this, menu_selector(system_game_setting::menuCallBack));
    setTouchEnabled(true);
    player_setting_manager* settings = player_setting_manager::shared();
    CCArray* boxes = m_checkBag ? m_checkBag->getChildren() : nullptr;
    for (unsigned i = 0; boxes && i < boxes->count(); ++i) {
        auto* box = dynamic_cast<UDSelectBox*>(boxes->objectAtIndex(i));
        if (!box) continue;
        // A selected box means the setting is denied, so a ticked music switch is silence.
        // select_box_back stores it in the same sense.
        box->setSelected(settings->is_deny(box->getTag()));
        // The caption beside the box takes the touch too.
        if (CCNode* caption = captionOf(box)) {
            CCRect area = box->getTouchRect();
            // Only the width grows, so the added touch area lies to the right of the box.
            area.size.width += kCaptionReach * caption->getContentSize().width;
            box->setTouchRect(area);
        }
    }
    if (m_qualityNode) m_qualityNode->setVisible(false);
    m_quality = settings->getQuality();
    if (m_qualityNode) {
        // The stored quality doubles as the tag of its choice in the popup. If no choice has that
        // tag, m_quality keeps the stored value and the button keeps the caption from the layout.
        if (auto* choice = dynamic_cast<UDButton*>(m_qualityNode->getChildByTag(m_quality))) {
            m_quality = choice->getTag();
            showQualityCaption(choice);
        }
    }
    if (m_userCenterBtn) m_userCenterBtn->setVisible(false);
}

// Makes the quality button's caption look like that of the choice. The font is copied only when
// both captions are of the same label class; colour and text are copied in either case. If either
// caption is missing, nothing changes.
void system_game_setting::showQualityCaption(UDButton* choice) {
    CCNode* from = captionOf(choice);
    CCNode* to = captionOf(m_qualityBtn);
    if (!from || !to) return;
    if (auto* fromFont = dynamic_cast<CCLabelBMFont*>(from)) {
        if (auto* toFont = dynamic_cast<CCLabelBMFont*>(to)) toFont->setFntFile(fromFont->getFntFile());
    } else if (auto* fromText = dynamic_cast<CCLabelTTF*>(from)) {
        if (auto* toText = dynamic_cast<CCLabelTTF*>(to)) {
            toText->setFontName(fromText->getFontName());
            toText->setFontSize(fromText->getFontSize());
        }
    }
    auto* fromColour = dynamic_cast<CCRGBAProtocol*>(from);
    auto* toColour = dynamic_cast<CCRGBAProtocol*>(to);
    if (fromColour && toColour) toColour->setColor(fromColour->getColor());
    dynamic_cast<CCLabelProtocol*>(to)->setString(dynamic_cast<CCLabelProtocol*>(from)->getString());
}

void system_game_setting::select_box_back(CCObject* sender) {
    auto* box = dynamic_cast<UDSelectBox*>(sender);
    if (!box) return;
    if (m_qualityNode && m_qualityNode->isVisible()) m_qualityNode->setVisible(false);
    player_setting_manager::shared()->set_deny(box->getTag(), box->isSelected(), true);
    // The other switches need no more than the stored value; music must also react at once.
    if (box->getTag() != kMusicSwitch) return;
    if (box->isSelected()) {
        media_manager::shared()->pauseBgdMusic();
        return;
    }
    // Switching music back on starts the track of the map the player is on now, which may not be
    // the one that was paused.
    GMapLayer* map = Global::shared()->getMap();
    media_manager::shared()->playGameMusicByType(kBackgroundMusic, musicOfMap(map ? map->getMapName() : ""), true);
}

void system_game_setting::qualityBtnCallBack(CCObject* sender) {
    if (m_qualityNode) m_qualityNode->setVisible(!m_qualityNode->isVisible());
}

void system_game_setting::qualityMenuCallBack(CCObject* sender) {
    auto* choice = dynamic_cast<UDButton*>(sender);
    if (!choice) return;
    m_quality = choice->getTag();
    player_setting_manager* settings = player_setting_manager::shared();
    settings->setQuality(m_quality);
    // setQuality is followed by a save at once, so the choice does not depend on how the window is
    // closed later.
    settings->save_settings();
    showQualityCaption(choice);
    if (m_qualityNode) m_qualityNode->setVisible(false);
}

bool system_game_setting::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    if (m_qualityNode && m_qualityNode->isVisible()) {
        // In the popup's own space its rectangle starts at 0, 0 wherever it stands on the page.
        // With a popup 200 wide, a touch at x 210 falls outside and closes it.
        const CCPoint inPopup = m_qualityNode->convertTouchToNodeSpace(touch);
        const CCSize size = m_qualityNode->getContentSize();
        if (!CCRect(0, 0, size.width, size.height).containsPoint(inPopup)) m_qualityNode->setVisible(false);
    }
    const CCPoint local = convertTouchToNodeSpace(touch);
    // Claims only touches on the page itself; a touch beside it is left to others, though it has
    // already closed the popup.
    return CCRect(0, 0, getContentSize().width, getContentSize().height).containsPoint(local);
}

void system_game_setting::funcNotOpened() { AlertView::shared()->show(Strings::shared()->strForKey("funcNotOpened"), static_cast<AlertViewDelegate*>(nullptr), false); }

void system_game_setting::backToMenu() {
    // The window is reached through openedView, which is null while no settings window is in the
    // scene.
    if (SettingView* view = SettingView::openedView) view->showPage(0);
}

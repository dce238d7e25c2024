/*
 * Runs the window in which the player picks equipment and a material on one of several tabs, reads
 * the server's answer and confirms. Picking equipment asks for its current details and may derive
 * a material; a known material leads to a preview request, and both answers return through
 * setForgingDetil. Confirming passes through up to two questions before sendUpdate. The selection
 * is shared by nearly all of it: m_goodsId is an article id or an item id depending on
 * m_goodsSource, so the two must change together. Bag notifications re-check that selection while
 * the window is on stage.
 */
#include "features/items/forging/ForgingView.h"

#include <string>
#include <vector>

#include "app/Global.h"
#include "app/Strings.h"
#include "app/media_manager.h"
#include "core/CCAction.h"
#include "core/CCActionInterval.h"
#include "core/CCArray.h"
#include "core/CCNotificationCenter.h"
#include "core/CCString.h"
#include "features/items/BagItemCell.h"
#include "features/items/ItemIcon.h"
#include "features/items/ItemInfoView.h"
#include "features/items/forging/ForgingDataManager.h"
#include "features/items/forging/Forging_break_Node.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "hud/MainMenuPage.h"
#include "hud/panels/SystemHelp.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/AlertView.h"
#include "ui/CommonRewardWin.h"
#include "ui/TipsCenter.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDFormatText.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
const CCPoint kSegmentAt(30, 480);
const CCPoint kGoodsListAt(150, 30);
const CCPoint kTipAt(565, 30);
constexpr float kArrowShift = 12;
constexpr float kArrowSeconds = 1;
constexpr int kDetailSize = 18;
constexpr int kSuccessSound = 14;
constexpr int kFailureSound = 16;
constexpr int kTipZ = 5;
constexpr int kHelpZ = 10;
constexpr int kLastTab = kForgingResolve;
constexpr int kForgingMenuItem = 5;
constexpr int kBoreAltOperation = 13;
constexpr int kInlayAltOperation = 12;
// The operation codes that have their own confirm label.
constexpr int kFirstLabelledOperation = 2;
constexpr int kLastLabelledOperation = 13;
const ccColor3B kWhite = {255, 255, 255};
const ccColor3B kShort = {255, 0, 0};
const ccColor3B kEnough = {0, 255, 0};
const char* const kEffectName = "bagualu";
const char* const kEffectFolder = "ccb/ccb";

// Both hooks may stay null; the window then works without quick buying.
ForgingView::QuickBuy s_quickBuy = nullptr;
ForgingView::ForgetQuickBuy s_forgetQuickBuy = nullptr;

BagDataManager* bag() { return BagDataManager::Instance(); }

std::string text(const std::string& key) { return Strings::shared()->strForKey(ForgingView::kText, key); }

std::vector<std::string> titlesOf(const char* key) {
    std::vector<std::string> titles;
    if (CCArray* names = Strings::shared()->strArrayForKey(key)) {
        for (unsigned i = 0; i < names->count(); ++i) {
            // Entries that are not strings are skipped, which moves the later titles up by one
            // place; a missing array gives no titles.
            if (auto* name = dynamic_cast<CCString*>(names->objectAtIndex(i))) titles.emplace_back(name->getCString());
        }
    }
    return titles;
}

void send(Message* message) {
    if (message) NetworkLogic::send_message(message);
}

void playSound(int type) {
    if (media_manager* media = media_manager::existing()) media->playGameMusicByType(type, -1, false);
}
}  // namespace

ForgingView* ForgingView::openedView = nullptr;

void ForgingView::setQuickBuy(QuickBuy buy, ForgetQuickBuy forget) {
    s_quickBuy = buy;
    s_forgetQuickBuy = forget;
}

ForgingView::ForgingView() {
    // Registered here and not in onEnter, so tables that arrive before the window is on stage are
    // still noticed. The observer is in place before the request goes out, and the request is sent
    // just while no tables are stored.
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        this, callfuncO_selector(ForgingView::enhanceConditionsCallBack), ForgingDataManager::kEnhanceConditions, nullptr);
    if (!ForgingDataManager::Instance()->hasEnhanceDatas()) send(GameMessageFactory::construct_QUERY_ENHANCE_DATA_REQ());
}

ForgingView::~ForgingView() {
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    // The segment calls its delegate, so it must let go of this window before the window is
    // destroyed.
    if (m_segment) m_segment->setDelegate(nullptr);
    // The comparison keeps an old window from clearing the pointer of another one opened since.
    if (openedView == this) openedView = nullptr;
}

ForgingView* ForgingView::createWithData() {
    // Both loaders must be known before the layout is read, because the layout contains the
    // equipment list as a nested custom class.
    registerLayoutClass<ForgingViewLoader>(kClassName);
    registerLayoutClass<Forging_equipListLoader>(Forging_equipList::kClassName);
    return createFile(kClassName, kFolder);
}

int ForgingView::operationOf(int tab) {
    // Indexed by tab: tab 0 gives 2 and tab 1 gives 3. The table needs an entry for each tab up to
    // kLastTab, or a valid tab would read past its end. Other tabs give -1.
    static const int kCodes[] = {2, 3, 4, 10, 8, 9};
    return tab >= 0 && tab <= kLastTab ? kCodes[tab] : -1;
}

bool ForgingView::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    // A node the layout does not name is not assigned here, which is why the other methods test
    // these pointers before using them.
    CCB_MEMBER_ASSIGN("equipListCCB", Forging_equipList, m_equipListCCB)
    CCB_MEMBER_ASSIGN("layer_1", CCNode, m_layer1)
    CCB_MEMBER_ASSIGN("layer_2", CCNode, m_layer2)
    CCB_MEMBER_ASSIGN("layer_1_Lab", CCNode, m_layer1Lab)
    CCB_MEMBER_ASSIGN("equipIconLayer", CCNode, m_equipIconLayer)
    CCB_MEMBER_ASSIGN("equipIconLayer_2", CCNode, m_equipIconLayer2)
    CCB_MEMBER_ASSIGN("goodsIconLayer", CCNode, m_goodsIconLayer)
    CCB_MEMBER_ASSIGN("goodsIcon", CCNode, m_goodsIcon)
    CCB_MEMBER_ASSIGN("equipDetil", UDFormatText, m_equipDetil)
    CCB_MEMBER_ASSIGN("equipDetil_2", UDFormatText, m_equipDetil2)
    CCB_MEMBER_ASSIGN("equipNameLab", CCLabelTTF, m_equipNameLab)
    CCB_MEMBER_ASSIGN("equipNameLab_2", CCLabelTTF, m_equipNameLab2)
    CCB_MEMBER_ASSIGN("goodsNameLab", CCLabelTTF, m_goodsNameLab)
    CCB_MEMBER_ASSIGN("goodsNumLab", CCLabelBMFont, m_goodsNumLab)
    CCB_MEMBER_ASSIGN("confirmLab", CCLabelBMFont, m_confirmLab)
    CCB_MEMBER_ASSIGN("guideLab", CCLabelBMFont, m_guideLab)
    CCB_MEMBER_ASSIGN("arrowSp", CCNode, m_arrowSp)
    CCB_MEMBER_ASSIGN("close", UDButton, m_closeBtn)
    CCB_MEMBER_ASSIGN("guideBtn", UDButton, m_guideBtn)
    CCB_MEMBER_ASSIGN("equipBtn", UDButton, m_equipBtn)
    CCB_MEMBER_ASSIGN("equipBtn_2", UDButton, m_equipBtn2)
    CCB_MEMBER_ASSIGN("goodsBtn", UDButton, m_goodsBtn)
    CCB_MEMBER_ASSIGN("confirmBtn", UDButton, m_confirmBtn)
    return false;
}

void ForgingView::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    // All buttons share one handler, which tells them apart by their tags.
    for (UDButton* button : {m_closeBtn, m_guideBtn, m_equipBtn, m_equipBtn2, m_goodsBtn, m_confirmBtn}) {
        if (button) button->registerMenuHandler(this, menu_selector(ForgingView::menuCallBack));
    }
    for (UDButton* button : {m_equipBtn, m_equipBtn2, m_goodsBtn}) {
        if (button) button->setZoomWhenTouch(false);
    }
    if (m_equipDetil) m_equipDetil->setIsDynamicSize_y(true);
    if (m_equipDetil2) m_equipDetil2->setIsDynamicSize_y(true);
    if (m_equipListCCB) m_equipListCCB->setDelegate(this);
    if (m_layer1) m_layer1->setVisible(true);
    if (m_layer2) m_layer2->setVisible(false);
    if (m_goodsNumLab) m_goodsNumLab->setVisible(false);
    // The segment and the first tab are set up once, even if loading is reported again. The tab
    // comes last because it fills the list and writes labels bound above.
    if (!m_segment) {
        m_segment = UDStackSegment::create(titlesOf("forgingMenu"), true, 0.8f, "font/font_label.fnt",
                                           "font/font_label.fnt", 1, "cm_tab_btn_normal.png", "cm_tab_btn_selected.png");
        if (m_segment) {
            m_segment->setPosition(kSegmentAt);
            m_segment->setDelegate(this);
            addChild(m_segment);
        }
        initLeftWinByType(kForgingEnhance);
    }
}

void ForgingView::onEnter() {
    ccbClass<ForgingView, CCSprite>::onEnter();
    openedView = this;
    // The window keeps the list in step with the bag itself, keeping its scroll offset.
    if (m_equipListCCB) m_equipListCCB->removeEquipChangeNotify();
    // The flag keeps a repeated onEnter from adding the bag observers twice. They live from
    // onEnter to onExit, unlike the table observer, which lasts as long as the window object.
    if (!m_observing) {
        CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
        centre->addObserver(this, callfuncO_selector(ForgingView::itemChangeCallBack), BagDataManager::kNewItem, nullptr);
        centre->addObserver(this, callfuncO_selector(ForgingView::bagChangeCallBack), BagDataManager::kBagChange, nullptr);
        m_observing = true;
    }
    if (m_goodsIcon) Global::shared()->makeSpriteShine(m_goodsIcon);
    if (m_layer1Lab) Global::shared()->makeSpriteShine(m_layer1Lab);
    if (m_arrowSp) {
        // The moves cancel out, 12 to the right and 12 back in one second each, so the endless
        // repeat does not drift.
        CCActionInterval* there = CCMoveBy::create(kArrowSeconds, CCPoint(kArrowShift, 0));
        CCActionInterval* back = CCMoveBy::create(kArrowSeconds, CCPoint(-kArrowShift, 0));
        if (there && back) m_arrowSp->runAction(CCRepeatForever::create(CCSequence::createWithTwoActions(there, back)));
    }
    if (MainMenuPage* menu = MainMenuPage::openedView) menu->removeNoticeFlagForMenuItem(kForgingMenuItem);
}

void ForgingView::onExit() {
    if (m_observing) {
        CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
        centre->removeObserver(this, BagDataManager::kNewItem);
        centre->removeObserver(this, BagDataManager::kBagChange);
        m_observing = false;
    }
    if (s_forgetQuickBuy) s_forgetQuickBuy();
    // An open alert still has this window as its target, and its button must not call a window
    // that has left the stage.
    if (AlertView* alerts = AlertView::existing()) alerts->removeMsgsForDelegateOrTarget(this);
    // onEnter starts a fresh arrow action, so the old one has to stop or two would run together.
    if (m_arrowSp) m_arrowSp->stopAllActions();
    if (openedView == this) openedView = nullptr;
    ccbClass<ForgingView, CCSprite>::onExit();
}

// Null on the resolve tab, where the window hides its own layers and a separate page takes over.
CCNode* ForgingView::getConfirmBtn() { return m_curType == kForgingResolve ? nullptr : m_confirmBtn; }

CCNode* ForgingView::getCloseBtn() { return m_closeBtn; }

// Builds numbered keys, so "menu" with 3 reads "menu_3". The number is a tab for "menu" but an
// operation code for "btnLab".
std::string ForgingView::tabText(const char* stem, int number) const {
    return text(std::string(stem) + "_" + std::to_string(number));
}

// --- tabs

bool ForgingView::openSegByIndex(int index) {
    if (index < 0 || index > kLastTab || index == m_curType) return false;
    // Choosing the segment may call back into segmentChoosedAtIndexCallback. The tab is still set
    // up once, because initLeftWinByType returns as soon as the tab equals m_curType.
    if (m_segment) m_segment->chooseSegmentAtIndex(index);
    initLeftWinByType(index);
    return true;
}

void ForgingView::segmentChoosedAtIndexCallback(UDStackSegment* segment, int index) {
    if (index == m_curType) return;
    initLeftWinByType(index);
}

// Switches the whole window to another tab and drops the selection made on the old one. Unknown
// tabs and the current tab are ignored, so calling it twice in a row does no harm.
void ForgingView::initLeftWinByType(int tab) {
    if (tab < 0 || tab > kLastTab || tab == m_curType) return;
    // Set before cleaning, since cleanEquip decides by tab whether layer_1 shows and cleanGoods
    // takes its prompt text from the tab.
    m_curType = tab;
    cleanEquip();
    if (tab == kForgingResolve) {
        if (m_layer1) m_layer1->setVisible(false);
        if (!m_resolvePage) {
            if (Forging_break_Node* page = Forging_break_Node::createPage()) {
                if (m_layer2) page->setPosition(m_layer2->getPosition());
                addChild(page);
                m_resolvePage = page;
                // While the resolve page exists, touches on the list go to it and not to this
                // window.
                if (m_equipListCCB) m_equipListCCB->setDelegate(page);
            }
        }
    } else {
        // The page goes away with its tab, and the list is handed back to this window right after,
        // before it is refilled, so that it does not call a removed page.
        if (m_resolvePage) {
            m_resolvePage->removeFromParentAndCleanup(true);
            m_resolvePage = nullptr;
        }
        if (m_equipListCCB) m_equipListCCB->setDelegate(this);
    }
    if (m_guideLab) m_guideLab->setString((tabText("menu", tab) + text("guide")).c_str());
    const int operation = operationOf(tab);
    if (m_confirmLab && operation >= kFirstLabelledOperation && operation <= kLastLabelledOperation) {
        m_confirmLab->setString(tabText("btnLab", operation).c_str());
    }
    // Comes last so that callbacks the list makes while filling reach the delegate chosen above.
    if (m_equipListCCB) m_equipListCCB->initWithType(tab);
}

// --- equipment

void ForgingView::touchCellCallBack(Forging_equipItemCell* cell) {
    // A touch on the row already selected ends here, so it does not repeat the requests to the
    // server.
    if (!cell || !cell->getItem() || cell->getItem()->getIdentity() == m_selectedEquipIid) return;
    if (m_equipListCCB) m_equipListCCB->setSelected(cell);
    // The item is looked up again by id; if the bag no longer has it as equipment, setEquip gets
    // null and clears the selection.
    setEquip(dynamic_cast<EquipItem*>(bag()->getItem(cell->getItem()->getIdentity())));
}

void ForgingView::menuChangeCallBack(char menu) {
    // Compares with the menu the list still reports, so picking the same menu again keeps the
    // selection.
    if (m_equipListCCB && menu != m_equipListCCB->getCurSelectMenu()) cleanEquip();
}

// Shows the equipment in both layers, asks the server for its current details, settles the
// material and then asks for a preview. It also serves as the refresh when the selected piece
// changes in the bag. Null equipment, a missing article or an icon that cannot be made ends in an
// empty selection.
void ForgingView::setEquip(EquipItem* equip) {
    Article* article = equip ? bag()->getArticleById(equip->articleId, false) : nullptr;
    if (!article) {
        cleanEquip();
        return;
    }
    bool made = true;
    // Existing icons are refilled in place. The flag records a failed refill, while a failed
    // creation shows as a null pointer in the test below.
    if (m_equipIcon) {
        made = m_equipIcon->initEquipIcon(equip, false, true);
    } else if ((m_equipIcon = ItemIcon::createEquipIcon(equip, false, true)) && m_equipIconLayer) {
        const CCSize size = m_equipIconLayer->getContentSize();
        m_equipIcon->setPosition(CCPoint(size.width / 2, size.height / 2));
        m_equipIconLayer->addChild(m_equipIcon);
    }
    if (m_equipIcon2) {
        made = made && m_equipIcon2->initEquipIcon(equip, false, false);
    } else if ((m_equipIcon2 = ItemIcon::createEquipIcon(equip, false, false)) && m_equipIconLayer2) {
        const CCSize size = m_equipIconLayer2->getContentSize();
        m_equipIcon2->setPosition(CCPoint(size.width / 2, size.height / 2));
        m_equipIconLayer2->addChild(m_equipIcon2);
    }
    if (!made || !m_equipIcon || !m_equipIcon2) {
        cleanEquip();
        return;
    }
    // Worked out before the id is overwritten. The same piece set again, as after a bag change,
    // keeps its material; another piece loses it.
    const bool otherEquip = m_selectedEquipIid != equip->itemId;
    m_selectedEquipIid = equip->itemId;
    for (CCLabelTTF* name : {m_equipNameLab, m_equipNameLab2}) {
        if (!name) continue;
        name->setString(article->getName().c_str());
        name->setColor(BagDataManager::getTypeColor(article->getColorType()));
    }
    if (otherEquip && m_goodsSource != kSourceNone) cleanGoods();
    if (m_layer1) m_layer1->setVisible(false);
    if (m_layer2) m_layer2->setVisible(true);
    // The old texts go at once, because the new ones arrive later with the answers.
    if (m_equipDetil) m_equipDetil->setText("", false, kDetailSize);
    if (m_equipDetil2) m_equipDetil2->setText("", false, kDetailSize);
    send(GameMessageFactory::construct_QUERY_OUTFIT_CURRENT_REQ(m_selectedEquipIid,
                                                                static_cast<int8_t>(operationOf(m_curType))));
    // Enhance derives its material every time; refine and rebuild only while none is chosen.
    if (m_goodsSource == kSourceNone || (m_curType != kForgingRefine && m_curType != kForgingRebuild)) makeEnhanceInfo();
    // Asked last, so the preview covers a material derived just above as well as one kept from
    // before.
    if (m_goodsSource != kSourceNone) sendPreview();
}

void ForgingView::cleanEquip() {
    for (CCNode* layer : {m_equipIconLayer, m_equipIconLayer2}) {
        if (layer) layer->removeAllChildrenWithCleanup(true);
    }
    // Removing the children may have destroyed the icons; a stale pointer would make the next
    // setEquip refill a dead one.
    m_equipIcon = nullptr;
    m_equipIcon2 = nullptr;
    for (CCLabelTTF* name : {m_equipNameLab, m_equipNameLab2}) {
        if (name) name->setString("");
    }
    for (UDButton* button : {m_equipBtn, m_equipBtn2}) {
        if (button) button->setEnabled(true, true, true);
    }
    // Reset before cleanGoods, whose button refresh reads it.
    m_selectedEquipIid = -1;
    if (m_goodsSource != kSourceNone || m_goodsId != -1) cleanGoods();
    if (m_equipDetil) m_equipDetil->setText("", false, kDetailSize);
    if (m_equipDetil2) m_equipDetil2->setText("", false, kDetailSize);
    if (m_layer1) m_layer1->setVisible(m_curType != kForgingResolve);
    if (m_layer2) m_layer2->setVisible(false);
    // Needed even after cleanGoods could have refreshed the button, since that call is skipped
    // when no material was set.
    refreshConfirmBtn();
}

// --- material

void ForgingView::makeEnhanceInfo() {
    // Derives the material from the tables for the selected equipment and shows it as an article,
    // whether or not the bag holds one. The last branch below treats the tab as rebuild, so
    // isAutoSetGoodsType must let through just enhance, refine and rebuild. No preview is asked
    // for here; setEquip does that afterwards.
    if (!isAutoSetGoodsType()) return;
    auto* equip = dynamic_cast<EquipItem*>(bag()->getItem(m_selectedEquipIid));
    if (!equip) return;
    ForgingDataManager* data = ForgingDataManager::Instance();
    int32_t articleId = ForgingDataManager::kNoArticle;
    if (m_curType == kForgingEnhance) {
        // A piece at level 4 uses the step for level 5, and value4 of that step is its material.
        if (const OutfitEnhanceData* step = data->getEnhanceCondition(ForgingDataManager::nextEnhanceLevel(equip->strengthenLevel))) {
            articleId = step->value4;
        }
    } else if (m_curType == kForgingRefine) {
        articleId = data->getRefiningCondition(equip);
    } else {
        articleId = data->getRebuildCondition(equip);
    }
    if (articleId <= 0) {
        // A piece past the last step keeps no material of the step before.
        if (m_goodsSource == kSourceArticle) cleanGoods();
        return;
    }
    Article* article = bag()->getArticleById(articleId, true);
    if (m_goodsCell) {
        m_goodsCell->initWithArticleId(articleId, true, -1, true);
    } else if ((m_goodsCell = BagItemCell::createArticle(articleId, true, -1, true))) {
        m_goodsCell->setDelegate(this);
        if (m_goodsIconLayer) {
            const CCSize size = m_goodsIconLayer->getContentSize();
            m_goodsCell->setPosition(CCPoint(size.width / 2, size.height / 2));
            m_goodsIconLayer->addChild(m_goodsCell);
        }
    }
    if (!m_goodsCell) {
        cleanGoods();
        return;
    }
    if (m_goodsIcon) m_goodsIcon->setVisible(false);
    // Refine and rebuild allow a replacement from the list.
    m_goodsCell->enableDoubleTouchMode(m_curType != kForgingEnhance);
    // From here on m_goodsId holds an article id, so lookups must go by article and not by item. A
    // derived material is counted as one piece.
    m_goodsSource = kSourceArticle;
    m_goodsId = articleId;
    m_goodsNum = 1;
    if (m_goodsNameLab) {
        // The article may not be available yet; the name then stays blank and white.
        m_goodsNameLab->setString(article ? article->getName().c_str() : "");
        m_goodsNameLab->setColor(article ? BagDataManager::getTypeColor(article->getColorType()) : kWhite);
    }
    showGoodsCount(m_goodsNum, bag()->getItemCountByArticleId(articleId));
    refreshConfirmBtn();
}

// Equal counts are enough: (1/1) shows green, (3/2) shows red.
void ForgingView::showGoodsCount(int needed, int held) {
    if (!m_goodsNumLab) return;
    m_goodsNumLab->setString(("(" + std::to_string(needed) + "/" + std::to_string(held) + ")").c_str());
    m_goodsNumLab->setColor(held < needed ? kShort : kEnough);
    m_goodsNumLab->setVisible(m_goodsCell != nullptr);
}

void ForgingView::refreshConfirmBtn() {
    // The held count plays no part, so a derived material shown as (1/0) still leaves the button
    // enabled. forgingConfirm can then turn the press into a purchase.
    const bool ready = m_selectedEquipIid != -1 && m_goodsId != -1 && m_goodsNum > 0;
    if (m_confirmBtn) m_confirmBtn->setEnabled(ready, true, true);
}

void ForgingView::cleanGoods() {
    if (m_goodsIconLayer) m_goodsIconLayer->removeAllChildrenWithCleanup(true);
    // The cell went with the children of its layer. A null pointer makes the next material create
    // a new one.
    m_goodsCell = nullptr;
    if (m_goodsBtn) m_goodsBtn->setEnabled(true, true, true);
    if (m_goodsIcon) m_goodsIcon->setVisible(true);
    if (m_goodsNameLab) {
        // With no material the name label turns into a prompt naming the current tab.
        m_goodsNameLab->setString(formatWithParts(text("goodsView").c_str(), {tabText("menu", m_curType)}).c_str());
        m_goodsNameLab->setColor(kWhite);
    }
    if (m_goodsNumLab) m_goodsNumLab->setVisible(false);
    m_goodsId = -1;
    m_goodsNum = 0;
    // The question belonged to the preview of the dropped material and must not be asked for the
    // next one.
    m_confirmMsg.clear();
    m_goodsSource = kSourceNone;
    refreshConfirmBtn();
}

void ForgingView::openGoodsList() {
    // Enhance takes just the material its table names, and resolve works on its own page, so
    // neither opens this list.
    if (m_selectedEquipIid == -1 || m_curType == kForgingEnhance || m_curType == kForgingResolve) return;
    const std::string title = tabText("menu", m_curType) + text("material");
    // The list type is the tab number plus 6, so the two numberings have to stay in step.
    Forging_goodsList* list = Forging_goodsList::createWithData(title, m_curType + 6);
    if (!list) return;
    list->setDelegate(this);
    list->setAnchorPoint(CCPoint(0, 0));
    list->setPosition(kGoodsListAt);
    addChild(list, kTipZ);
}

// Accepts null, so callers can pass the result of a create call straight in. The anchor is the
// lower right corner, which makes a larger tip grow up and to the left.
void ForgingView::showTip(ItemInfoView* tip) {
    if (!tip) return;
    tip->setAnchorPoint(CCPoint(1, 0));
    tip->setPosition(kTipAt);
    addChild(tip, kTipZ);
}

void ForgingView::equipItemInfoViewCallBack(ItemInfoView* view) { showTip(view); }

void ForgingView::goodsItemInfoViewCallBack(ItemInfoView* view) { showTip(view); }

void ForgingView::selectGoodsCallBack(long long itemId) {
    if (m_selectedEquipIid == -1) return;
    // A count above 0 settles the choice here. Otherwise nothing is set yet, and a number picked
    // later comes in through certainNumSelected.
    const int count = Forging_goodsList::countOfChosenGoods(itemId, this, this, kHelpZ);
    if (count > 0) setGoods(bag()->getItem(itemId), count);
}

void ForgingView::certainNumSelected(const int32_t& number, int64_t identity) {
    // Time may have passed since the item was offered, so it is looked up again; if it is gone,
    // setGoods clears the material.
    if (number > 0) setGoods(bag()->getItem(identity), number);
}

// Makes one particular item the material, replacing a derived article or an earlier choice, and
// asks for its preview. Without an item, its article, selected equipment or a positive count, the
// material is cleared instead.
void ForgingView::setGoods(Item* item, int count) {
    Article* article = item ? bag()->getArticleById(item->articleId, false) : nullptr;
    if (!article || m_selectedEquipIid == -1 || count <= 0) {
        cleanGoods();
        return;
    }
    if (m_goodsCell) {
        m_goodsCell->initWithData(item->itemId, article->getIcon(), article->getColorType(), count, item->binding != 0,
                                  true, true, true, true);
    } else if ((m_goodsCell = BagItemCell::createWithData(item->itemId, article->getIcon(), article->getColorType(),
                                                          item->count, item->binding != 0, true, true, true, true))) {
        m_goodsCell->setDelegate(this);
        if (m_goodsIconLayer) {
            const CCSize size = m_goodsIconLayer->getContentSize();
            m_goodsCell->setPosition(CCPoint(size.width / 2, size.height / 2));
            m_goodsIconLayer->addChild(m_goodsCell);
        }
    }
    if (m_goodsCell) m_goodsCell->enableDoubleTouchMode(true);
    if (m_goodsIcon) m_goodsIcon->setVisible(false);
    m_goodsSource = kSourceItem;
    m_goodsNum = count;
    // Now an item id, matching the source set above.
    m_goodsId = item->itemId;
    // Until the new preview arrives there is no question to ask, and the old one spoke of another
    // material.
    m_confirmMsg.clear();
    // The held number is this stack's count, while a derived article counts by article across the
    // bag.
    showGoodsCount(count, item->count);
    if (m_goodsNameLab) {
        m_goodsNameLab->setString(article->getName().c_str());
        m_goodsNameLab->setColor(BagDataManager::getTypeColor(article->getColorType()));
    }
    refreshConfirmBtn();
    if (m_equipDetil2) m_equipDetil2->setText("", false, kDetailSize);
    sendPreview();
    // The count is above 0 here, so the button is switched off and replacing goes through the
    // material cell. cleanGoods switches it on again.
    if (m_goodsBtn) m_goodsBtn->setEnabled(m_goodsNum == 0, true, true);
}

void ForgingView::sendPreview() {
    // A preselected material goes by its article; a chosen one by its item.
    int32_t articleId = static_cast<int32_t>(m_goodsId);
    // A derived article 1200 sends 1200 both as article and as id. A chosen item 900 of that
    // article sends 1200 and 900. setForgingDetil later compares the id in the answer with
    // m_goodsId, so it must go out unchanged.
    if (m_goodsSource == kSourceItem) {
        Item* item = bag()->getItem(m_goodsId);
        if (!item) return;
        articleId = item->articleId;
    }
    send(GameMessageFactory::construct_QUERY_OUTFIT_PREVIEW_REQ(m_selectedEquipIid, articleId,
                                                                static_cast<int8_t>(m_goodsNum), m_goodsId));
}

void ForgingView::cellTouchedForTimes(UDPageCell* cell, int times) {
    if (!cell || cell != m_goodsCell || m_goodsSource == kSourceNone) return;
    const bool replaceable = m_curType >= kForgingRefine && m_curType <= kForgingInlay;
    // A double touch goes straight to the list; a single one offers the replace button and shows
    // the tip.
    if (replaceable && times == 2) {
        openGoodsList();
        return;
    }
    if (replaceable) cell->showButton(text("replace"), "font/font_label_bluestroke.fnt");
    // The id is read by its source here too: an article opens the article's tip, an item the tip
    // of that item.
    ItemInfoView* tip = m_goodsSource == kSourceArticle ? ItemInfoView::create(static_cast<int>(m_goodsId))
                                                        : ItemInfoView::create(nullptr, m_goodsId, -1, false);
    showTip(tip);
}

// --- answers

void ForgingView::setForgingDetil(int64_t equipId, int operation, const std::string& detail, int64_t goodsId,
                                  const std::string& confirmText) {
    // Answers can arrive after the player has moved on, so one for other equipment or another
    // tab's operation is dropped.
    if (m_selectedEquipIid == -1 || equipId != m_selectedEquipIid || m_curType < 0 || m_curType > kLastTab) return;
    // Bore also accepts 13 and inlay 12 besides the code operationOf gives for the tab.
    const bool tabCode = operation == operationOf(m_curType) ||
                         (m_curType == kForgingBore && operation == kBoreAltOperation) ||
                         (m_curType == kForgingInlay && operation == kInlayAltOperation);
    if (!tabCode) return;
    // Without a material id this answers the query for the equipment alone, so it fills the first
    // text and leaves no question pending.
    if (goodsId <= 0) {
        if (m_equipDetil) m_equipDetil->setText(detail, false, kDetailSize);
        m_confirmMsg.clear();
        return;
    }
    // A preview for a material chosen earlier changes nothing.
    if (goodsId != m_goodsId) return;
    if (m_equipDetil2) m_equipDetil2->setText(detail, false, kDetailSize);
    // On these two tabs the answer can carry either of two codes, and the button is labelled after
    // the one received: code 13 shows "btnLab_13".
    if ((m_curType == kForgingBore || m_curType == kForgingInlay) && m_confirmLab) {
        m_confirmLab->setString(tabText("btnLab", operation).c_str());
    }
    // An empty text means that confirming needs no further question.
    m_confirmMsg = confirmText;
}

// --- confirming

Item* ForgingView::materialItem() const {
    // Null when the material is not held. For an article another stack will do; for a chosen item
    // it has to be that very one.
    if (m_goodsSource == kSourceArticle) return bag()->getItemByArticleId(static_cast<int>(m_goodsId));
    return bag()->getItem(m_goodsId);
}

void ForgingView::forgingConfirm() {
    // m_canConfirm is false from a sent update until its result or the end of the pause, so fast
    // repeated presses send one request.
    if (!m_canConfirm || m_selectedEquipIid == -1 || m_goodsId == -1 || m_goodsNum <= 0) return;
    Item* equip = bag()->getItem(m_selectedEquipIid);
    if (!equip) return;
    Item* material = materialItem();
    if (!material) {
        // With nothing to use, the press becomes a purchase on tabs that derive their material.
        // buyResultCallBack takes up the confirmation once the article is in the bag.
        if (isAutoSetGoodsType() && s_quickBuy) s_quickBuy(static_cast<int32_t>(m_goodsId), m_goodsNum);
        return;
    }
    // Bore warns when the equipment is unbound. Inlay warns unless both pieces are bound, so a
    // bound sword with an unbound material still asks.
    const bool boreWarning = m_curType == kForgingBore && equip->binding == 0;
    const bool inlayWarning = m_curType == kForgingInlay && !(material->binding != 0 && equip->binding != 0);
    if (boreWarning || inlayWarning) {
        const std::string warning = text(boreWarning ? "boreView" : "inlayView");
        AlertView::shared()->show(warning.c_str(), this, callfunc_selector(ForgingView::alertCallBack), true);
        // The flow stops here and goes on in alertCallBack if the player agrees.
        return;
    }
    confirmOrAsk();
}

void ForgingView::alertCallBack() {
    // The bag may have changed while the warning was open.
    if (!materialItem()) return;
    confirmOrAsk();
}

// The second stage of confirming, reached directly, after the binding warning or after a purchase.
// It asks the question that came with the preview, if there is one, and otherwise sends at once.
void ForgingView::confirmOrAsk() {
    if (m_confirmMsg.empty()) {
        sendUpdate();
        return;
    }
    AlertView::shared()->show(m_confirmMsg.c_str(), this, callfunc_selector(ForgingView::confirmMsgCallBack), true);
}

void ForgingView::confirmMsgCallBack() {
    // The alert may have stayed open while the selection was cleared or another update was sent,
    // so the conditions are tested again.
    if (!m_canConfirm || m_selectedEquipIid == -1 || m_goodsId == -1 || m_goodsNum <= 0) return;
    sendUpdate();
}

// The last gate for every path to the server: it repeats the material and pause tests, because
// alertCallBack and buyResultCallBack do not test m_canConfirm themselves.
void ForgingView::sendUpdate() {
    Item* material = materialItem();
    if (!material || !m_canConfirm) return;
    // The server is told a bag position, not an item id. It is read just before sending because
    // positions can shift; a negative one sends nothing and starts no pause.
    const int16_t index = bag()->getItemIndexInbag(material->itemId);
    if (index < 0) return;
    send(GameMessageFactory::construct_OUTFIT_UPDATE_REQ(m_selectedEquipIid, {index}, {static_cast<int16_t>(m_goodsNum)}));
    // The timer lifts the block if no result arrives; otherwise forgingResult lifts it sooner.
    m_canConfirm = false;
    scheduleOnce(schedule_selector(ForgingView::enableConfirm), kConfirmPause);
}

void ForgingView::enableConfirm(float) { m_canConfirm = true; }

void ForgingView::buyResultCallBack(int articleId, int count, int result) {
    constexpr int kBoughtItemArrived = 2;
    if (m_selectedEquipIid == -1 || m_goodsId == -1 || m_goodsNum <= 0 || !isAutoSetGoodsType()) return;
    // Comparing articleId with m_goodsId makes sense just for a derived article. If the player has
    // since switched to another material, the purchase does not start an update.
    if (result != kBoughtItemArrived || articleId != m_goodsId || m_goodsSource != kSourceArticle) return;
    // The update needs a bag position, so the bought item must really be there before going on.
    if (!materialItem()) return;
    confirmOrAsk();
}

void ForgingView::forgingResult(bool success) {
    if (success) {
        playSound(kSuccessSound);
        if (m_layer2) {
            // The previous effect is removed first, so repeated successes do not pile up in the
            // layer.
            m_layer2->removeChildByTag(kEffectTag, true);
            if (CCNode* effect = ccb::readLayout(kEffectName, kEffectFolder)) {
                const CCSize size = m_layer2->getContentSize();
                effect->setPosition(CCPoint(size.width / 2, size.height / 2));
                m_layer2->addChild(effect, 0, kEffectTag);
            }
        }
    } else {
        playSound(kFailureSound);
        TipsCenter::Instance()->addMessage(text("forgingFail"), TipsCenter::kInstant);
    }
    // The timer is stopped as well; left running, it could end the pause of the next update too
    // early.
    unschedule(schedule_selector(ForgingView::enableConfirm));
    m_canConfirm = true;
}

// --- buttons

void ForgingView::menuCallBack(CCObject* sender) {
    auto* button = dynamic_cast<CCNode*>(sender);
    if (!button) return;
    switch (button->getTag()) {
        case kTagClose:
            // This may destroy the window, so nothing after it may touch a member.
            removeFromParentAndCleanup(true);
            break;
        case kTagHelp:
            // The tag lets one help panel be open at a time; further presses do nothing while it
            // is there.
            if (!getChildByTag(kHelpTag)) {
                registerLayoutClass<SystemHelpLoader>(SystemHelp::kClassName);
                if (SystemHelp* help = SystemHelp::createFile(SystemHelp::kClassName, SystemHelp::kFolder)) {
                    // Help ids run two ahead of the tabs, so tab 0 shows help 2.
                    help->showHelpId(m_curType + 2);
                    const CCSize size = getContentSize();
                    help->setPosition(CCPoint(size.width / 2, size.height / 2));
                    addChild(help, kHelpZ, kHelpTag);
                }
            }
            break;
        case kTagEquip:
            if (m_selectedEquipIid != -1) showTip(ItemInfoView::create(nullptr, m_selectedEquipIid, -1, false));
            break;
        case kTagGoods:
            openGoodsList();
            break;
        case kTagConfirm:
            forgingConfirm();
            // Comes after the confirm attempt and does not depend on it: the guide hears of the
            // click even when nothing was sent.
            if (!Global::shared()->isFinishAllGuide()) Global::shared()->sendGuideTargetClickNotify(this);
            break;
        default:
            break;
    }
}

// --- keeping up with the bag

void ForgingView::bagChangeCallBack(CCObject* payload) {
    auto* event = dynamic_cast<BagEventObject*>(payload);
    if (!event) return;
    const int container = event->getContainerType();
    const int listContainer = m_equipListCCB ? m_equipListCCB->getBagType() : -1;
    // An id of -1 means that no item is named as current, so this is where the selection may have
    // lost its equipment or material.
    if (event->getItemId() == -1) {
        if (m_selectedEquipIid != -1 && container == listContainer &&
            !bag()->isItemInContainer(static_cast<kItemsContainerType>(container), m_selectedEquipIid)) {
            cleanEquip();
        } else if (m_goodsSource != kSourceNone && container == kContainerBag) {
            // A derived article is gone when no stack of it remains; a chosen item is gone as soon
            // as it leaves the bag itself.
            const bool gone = m_goodsSource == kSourceArticle ? bag()->getItemByArticleId(static_cast<int>(m_goodsId)) == nullptr
                                                              : !bag()->isItemInBag(m_goodsId);
            if (gone) {
                // Where the tab can derive a material, the table's choice takes the empty place,
                // possibly another held one or the same article shown as (1/0). Other tabs go back
                // to the prompt.
                if (isAutoSetGoodsType()) makeEnhanceInfo();
                else cleanGoods();
            } else if (m_goodsSource == kSourceArticle) {
                showGoodsCount(m_goodsNum, bag()->getItemCountByArticleId(static_cast<int>(m_goodsId)));
            }
        }
    }
    // When the event names no current item, the original id tells which one it was about.
    const long long id = event->getItemId() > 0 ? event->getItemId() : event->getOrigItemId();
    if (container == listContainer && m_equipListCCB && dynamic_cast<EquipItem*>(bag()->getItem(id))) {
        // The offset is saved and put back around the reload, so the player's place in the list is
        // kept.
        const CCPoint offset = m_equipListCCB->getContentOffset();
        m_equipListCCB->reloadData();
        m_equipListCCB->setContentOffset(offset);
    }
}

// Refreshes whatever part of the selection the changed item touches. The branches are tried in
// order and one at most runs, with the equipment first because setEquip also renews the preview.
void ForgingView::itemChangeCallBack(CCObject* payload) {
    auto* boxed = dynamic_cast<BoxedInt64*>(payload);
    if (!boxed) return;
    const long long id = boxed->getValue();
    if (id == m_selectedEquipIid && m_selectedEquipIid != -1) {
        // The id has not changed, so setEquip keeps a chosen material and asks for fresh details.
        setEquip(dynamic_cast<EquipItem*>(bag()->getItem(id)));
    } else if (m_goodsSource == kSourceArticle) {
        // Whichever item changed, it may alter the held count or put another material of the range
        // first, so the choice is made again.
        makeEnhanceInfo();
    } else if (isAutoSetGoodsType() && m_goodsSource == kSourceItem && !bag()->isItemInBag(m_goodsId)) {
        makeEnhanceInfo();
    } else if (id == m_goodsId && m_goodsSource == kSourceItem) {
        // The same stack with a new count: setting it again with the old number updates the held
        // figure and the preview.
        setGoods(bag()->getItem(id), m_goodsNum);
    }
    if (m_equipListCCB && dynamic_cast<EquipItem*>(bag()->getItem(id)) &&
        bag()->isItemInContainer(m_equipListCCB->getBagType(), id)) {
        const CCPoint offset = m_equipListCCB->getContentOffset();
        m_equipListCCB->reloadData();
        m_equipListCCB->setContentOffset(offset);
    }
}

void ForgingView::enhanceConditionsCallBack(CCObject* payload) {
    // Equipment picked before the tables arrived gets its material now.
    makeEnhanceInfo();
    // The rows' enhance marks come from the tables too.
    if (m_equipListCCB && m_curType == kForgingEnhance) {
        const CCPoint offset = m_equipListCCB->getContentOffset();
        m_equipListCCB->reloadData();
        m_equipListCCB->setContentOffset(offset);
    }
}

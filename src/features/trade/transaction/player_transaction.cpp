/*
 * Runs one trade between the hero and a partner: the hero offers goods, pets or coins, then locks,
 * then confirms. Touches on the grids, slot cells, keypad and buttons end in requests to the
 * server; the slot records and both sides' states change when a message_ handler gets the answer.
 * Between the two, m_askedSlots and m_askedState hold what is still unanswered, and one clock
 * gives those asks up. init_target has to supply the trade id and partner first, because the
 * message_ handlers drop messages of another trade. openedView points to the window on screen, and
 * the pet listener reaches it through that pointer.
 */
#include "features/trade/transaction/player_transaction.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "app/Global.h"
#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
#include "core/CCTouchDispatcher.h"
#include "core/ccMacros.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "features/items/ItemInfoView.h"
#include "features/pets/OtherPetListener.h"
#include "features/pets/PetDataManager.h"
#include "features/pets/pet_detail_view.h"
#include "features/trade/shop/shop_manager.h"
#include "gfx/CCLabelTTF.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"
#include "roles/RoleManager.h"
#include "ui/AlertView.h"
#include "ui/FadeAlertView.h"
#include "ui/TagParser.h"
#include "ui/TipsCenter.h"
#include "ui/UICenter.h"
#include "ui/UIHandle.h"
#include "ui/widgets/OutsideLight.h"
#include "ui/widgets/SensitiveLabel.h"
#include "ui/widgets/TagNode.h"
#include "ui/widgets/UDButton.h"

#include "features/items/MoneyLabels.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

constexpr int kTipKind = 2;
constexpr int kPetHeadKind = 2;
constexpr int kPlayerRole = 0;
// After the buttons and cells, so they see their touches first.
constexpr int kTouchPriority = 1;
constexpr const char* kCellButtonFont = "font/font_label.fnt";
const CCSize kPetTipSize(350, 410);
const CCPoint kPartnerLine(230, 510);
const CCPoint kHeroLine(230, 287);
const CCPoint kBagGridAt(470, 185);
const CCPoint kPetGridAt(655, 120);
constexpr int kGridGapAcross = 6;
constexpr int kGridGapDown = 10;
constexpr int kNameLineWidth = 242;
constexpr int kNameTextSize = 18;
constexpr int kLevelTextSize = 26;
// The line is laid out at one size, whatever its runs asked for.
constexpr int kNameLineSize = 24;
// A lock, confirm or offer the server leaves unanswered this long is given up, so the window
// never stays blocked and a reserved slot or item is free again.
constexpr float kAnswerWaitSeconds = 10;
const ccColor3B kSuccessColour = {255, 200, 50};
constexpr int kSuccessFontSize = 20;

const char* text(const char* key) { return Strings::shared()->strForKey(key); }
void tip(const char* key) { TipsCenter::shared()->addMessage(text(key), kTipKind); }

// Works through the label protocol, so it takes whichever label class the layout used. A null
// node, or one that is no label, is passed over.
void setText(CCNode* node, const std::string& value) {
    if (auto* label = dynamic_cast<CCLabelProtocol*>(node)) label->setString(value.c_str());
}

// Gives 0 when there is no hero or no info yet, so the callers treat that case as having no money
// to offer.
int32_t heroCoins() {
    Hero* hero = Hero::Instance();
    return hero && hero->getInfo() ? hero->getInfo()->getGoldcoin() : 0;
}

// A head picture no wider than a cell.
CCSprite* headPicture(int monsterType) {
    // Null when there is no texture for the type. Wide pictures are only ever shrunk: one twice
    // kCellSide wide gets scale 0.5, on both axes, while a narrower one keeps its size.
    CCTexture2D* texture = Global::Instance()->getHeadTexture(kPetHeadKind, monsterType);
    CCSprite* head = texture ? CCSprite::createWithTexture(texture) : nullptr;
    if (head && head->getContentSize().width > player_transaction::kCellSide)
        head->setScale(player_transaction::kCellSide / head->getContentSize().width);
    return head;
}

// The pet tip of the trade, laid out at its own size (the text follows the panel's width).
pet_detail_view* petTip(Pet* pet) {
    // Returns an autoreleased view, or null when it can't be set up. A caller that wants to keep
    // it must retain it or add it to a parent, as showTip does.
    auto* view = new (std::nothrow) pet_detail_view();
    if (!view || !view->init(pet_detail_view::kPanelFrame, kPetTipSize)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    view->set_context(pet);
    return view;
}

}  // namespace

player_transaction* player_transaction::createFromLayout() {
    registerLayoutClass<player_transactionLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

player_transaction::player_transaction() {
    openedView = this;
    // -1 means no offer is under way for that hero slot; ids of 0 and above count as an open ask.
    m_askedSlots.fill(-1);
    // Both sides share one array, the partner's slots first and the hero's from kSlots on. The
    // index is the slot within a side: with i = kSlots + 2 it is 2.
    for (int i = 0; i < 2 * kSlots; ++i) m_slots[i].index = static_cast<int16_t>(i % kSlots);
    m_petIds = PetDataManager::shared()->getPetIds();
}

player_transaction::~player_transaction() {
    // A window that goes while its trade is open takes the trade with it (nothing left to redraw).
    if (!m_finished && !m_cancelSent && m_tradeId > 0) {
        // Reached only if no cancel went out and no end was reported, so the server isn't told
        // twice. A window that was not given a trade id sends nothing.
        m_cancelSent = true;
        NetworkLogic::send_message(GameMessageFactory::construct_CHANGE_TRANSACTION_STATE_REQ(m_tradeId, kCancelled));
    }
    // Another window may have taken openedView over since; only this window's own entry is
    // cleared.
    if (openedView == this) openedView = nullptr;
    // The tip hangs under UIHandle, not under this window, so it would stay on screen if it were
    // not taken down here. The release pairs with the retain in showTip.
    if (m_tip) {
        m_tip->removeFromParentAndCleanup(true);
        m_tip->release();
    }
}

bool player_transaction::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    // All slot cells share this one layout name and are told apart by tag: 0 to kSlots - 1 for the
    // partner, the same numbers plus kHeroSlotTagBase for the hero. Tag 2 lands in m_cells[2], tag
    // kHeroSlotTagBase + 2 in m_cells[kSlots + 2]. Tags outside both ranges are left out, though
    // the name still counts as handled.
    if (std::strcmp(pMemberVariableName, "ccb_cell_item_") == 0) {
        auto* cell = dynamic_cast<BagItemCell*>(pNode);
        const int tag = pNode->getTag();
        const int slot = tag % kHeroSlotTagBase;
        if (cell && tag >= 0 && slot < kSlots && tag < kHeroSlotTagBase + kSlots) {
            m_cells[(tag >= kHeroSlotTagBase ? kSlots : 0) + slot] = cell;
            cell->setDelegate(this);
        }
        return true;
    }
    // These strings have to match the layout's variable names letter for letter, odd spellings
    // included. Correcting one here alone would leave its member unassigned.
    CCB_MEMBER_ASSIGN("titile_name_", CCLabelTTF, m_title)
    CCB_MEMBER_ASSIGN("ccb_target_icon_", CCLabelTTF, m_partnerCoins)
    CCB_MEMBER_ASSIGN("ccb_coin_", CCLabelTTF, m_heroCoins)
    CCB_MEMBER_ASSIGN("ccb_target_name_", CCLabelTTF, m_partnerName)
    CCB_MEMBER_ASSIGN("ccb_my_name_", CCLabelTTF, m_heroName)
    CCB_MEMBER_ASSIGN("ccb_udbutton_title_", CCNode, m_mainTitle)
    CCB_MEMBER_ASSIGN("ccb_input_icon_bg_", CCNode, m_coinArea)
    CCB_MEMBER_ASSIGN("ccb_hero_lock_", CCNode, m_heroLock)
    CCB_MEMBER_ASSIGN("ccb_target_lock_", CCNode, m_partnerLock)
    CCB_MEMBER_ASSIGN("ccb_targetBar_lock_", CCNode, m_partnerBarLock)
    CCB_MEMBER_ASSIGN("_coin", CCNode, m_coinHolder)
    CCB_MEMBER_ASSIGN("close", UDButton, m_close)
    CCB_MEMBER_ASSIGN("ccb_udbutton_", UDButton, m_mainButton)
    CCB_MEMBER_ASSIGN("ccb_udbutton_cancel", UDButton, m_cancelButton)
    return false;
}

void player_transaction::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    if (m_close) m_close->registerCallFunc(this, callfunc_selector(player_transaction::closeClicked));
    if (m_mainButton) m_mainButton->registerCallFunc(this, callfunc_selector(player_transaction::transaction));
    if (m_cancelButton) m_cancelButton->registerCallFunc(this, callfunc_selector(player_transaction::cancelClicked));
    // These two labels show what is offered, not what is owned. After this they change only when
    // message_add_transaction_res brings a coin offer.
    for (CCLabelTTF* coins : {m_heroCoins, m_partnerCoins}) {
        if (coins) coins->setString("0");
    }
    // This label shows the hero's whole holding, apart from the offered amount in m_heroCoins. It
    // is bound to the address of the gold field rather than to a copy of its value.
    m_heroHolding = moneylabels::labelIn(m_coinHolder);
    if (Hero* hero = Hero::Instance(); hero && hero->getInfo())
        moneylabels::bind({{m_heroHolding, &hero->getInfo()->getGoldcoin()}});

    // The id list and then m_bagGrid have to be set before reloadData: the grid callbacks count
    // from the list and recognise the grid by comparing it with the member. The pet grid below
    // relies on the same order, with m_petIds filled in the constructor.
    m_bagItemIds = BagDataManager::shared()->get_bag_item_ids(false);
    m_bagGrid = UDPageViewGrid::create(kBagRows, kBagColumns, this, kBagGridId, kGridGapAcross, kGridGapDown);
    if (m_bagGrid) {
        m_bagGrid->setAnchorPoint(CCPoint(0, 0));
        m_bagGrid->setPosition(kBagGridAt);
        addChild(m_bagGrid);
        m_bagGrid->reloadData();
    }
    m_petGrid = UDPageViewGrid::create(1, kSlots, this, kPetGridId, kGridGapAcross, kGridGapDown);
    if (m_petGrid) {
        m_petGrid->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_petGrid->setPosition(kPetGridAt);
        addChild(m_petGrid);
        m_petGrid->reloadData();
    }
    // One selection frame each for the grids, the hero's slots and the partner's. Their z-order of
    // 10 draws them above the grids, which were added with the default order.
    for (OutsideLight** light : {&m_gridLight, &m_heroLight, &m_partnerLight}) {
        *light = OutsideLight::create(CCSize(kCellSide, kCellSide));
        if (*light) {
            (*light)->setVisible(false);
            addChild(*light, 10);
        }
    }
    showStates();
}

void player_transaction::init_target(int64_t tradeId, int32_t partnerId) {
    m_tradeId = tradeId;
    m_partnerId = partnerId;
    // When the partner's role can't be found, the layout's own name label stays visible and no
    // name line is made for him.
    if (RoleBase* partner = RoleManager::shared()->getRole(partnerId, kPlayerRole)) {
        if (m_partnerName) m_partnerName->setVisible(false);
        showNameLine(partner->getName(), partner->getRoleLevel(), kPartnerLine);
    }
    if (Hero* hero = Hero::Instance(); hero && hero->getInfo()) {
        showNameLine(hero->getName(), hero->getRoleLevel(), kHeroLine);
        if (m_heroName) {
            m_heroName->setVisible(false);
            AddStroke(m_heroName);
        }
    }
}

// Builds a white name followed by a larger green level and centres the line on the given point.
// Each call adds another node and leaves earlier ones in place, so init_target belongs once per
// window.
void player_transaction::showNameLine(const std::string& name, int level, const CCPoint& at) {
    // The name goes in as text, so a name with markup signs shows as written.
    std::string markup;
    TagParser::addText(markup, ccWHITE, kNameTextSize, name + " ");
    TagParser::addText(markup, ccc3(0, 0xFF, 0), kLevelTextSize, std::to_string(level) + text("level"));
    TagParser parser;
    TagNode* line = parser.makeTag(kNameLineWidth, markup, false, kNameLineSize, 0, "Arial", "ffffff");
    if (!line) return;
    line->setTextStroke(ccBLACK, ccBLACK);
    line->setAnchorPoint(CCPoint(0.5f, 0.5f));
    line->setPosition(at);
    addChild(line);
}

void player_transaction::onEnter() {
    ccbClass::onEnter();
    // Set again here as well as in the constructor, because onExit clears it and a window can
    // enter the scene more than once.
    openedView = this;
    if (!m_touchRegistered) {
        // The last argument makes this delegate swallow the touches it claims. The flag keeps the
        // window from being registered twice and tells onExit whether there is anything to remove.
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
        m_touchRegistered = true;
    }
    // The lambda holds no pointer to the window but asks openedView when the pet data comes. An
    // answer that arrives after the window has left finds null and is dropped.
    otherpets::listener() = [](Pet& pet) {
        if (openedView) openedView->updateTargerPetInfo(&pet);
    };
}

void player_transaction::onExit() {
    if (m_touchRegistered) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchRegistered = false;
    }
    otherpets::listener() = nullptr;
    // Off the screen it takes no more of the server's messages, even while a release is pending.
    if (openedView == this) openedView = nullptr;
    ccbClass::onExit();
}

bool player_transaction::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) {
    // Claims a touch anywhere on the window, so taps on its empty parts don't fall through to what
    // lies behind it.
    return isVisible() && isContainTouch(this, pTouch);
}

void player_transaction::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) {
    // What counts is where the finger lifts: a touch that began elsewhere on the window and ends
    // on the coin area opens the keypad too.
    if (m_coinArea && m_coinArea->getParent() && isContainTouch(m_coinArea, pTouch)) coinAreaTouched();
}

// ---- The hero's steps

bool player_transaction::canStepOn() const {
    // kOpen in m_askedState doubles as "no step asked", so a second tap before the answer sends
    // nothing. An open hero may lock whatever the partner has done; a locked hero may confirm only
    // once the partner has locked; a confirmed hero has no step left.
    if (m_finished || m_cancelSent || m_askedState != kOpen) return false;
    if (m_heroState >= kConfirmed) return false;
    // Ahead of the partner: wait for him before confirming.
    return !(m_heroState > kOpen && m_heroState > m_partnerState);
}

void player_transaction::transaction() {
    if (!canStepOn()) return;
    // The next state is one above the present one, so the same button first locks and then
    // confirms. m_heroState itself stays as it is until message_update_state brings the server's
    // answer; until then showStates keeps the button disabled.
    m_askedState = static_cast<int8_t>(m_heroState + 1);
    NetworkLogic::send_message(GameMessageFactory::construct_CHANGE_TRANSACTION_STATE_REQ(m_tradeId, m_askedState));
    waitForAnswer();
    showStates();
}

// Unlike closing, this leaves the window up until the server reports the cancelled state and
// message_update_state removes it.
void player_transaction::cancelClicked() { sendCancel(); }

void player_transaction::closeClicked() {
    // The cancel goes out first, because removeSelf can drop the last reference to this window. It
    // also sets m_cancelSent, so the destructor doesn't send a second one.
    sendCancel();
    removeSelf();
}

void player_transaction::sendCancel() {
    if (m_finished || m_cancelSent || m_tradeId <= 0) return;
    // From here on canStepOn and mayOffer both fail, so no further step or offer follows the
    // cancel.
    m_cancelSent = true;
    NetworkLogic::send_message(GameMessageFactory::construct_CHANGE_TRANSACTION_STATE_REQ(m_tradeId, kCancelled));
    showStates();
}

bool player_transaction::mayOffer() const {
    // Offers may change only while the hero is unlocked and has no lock under way. Goods can't be
    // added or withdrawn between asking for the lock and getting its answer.
    return !m_finished && !m_cancelSent && m_heroState == kOpen && m_askedState == kOpen;
}

// A slot is free only if it holds nothing and no ask is reserved for it. With slot 0 filled and
// slot 1 still unanswered the result is 2; with none left it is -1.
int player_transaction::freeHeroSlot() const {
    for (int slot = 0; slot < kSlots; ++slot) {
        if (m_slots[kSlots + slot].iid < 0 && m_askedSlots[slot] < 0) return slot;
    }
    return -1;
}

// Unanswered asks count as offered, so tapping the same thing again before the reply doesn't offer
// it twice. Pass real ids only: -1 would match an empty slot.
bool player_transaction::isOffered(int64_t id) const {
    for (int slot = 0; slot < kSlots; ++slot) {
        if (m_slots[kSlots + slot].iid == id || m_askedSlots[slot] == id) return true;
    }
    return false;
}

void player_transaction::sendOffer(int slot, int8_t kind, int32_t count, int16_t position, int64_t id) {
    // Goods and pets reserve their slot before the request goes out. Coins fill no slot, so they
    // leave m_askedSlots and the clock alone.
    if (kind != kKindCoins) {
        m_askedSlots[slot] = id;
        waitForAnswer();
    }
    NetworkLogic::send_message(GameMessageFactory::construct_ADD_TRANSACTION_ITEM_REQ(
        m_tradeId, static_cast<int8_t>(slot), kind, count, position, id));
}

void player_transaction::waitForAnswer() {
    // One clock for every open ask, counted from the latest.
    unschedule(schedule_selector(player_transaction::answerTimedOut));
    // An ask at 0 seconds and another at 6 are both given up at 16, because the second one
    // restarts the count.
    scheduleOnce(schedule_selector(player_transaction::answerTimedOut), kAnswerWaitSeconds);
}

bool player_transaction::isWaiting() const {
    if (m_askedState != kOpen) return true;
    return std::any_of(m_askedSlots.begin(), m_askedSlots.end(), [](int64_t asked) { return asked >= 0; });
}

// Gives up every open ask at once, but touches neither the records nor m_heroState. An answer that
// comes later is still applied, since the handlers don't require an open ask.
void player_transaction::answerTimedOut(float) {
    CCLOG("trade %lld: no answer, the asks are given up", static_cast<long long>(m_tradeId));
    m_askedState = kOpen;
    m_askedSlots.fill(-1);
    showStates();
}

// Call it after clearing the ask that was answered; otherwise isWaiting still sees that ask and
// the clock runs on. With other asks open the clock is meant to keep running.
void player_transaction::answerArrived() {
    if (!isWaiting()) unschedule(schedule_selector(player_transaction::answerTimedOut));
}

void player_transaction::offerBagItem(int64_t itemId) {
    if (!mayOffer() || itemId <= 0 || isOffered(itemId)) return;
    BagDataManager* bag = BagDataManager::shared();
    Item* item = bag->getItem(itemId);
    const int16_t position = bag->getItemIndexInbag(itemId);
    if (!item || position < 0) return;
    const int slot = freeHeroSlot();
    if (slot < 0) {
        tip("transaction_full");
        return;
    }
    // A single piece leaves nothing to choose, so it is offered at once. Larger stacks go through
    // the keypad and carry on in keyboardFinished.
    if (item->count <= 1) {
        sendOffer(slot, kKindGoods, 1, position, itemId);
        return;
    }
    NumberInputView* keypad = UICenter::Instance()->openDepotKeyBoard(0, item->count);
    if (!keypad) return;
    keypad->setDefaultValue(0);
    auto* data = new _sKeyBoardData;
    // The item and the slot picked now travel with the keypad. The slot is not reserved meanwhile,
    // so keyboardFinished has to check it again.
    data->data1 = itemId;
    data->data2 = slot;
    keypad->setUserData(data);
    keypad->setTarget(this, numberinput_selector(player_transaction::keyboardFinished));
}

void player_transaction::offerPet(int64_t petId, int16_t gridIndex) {
    if (!mayOffer() || petId <= 0 || isOffered(petId)) return;
    const int slot = freeHeroSlot();
    if (slot < 0) {
        tip("transaction_full");
        return;
    }
    // A pet counts as one piece, and its place in the pet grid is sent as the position.
    sendOffer(slot, kKindPet, 1, gridIndex, petId);
}

void player_transaction::coinAreaTouched() {
    if (!mayOffer()) return;
    if (heroCoins() <= 0) {
        tip("transaction_money_none");
        return;
    }
    // The keypad sets no useful upper limit here; offerCoins cuts the amount down to what the hero
    // holds at that time.
    NumberInputView* keypad = UICenter::Instance()->openDepotKeyBoard(0, std::numeric_limits<int64_t>::max());
    if (!keypad) return;
    keypad->setDefaultValue(0);
    auto* data = new _sKeyBoardData;
    // A negative data1 is how keyboardFinished tells a coin amount from an item count.
    data->data1 = -1;
    data->data2 = kCoinSlot;
    keypad->setUserData(data);
    keypad->setTarget(this, numberinput_selector(player_transaction::keyboardFinished));
}

void player_transaction::offerCoins(int64_t amount) {
    if (!mayOffer() || amount <= 0) return;
    // The wire carries 32 bits; the hero's holding is the most that can be offered.
    const int32_t coins = static_cast<int32_t>(std::min<int64_t>(amount, heroCoins()));
    // The smaller value is picked in 64 bits before the cast: 5000000000 typed with 1200 held
    // gives 1200, where casting first would wrap. The holding may also have dropped to 0 while the
    // keypad was up, and then nothing is sent.
    if (coins <= 0) return;
    sendOffer(kCoinSlot, kKindCoins, coins, -1, -1);
}

void player_transaction::keyboardFinished(_sKeyBoardData* data, int64_t value) {
    if (!data || value <= 0) return;
    if (data->data1 < 0) {
        offerCoins(value);
        return;
    }
    // The bag may have changed while the keypad was up: ask again from what it holds now.
    const int64_t itemId = data->data1;
    const int slot = static_cast<int>(data->data2);
    BagDataManager* bag = BagDataManager::shared();
    Item* item = bag->getItem(itemId);
    const int16_t position = bag->getItemIndexInbag(itemId);
    if (!mayOffer() || !item || position < 0 || isOffered(itemId)) return;
    // Another offer may have taken or reserved the slot while the keypad was up. The input is then
    // dropped rather than moved to a different slot.
    if (slot < 0 || slot >= kSlots || m_slots[kSlots + slot].iid >= 0 || m_askedSlots[slot] >= 0) return;
    // The count is cut to what is left of the stack: 15 typed with 12 remaining offers 12.
    sendOffer(slot, kKindGoods, static_cast<int32_t>(std::min<int64_t>(value, item->count)), position, itemId);
}

void player_transaction::withdrawSlot(int slot) {
    if (!mayOffer() || slot < 0 || slot >= kSlots || m_slots[kSlots + slot].iid < 0) return;
    // Only asks for the removal. The record and its cell stay filled until
    // message_remove_transaction_goods arrives, so a withdrawal the server ignores leaves the
    // display as it was.
    NetworkLogic::send_message(GameMessageFactory::construct_DEL_TRANSACTION_ITEM_REQ(m_tradeId, static_cast<int8_t>(slot)));
    hideLight(m_heroLight);
}

// ---- Grids and cells

int player_transaction::numberOfCellsInPageView(UDPageViewGrid* grid) {
    if (grid == m_petGrid) return static_cast<int>(m_petIds.size());
    if (grid == m_bagGrid) return static_cast<int>(m_bagItemIds.size());
    return 0;
}

UDPageCell* player_transaction::gridCellAtIndex(UDPageViewGrid* grid, int index) {
    if (grid == m_bagGrid) {
        if (index < 0 || index >= static_cast<int>(m_bagItemIds.size())) return nullptr;
        BagItemCell* cell = BagItemCell::create(m_bagItemIds[index], true, true, false, false, true);
        if (cell) cell->setCanCold(true);
        return cell;
    }
    if (grid == m_petGrid) {
        if (index < 0 || index >= static_cast<int>(m_petIds.size())) return nullptr;
        UDPageCell* cell = UDPageCell::create();
        if (!cell) return nullptr;
        cell->enableDoubleTouchMode(true);
        // The identifier and index set here come back in pageCellTouchedForTimes as the pet's id
        // and position. A pet that can't be found still gets a cell, without a picture, so the
        // later indexes keep matching m_petIds.
        cell->setIdentifier(m_petIds[index]);
        cell->setIndex(index);
        if (Pet* pet = PetDataManager::shared()->getPet(m_petIds[index])) {
            if (CCSprite* head = headPicture(pet->getMonsterType())) cell->setImage(head);
        }
        return cell;
    }
    return nullptr;
}

// A double touch offers the thing straight away. A single touch selects it: the frame moves there,
// its tip opens and the cell gets a trade button, while the button on the cell selected before
// goes away.
void player_transaction::pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) {
    if (!cell) return;
    const int64_t id = cell->getIdentifier();
    if (times >= 2) {
        if (grid == m_petGrid) {
            offerPet(id, static_cast<int16_t>(cell->getIndex()));
        } else if (grid == m_bagGrid) {
            offerBagItem(id);
        }
        return;
    }
    if (m_lastGridCell && m_lastGridCell != cell) m_lastGridCell->hideButton();
    m_lastGridCell = cell;
    moveLight(m_gridLight, cell);
    if (grid == m_petGrid) {
        // If the tip can't be built, showTip gets null and still takes the previous tip down.
        if (Pet* pet = PetDataManager::shared()->getPet(static_cast<int>(id))) showTip(petTip(pet), cell);
    } else if (grid == m_bagGrid && id > 0) {
        showTip(ItemInfoView::create(nullptr, id, -1, false), cell);
    } else {
        // A bag cell without an item id takes the selection frame but gets neither a tip nor a
        // button.
        return;
    }
    if (!isSelfLockOrConfirm() && !m_finished) cell->showButton(text("transaction"), kCellButtonFont);
}

void player_transaction::cellTouchedForTimes(UDPageCell* cell, int times) {
    if (!cell) return;
    // The tag gives both side and slot, by the same numbering as in onAssignCCBMemberVariable.
    const int tag = cell->getTag();
    const bool hero = tag >= kHeroSlotTagBase;
    const int slot = tag % kHeroSlotTagBase;
    if (slot < 0 || slot >= kSlots) return;
    const _transaction_type& record = slotRecord(hero, slot);
    if (record.iid < 0) return;
    // Only the hero's own goods can be withdrawn; a double touch on the partner's side does
    // nothing.
    if (times >= 2) {
        if (hero) withdrawSlot(slot);
        return;
    }
    if (record.type == kKindPet) {
        // No tip opens at this point. The pet's data comes back through the listener set in
        // onEnter, and updateTargerPetInfo then shows it on the partner cell touched last.
        NetworkLogic::send_message(GameMessageFactory::construct_PET_QUERY_DATA_REQ(m_partnerId, static_cast<int32_t>(record.iid)));
    } else if (record.iid > 0) {
        showTip(ItemInfoView::create(nullptr, record.iid, -1, false), cell);
    }
    if (!hero) {
        if (m_lastPartnerCell && m_lastPartnerCell != cell) m_lastPartnerCell->hideButton();
        m_lastPartnerCell = cell;
        moveLight(m_partnerLight, cell);
        return;
    }
    if (!isSelfLockOrConfirm() && !m_finished) cell->showButton(text("cancel"), kCellButtonFont);
    if (m_lastHeroCell && m_lastHeroCell != cell) {
        CCLOG("hero_cell_->hideButton()");
        m_lastHeroCell->hideButton();
    }
    m_lastHeroCell = cell;
    moveLight(m_heroLight, cell);
}

void player_transaction::updateTargerPetInfo(Pet* pet) {
    if (!pet || !m_lastPartnerCell) return;
    const int slot = m_lastPartnerCell->getTag() % kHeroSlotTagBase;
    if (slot < 0 || slot >= kSlots) return;
    const _transaction_type& record = m_slots[slot];
    // While the query was under way the slot may have been emptied or refilled, or another cell
    // touched. Data for a pet that is not in the last touched slot is ignored.
    if (record.type != kKindPet || record.iid != pet->getId()) return;
    if (pet_detail_view* view = petTip(pet)) showTip(view, m_lastPartnerCell);
}

BagItemCell* player_transaction::slotCell(int tag) const {
    const int slot = tag % kHeroSlotTagBase;
    if (tag < 0 || slot >= kSlots || tag >= kHeroSlotTagBase + kSlots) return nullptr;
    return m_cells[(tag >= kHeroSlotTagBase ? kSlots : 0) + slot];
}

// Goes through world space, so it serves cells nested in a grid page as well as those of the
// layout. The position is taken once: a cell that moves later leaves the frame behind.
void player_transaction::moveLight(OutsideLight*& light, CCNode* cell) {
    if (!light || !cell || !cell->getParent()) return;
    const CCSize size = cell->getContentSize();
    const CCPoint world = cell->getParent()->convertToWorldSpace(cell->getPosition());
    CCPoint at = convertToNodeSpace(world);
    // Steps back from the anchor to the lower left corner: a cell of 80 by 80 anchored at its
    // middle on (200, 100) gives (160, 60).
    at = CCPoint(at.x - size.width * cell->getAnchorPoint().x, at.y - size.height * cell->getAnchorPoint().y);
    light->setPosition(at);
    light->setVisible(true);
}

void player_transaction::hideLight(OutsideLight* light) {
    if (light) light->setVisible(false);
}

void player_transaction::showTip(CCNode* tipNode, CCNode* cell) {
    // One tip at a time: the old one goes even when the new one is null, so passing null simply
    // closes it.
    if (m_tip) {
        m_tip->removeFromParentAndCleanup(true);
        m_tip->release();
        m_tip = nullptr;
    }
    if (!tipNode) return;
    CCPoint at = ScreenCenter();
    if (cell) {
        // On the cell's centre, whatever its anchor.
        const CCSize size = cell->getContentSize();
        at = cell->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2));
    }
    tipNode->setAnchorPoint(CCPoint(0.5f, 0.5f));
    tipNode->setPosition(at);
    UIHandle::Instance()->addChild(tipNode);
    // UIHandle's tree holds the tip as well, but something else could remove it from there. This
    // reference keeps m_tip valid until showTip, removeSelf or the destructor releases it.
    tipNode->retain();
    m_tip = tipNode;
}

// ---- The server's messages

void player_transaction::fillSlotCell(BagItemCell* cell, const _transaction_type& record, bool hero) {
    if (!cell) return;
    // The slot may have held something of another kind, so the old contents go before the new are
    // drawn.
    cell->clear_cell();
    if (record.type == kKindPet) {
        // For a pet, iconId is used as the monster type that selects the head picture; for goods
        // it goes to the cell along with the article id.
        if (CCSprite* head = headPicture(record.iconId)) cell->setImage(head);
        cell->setIdentifier(record.iid);
        cell->setEnabled(true, false, false);
    } else {
        cell->initWithArticleId(record.articleId, false, record.iconId, false);
        cell->setIdentifier(record.iid);
    }
    cell->setCount(record.num);
    // Matches cellTouchedForTimes, where a double touch has a meaning only on the hero's side.
    cell->enableDoubleTouchMode(hero);
    cell->setAnchorPoint(CCPoint(0.5f, 0.5f));
}

void player_transaction::message_add_transaction_res(int32_t playerId, const std::string& playerName, int64_t tradeId,
                                                     int8_t slot, int8_t kind, int32_t count, int16_t position,
                                                     int64_t id, int32_t articleId, int32_t iconId) {
    if (tradeId != m_tradeId || m_finished) return;
    // Any id but the partner's is first taken for the hero's, then checked on the next line, so a
    // message about a third player is dropped.
    const bool hero = playerId != m_partnerId;
    if (hero && (!Hero::Instance() || Hero::Instance()->getId() != playerId)) return;
    // Coins are dealt with before the slot check because they go to a label, not a cell. The new
    // amount replaces the one shown; it is not added to it.
    if (kind == kKindCoins) {
        if (CCLabelTTF* label = hero ? m_heroCoins : m_partnerCoins)
            label->setString(shop_manager::amountText(count).c_str());
        return;
    }
    if (kind != kKindGoods && kind != kKindPet) return;
    if (slot < 0 || slot >= kSlots) return;
    _transaction_type& record = slotRecord(hero, slot);
    record.type = kind;
    record.iid = id;
    record.num = count;
    record.LocationID = position;
    record.articleId = articleId;
    record.iconId = iconId;
    record.index = slot;
    if (hero) {
        // The answer settles the ask wherever the server put it.
        for (int64_t& asked : m_askedSlots) {
            // If an item was asked for slot 1 and the server put it in slot 3, this frees slot 1,
            // and the line after the loop clears whatever was reserved for slot 3.
            if (asked == id) asked = -1;
        }
        // Whatever the server put there, it has answered for this slot.
        m_askedSlots[slot] = -1;
        answerArrived();
    }
    fillSlotCell(m_cells[(hero ? kSlots : 0) + slot], record, hero);
    // The partner's goods are normally not in the hero's bag, so their details are asked for by
    // owner name and item id. An item already known locally needs no query.
    if (!hero && kind == kKindGoods && !BagDataManager::shared()->getItem(id)) {
        CCLOG("query target item! playerName = %s , iid = %lld", playerName.c_str(), static_cast<long long>(id));
        NetworkLogic::send_message(GameMessageFactory::construct_MULTI_ITEM_INFO_REQ(playerName, id));
    }
}

void player_transaction::message_remove_transaction_goods(int32_t playerId, int64_t tradeId, int8_t slot) {
    // A late message of an earlier trade must not touch this one.
    if (tradeId != m_tradeId || m_finished || slot < 0 || slot >= kSlots) return;
    bool hero = false;
    if (playerId == m_partnerId) {
        hero = false;
    } else if (Hero::Instance() && Hero::Instance()->getId() == playerId) {
        hero = true;
    } else {
        return;
    }
    _transaction_type& record = slotRecord(hero, slot);
    record = _transaction_type{};
    // The reset wipes the whole record, so the slot's own number has to be put back.
    record.index = slot;
    if (hero) {
        // A removal also settles an ask still open for this slot, which makes the slot available
        // to freeHeroSlot again.
        m_askedSlots[slot] = -1;
        answerArrived();
    }
    if (BagItemCell* cell = m_cells[(hero ? kSlots : 0) + slot]) {
        cell->hideButton();
        cell->clear_cell();
        cell->setIdentifier(-1);
    }
}

void player_transaction::message_update_state(int32_t playerId, int64_t tradeId, int8_t state) {
    CCLOG("changeState playerId:%d,state:%d", playerId, state);
    if (tradeId != m_tradeId || m_finished) return;
    const bool partner = playerId == m_partnerId;
    const bool hero = !partner && Hero::Instance() && Hero::Instance()->getId() == playerId;
    if (!partner && !hero) return;
    if (state == kCancelled) {
        // A cancel from either side ends the trade. The flag is set before removeSelf, so the
        // destructor doesn't answer with a cancel of its own; the return follows at once because
        // the window may be gone by then.
        m_finished = true;
        removeSelf();
        return;
    }
    // States outside the known range are dropped, since canStepOn compares the states by their
    // order.
    if (state < kOpen || state > kConfirmed) return;
    if (hero) {
        // The same state again is the server refusing the step: the wait ends either way.
        m_heroState = state;
        m_askedState = kOpen;
        answerArrived();
    } else {
        m_partnerState = state;
    }
    showStates();
}

void player_transaction::message_transaction_reslut(int64_t tradeId, int8_t result, const std::string& message) {
    if (tradeId != m_tradeId) return;
    // Set before the window is removed, so that its destructor doesn't cancel a trade that is
    // already over.
    m_finished = true;
    // 0 is success; with any other result the server's own text is shown, and an empty text closes
    // the window without an alert.
    if (result != 0) {
        if (!message.empty()) AlertView::Instance()->show(message.c_str());
    } else {
        FadeAlertView::shared()->show(text("TransactionSuccess"), kSuccessColour, kSuccessFontSize, "Arial");
    }
    removeSelf();
}

// Redraws everything that depends on the two states, so it has to follow each change to them, to
// m_askedState or to m_cancelSent. The lock marks stay on for a confirmed side too, as they test
// for anything above kOpen.
void player_transaction::showStates() {
    if (m_heroLock) m_heroLock->setVisible(m_heroState > kOpen);
    if (m_partnerLock) m_partnerLock->setVisible(m_partnerState > kOpen);
    if (m_partnerBarLock) m_partnerBarLock->setVisible(m_partnerState > kOpen);
    if (m_mainButton) m_mainButton->setEnabled(canStepOn(), false, false);
    setText(m_mainTitle, text(m_heroState == kOpen ? "buttonLock" : "confirmTransaction"));
    if (isSelfLockOrConfirm() && m_lastGridCell) m_lastGridCell->hideButton();
}

void player_transaction::removeSelf() {
    // The tip goes first, because removing the window may destroy it and no member may be touched
    // after that. Clearing m_tip keeps the destructor from releasing it again.
    if (m_tip) {
        m_tip->removeFromParentAndCleanup(true);
        m_tip->release();
        m_tip = nullptr;
    }
    if (getParent()) removeFromParentAndCleanup(true);
}

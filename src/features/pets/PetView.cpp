/*
 * Drives the pet window from one selected pet id: the list sets it, and the panel, the button
 * labels and the requests to the server follow it. initWithType fills the list first, because that
 * settles the selection, and then builds the panel and sets the buttons. Clicks on the pet's
 * buttons send requests or open a dialog and do not alter the pet here. Changes come back as a
 * notice from PetDataManager with a pet id, which refreshes that pet's row and, if it is selected,
 * the panel. The notice is heard only between onEnter and onExit.
 */
#include "features/pets/PetView.h"

#include <algorithm>
#include <string>

#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCArray.h"
#include "core/CCNumbers.h"
#include "features/pets/PetAttribute.h"
#include "features/pets/PetDataManager.h"
#include "features/pets/PetFeed.h"
#include "features/pets/PetItem.h"
#include "features/pets/PetPotential.h"
#include "features/pets/PetText.h"
#include "gfx/CCLabelTTF.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/AlertView.h"
#include "ui/TipsCenter.h"
#include "ui/UIHandle.h"
#include "ui/widgets/ScrollIndicator.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/popup_menu.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr const char* kPetText = "petText";
constexpr const char* kActionMenuBg = "role_relive_bgd.png";
constexpr const char* kActionTargets = "pet_action_target";
constexpr float kIndicatorDx = 312;
constexpr float kIndicatorDy = 250;
constexpr float kAttributeX = 0;
constexpr float kAttributeY = 62;
constexpr float kActionMenuRight = 110;
constexpr float kActionMenuY = 70;
constexpr int kButtonLabelTag = 0;

// The cast accepts a child of any label class. A button or label that the layout lacks is passed
// over.
void setButtonLabel(UDButton* button, const char* text) {
    if (!button) return;
    if (auto* label = dynamic_cast<CCLabelProtocol*>(button->getChildByTag(kButtonLabelTag))) label->setString(text);
}

void enable(UDButton* button, bool on) {
    if (button) button->setEnabled(on, true, true);
}

// Trims both ends and keeps inner spaces: for "  Rex " first is 2 and last is 4, so three
// characters from 2 are taken. A text of spaces alone gives an empty string.
std::string stripSpaces(std::string text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}
}  // namespace

PetView::~PetView() {
    // The table holds this window as a plain pointer, so both links are cut in case something else
    // keeps the table alive longer.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    // Balances the retain in setSelectPet.
    if (m_selectedCell) m_selectedCell->release();
}

PetView* PetView::createWithType(PetViewType type) {
    registerLayoutClass<PetViewLoader>(kClassName);
    PetView* view = createFile(kClassName, kFolder);
    if (!view || !view->initWithType(type)) return nullptr;
    return view;
}

bool PetView::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("attributeLayer", CCNode, m_attributeLayer)
    CCB_MEMBER_ASSIGN("potentialLayer", CCNode, m_potentialLayer)
    CCB_MEMBER_ASSIGN("close", UDButton, m_close)
    CCB_MEMBER_ASSIGN("rename", UDButton, m_rename)
    CCB_MEMBER_ASSIGN("free", UDButton, m_free)
    CCB_MEMBER_ASSIGN("feed", UDButton, m_feed)
    CCB_MEMBER_ASSIGN("fight", UDButton, m_fight)
    CCB_MEMBER_ASSIGN("possession", UDButton, m_possession)
    CCB_MEMBER_ASSIGN("fightType", UDButton, m_fightType)
    CCB_MEMBER_ASSIGN("panelBtn", UDButton, m_panelBtn)
    return false;
}

void PetView::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    CCAssert(m_attributeLayer, kMissingMember);
    CCAssert(m_potentialLayer, kMissingMember);
    if (m_close) m_close->registerMenuHandler(this, menu_selector(PetView::closeWindow));
    // These buttons share one handler, which tells them apart by tag. One that the layout does not
    // supply is skipped.
    for (UDButton* button : {m_rename, m_free, m_feed, m_fight, m_possession, m_fightType, m_panelBtn}) {
        if (button) button->registerMenuHandler(this, menu_selector(PetView::menuCallBack));
    }
}

void PetView::onEnter() {
    ccbClass<PetView, CCSprite>::onEnter();
    PetDataManager::AddPetInfoChangeNotify(this, callfuncO_selector(PetView::reloadDataNotify));
}

void PetView::onExit() {
    // An open question about freeing a pet names this window as its delegate, so it must go before
    // the window does.
    if (AlertView* alerts = AlertView::existing()) alerts->removeMsgsForDelegateOrTarget(this);
    PetDataManager::RemovePetInfoChangeNotify(this);
    ccbClass<PetView, CCSprite>::onExit();
}

void PetView::closeWindow(CCObject* sender) { UIHandle::Instance()->closeViewsWithSoundEffect(); }

// The pet is looked up anew on every call, so a pet that has left the manager gives null here
// instead of a stale pointer. Callers must expect null.
Pet* PetView::selectedPet() const {
    return m_selectPetId >= 1 ? PetDataManager::shared()->getPet(m_selectPetId) : nullptr;
}

bool PetView::initWithType(PetViewType type) {
    initPetList();
    // Having no pet overrides the type asked for, and any type other than potential becomes
    // attribute. If the type is already shown this call changes nothing; an existing panel gets
    // its new data earlier, when initPetList selects the cell again.
    setCurViewByType(!selectedPet() ? kPetViewNoPet : (type == kPetViewPotential ? kPetViewPotential : kPetViewAttribute));
    resetButtonState();
    return true;
}

// The current type may be none or no-pet; initWithType turns either into attribute once there is a
// pet.
void PetView::reloadView() { initWithType(m_viewType); }

void PetView::initPetList() {
    PetDataManager* pets = PetDataManager::shared();
    m_petIds = pets->getPetIds();
    // The table and its indicator are made once; later calls only reload the rows.
    if (!m_table) {
        m_table = CCTableView::create(this, CCSize(kTableWidth, kTableHeight));
        if (m_table) {
            m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
            m_table->setDelegate(this);
            m_table->setPosition(CCPoint(kTableX, kTableY));
            addChild(m_table);
            if (ScrollIndicator* indicator = ScrollIndicator::create(m_table)) {
                indicator->setPosition(m_table->getPosition() + CCPoint(kIndicatorDx, kIndicatorDy));
                addChild(indicator);
            }
        }
    }
    if (m_table) m_table->reloadData();

    // A selection that still exists is kept. Otherwise the war pet is taken, then the first of the
    // list, and -1 when the list is empty.
    if (m_selectPetId < 1 || !pets->getPet(m_selectPetId)) {
        if (pets->getWarPetID() >= 1 && pets->getPet(pets->getWarPetID())) m_selectPetId = pets->getWarPetID();
        else m_selectPetId = m_petIds.empty() ? -1 : m_petIds.front();
    }
    if (PetCell* cell = getPetCellById(m_selectPetId)) {
        // Cleared so that selecting the cell reloads the panel.
        m_selectPetId = -1;
        // The id now differs from the cell's, so setSelectPet takes its reload branch even for the
        // pet that was selected before.
        setSelectPet(cell);
    }
}

CCSize PetView::cellSizeForTable(CCTableView* table) { return CCSize(kTableWidth, kCellHeight); }

unsigned int PetView::numberOfCellsInTableView(CCTableView* table) {
    // One row is added for the last entry, and short lists are padded: 2 pets give 6 rows, 7 pets
    // give 8.
    return std::max(static_cast<unsigned>(m_petIds.size()) + 1, kMinCells);
}

// The last row is the add row, the first rows are pets, and rows between them are cells without a
// pet. With 2 pets, rows 2 to 4 are such fillers and row 5 is the add row.
CCTableViewCell* PetView::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    CCTableViewCell* reused = table->dequeueCell();
    if (idx + 1 == numberOfCellsInTableView(table)) {
        // The table has one pool for both kinds of row, so a reused cell is kept only if its class
        // fits; otherwise a new one is made.
        if (auto* add = dynamic_cast<AddPetCell*>(reused)) return add;
        return AddPetCell::create();
    }
    // A null pet is normal here: it marks a filler row, or an id whose pet has gone since m_petIds
    // was read.
    Pet* pet = idx < m_petIds.size() ? PetDataManager::shared()->getPet(m_petIds[idx]) : nullptr;
    auto* cell = dynamic_cast<PetCell*>(reused);
    if (cell) {
        cell->initWithPet(pet, static_cast<int>(idx));
    } else {
        cell = PetCell::createWithPet(pet, static_cast<int>(idx));
        if (!cell) return CCTableViewCell::create();  // no row layout: keep the list's shape
    }
    if (cell->getPetId() > 0 && cell->getPetId() == m_selectPetId) {
        setSelectPet(cell);
        // setSelectPet marks only a cell that was not the selected one yet, so a selected cell
        // that has just been refilled gets its mark here.
        cell->getItem()->setSelected(true);
    } else if (cell->getItem()) {
        // A reused cell may still carry the mark of the pet it showed before.
        cell->getItem()->setSelected(false);
    }
    return cell;
}

void PetView::tableCellTouched(CCTableView* table, CCTableViewCell* cell) {
    auto* petCell = dynamic_cast<PetCell*>(cell);
    // Filler rows have no pet id and the add row is not a PetCell, so touching them leaves the
    // selection alone.
    if (petCell && petCell->getPetId() > 0) setSelectPet(petCell);
}

PetCell* PetView::getPetCellById(int id) {
    if (id < 1 || !m_table) return nullptr;
    // The loop has no bound of its own: it ends at the first index with no cell, with another kind
    // of cell or with a cell that has no pet. Null therefore means that no such row was reached,
    // not that the pet is gone.
    for (unsigned idx = 0;; ++idx) {
        auto* cell = dynamic_cast<PetCell*>(m_table->cellAtIndex(idx));
        if (!cell || cell->getPetId() < 1) return nullptr;
        if (cell->getPetId() == id) return cell;
    }
}

void PetView::unSelect() {
    if (!m_selectedCell) return;
    if (m_selectedCell->getItem()) m_selectedCell->getItem()->setSelected(false);
    m_selectedCell->release();
    m_selectedCell = nullptr;
}

// Cell and id are compared separately because cells are reused: a pet can turn up in another cell,
// which moves only the mark, and a cell can carry another pet, which reloads the panel.
void PetView::setSelectPet(PetCell* cell) {
    if (!cell) return;
    if (cell != m_selectedCell) {
        unSelect();
        m_selectedCell = cell;
        // The table may drop or recycle its cells on a reload; this reference keeps m_selectedCell
        // valid until unSelect.
        m_selectedCell->retain();
        if (cell->getItem()) cell->getItem()->setSelected(true);
    }
    if (cell->getPetId() != m_selectPetId) {
        // Set before the calls below, since both find their pet through this id.
        m_selectPetId = cell->getPetId();
        reloadData(m_selectPetId);
        resetButtonState();
    }
}

void PetView::setCurViewByType(PetViewType type) {
    Pet* pet = selectedPet();
    if (!pet) type = kPetViewNoPet;
    // The same type keeps its panel as it is, without a refresh; new data for it comes through
    // reloadData.
    if (type == m_viewType) return;
    if (m_panel) {
        m_panel->removeFromParentAndCleanup(true);
        // Cleared so that a failed creation below shows up as a null panel.
        m_panel = nullptr;
    }
    m_viewType = type;
    switch (type) {
        case kPetViewAttribute:
            if (PetAttribute* panel = PetAttribute::createWithPet(pet, kPetBaseViewAttribute)) {
                panel->setPosition(CCPoint(kAttributeX, kAttributeY));
                if (m_attributeLayer) m_attributeLayer->addChild(panel);
                m_panel = panel;
            }
            break;
        case kPetViewPotential:
            if (PetPotential* panel = PetPotential::createWithPet(pet)) {
                if (m_potentialLayer) m_potentialLayer->addChild(panel);
                m_panel = panel;
            }
            break;
        default:
            // The note is a child of the window, not of a layer, because both layers are hidden
            // for this type. It borrows the potential layer's size and place.
            if (CCNode* note = CCNode::create()) {
                if (m_potentialLayer) {
                    note->setContentSize(m_potentialLayer->getContentSize());
                    note->setPosition(m_potentialLayer->getPosition());
                }
                const CCSize size = note->getContentSize();
                if (CCLabelTTF* label = CCLabelTTF::create(Strings::shared()->strForKey(kPetText, "no_pet"), "Arial", 24)) {
                    label->setPosition(CCPoint(size.width / 2, size.height / 2));
                    note->addChild(label);
                }
                addChild(note);
                m_panel = note;
            }
            break;
    }
    // A panel that could not be made must not be reported as shown.
    if (!m_panel && m_attributeLayer && m_potentialLayer) m_viewType = kPetViewNone;
    if (m_attributeLayer) m_attributeLayer->setVisible(type == kPetViewAttribute);
    if (m_potentialLayer) m_potentialLayer->setVisible(type == kPetViewPotential);
    resetPanelButton();
}

// The panel button names the other panel; without a pet there is none to switch to.
void PetView::resetPanelButton() {
    if (!m_panelBtn) return;
    const bool potential = m_viewType == kPetViewPotential;
    setButtonLabel(m_panelBtn, Strings::shared()->strForKey(kPetText, potential ? "attribute" : "potential"));
    // Disabled for the no-pet note and for a panel that could not be made.
    enable(m_panelBtn, m_viewType == kPetViewAttribute || potential);
}

void PetView::reloadDataNotify(CCObject* payload) {
    // Any other payload, null included, is ignored.
    if (auto* id = dynamic_cast<CCInteger*>(payload)) reloadData(id->getValue());
}

void PetView::reloadData(int id) {
    Pet* pet = selectedPet();
    // During the first initWithType there is no panel yet, so selecting the cell does nothing here
    // and setCurViewByType builds the panel afterwards.
    if (!pet || !m_panel) return;
    // The row is refreshed for whichever pet changed; the panel and the buttons only when it is
    // the selected one.
    resetPetCellById(id);
    if (id != m_selectPetId) return;
    if (m_viewType == kPetViewAttribute) {
        // The panel is refilled in place and keeps its position and parent.
        if (auto* panel = dynamic_cast<PetAttribute*>(m_panel)) panel->initWithPet(pet);
        resetButtonState();
    } else if (m_viewType == kPetViewPotential) {
        if (auto* panel = dynamic_cast<PetPotential*>(m_panel)) panel->initWithPet(pet);
    }
}

void PetView::resetPetCellById(int id) {
    PetCell* cell = getPetCellById(id);
    if (!cell || !cell->getItem()) return;
    // Read before the refill and put back after it, so that the row keeps its mark.
    const bool selected = cell->getSelected();
    cell->initWithPet(PetDataManager::shared()->getPet(id), cell->getItem()->getIndex());
    cell->getItem()->setSelected(selected);
}

void PetView::resetNameById(int id) {
    Pet* pet = PetDataManager::shared()->getPet(id);
    PetCell* cell = getPetCellById(id);
    if (pet && cell && cell->getItem() && cell->getItem()->getNameLab()) {
        cell->getItem()->getNameLab()->setString(pet->getName().c_str());
    }
}

// Acts only in the attribute view, so it must run again after a switch back to that view.
void PetView::resetButtonState() {
    Pet* pet = selectedPet();
    if (m_viewType != kPetViewAttribute || !pet) return;
    PetDataManager* pets = PetDataManager::shared();
    const bool fighting = m_selectPetId > 0 && m_selectPetId == pets->getWarPetID();
    const bool possessed = m_selectPetId >= 1 && m_selectPetId == pets->getPossessionPetID();
    Strings* strings = Strings::shared();
    // This and the next label rest on the same comparisons with which menuCallBack picks the
    // operation, so the two must change together.
    setButtonLabel(m_fight, strings->strForKey("petPlayType", fighting ? "playType_1" : "playType_0"));
    setButtonLabel(m_possession, strings->strForKey("petPlayType", possessed ? "playType_3" : "playType_2"));
    // Status 0 shares the label of mode 1; status 2 gives "actionType_2".
    const int mode = pet->getActionStatus() == 0 ? 1 : pet->getActionStatus();
    setButtonLabel(m_fightType, strings->strForKey("petActionType", "actionType_" + std::to_string(mode)));
    // A pet is either summoned or possessed: while one state holds, the other's button is off
    // until the first is ended.
    enable(m_fight, !possessed);
    enable(m_possession, !fighting);
}

void PetView::sendOperation(int8_t operation) {
    NetworkLogic::send_message(GameMessageFactory::construct_PET_OPERATION_REQ(m_selectPetId, operation));
}

void PetView::menuCallBack(CCObject* sender) {
    auto* button = dynamic_cast<CCNode*>(sender);
    if (!button) return;
    const int tag = button->getTag();
    // Feeding is handled before the pet check, so it opens without a selected pet too.
    if (tag == kFeedTag) {
        openFeed();
        return;
    }
    Pet* pet = selectedPet();
    if (!pet) return;
    PetDataManager* pets = PetDataManager::shared();
    switch (tag) {
        case kRenameTag: openRename(); break;
        case kFreeTag: confirmFree(); break;
        // The direction is decided at the click from the manager's current ids, not from the label
        // on the button.
        case kFightTag: sendOperation(pets->getWarPetID() == m_selectPetId ? kRecall : kSummon); break;
        case kPossessionTag: sendOperation(pets->getPossessionPetID() == m_selectPetId ? kEndPossession : kPossess); break;
        case kFightTypeTag: openActionMenu(); break;
        case kPanelTag:
            // The potential view is the only place a pet's free points are spent.
            setCurViewByType(m_viewType == kPetViewPotential ? kPetViewAttribute : kPetViewPotential);
            // The labels were not kept up while the potential view was shown.
            resetButtonState();
            break;
        default: break;
    }
}

void PetView::confirmFree() {
    Pet* pet = selectedPet();
    if (!pet) return;
    // Kept apart from the selection, which may move to another pet while the question is open.
    m_freePetId = m_selectPetId;
    const std::string text = pettext::fill(Strings::shared()->strForKey("confirmFreePet"), {pet->getName()});
    AlertView::shared()->show(text.c_str(), static_cast<AlertViewDelegate*>(this), true);
}

void PetView::alertViewCallback(AlertMsg& msg, kAlertBtnType button) {
    // Only the pet the player was asked about goes, and only while it is still there.
    if (button != kAlertBtnSure || m_freePetId < 1 || !PetDataManager::shared()->getPet(m_freePetId)) return;
    NetworkLogic::send_message(GameMessageFactory::construct_PET_OPERATION_REQ(m_freePetId, kFree));
    // A second answer then sends nothing.
    m_freePetId = -1;
}

void PetView::openFeed() {
    // One feed window at a time; a further click is ignored.
    if (PetFeed::m_instance) return;
    registerLayoutClass<PetFeedLoader>(PetFeed::kClassName);
    PetFeed* feed = PetFeed::createFile(PetFeed::kClassName, PetFeed::kFolder);
    if (!feed) return;
    const CCSize size = getContentSize();
    feed->setPosition(CCPoint(size.width / 2, size.height / 2));
    addChild(feed, 10);
}

void PetView::openActionMenu() {
    popup_menu* menu = new (std::nothrow) popup_menu();
    if (!menu) return;
    // Done before init, so that the return on a failed init does not leak the menu.
    menu->autorelease();
    menu->set_auto_button_close(true);
    menu->set_auto_other_close(true);
    menu->set_auto_size(true);
    menu->set_default_bg(kActionMenuBg);
    if (!menu->init(Strings::shared()->strArrayForKey(kActionTargets))) return;
    menu->set_target(this, popup_choice_selector(PetView::actionModeChosen), callfunc_selector(PetView::actionMenuClosed));
    menu->setAnchorPoint(CCPoint(0.5f, 0));
    menu->setPosition(CCPoint(getContentSize().width - kActionMenuRight, kActionMenuY));
    // An earlier menu goes only once the new one is ready, so at most one child carries this tag
    // and a failed init leaves the old one in place.
    if (CCNode* old = getChildByTag(kActionMenuTag)) old->removeFromParentAndCleanup(true);
    addChild(menu, 0, kActionMenuTag);
}

// The menu counts from 0 and the modes from 1: the first entry sends 1, the third sends 3.
void PetView::actionModeChosen(int index) {
    if (!selectedPet() || index < 0) return;
    NetworkLogic::send_message(
        GameMessageFactory::construct_PET_SET_ACTION_MODE_REQ(m_selectPetId, static_cast<int8_t>(index + 1)));
}

void PetView::openRename() {
    Pet* pet = selectedPet();
    if (!pet) return;
    InputView* input = InputView::createWithData(Strings::shared()->strForKey(kPetText, "rename"),
                                                 kEditBoxInputModeAny, 12, pet->getName(), "");
    if (!input) return;
    // The id travels with the dialog, so the new name goes to this pet even if the selection
    // changes meanwhile.
    input->setId(m_selectPetId);
    input->setDelegate(this);
    const CCSize size = getContentSize();
    input->setPosition(CCPoint(size.width / 2, size.height / 2));
    addChild(input, 10);
    // Gives up the reference held here. It must follow addChild, which keeps the view alive from
    // then on.
    input->release();
}

void PetView::inputViewResultCallBack(CCObject* payload) {
    auto* result = dynamic_cast<InputViewResult*>(payload);
    if (!result || !result->confirmed) return;
    // A result without a usable id falls back to the selected pet.
    const int petId = result->id >= 1 ? result->id : m_selectPetId;
    Pet* pet = PetDataManager::shared()->getPet(petId);
    if (!pet) return;
    const std::string stripped = stripSpaces(result->text);
    Strings* strings = Strings::shared();
    if (stripped.empty()) {
        TipsCenter::shared()->addMessage(strings->strForKey("modifyName_empty"), 2);
    } else if (result->text == pet->getName()) {
        TipsCenter::shared()->addMessage(strings->strForKey("modifyName_same"), 2);
    } else if (Global::isAllSpaceString(stripped.c_str())) {
        // Reached when the trimmed text is not empty but the helper still finds nothing in it
        // except space.
        AlertView::shared()->show(strings->strForKey("petNameUnvalid"));
    } else if (Global::validateChineseName(stripped.c_str(), kNameWidthMin, true) &&
               Global::validateChineseName(stripped.c_str(), kNameWidthMax, false)) {
        // Both limits are tested on the trimmed name, and that is the text sent. The pet's own
        // record is not touched here.
        NetworkLogic::send_message(GameMessageFactory::construct_PET_RENAME_REQ(petId, stripped));
    } else {
        AlertView::shared()->show(strings->strForKey("petNameLong"));
    }
}

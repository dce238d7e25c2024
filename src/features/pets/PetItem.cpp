/*
 * Builds the rows of a pet list: table cells that each hold a row loaded from a layout, and an
 * extra row whose button only shows a notice. A cell makes its row on the first fill and refills
 * the same one afterwards, so every fill must switch between the pet view and the empty view.
 * Filling reads the pet, its head texture and the store's current ids, and keeps the pet's id
 * rather than its pointer. Selection and use marks can later change without a refill.
 */
#include "features/pets/PetItem.h"

#include <new>
#include <string>

#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCArray.h"
#include "core/CCString.h"
#include "features/pets/PetDataManager.h"
#include "features/pets/PetText.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "gfx/CCTexture2D.h"
#include "ui/AlertView.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr const char* kPetText = "petText";
constexpr const char* kEmptyRowKey = "petItemBar";
constexpr const char* kNumberWords = "chineseNum";
constexpr const char* kAddRowKey = "addPetBar";
constexpr const char* kNotOpenedKey = "funcNotOpened";
constexpr const char* kAddButtonFrame = "common_button_normal.png";
constexpr const char* kButtonFont = "font/font_button.fnt";

// Picks the word at a zero-based index, so 3 gives the fourth entry. A missing list, an index
// outside it or an entry that is not a string gives an empty text.
std::string numberWord(int index) {
    CCArray* words = Strings::shared()->strArrayForKey(kNumberWords);
    if (!words || index < 0 || static_cast<unsigned>(index) >= words->count()) return "";
    auto* word = dynamic_cast<CCString*>(words->objectAtIndex(static_cast<unsigned>(index)));
    return word ? word->getCString() : "";
}
}  // namespace

PetItem* PetItem::createWithPet(Pet* pet, int index) {
    // The loader is registered before createFile needs it, and again on each call.
    registerLayoutClass<PetItemLoader>(kClassName);
    PetItem* item = createFile(kClassName, kFolder);
    if (!item || !item->initWithPet(pet, index)) return nullptr;
    return item;
}

bool PetItem::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("itemBg", CCScale9Sprite, m_itemBg)
    CCB_MEMBER_ASSIGN("itemLayer", CCNode, m_itemLayer)
    CCB_MEMBER_ASSIGN("emptyView", CCNode, m_emptyView)
    CCB_MEMBER_ASSIGN("itemView", CCNode, m_itemView)
    CCB_MEMBER_ASSIGN("itemText", CCLabelTTF, m_itemText)
    CCB_MEMBER_ASSIGN("iconLayer", CCNode, m_iconLayer)
    CCB_MEMBER_ASSIGN("levelLab", CCLabelTTF, m_levelLab)
    CCB_MEMBER_ASSIGN("nameLab", CCLabelTTF, m_nameLab)
    CCB_MEMBER_ASSIGN("growLab", CCLabelTTF, m_growLab)
    CCB_MEMBER_ASSIGN("type_chuzhan", CCSprite, m_chuzhan)
    CCB_MEMBER_ASSIGN("type_futi", CCSprite, m_futi)
    CCB_MEMBER_ASSIGN("itemBtn", UDButton, m_itemBtn)
    return false;
}

void PetItem::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    for (CCNode* member : {static_cast<CCNode*>(m_itemBg), m_itemLayer, m_emptyView, m_itemView,
                           static_cast<CCNode*>(m_itemText), m_iconLayer, static_cast<CCNode*>(m_levelLab),
                           static_cast<CCNode*>(m_nameLab), static_cast<CCNode*>(m_growLab),
                           static_cast<CCNode*>(m_chuzhan), static_cast<CCNode*>(m_futi),
                           static_cast<CCNode*>(m_itemBtn)}) {
        // In cocos2d-x CCAssert does nothing when debugging is off, so the other methods still
        // test these pointers before using them.
        CCAssert(member, kMissingMember);
    }
    // Hides both marks until a pet is filled in.
    setUseType(kPetUseNone);
}

bool PetItem::initWithPet(Pet* pet, int index) {
    m_index = index;
    if (!pet) {
        if (m_itemView) m_itemView->setVisible(false);
        if (m_emptyView) m_emptyView->setVisible(true);
        // Indexes 0 to 9 get a text with their number word; any other index leaves the label's
        // text alone. Either way the fill counts as a success.
        if (index >= 0 && index < kEmptyRows) {
            m_petId = -1;
            if (m_itemText) {
                m_itemText->setString(
                    pettext::fill(Strings::shared()->strForKey(kPetText, kEmptyRowKey), {numberWord(index)}).c_str());
            }
        }
        return true;
    }
    m_petId = pet->getId();
    // A refill removes the previous head first, or icons would pile up in the layer. The pointer
    // is cleared because removal may free the sprite.
    if (m_headIcon) {
        m_headIcon->removeFromParentAndCleanup(true);
        m_headIcon = nullptr;
    }
    if (CCTexture2D* head = Global::shared()->getHeadTexture(kHeadTargetType, pet->getMonsterType())) {
        m_headIcon = CCSprite::createWithTexture(head);
        if (m_headIcon) {
            m_headIcon->setAnchorPoint(CCPoint(0.5f, 0.5f));
            m_headIcon->setPosition(CCPoint(30, 30));
            m_headIcon->setScale(0.8f);
            if (m_iconLayer) m_iconLayer->addChild(m_headIcon);
            else m_headIcon = nullptr;
        }
    }
    if (m_nameLab) m_nameLab->setString(pet->getName().c_str());
    if (m_levelLab) m_levelLab->setString(std::to_string(pet->getLevel()).c_str());
    if (m_growLab) {
        // The label reads as current growth, a slash, then the upper limit.
        const std::string grow =
            pettext::thousandths(pet->getGrow()) + "/" + pettext::thousandths(pet->getGrowUpperLimit());
        m_growLab->setString(grow.c_str());
    }
    PetDataManager* pets = PetDataManager::shared();
    // The marks are taken from the store's ids here and bypass m_useType, which keeps the last
    // value given to setUseType.
    if (m_chuzhan) m_chuzhan->setVisible(m_petId == pets->getWarPetID());
    if (m_futi) m_futi->setVisible(m_petId == pets->getPossessionPetID());
    if (m_itemView) m_itemView->setVisible(true);
    if (m_emptyView) m_emptyView->setVisible(false);
    return true;
}

void PetItem::setSelected(bool selected) {
    if (selected == m_selected) return;
    m_selected = selected;
    if (!m_itemBg) return;
    CCSpriteFrame* frame =
        CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(selected ? kSelectedFrame : kNormalFrame);
    if (frame) m_itemBg->setSpriteFrame(frame);
    // The size is set again after the frame swap, so the background fills the layer whatever size
    // the new frame has.
    if (m_itemLayer) m_itemBg->setPreferredSize(m_itemLayer->getContentSize());
}

void PetItem::setUseType(PetUseType type) {
    if (type == m_useType) return;
    m_useType = type;
    // At most one mark is visible after this; kPetUseNone matches neither and hides both.
    if (m_chuzhan) m_chuzhan->setVisible(type == kPetUseFight);
    if (m_futi) m_futi->setVisible(type == kPetUsePossession);
}

// --- cells

PetCell* PetCell::createWithPet(Pet* pet, int index) {
    auto* cell = new (std::nothrow) PetCell();
    // Only a fully built cell goes to the autorelease pool. A failed one is deleted directly, and
    // deleting null is harmless if the allocation itself failed.
    if (cell && cell->init() && cell->initWithPet(pet, index)) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

bool PetCell::initWithPet(Pet* pet, int index) {
    // A reused cell keeps its row node and its size; only the contents change.
    if (m_item) return m_item->initWithPet(pet, index);
    m_item = PetItem::createWithPet(pet, index);
    if (!m_item) return false;
    // addChild retains the row, while m_item is a plain pointer that holds no reference of its
    // own.
    addChild(m_item);
    setContentSize(m_item->getContentSize());
    return true;
}

// A cell without a row answers -1, the same id that marks a row without a pet.
int32_t PetCell::getPetId() const { return m_item ? m_item->getPetId() : -1; }

bool PetCell::getSelected() const { return m_item && m_item->getSelected(); }

AddPetCell* AddPetCell::create() {
    auto* cell = new (std::nothrow) AddPetCell();
    if (cell && cell->init()) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

bool AddPetCell::init() {
    // Any false from here makes create delete the cell and return null.
    if (!CCTableViewCell::init()) return false;
    setContentSize(CCSize(kWidth, kHeight));
    setAnchorPoint(CCPoint(0, 0));
    m_button = UDButton::create();
    if (!m_button) return false;
    m_button->setContentSize(CCSize(kButtonWidth, kButtonHeight));
    m_button->setAnchorPoint(CCPoint(0.5f, 0.5f));
    // The centre is at 154, 50. With a button of 292 by 94 this leaves 8 units free at each side
    // and 3 above and below.
    m_button->setPosition(CCPoint(kWidth / 2, kHeight / 2));
    m_button->registerMenuHandler(this, menu_selector(AddPetCell::onAddPressed));
    addChild(m_button);
    if (CCScale9Sprite* background = CCScale9Sprite::createWithSpriteFrameName(PetItem::kNormalFrame)) {
        background->setPreferredSize(CCSize(kButtonWidth, kButtonHeight));
        background->setAnchorPoint(CCPoint(0, 0));
        // The negative order draws the background behind the button's other children.
        m_button->addChild(background, -1);
    }
    // A plain face: the whole row is the button.
    if (CCSprite* face = CCSprite::createWithSpriteFrameName(kAddButtonFrame)) {
        face->setPosition(CCPoint(kButtonWidth / 2, kButtonHeight / 2));
        const CCSize size = face->getContentSize();
        // The label is a child of the face and centred in the face's own coordinates, so without
        // the face frame there is no text either.
        if (CCLabelBMFont* label = CCLabelBMFont::create(Strings::shared()->strForKey(kPetText, kAddRowKey), kButtonFont)) {
            label->setPosition(CCPoint(size.width / 2, size.height / 2));
            face->addChild(label);
        }
        m_button->addChild(face);
    }
    return true;
}

// Pressing the row adds nothing; it only shows the text stored for a function that is not open.
void AddPetCell::onAddPressed(CCObject* sender) { AlertView::shared()->show(Strings::shared()->strForKey(kNotOpenedKey)); }

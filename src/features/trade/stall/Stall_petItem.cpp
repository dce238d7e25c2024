/*
 * Builds and refills the pet rows of the stall windows. Whether a pet comes from the hero's own
 * records or from a stall entry, its values end up in initWithData, which fills the labels, the
 * head and the button text. The row's type picks that text and lets a click handler check what the
 * button stands for. A table cell loads its row once and refills the same object on reuse, so
 * whatever a refill leaves alone carries over from the pet before.
 */
#include "features/trade/stall/Stall_petItem.h"

#include <new>

#include "app/Global.h"
#include "app/Strings.h"
#include "features/pets/PetText.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "gfx/CCTexture2D.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
const char* buttonKey(Stall_petItemType type) {
    switch (type) {
    case kStallPetAdd: return "shop_add";
    case kStallPetRemove: return "shop_del";
    case kStallPetBuy: return "shop_buy";
    // For a null key initWithData leaves the button's label as it is.
    default: return nullptr;
    }
}
}  // namespace

void Stall_petItem::registerLoader() {
    registerLayoutClass<Stall_petItemLoader>(kClassName);
}

Stall_petItem* Stall_petItem::createWithPet(const Pet* pet, Stall_petItemType type) {
    registerLoader();
    Stall_petItem* item = createFile(kClassName, kFolder);
    // initWithData returns true on each of its paths, so null here means the layout could not be
    // loaded.
    if (!item || !item->initWithPet(pet, type)) return nullptr;
    return item;
}

Stall_petItem* Stall_petItem::createWithStallItem(const StallItem* entry, Stall_petItemType type) {
    registerLoader();
    Stall_petItem* item = createFile(kClassName, kFolder);
    if (!item || !item->initWithStallItem(entry, type)) return nullptr;
    return item;
}

Stall_petItem* Stall_petItem::createWithData(int petId, int headId, const std::string& name, int price, int level,
                                             int grow, int petType, Stall_petItemType type) {
    registerLoader();
    Stall_petItem* item = createFile(kClassName, kFolder);
    if (!item || !item->initWithData(petId, headId, name, price, level, grow, petType, type)) return nullptr;
    return item;
}

bool Stall_petItem::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName, CCNode* pNode) {
    // A name the layout lacks leaves its member null, which is why the fill code tests each node
    // before using it.
    CCB_MEMBER_ASSIGN("itemBg", CCScale9Sprite, m_itemBg)
    CCB_MEMBER_ASSIGN("itemView", CCNode, m_itemView)
    CCB_MEMBER_ASSIGN("iconBg", CCSprite, m_iconBg)
    CCB_MEMBER_ASSIGN("levelLab", CCLabelTTF, m_levelLab)
    CCB_MEMBER_ASSIGN("nameLab", CCLabelTTF, m_nameLab)
    CCB_MEMBER_ASSIGN("growLab", CCLabelTTF, m_growLab)
    CCB_MEMBER_ASSIGN("buttonLab", CCLabelTTF, m_buttonLab)
    CCB_MEMBER_ASSIGN("button", UDButton, m_button)
    return false;
}

bool Stall_petItem::initWithPet(const Pet* pet, Stall_petItemType type) {
    // The id of -1 leads into the empty-row branch, where the other values are ignored.
    if (!pet) return initWithData(-1, 0, "", 0, 0, 0, 0, type);
    return initWithData(pet->id, pet->getMonsterType(), pet->getName(), pet->getStallPrice(), pet->getLevel(),
                        pet->getGrow(), pet->getPetType(), type);
}

bool Stall_petItem::initWithStallItem(const StallItem* entry, Stall_petItemType type) {
    if (!entry) return initWithData(-1, 0, "", 0, 0, 0, 0, type);
    // A pet entry's id carries the pet in its low 32 bits.
    const int petId = static_cast<int32_t>(static_cast<uint64_t>(entry->id) & 0xFFFFFFFFu);
    // An entry's typeValue stands where a hero's pet passes its monster type, and picks the head
    // picture. The pet type from value2 is accepted by initWithData but not used there.
    return initWithData(petId, entry->typeValue, entry->name, entry->price, entry->level, entry->growValue,
                        entry->value2, type);
}

bool Stall_petItem::initWithData(int petId, int headId, const std::string& name, int price, int level, int grow,
                                 int, Stall_petItemType type) {
    if (petId <= 0) {
        // A reused row forgets its pet, so its button no longer acts on it.
        m_type = kStallPetEmpty;
        m_petId = -1;
        m_price = 0;
        // Labels and head are not cleared here; the next pet put into the row overwrites them.
        if (m_itemView) m_itemView->setVisible(false);
        return true;
    }
    m_type = type;
    m_petId = petId;
    m_price = price;
    m_name = name;
    if (m_head) {
        // The old head goes before a new one is added, or a reused row would pile up sprites on
        // the icon. The pointer is cleared because removal may free the sprite and no new one
        // follows when the texture is missing.
        m_head->removeFromParentAndCleanup(true);
        m_head = nullptr;
    }
    CCTexture2D* texture = Global::shared()->getHeadTexture(kHeadTargetType, headId);
    if (texture && m_iconBg) {
        m_head = CCSprite::createWithTexture(texture);
        if (m_head) {
            m_head->setAnchorPoint(CCPoint(0.5f, 0.5f));
            const CCSize bg = m_iconBg->getContentSize();
            // The head sits 5 right of and 3 above the icon's centre: on an icon of 80 by 80 that
            // is (45, 43).
            m_head->setPosition(CCPoint(bg.width / 2 + 5, bg.height / 2 + 3));
            m_iconBg->addChild(m_head);
        }
    }
    if (m_nameLab) m_nameLab->setString(name.c_str());
    if (m_levelLab) m_levelLab->setString(std::to_string(level).c_str());
    if (m_growLab) m_growLab->setString((pettext::thousandths(grow) + "/10").c_str());
    if (const char* key = buttonKey(type); key && m_buttonLab) {
        const char* text = Strings::shared()->strForKey(key);
        m_buttonLab->setString(text ? text : "");
    }
    if (m_itemView) m_itemView->setVisible(true);
    return true;
}

void Stall_petItem::setSelected(bool selected) {
    // Tables call this for each refilled row, so an unchanged state returns before the frame
    // lookup.
    if (selected == m_selected) return;
    m_selected = selected;
    if (!m_itemBg) return;
    // Swapping the frame can reset a scale-9 sprite to the new frame's size, so the stretched size
    // is read first and put back afterwards. If the frame is not in the cache, the old picture
    // stays.
    const CCSize size = m_itemBg->getPreferredSize();
    CCSpriteFrame* frame =
        CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(selected ? kSelectedFrame : kNormalFrame);
    if (frame) m_itemBg->setSpriteFrame(frame);
    m_itemBg->setPreferredSize(size);
}

Stall_petItem* Stall_petItem::fromButton(CCObject* button) {
    auto* node = dynamic_cast<CCNode*>(button);
    // This relies on the layout nesting the button exactly two levels below the row. Moving the
    // button to another depth makes the lookup return null, and its clicks are then ignored.
    CCNode* view = node ? node->getParent() : nullptr;
    return view ? dynamic_cast<Stall_petItem*>(view->getParent()) : nullptr;
}

// --- cells

StallPetCell* StallPetCell::createWithPet(const Pet* pet, Stall_petItemType type) {
    auto* cell = new (std::nothrow) StallPetCell();
    if (cell && cell->init() && cell->initWithPet(pet, type)) {
        cell->autorelease();
        return cell;
    }
    // The cell is not in the autorelease pool yet when its row cannot be made, so it is deleted
    // directly.
    delete cell;
    return nullptr;
}

StallPetCell* StallPetCell::createWithStallItem(const StallItem* item, Stall_petItemType type) {
    auto* cell = new (std::nothrow) StallPetCell();
    if (cell && cell->init() && cell->initWithStallItem(item, type)) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

bool StallPetCell::adopt(Stall_petItem* item) {
    if (!item) return false;
    m_item = item;
    // Being a child is what keeps the row alive; m_item is a plain pointer that holds no reference
    // of its own.
    addChild(m_item);
    setContentSize(m_item->getContentSize());
    return true;
}

bool StallPetCell::initWithPet(const Pet* pet, Stall_petItemType type) {
    // The refill keeps the row's selected state, so the table has to set the selection again after
    // reusing a cell.
    if (m_item) return m_item->initWithPet(pet, type);
    return adopt(Stall_petItem::createWithPet(pet, type));
}

bool StallPetCell::initWithStallItem(const StallItem* item, Stall_petItemType type) {
    if (m_item) return m_item->initWithStallItem(item, type);
    return adopt(Stall_petItem::createWithStallItem(item, type));
}

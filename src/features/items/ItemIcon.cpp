/*
 * Builds the icon node used for items, equipment and pets out of child sprites and labels: a
 * frame, a picture and, where they apply, a lock flag, a count and a level. The create functions
 * all pass through one helper that runs the basic init and then the init function for the kind.
 * Equipment builds on the item path, which looks up the template and hands plain values to the
 * data path, while pets have a path of their own. The data and pet paths start by clearing the
 * children, so whatever is added on top must come after them.
 */
#include "features/items/ItemIcon.h"

#include <cstdio>
#include <string>

#include "app/Global.h"
#include "features/items/BagDataManager.h"
#include "net/records/Pet.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSprite.h"

USING_NS_CC;

namespace {

// The kind's own init runs only after the basic one has succeeded. A good icon is returned
// autoreleased, so the caller must add it to a parent or retain it to keep it. A failed one was
// never put in the pool, so it is deleted directly.
template <class Init>
ItemIcon* made(Init init) {
    auto* icon = new ItemIcon();
    if (icon->init() && init(icon)) {
        icon->autorelease();
        return icon;
    }
    delete icon;
    return nullptr;
}

}  // namespace

ItemIcon* ItemIcon::create() {
    return made([](ItemIcon*) { return true; });
}

ItemIcon* ItemIcon::createItemIconWithData(int64_t itemId, int32_t iconId, int colorType, int count, bool binding,
                                           bool alt) {
    // Capturing by reference works because made() calls the lambda before it returns, while the
    // parameters are still alive.
    return made([&](ItemIcon* i) { return i->initItemIconWithData(itemId, iconId, colorType, count, binding, alt); });
}

ItemIcon* ItemIcon::createItemIcon(Item* item, bool alt) {
    return made([&](ItemIcon* i) { return i->initItemIcon(item, alt); });
}

ItemIcon* ItemIcon::createEquipIcon(EquipItem* item, bool alt, bool showLevel) {
    return made([&](ItemIcon* i) { return i->initEquipIcon(item, alt, showLevel); });
}

ItemIcon* ItemIcon::createPetIcon(Pet* pet, bool withFrame) {
    return made([&](ItemIcon* i) { return i->initPetIcon(pet, withFrame); });
}

bool ItemIcon::init() {
    if (!CCNode::init()) return false;
    // This size stays in use when a pet icon is built without a frame, and the pet's head and
    // level are then placed by it.
    setContentSize(CCSize(kEmptySize, kEmptySize));
    return true;
}

// Relies on m_altFrame, so reset() must have run first. Values 4 and 5 share one picture in both
// sets. A plain 0, an alternate 7 and anything outside 0 to 7 log a warning and get the empty-bag
// frame of the current set.
const char* ItemIcon::getImageName(int frameValue) const {
    static const char* const kPlain[] = {nullptr,
                                         "article_green.png",
                                         "article_blue.png",
                                         "article_pink.png",
                                         "article_purple.png",
                                         "article_purple.png",
                                         "bag_empty.png",
                                         "bag_locked.png"};
    static const char* const kAlt[] = {"article_white1.png", "article_green1.png", "article_blue1.png",
                                       "article_pink1.png",  "article_purple1.png", "article_purple1.png",
                                       "bag_empty1.png",     nullptr};
    const char* name = nullptr;
    if (frameValue >= 0 && frameValue <= 7) name = m_altFrame ? kAlt[frameValue] : kPlain[frameValue];
    if (!name) {
        CCLog("[WARN] can't find color type image: type %d", frameValue);
        name = m_altFrame ? "bag_empty1.png" : "bag_empty.png";
    }
    return name;
}

void ItemIcon::reset(bool alt) {
    // The children are removed and the pointers to them cleared together, since a removed child
    // may be freed at once. The item id, the number and the content size are not touched here.
    removeAllChildrenWithCleanup(true);
    m_frame = nullptr;
    m_icon = nullptr;
    m_lockFlag = nullptr;
    m_countLabel = nullptr;
    m_levelLabel = nullptr;
    m_isBinding = false;
    m_altFrame = alt;
}

bool ItemIcon::initItemIconWithData(int64_t itemId, int32_t iconId, int colorType, int count, bool binding,
                                    bool alt) {
    reset(alt);
    CCTexture2D* texture = BagDataManager::Instance()->getImageByIconId(iconId, kIconPartWhole);
    if (!texture) return false;
    m_frame = CCSprite::createWithSpriteFrameName(getImageName(colorType));
    m_icon = CCSprite::createWithTexture(texture);
    if (!m_frame || !m_icon) {
        // Neither sprite has a parent yet, so the autorelease pool will free whichever was made.
        // The pointers are cleared so that they don't outlive it.
        m_frame = nullptr;
        m_icon = nullptr;
        return false;
    }
    // Only the low 32 bits of the id are kept: 4294967301, which is 2^32 + 5, is stored as 5.
    m_itemId = static_cast<int32_t>(static_cast<uint64_t>(itemId) & 0xffffffffu);
    const CCSize size = m_frame->getContentSize();
    setContentSize(size);
    const CCPoint centre(size.width / 2, size.height / 2);
    m_frame->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_frame->setPosition(centre);
    addChild(m_frame);
    m_icon->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_icon->setPosition(centre);
    addChild(m_icon);
    setCount(count);
    m_isBinding = binding;
    if (binding) {
        // The flag's top left corner sits 9 in from the frame's left and top edges, at y = 91 on a
        // frame 100 high. Its z order of 1 draws it above the children added at the default 0. If
        // no sprite is made, the icon still succeeds without the flag.
        if ((m_lockFlag = CCSprite::createWithSpriteFrameName(kLockFlag))) {
            m_lockFlag->setAnchorPoint(CCPoint(0, 1));
            m_lockFlag->setPosition(CCPoint(9, size.height - 9));
            addChild(m_lockFlag, 1);
        }
    }
    setAnchorPoint(CCPointZero);
    return true;
}

bool ItemIcon::initItemIcon(Item* item, bool alt) {
    // A null item or an unknown template fails before reset() is reached, so children from an
    // earlier init stay in place.
    if (!item) return false;
    Article* article = BagDataManager::Instance()->getArticleById(item->articleId, false);
    if (!article) return false;
    return initItemIconWithData(item->itemId, article->getIcon(), article->getColorType(), item->count,
                                item->binding != 0, alt);
}

bool ItemIcon::initEquipIcon(EquipItem* item, bool alt, bool showLevel) {
    // This has to come first: it rejects a null item before its level is read, clears old children
    // and sets the size the label is placed by. Level 0 gets no label and level 7 reads "+7".
    if (!initItemIcon(item, alt)) return false;
    if (showLevel && item->strengthenLevel != 0) {
        const std::string text = "+" + std::to_string(item->strengthenLevel);
        if (CCLabelBMFont* label = CCLabelBMFont::create(text.c_str(), kLevelFont)) {
            label->setScale(kLevelScale);
            label->setAnchorPoint(CCPoint(1, 0));
            label->setPosition(CCPoint(getContentSize().width - 5, 3));
            addChild(label);
            m_levelLabel = label;
        }
    }
    return true;
}

bool ItemIcon::initPetIcon(Pet* pet, bool withFrame) {
    reset(false);
    if (!pet) return false;
    CCTexture2D* head = Global::Instance()->getHeadTexture(kPetHeadKind, pet->getMonsterType());
    if (!head) return false;
    if (withFrame) {
        if ((m_frame = CCSprite::createWithSpriteFrameName(getImageName(kEmptyFrameValue)))) {
            setContentSize(m_frame->getContentSize());
            m_frame->setPosition(CCPoint(getContentSize().width / 2, getContentSize().height / 2));
            addChild(m_frame);
        }
    }
    // Read only now because the frame, if there is one, has just changed the size.
    const CCSize size = getContentSize();
    m_icon = CCSprite::createWithTexture(head);
    if (!m_icon) return false;
    m_icon->setScale(kPetHeadScale);
    m_icon->setPosition(CCPoint(size.width / 2, size.height / 2));
    addChild(m_icon);
    m_itemId = pet->getId();
    // The number is set directly, not through setCount(), as a single pet shows no count; the
    // level takes the bottom right corner.
    m_num = 1;
    CCLabelTTF* level = CCLabelTTF::create(std::to_string(pet->getLevel()).c_str(), kCountFont, kCountFontSize);
    level->setAnchorPoint(CCPoint(1, 0));
    level->setPosition(CCPoint(size.width - 5, 3));
    addChild(level);
    m_levelLabel = level;
    return true;
}

void ItemIcon::setCount(int n) {
    m_num = n;
    // The old label goes first so that repeated calls don't stack numbers. A count of 1 or less is
    // stored but not drawn, so going from 12 to 1 removes the "12" and adds nothing.
    if (m_countLabel) m_countLabel->removeFromParentAndCleanup(true);
    m_countLabel = nullptr;
    if (n < 2) return;
    CCLabelTTF* label = CCLabelTTF::create(std::to_string(n).c_str(), kCountFont, kCountFontSize);
    label->setAnchorPoint(CCPoint(0, 0.5f));
    label->setPosition(CCPoint(3, 10));
    addChild(label);
    m_countLabel = label;
}

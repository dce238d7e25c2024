/*
 * Draws one skill slot as a sprite that can switch between empty and filled. initWithSkillInfo
 * copies the record's values, swaps the sprite's texture and adds the decorations, while cleanCell
 * undoes all of it. The decoration pointers double as the mark of what has been built, so they
 * must be null whenever the children are gone.
 */
#include "features/pets/PetSkillCell.h"

#include <cstdio>
#include <string>

#include "gfx/CCLabelBMFont.h"
#include "gfx/CCSprite.h"
#include "gfx/CCTextureCache.h"

USING_NS_CC;

PetSkillCell* PetSkillCell::create() {
    auto* cell = new PetSkillCell();
    // Only a cell that was set up goes to the autorelease pool; a failed one is deleted directly,
    // and doing both would free it twice.
    if (cell->initWithSpriteFrameName(kEmptyFrame)) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

PetSkillCell* PetSkillCell::create(PetSkillPojo* skill, bool doubleTouch) {
    auto* cell = new PetSkillCell();
    // The cell starts as an empty slot so that a fill of an empty record has a frame to show.
    cell->initWithSpriteFrameName(kEmptyFrame);
    // An empty record counts as success here, so the caller gets an empty slot and not null.
    if (cell->initWithSkillInfo(skill, doubleTouch)) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

CCTexture2D* PetSkillCell::getIconTexture(int16_t iconId) {
    char path[64];
    // The longest 16-bit number, -32768, makes a path of 42 characters, which fits the buffer.
    std::snprintf(path, sizeof path, kIconFormat, static_cast<int>(iconId));
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    if (CCTexture2D* texture = cache->addImage(path)) return texture;
    CCLog("execute PetSkillCell::getIconTexture error! could not find the file: %s", path);
    return cache->addImage(kFallbackIcon);
}

bool PetSkillCell::initWithSkillInfo(PetSkillPojo* skill, bool doubleTouch) {
    if (!skill || skill->skillId <= 0) {
        cleanCell();
        return true;
    }
    m_skillId = skill->skillId;
    // The icon number comes from the record's value field, not from the skill id.
    m_iconId = skill->value;
    // Kept as a signed byte: a level of 200 is stored as -56 and turned back into 200 for the
    // label.
    m_skillLevel = skill->skillLevel;
    m_lock = skill->lockFlag;
    // The texture must be set first, since it gives the cell the size from which makeDecorations
    // places the lock.
    if (!initWithTexture(getIconTexture(m_iconId))) return false;
    if (!makeDecorations()) return false;
    m_lockFlag->setVisible(m_lock != 0);
    // The level goes out as the server's unsigned byte.
    m_levelLabel->setString(std::to_string(static_cast<uint8_t>(m_skillLevel)).c_str());
    setEnabled(true, false, false);
    enableDoubleTouchMode(doubleTouch);
    return true;
}

// Builds only the parts that are still missing, so refilling a cell reuses its children. After a
// failure the parts already made stay, and the next call goes on from there.
bool PetSkillCell::makeDecorations() {
    const CCSize size = getContentSize();
    if (!m_lockFlag) {
        m_lockFlag = CCSprite::createWithSpriteFrameName(kLockFrame);
        if (!m_lockFlag) return false;
        m_lockFlag->setAnchorPoint(CCPoint(0, 1));
        // With the anchor at the top left corner, a cell 80 high puts the lock at (4, 76).
        m_lockFlag->setPosition(CCPoint(kLockInset, size.height - kLockInset));
        m_lockFlag->setScale(kLockScale);
        addChild(m_lockFlag, 1);
    }
    if (!m_levelBox) {
        m_levelBox = CCSprite::createWithSpriteFrameName(kLevelBoxFrame);
        if (!m_levelBox) return false;
        m_levelBox->setAnchorPoint(CCPoint(0, 0));
        m_levelBox->setPosition(CCPoint(0, 0));
        addChild(m_levelBox, 1);
    }
    if (!m_levelLabel) {
        m_levelLabel = CCLabelBMFont::create("0", kLevelFont);
        if (!m_levelLabel) return false;
        const CCSize box = m_levelBox->getContentSize();
        m_levelLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_levelLabel->setPosition(CCPoint(box.width / 2, box.height / 2));
        m_levelLabel->setScale(kLevelScale);
        // As a child of the box, the label is centred in the box's own coordinates.
        m_levelBox->addChild(m_levelLabel);
    }
    return true;
}

void PetSkillCell::cleanCell() {
    m_skillId = -1;
    m_skillLevel = 0;
    m_iconId = -1;
    m_lock = 0;
    // Removing the children below can free these sprites. Pointers left set would make
    // makeDecorations skip building them and use dead objects on the next fill.
    m_lockFlag = nullptr;
    m_levelBox = nullptr;
    m_levelLabel = nullptr;
    clear_cell();
    removeAllChildrenWithCleanup(true);
    initWithSpriteFrameName(kEmptyFrame);
    // An empty slot never reacts to touches.
    setEnabled(false, false, false);
}

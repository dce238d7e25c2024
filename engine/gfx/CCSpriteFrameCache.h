// Sprite frames by name, filled from sheet property lists (frame formats 0 to 3, with aliases).
// The shared cache is the usual one; the game also makes instances of its own.
#pragma once
#include <set>
#include <string>

#include "core/CCObject.h"

namespace cocos2d {

class CCDictionary;
class CCSpriteFrame;
class CCTexture2D;

class CCSpriteFrameCache : public CCObject {
public:
    CCSpriteFrameCache();
    ~CCSpriteFrameCache() override;
    bool init();

    static CCSpriteFrameCache* sharedSpriteFrameCache();
    static void purgeSharedSpriteFrameCache();

    // The texture is the sheet's "textureFileName" (next to the sheet), else the sheet's name
    // with ".png". A sheet already added is not read again.
    void addSpriteFramesWithFile(const char* plist);
    void addSpriteFramesWithFile(const char* plist, const char* textureFileName);
    void addSpriteFramesWithFile(const char* plist, CCTexture2D* texture);
    // Reads the "frames" of a sheet dictionary; false on an unknown format.
    virtual bool addSpriteFramesWithDictionary(CCDictionary* dictionary, CCTexture2D* texture);
    void addSpriteFrame(CCSpriteFrame* frame, const char* frameName);

    // Null when neither a frame nor an alias has that name.
    virtual CCSpriteFrame* spriteFrameByName(const char* name);
    CCSpriteFrame* getSpriteFrameByName(const char* name) { return spriteFrameByName(name); }

    void removeSpriteFrames();
    // Drops the frames nobody but the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrameByName(const char* name);
    void removeSpriteFramesFromFile(const char* plist);
    void removeSpriteFramesFromDictionary(CCDictionary* dictionary);
    void removeSpriteFramesFromTexture(CCTexture2D* texture);

    bool isSheetLoaded(const std::string& plist) const;
    CCDictionary* getSpriteFrames() { return m_pSpriteFrames; }
    CCDictionary* getSpriteFramesAliases() { return m_pSpriteFramesAliases; }
    const std::set<std::string>& getLoadedFileNames() const { return *m_pLoadedFileNames; }

protected:
    CCDictionary* m_pSpriteFrames;
    CCDictionary* m_pSpriteFramesAliases;
    std::set<std::string>* m_pLoadedFileNames;
};

}  // namespace cocos2d

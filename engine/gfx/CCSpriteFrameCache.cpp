/*
 * Fills a name-to-frame dictionary from sheet property lists and answers lookups by frame name or
 * alias. The loading overloads lead to addSpriteFramesWithDictionary, which decodes one of four
 * layouts and skips names already present. Aliases live in a second dictionary that maps to a
 * frame name, not to a frame. A set of plist names lets the one-argument overload skip sheets it
 * has finished; several removals clear it or erase from it, so that a later request reads the
 * sheet again.
 */
#include "gfx/CCSpriteFrameCache.h"

#include <vector>

#include "core/CCArray.h"
#include "core/CCDictionary.h"
#include "core/CCString.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCSpriteFrame.h"
#include "gfx/CCTexture2D.h"
#include "gfx/CCTextureCache.h"

namespace cocos2d {

namespace {

CCSpriteFrameCache* s_sharedSpriteFrameCache = nullptr;

// Gives null for a null dictionary, a missing key or a value that is not a string, so the readers
// below need only one test.
const CCString* valueOf(CCDictionary* dict, const char* key) {
    return dict ? dynamic_cast<CCString*>(dict->objectForKey(key)) : nullptr;
}

float floatOf(CCDictionary* dict, const char* key) {
    const CCString* s = valueOf(dict, key);
    return s ? s->floatValue() : 0.0f;
}

int intOf(CCDictionary* dict, const char* key) {
    const CCString* s = valueOf(dict, key);
    return s ? s->intValue() : 0;
}

bool boolOf(CCDictionary* dict, const char* key) {
    const CCString* s = valueOf(dict, key);
    return s && s->boolValue();
}

// The pointer belongs to the string object in the dictionary, so use or copy it before the
// dictionary is released.
const char* textOf(CCDictionary* dict, const char* key) {
    const CCString* s = valueOf(dict, key);
    return s ? s->getCString() : "";
}

std::string withPng(const std::string& plist) {
    std::string path = plist;
    auto dot = path.rfind('.');
    auto slash = path.rfind('/');
    // The dot counts only when it follows the last slash. "sheets/hero.plist" becomes
    // "sheets/hero.png", while "a.b/hero" keeps its directory and becomes "a.b/hero.png".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.erase(dot);
    return path + ".png";
}

}  // namespace

// The name set exists from construction, while the two dictionaries wait for init; methods that
// read frames therefore check for null.
CCSpriteFrameCache::CCSpriteFrameCache()
    : m_pSpriteFrames(nullptr), m_pSpriteFramesAliases(nullptr), m_pLoadedFileNames(new std::set<std::string>()) {}

CCSpriteFrameCache::~CCSpriteFrameCache() {
    CC_SAFE_RELEASE(m_pSpriteFrames);
    CC_SAFE_RELEASE(m_pSpriteFramesAliases);
    delete m_pLoadedFileNames;
}

// May be called repeatedly: existing dictionaries and their contents are kept. Both are created
// together, so a non-null m_pSpriteFrames implies a non-null alias dictionary.
bool CCSpriteFrameCache::init() {
    if (!m_pSpriteFrames) m_pSpriteFrames = new CCDictionary();
    if (!m_pSpriteFramesAliases) m_pSpriteFramesAliases = new CCDictionary();
    return true;
}

CCSpriteFrameCache* CCSpriteFrameCache::sharedSpriteFrameCache() {
    if (!s_sharedSpriteFrameCache) {
        s_sharedSpriteFrameCache = new CCSpriteFrameCache();
        s_sharedSpriteFrameCache->init();
    }
    return s_sharedSpriteFrameCache;
}

// The pointer is nulled too, so the next sharedSpriteFrameCache call builds an empty cache.
void CCSpriteFrameCache::purgeSharedSpriteFrameCache() { CC_SAFE_RELEASE_NULL(s_sharedSpriteFrameCache); }

bool CCSpriteFrameCache::isSheetLoaded(const std::string& plist) const {
    return m_pLoadedFileNames->count(plist) > 0;
}

bool CCSpriteFrameCache::addSpriteFramesWithDictionary(CCDictionary* dictionary, CCTexture2D* texture) {
    init();
    auto* frames = dictionary ? dynamic_cast<CCDictionary*>(dictionary->objectForKey("frames")) : nullptr;
    if (!frames) return false;
    auto* metadata = dynamic_cast<CCDictionary*>(dictionary->objectForKey("metadata"));
    // Sheets without metadata are read as format 0.
    int format = metadata ? intOf(metadata, "format") : 0;
    if (format < 0 || format > 3) {
        CCLog("WARNING: format is not supported for CCSpriteFrameCache addSpriteFramesWithDictionary:textureFilename:");
        return false;
    }
    for (unsigned i = 0; i < frames->count(); ++i) {
        CCDictElement* element = frames->elementAtIndex(i);
        auto* frameDict = dynamic_cast<CCDictionary*>(element->getObject());
        if (!frameDict) continue;
        std::string name = element->getStrKey();
        // Skipping also bypasses the entry's aliases. Reading a sheet again therefore restores
        // just the frames that are missing.
        if (m_pSpriteFrames->objectForKey(name)) continue;  // the first sheet to name a frame keeps it

        auto* frame = new CCSpriteFrame();
        if (format == 0) {
            float ow = std::abs(floatOf(frameDict, "originalWidth"));
            float oh = std::abs(floatOf(frameDict, "originalHeight"));
            frame->initWithTexture(texture,
                                   CCRectMake(floatOf(frameDict, "x"), floatOf(frameDict, "y"),
                                              floatOf(frameDict, "width"), floatOf(frameDict, "height")),
                                   false, CCPointMake(floatOf(frameDict, "offsetX"), floatOf(frameDict, "offsetY")),
                                   CCSizeMake(ow, oh));
        } else if (format == 1 || format == 2) {
            // Format 1 ignores a "rotated" key even if present; format 2 reads it.
            bool rotated = format == 2 && boolOf(frameDict, "rotated");
            frame->initWithTexture(texture, CCRectFromString(textOf(frameDict, "frame")), rotated,
                                   CCPointFromString(textOf(frameDict, "offset")),
                                   CCSizeFromString(textOf(frameDict, "sourceSize")));
        } else {
            // The size comes from spriteSize and only the origin from textureRect: with
            // textureRect {{10,20},{32,64}} and spriteSize {64,32} the frame covers 64 by 32 from
            // (10,20).
            CCSize spriteSize = CCSizeFromString(textOf(frameDict, "spriteSize"));
            CCRect textureRect = CCRectFromString(textOf(frameDict, "textureRect"));
            frame->initWithTexture(texture, CCRectMake(textureRect.origin.x, textureRect.origin.y, spriteSize.width,
                                                       spriteSize.height),
                                   boolOf(frameDict, "textureRotated"),
                                   CCPointFromString(textOf(frameDict, "spriteOffset")),
                                   CCSizeFromString(textOf(frameDict, "spriteSourceSize")));
            if (auto* aliases = dynamic_cast<CCArray*>(frameDict->objectForKey("aliases"))) {
                for (unsigned a = 0; a < aliases->count(); ++a) {
                    auto* alias = dynamic_cast<CCString*>(aliases->objectAtIndex(a));
                    if (!alias) continue;
                    // A repeated alias is only warned about; the new target is then stored in
                    // place of the old one.
                    if (m_pSpriteFramesAliases->objectForKey(alias->getCString()))
                        CCLog("WARNING: an alias with name %s already exists", alias->getCString());
                    m_pSpriteFramesAliases->setObject(CCString::create(name), alias->getCString());
                }
            }
        }
        m_pSpriteFrames->setObject(frame, name);
        // The dictionary keeps its own reference, so this leaves it the sole holder, with the
        // count of 1 that removeUnusedSpriteFrames looks for.
        frame->release();
    }
    return true;
}

// Neither consults nor updates the loaded names, so the plist is parsed on each call, though
// frames already present stay as they are.
void CCSpriteFrameCache::addSpriteFramesWithFile(const char* plist, CCTexture2D* texture) {
    if (!plist) return;
    std::string fullPath = CCFileUtils::sharedFileUtils()->fullPathForFilename(plist);
    CCDictionary* dict = CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(fullPath);
    if (!dict) {
        CCLog("CCSpriteFrameCache: can't read %s", plist);
        return;
    }
    addSpriteFramesWithDictionary(dict, texture);
    dict->release();
}

void CCSpriteFrameCache::addSpriteFramesWithFile(const char* plist, const char* textureFileName) {
    if (!plist) return;
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(textureFileName);
    if (!texture) {
        CCLog("CCSpriteFrameCache: couldn't load texture %s", textureFileName ? textureFileName : "");
        return;
    }
    addSpriteFramesWithFile(plist, texture);
}

void CCSpriteFrameCache::addSpriteFramesWithFile(const char* plist) {
    // Compares the name as it was passed in, not the resolved path, so two spellings of one sheet
    // count as two.
    if (!plist || isSheetLoaded(plist)) return;
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    std::string fullPath = files->fullPathForFilename(plist);
    CCDictionary* dict = files->createCCDictionaryWithContentsOfFile(fullPath);
    if (!dict) {
        CCLog("CCSpriteFrameCache: can't read %s", plist);
        return;
    }
    std::string texturePath;
    if (auto* metadata = dynamic_cast<CCDictionary*>(dict->objectForKey("metadata"))) {
        texturePath = textOf(metadata, "textureFileName");
        if (texturePath.empty()) texturePath = textOf(metadata, "realTextureFileName");
    }
    // Applies only to a name given by the sheet; the fallback below is derived from the sheet's
    // own path.
    if (!texturePath.empty() && !CCFileUtils::isSafeRelativeName(texturePath)) {
        // A sheet names its texture next to itself; anything reaching elsewhere is refused.
        CCLog("CCSpriteFrameCache: refusing texture name %s of %s", texturePath.c_str(), plist);
        dict->release();
        return;
    }
    if (!texturePath.empty()) texturePath = files->fullPathFromRelativeFile(texturePath.c_str(), fullPath.c_str());
    else texturePath = withPng(fullPath);

    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(texturePath.c_str());
    if (texture) {
        // Recorded on success alone, so a sheet whose texture or format failed can be tried again.
        if (addSpriteFramesWithDictionary(dict, texture)) m_pLoadedFileNames->insert(plist);
    } else {
        CCLog("CCSpriteFrameCache: Couldn't load texture %s", texturePath.c_str());
    }
    dict->release();
}

void CCSpriteFrameCache::addSpriteFrame(CCSpriteFrame* frame, const char* frameName) {
    if (!frame || !frameName) return;
    init();
    // Replaces a frame already under this name, unlike loading from a sheet.
    m_pSpriteFrames->setObject(frame, frameName);
}

CCSpriteFrame* CCSpriteFrameCache::spriteFrameByName(const char* name) {
    if (!name || !m_pSpriteFrames) return nullptr;
    auto* frame = dynamic_cast<CCSpriteFrame*>(m_pSpriteFrames->objectForKey(name));
    if (frame) return frame;
    // An alias is followed one step: its target is looked up among frames, not among aliases. With
    // alias "run" pointing to "hero_1.png", asking for "run" gives the frame stored as
    // "hero_1.png".
    if (auto* target = dynamic_cast<CCString*>(m_pSpriteFramesAliases->objectForKey(name)))
        frame = dynamic_cast<CCSpriteFrame*>(m_pSpriteFrames->objectForKey(target->getCString()));
    if (!frame) CCLog("CCSpriteFrameCache: Frame '%s' not found", name);
    return frame;
}

void CCSpriteFrameCache::removeSpriteFrames() {
    if (m_pSpriteFrames) m_pSpriteFrames->removeAllObjects();
    if (m_pSpriteFramesAliases) m_pSpriteFramesAliases->removeAllObjects();
    // Without this the one-argument loader would go on skipping the sheets just emptied.
    m_pLoadedFileNames->clear();
}

void CCSpriteFrameCache::removeUnusedSpriteFrames() {
    if (!m_pSpriteFrames) return;
    // Names are copied and removed afterwards, because removing inside the loop would change the
    // count it runs on.
    std::vector<std::string> unused;
    for (unsigned i = 0; i < m_pSpriteFrames->count(); ++i) {
        CCDictElement* element = m_pSpriteFrames->elementAtIndex(i);
        // A count of 1 means just this dictionary holds the frame; another owner would raise it.
        if (element->getObject()->retainCount() == 1) unused.push_back(element->getStrKey());
    }
    for (const auto& name : unused) m_pSpriteFrames->removeObjectForKey(name);
    // A sheet may have lost frames, so it is read again when next asked for.
    if (!unused.empty()) m_pLoadedFileNames->clear();
}

void CCSpriteFrameCache::removeSpriteFrameByName(const char* name) {
    if (!name || !m_pSpriteFrames) return;
    if (auto* target = dynamic_cast<CCString*>(m_pSpriteFramesAliases->objectForKey(name))) {
        // Copied before the alias goes, since removing it can free the string that target points
        // to.
        std::string real = target->getCString();
        m_pSpriteFramesAliases->removeObjectForKey(name);
        m_pSpriteFrames->removeObjectForKey(real);
    } else {
        m_pSpriteFrames->removeObjectForKey(name);
    }
    // No record tells which sheet the frame came from, so all sheets are forgotten and may be read
    // again.
    m_pLoadedFileNames->clear();
}

void CCSpriteFrameCache::removeSpriteFramesFromFile(const char* plist) {
    if (!plist) return;
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    CCDictionary* dict = files->createCCDictionaryWithContentsOfFile(files->fullPathForFilename(plist));
    if (dict) {
        removeSpriteFramesFromDictionary(dict);
        dict->release();
    }
    m_pLoadedFileNames->erase(plist);
}

void CCSpriteFrameCache::removeSpriteFramesFromDictionary(CCDictionary* dictionary) {
    auto* frames = dictionary ? dynamic_cast<CCDictionary*>(dictionary->objectForKey("frames")) : nullptr;
    if (!frames || !m_pSpriteFrames) return;
    for (unsigned i = 0; i < frames->count(); ++i) {
        std::string name = frames->elementAtIndex(i)->getStrKey();
        m_pSpriteFrames->removeObjectForKey(name);
    }
}

void CCSpriteFrameCache::removeSpriteFramesFromTexture(CCTexture2D* texture) {
    if (!m_pSpriteFrames) return;
    std::vector<std::string> names;
    for (unsigned i = 0; i < m_pSpriteFrames->count(); ++i) {
        CCDictElement* element = m_pSpriteFrames->elementAtIndex(i);
        auto* frame = static_cast<CCSpriteFrame*>(element->getObject());
        // A frame made from a file name holds no texture, so getTexture asks the texture cache
        // here and may load the image.
        if (frame->getTexture() == texture) names.push_back(element->getStrKey());
    }
    for (const auto& name : names) m_pSpriteFrames->removeObjectForKey(name);
}

}  // namespace cocos2d

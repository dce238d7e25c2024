// The single way to the game's resource data other than plain images: the two resource packages,
// the building table, the image-to-sheet tables and the per-map settings. The sprite-sheet side
// (preloading UI sheets, sheet retain counts, loading an animation's sheets, the texture-memory
// check) and the animation records of "full/6.dat" come with the textures and animations.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "core/CCObject.h"
#include "resources/npk.h"

struct sMapConfig {
    std::string resName;
    int8_t hollow = 0;
    bool flip = false;
};

enum kAnimationType {
    kAnimationTypeNormal = 1,  // NPCs, monsters, land objects
    kAnimationTypeAvatar = 5,
};

// How a frame image is turned: flip and rotation.
enum kTransfromType {
    kTransfromNone = 0,
    kTransfromFlipRotate180 = 1,
    kTransfromFlip = 2,
    kTransfromRotate180 = 3,
    kTransfromFlipRotate270 = 4,
    kTransfromRotate90 = 5,
    kTransfromRotate270 = 6,
    kTransfromFlipRotate90 = 7,
};

// Entries of the configuration package "data/config.cmd", by index.
enum kConfigData {
    kConfigActivity = 0,
    kConfigEventStatistic = 1,
    kConfigMapConfigs = 2,
    kConfigMeltingDesc = 3,
    kConfigRandRoleName = 4,
    kConfigSceneDialog = 5,
    kConfigStrings = 6,
    kConfigSystemHelp = 7,
    kConfigTipStrings = 8,
};

class GFileReader;
class CBAnimation;
namespace cocos2d {
class CCSprite;
class CCSpriteFrame;
}

class ResManager : public cocos2d::CCObject, public Utility::Singleton<ResManager> {
public:
    static constexpr const char* kConfigPackage = "data/config.cmd";
    static constexpr const char* kScenePackage = "data/scene.cmd";
    static constexpr const char* kBuildingFile = "full/7.dat";
    static constexpr const char* kNormalMappingFile = "full/npc_monst_mapping_id.json";
    static constexpr const char* kAvatarMappingFile = "full/avatar_mapping_id.json";
    // An entry is read into memory whole; a record claiming more is taken as corrupt.
    static constexpr uint32_t kMaxEntryBytes = 64u << 20;

    // shared() / Instance() make it on first use; it lives for the process, and purgeShared drops
    // it (tests, shutdown).
    static void purgeShared() { DestoryInstance(); }

    ResManager();
    ~ResManager() override;

    // The key both packages were made with; the format's default unless the build gives another.
    void setPackageKey(const NPK_TEAKEY key[4]);

    // Text of an entry; "" on any failure. Packages stay open for later reads.
    std::string readNpkData(const std::string& package, const std::string& entry);
    std::string readConfigData(int index);
    std::string readMovieScript(const std::string& name);
    void resetNpkData();
    static const char* configEntryName(int index);

    void initAnimationImageConfigs();
    void readConfigsFile(int type);
    void initMapConfigs();
    void loadBuildingConfigs();
    // The table of "full/7.dat" from a loaded reader; replaces the one held.
    void readBuildingTable(GFileReader* reader);

    const sMapConfig* getMapConfig(const std::string& mapName) const;
    int16_t getLandObjectId(int16_t group, int16_t index) const;
    std::string getFilenameByImageId(int imageId, int type) const;

    // Flips and rotates a frame sprite; other values, or a null sprite, change nothing.
    static void setTransfrom(cocos2d::CCSprite* sprite, int type);

    // Registers, once at start-up, the layout loaders of the game classes that appear inside other
    // layouts. Defined in the start-up (src/startup/CcbClassRegistry.cpp), which knows them.
    static void registerCCBClass();

    // (animation id + 1) x 10000 + sum of parts[i] x 10^i. Part values of 10 or more can make two
    // figures share that number; the second figure to claim a number gets one of its own from
    // a range the formula never reaches, so caches and notifications keyed by it stay apart.
    int makeAvatarKey(int animationId, const std::vector<uint8_t>& parts);
    static int avatarKeyFormula(int animationId, const std::vector<uint8_t>& parts);

    static int animationFormat() { return 0; }
    static std::string aniPlistPath(const std::string& sheet) { return "full/aniPlist/" + sheet + ".plist"; }
    static std::string aniTexturePath(const std::string& sheet) { return "full/aniPlist/" + sheet + ".png"; }

    size_t openPackageCount() const { return m_packages.size(); }

    // ---- sprite sheets of animations and UI ----
    static constexpr const char* kAnimationFile = "full/6.dat";
    static constexpr const char* kAniLoaded = "aniLoaded";
    // Above this much texture memory the check drops the sheets nobody uses (61 MiB).
    static constexpr unsigned long kTextureMemoryThreshold = 63963136;
    static constexpr float kMemoryCheckInterval = 60.0f;

    // A new animation record of "full/6.dat" (autoreleased) or null.
    CBAnimation* getNormalAnimation(int id);
    cocos2d::CCSpriteFrame* getNormalAnimationFrame(int imageId);
    cocos2d::CCSpriteFrame* getAvatarAnimationFrame(int imageId);
    float getAvatarImageWidth(int imageId);
    float getAvatarImageHeight(int imageId);

    std::vector<std::string> getFilesForAnimation(CBAnimation* animation);
    std::vector<std::string> getFilesForAnimationId(int id, int type) const;
    bool isFilesAllLoaded(const std::vector<std::string>& sheets);
    void loadFiles(const std::vector<std::string>& sheets);
    bool isFilesAllLoadedForAnimation(CBAnimation* animation);
    void loadFilesForNormalAnimation(CBAnimation* animation);
    bool isImagesAllLoadedForAvatar(const std::vector<int>& imageIds, int avatarKey);
    void loadFilesForAvatarAnimation(const std::vector<int>& imageIds, int avatarKey);
    void fileLoadFinishedCallback(cocos2d::CCObject* imagePath);

    void retainFileByImgId(int imageId, int type);
    void releaseFileByImgId(int imageId, int type);
    void retainFilesByAnimationId(int id, int type);
    void releaseFilesByAnimationId(int id, int type);
    void removeAnimationResource(const std::string& sheet);
    void removeUnusedAnimationRes();
    void checkMemoryState(float dt);
    // -1 when the sheet has no count.
    int sheetRetainCount(const std::string& sheet) const;
    bool isMemoryCheckStarted() const { return m_memoryCheckStarted; }
    const std::vector<int>& pendingNormalAnimations() const { return m_pendingNormal; }
    const std::vector<int>& pendingAvatars() const { return m_pendingAvatars; }

    void preloadPlistFile();
    void preloadPlistFile(const std::string& path);
    void preloadFontFile() {}
    void loadIfNotExist(const std::string& name);
    void unCacheFileForName(const std::string& name);
    const std::vector<std::string>& preloadedPlists() const { return m_preloadedPlists; }

private:
    std::map<int, std::string> m_normalImageSheets;
    std::map<int, std::string> m_avatarImageSheets;
    std::map<int16_t, int16_t> m_buildingGroupStarts;
    std::map<int16_t, int16_t> m_landObjects;
    std::map<std::string, sMapConfig> m_mapConfigs;
    std::map<std::string, NPK_PACKAGE> m_packages;
    NPK_TEAKEY m_packageKey[4];

    struct AvatarFigure {
        int animationId;
        std::vector<uint8_t> parts;
        bool operator<(const AvatarFigure& o) const {
            return animationId != o.animationId ? animationId < o.animationId : parts < o.parts;
        }
    };
    std::map<AvatarFigure, int> m_avatarKeys;
    std::map<int, AvatarFigure> m_avatarKeyOwners;
    int m_nextOwnAvatarKey;

    // The sheet side. Members clean up after themselves, so the destructor needs no part in it.
    struct AnimationReader {
        GFileReader* reader = nullptr;
        std::vector<int32_t> sizes;
        uint64_t recordsStart = 0;
        ~AnimationReader();
    };
    // Runs the 60 s memory check without the scheduler holding the manager itself.
    struct MemoryCheckTimer : public cocos2d::CCObject {
        void tick(float dt);
    };
    struct MemoryCheckHandle {
        MemoryCheckTimer* timer = nullptr;
        ~MemoryCheckHandle();
    };
    std::vector<std::string> sheetsForImages(const std::vector<int>& imageIds, int type) const;
    void startBatch(const std::string& sheet);
    static std::string uiSheetPath(const std::string& name);

    bool m_memoryCheckStarted = false;
    std::map<std::string, int> m_sheetRetainCounts;
    AnimationReader m_animationReader;
    std::vector<int> m_pendingNormal;
    std::vector<int> m_pendingAvatars;
    std::map<int, std::vector<std::string>> m_normalSheets;
    std::map<int, std::vector<std::string>> m_avatarSheets;
    std::vector<std::string> m_preloadedPlists;
    // The frames each preloaded sheet holds one more reference on: a later sheet may put another
    // frame under the same name, so the release goes to these, not to whatever the name finds then.
    std::map<std::string, std::vector<cocos2d::CCSpriteFrame*>> m_heldFrames;
    MemoryCheckHandle m_memoryCheck;
};

// The animation data files: avatar parts ("full/3.dat"), avatar animations ("full/4.dat"),
// state-to-animation mappings ("full/5.dat") and, one record at a time, complete animations
// ("full/6.dat", read by CBAnimation::create). The manager composes an avatar animation and a
// player's part choices into a playable CBStandardAnimation.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/CCGeometry.h"

class GFileReader;
class CBAnimation;
class CBStandardAnimation;

// Anything that can be mapped to an animation: the animation nodes and the roles.
class CBMappingObject {
public:
    virtual ~CBMappingObject() = default;
    virtual int getMappingFieldValue(int i) = 0;
    virtual int getMappingID() = 0;
};

class CBPart {
public:
    struct Module {
        int16_t imageId = -1;
        int16_t offsetX = 0;
        int16_t offsetY = 0;
    };

    // Reads one part record; false when the record runs past the data.
    bool read(GFileReader& reader);

    int getSlot() const { return m_slot; }
    int getGroupCount() const { return m_groups; }
    int getModulesPerGroup() const { return m_modulesPerGroup; }
    // A group outside the part is read as the last one; a part without groups has no image.
    int getImageId(int group, int module) const;
    int getOffsetX(int group, int module) const;
    int getOffsetY(int group, int module) const;
    void printImageIdsInGroup(int group) const;

private:
    const Module* moduleAt(int group, int module) const;

    int8_t m_slot = 0;
    int m_groups = 0;
    int m_modulesPerGroup = 0;
    std::vector<Module> m_modules;
};

class CBMapping {
public:
    bool read(GFileReader& reader);

    // -1 when the key is negative or the mapping holds no entries.
    int getAnimationId(CBMappingObject* object) const;
    const int16_t* getAnimationIds(int& count) const;
    int getAnimationId(int run) const;
    // The index of the last run whose start is not above the key; -1 when none is.
    static int binarySearch(const int32_t* starts, int count, int64_t key);
    int fieldCount() const { return int(m_radices.size()); }

private:
    std::vector<int8_t> m_radices;
    std::vector<int16_t> m_runValues;
    std::vector<int32_t> m_runStarts;
};

class CBAnimationManager {
public:
    // Avatar part slots in a career's slot table.
    static constexpr int kSlotCount = 19;
    static constexpr int kAnchorSlot = 10;

    static CBAnimationManager* sharedCBAnimationMgr();
    static void purgeAnimationManager();

    // Reads one data file; its type byte decides how.
    void loadAnimationResource(const char* path);
    void loadAnimationResource(GFileReader& reader);

    CBMapping* getMapping(int index) const;
    CBPart* getPart(int index) const;
    CBAnimation* getAnimation(int index) const;
    int avatarAnimationCount() const { return int(m_aniFirstFrame.size()); }
    int mappingCount() const { return int(m_mappings.size()); }
    int partCount() const { return int(m_parts.size()); }

    // The slot map gives, per part slot (kSlotCount entries), the position in parts or -1.
    CBStandardAnimation* translate(int avatarAnimation, const std::vector<uint8_t>& parts, const int8_t* slotMap);
    std::vector<int> getAllImageIdsForAvatarAnimation(int avatarAnimation, const std::vector<uint8_t>& parts,
                                                      const int8_t* slotMap);
    // values: offset x, offset y, module x, module y.
    static cocos2d::CCPoint CalculatedPosition(int imageWidth, int imageHeight, const int values[4], int transform);

    ~CBAnimationManager();

private:
    CBAnimationManager() = default;

    struct ModuleRef {
        int8_t part = 0;
        int16_t module = 0;
        int16_t x = 0;
        int16_t y = 0;
        int8_t transform = 0;
    };
    struct Placed {
        int imageId;
        int transform;
        const ModuleRef* ref;
        const CBPart* part;
    };

    void readParts(GFileReader& reader, const std::vector<int32_t>& sizes);
    void readAvatarAnimations(GFileReader& reader, const std::vector<int32_t>& sizes);
    void readMappings(GFileReader& reader, const std::vector<int32_t>& sizes);
    void readAnimations(GFileReader& reader, const std::vector<int32_t>& sizes);
    // Frame range of an avatar animation; false (logged) when empty.
    bool frameRange(int avatarAnimation, int& begin, int& end) const;
    // Modules of one global frame that survive the skips, with their image ids.
    void placedModules(int frame, const std::vector<uint8_t>& parts, const int8_t* slotMap,
                       std::vector<Placed>& out) const;

    std::vector<std::unique_ptr<CBPart>> m_parts;
    std::vector<std::unique_ptr<CBMapping>> m_mappings;
    std::vector<CBAnimation*> m_animations;  // retained; null for missing or skipped records

    std::vector<int32_t> m_aniFirstFrame;
    std::vector<int16_t> m_frameDurations;
    std::vector<int32_t> m_frameFirstModule;
    std::vector<ModuleRef> m_modules;
};

/*
 * Reads the four kinds of animation data file into one shared manager and answers lookups from
 * them. A mapping turns an object's field values into an animation id. That id leads either to a
 * ready animation record or, for a player's figure, to a list of frames whose modules point into
 * parts. translate joins those frames with the chosen parts and a slot map into a new animation,
 * so the parts and avatar animation files must both be loaded before it is called. Loading a file
 * again replaces what its kind held before.
 */
#include "resources/CBAnimationManager.h"

#include <algorithm>
#include <string>

#include "resources/CBAnimation.h"
#include "resources/GFileReader.h"
#include "resources/ResManager.h"

USING_NS_CC;

namespace {

// Created by the first sharedCBAnimationMgr call and deleted by purgeAnimationManager.
CBAnimationManager* s_manager = nullptr;

// The first byte of a data file, which selects the reader for its records.
enum DataFileType { kPartsFile = 3, kAvatarAnimationFile = 4, kMappingFile = 5, kAnimationRecordFile = 6 };

// Bytes a module of a part takes at least (an id and two more bytes).
constexpr uint64_t kMinPartModuleBytes = 4;
// Part index 1, module 2, x 2, y 2 and transform 1 byte, as readAvatarAnimations reads them; the
// two must change together.
constexpr uint64_t kAvatarModuleBytes = 8;

}  // namespace

// ---- CBPart ----

bool CBPart::read(GFileReader& reader) {
    m_slot = reader.readByte();
    int groups = reader.readByte();
    int perGroup = reader.readShort();
    if (reader.hasError() || groups < 0 || perGroup < 0) return false;
    uint64_t count = uint64_t(groups) * uint64_t(perGroup);
    // Checked before the list is sized, so a corrupt count cannot ask for far more memory than the
    // data justifies: 3 groups of 10 modules need at least 120 bytes left.
    if (count * kMinPartModuleBytes > reader.remaining()) return false;
    m_groups = groups;
    m_modulesPerGroup = perGroup;
    m_modules.resize(size_t(count));
    for (Module& m : m_modules) {
        m.imageId = reader.readShort();
        // An empty module is stored shorter: two bytes follow the id instead of two shorts. Both
        // must still be read, or the modules after it would be misplaced.
        if (m.imageId == -1) {
            reader.readByte();
            reader.readByte();
        } else {
            m.offsetX = reader.readShort();
            m.offsetY = reader.readShort();
        }
    }
    return !reader.hasError();
}

const CBPart::Module* CBPart::moduleAt(int group, int module) const {
    if (m_groups <= 0) return nullptr;  // a part without groups has no last group to fall back on
    // An unknown group falls back to the last one, while an unknown module gives null. With 3
    // groups of 10 modules, group 5 and module 4 land on index 2 * 10 + 4 = 24.
    if (group < 0 || group >= m_groups) group = m_groups - 1;
    if (module < 0 || module >= m_modulesPerGroup) return nullptr;
    return &m_modules[size_t(group) * size_t(m_modulesPerGroup) + size_t(module)];
}

// Returns -1 for a module that does not exist, the same value an empty module stores, so callers
// need just one check.
int CBPart::getImageId(int group, int module) const {
    if (m_groups > 0 && (module < 0 || module >= m_modulesPerGroup)) {
        CCLog("CBPart module beyond: module %d, %d", module, m_modulesPerGroup);
    }
    const Module* m = moduleAt(group, module);
    return m ? m->imageId : -1;
}

int CBPart::getOffsetX(int group, int module) const {
    const Module* m = moduleAt(group, module);
    return m ? m->offsetX : 0;
}

int CBPart::getOffsetY(int group, int module) const {
    const Module* m = moduleAt(group, module);
    return m ? m->offsetY : 0;
}

void CBPart::printImageIdsInGroup(int group) const {
    std::string line;
    for (int i = 0; i < m_modulesPerGroup; ++i) line += std::to_string(getImageId(group, i)) + " ";
    CCLog("part slot %d group %d: %s", m_slot, group, line.c_str());
}

// ---- CBMapping ----

bool CBMapping::read(GFileReader& reader) {
    reader.readBool();  // flag, not used by the lookup
    int fields = reader.readByte();
    if (fields < 0 || uint64_t(fields) > reader.remaining()) return false;
    m_radices.resize(size_t(fields));
    for (int8_t& r : m_radices) r = reader.readByte();
    int entries = reader.readShort();
    // Each entry takes two bytes, so the count is held against the remaining data before the loop.
    if (reader.hasError() || entries < 0 || uint64_t(entries) * 2 > reader.remaining()) return false;
    m_runValues.clear();
    m_runStarts.clear();
    for (int key = 0; key < entries; ++key) {
        int16_t id = reader.readShort();
        // Equal neighbours are folded into a run that keeps only its first key. Ids 5, 5, 5, 9, 9,
        // 5 become values 5, 9, 5 with starts 0, 3, 5.
        if (m_runValues.empty() || m_runValues.back() != id) {
            m_runValues.push_back(id);
            m_runStarts.push_back(key);
        }
    }
    return !reader.hasError();
}

// Finds the last start not above the key, or -1 if there is none; the starts must ascend. With
// starts 0, 3, 5, key 4 gives run 1.
int CBMapping::binarySearch(const int32_t* starts, int count, int64_t key) {
    if (!starts || count <= 0 || key < starts[0]) return -1;
    int lo = 0, hi = count - 1;
    while (lo < hi) {
        // Rounded up on purpose: with lo 0 and hi 1, rounding down would pick 0 again and again,
        // and lo = mid would never move on.
        int mid = lo + (hi - lo + 1) / 2;
        if (starts[mid] <= key) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    return lo;
}

int CBMapping::getAnimationId(CBMappingObject* object) const {
    if (!object) return -1;
    // Mixed radix, first field most significant; held wide so odd radices cannot wrap it.
    int64_t key = 0;
    for (int i = 0; i < int(m_radices.size()); ++i) {
        // With radices 10, 4, 8 and values 2, 1, 3 the key is (2 * 4 + 1) * 8 + 3 = 75. The first
        // radix has no influence, as it multiplies 0.
        key = key * m_radices[size_t(i)] + object->getMappingFieldValue(i);
        // Bounded after each field, so that the next multiplication by a signed byte stays far
        // inside 64 bits.
        key = std::clamp<int64_t>(key, -(int64_t(1) << 40), int64_t(1) << 40);
    }
    // A negative key or a mapping without entries gives -1. Runs record no end, so a key past the
    // last entry gets the last run's id.
    int run = binarySearch(m_runStarts.data(), int(m_runStarts.size()), key);
    return run < 0 ? -1 : m_runValues[size_t(run)];
}

const int16_t* CBMapping::getAnimationIds(int& count) const {
    // Counts runs, not keys, so an id can appear more than once. The pointer holds until the
    // mapping is read again or destroyed.
    count = int(m_runValues.size());
    return m_runValues.data();
}

// Takes the index of a run, not a key.
int CBMapping::getAnimationId(int run) const {
    if (run < 0 || run >= int(m_runValues.size())) return -1;
    return m_runValues[size_t(run)];
}

// ---- CBAnimationManager ----

CBAnimationManager* CBAnimationManager::sharedCBAnimationMgr() {
    if (!s_manager) s_manager = new CBAnimationManager();
    return s_manager;
}

void CBAnimationManager::purgeAnimationManager() {
    // Parts, mappings and unretained animations obtained earlier become invalid here. The next
    // sharedCBAnimationMgr call starts an empty manager that needs its files loaded again.
    delete s_manager;
    s_manager = nullptr;
}

CBAnimationManager::~CBAnimationManager() {
    // Animations are reference counted and need releasing by hand; an animation someone else
    // retained survives the manager.
    for (CBAnimation* a : m_animations) CC_SAFE_RELEASE(a);
}

void CBAnimationManager::loadAnimationResource(const char* path) {
    GFileReader* reader = new GFileReader();
    reader->load(path);
    if (reader->getLength() == 0) {
        CCLog("animation data file missing or empty: %s", path ? path : "");
    } else {
        loadAnimationResource(*reader);
    }
    // Reached on both paths; the records are copied out while parsing, so the reader is no longer
    // needed.
    reader->release();
}

void CBAnimationManager::loadAnimationResource(GFileReader& reader) {
    int type = reader.readByte();
    int count = reader.readShort();
    // After the type and the count comes one four-byte size per record, then the records
    // themselves. The sizes must fit before the list for them is made.
    if (reader.hasError() || count < 0 || uint64_t(count) * 4 > reader.remaining()) {
        CCLog("animation data file: bad header (type %d, %d records)", type, count);
        return;
    }
    std::vector<int32_t> sizes(static_cast<size_t>(count));
    for (int32_t& s : sizes) s = reader.readInt();
    switch (type) {
        case kPartsFile: readParts(reader, sizes); break;
        case kAvatarAnimationFile: readAvatarAnimations(reader, sizes); break;
        case kMappingFile:
            readMappings(reader, sizes);
            CCLog("mappingCount = %d", int(m_mappings.size()));
            break;
        case kAnimationRecordFile: readAnimations(reader, sizes); break;
        default: CCLog("animation data file of unknown type %d", type); break;
    }
}

void CBAnimationManager::readParts(GFileReader& reader, const std::vector<int32_t>& sizes) {
    m_parts.clear();
    m_parts.resize(sizes.size());
    for (size_t i = 0; i < sizes.size() && !reader.hasError(); ++i) {
        // An empty record leaves a null entry, so that later parts keep the index by which avatar
        // modules refer to them.
        if (sizes[i] == 0) continue;
        auto part = std::make_unique<CBPart>();
        if (!part->read(reader)) {
            CCLog("part record %zu runs past the data", i);
            // Parts follow one another without being placed by their sizes, so nothing after a bad
            // one can be found. Those read before it stay usable.
            break;
        }
        m_parts[i] = std::move(part);
    }
}

void CBAnimationManager::readAvatarAnimations(GFileReader& reader, const std::vector<int32_t>& sizes) {
    m_aniFirstFrame.clear();
    m_frameDurations.clear();
    m_frameFirstModule.clear();
    m_modules.clear();
    bool broken = false;
    for (size_t i = 0; i < sizes.size(); ++i) {
        // Added for empty and broken records too, which keeps index and animation id the same.
        // Records of 2, 0 and 3 frames give first frames 0, 2, 2, and the equal neighbours mark
        // record 1 as empty.
        m_aniFirstFrame.push_back(int32_t(m_frameDurations.size()));
        if (broken) continue;
        if (sizes[i] == 0) {
            CCLog("will delete avatar ani number:%zu", i);
            continue;
        }
        int frames = reader.readByte();
        if (frames <= 0) {
            CCLog("[ERROR]Avatar数据有错[帧数为零][动画编号=%zu]", i);
            if (frames < 0) broken = true;  // the rest of the file cannot be placed
            continue;
        }
        // A record holds all durations, then all module counts, then the modules of its frames in
        // turn.
        std::vector<int16_t> durations(static_cast<size_t>(frames));
        for (int16_t& d : durations) d = reader.readShort();
        std::vector<int> moduleCounts(static_cast<size_t>(frames));
        uint64_t totalModules = 0;
        for (int& c : moduleCounts) {
            c = std::max<int>(reader.readByte(), 0);
            totalModules += uint64_t(c);
        }
        // Tested before anything is appended, so a bad record leaves no partial frames in the
        // shared lists.
        if (reader.hasError() || totalModules * kAvatarModuleBytes > reader.remaining()) {
            CCLog("avatar animation %zu runs past the data", i);
            broken = true;
            continue;
        }
        for (int f = 0; f < frames; ++f) {
            m_frameDurations.push_back(durations[size_t(f)]);
            // Only the start is kept; a frame's modules end where the next frame's begin, which
            // placedModules relies on.
            m_frameFirstModule.push_back(int32_t(m_modules.size()));
            for (int k = 0; k < moduleCounts[size_t(f)]; ++k) {
                ModuleRef m;
                m.part = reader.readByte();
                m.module = reader.readShort();
                m.x = reader.readShort();
                m.y = reader.readShort();
                m.transform = reader.readByte();
                m_modules.push_back(m);
            }
        }
    }
}

void CBAnimationManager::readMappings(GFileReader& reader, const std::vector<int32_t>& sizes) {
    m_mappings.clear();
    m_mappings.resize(sizes.size());
    for (size_t i = 0; i < sizes.size() && !reader.hasError(); ++i) {
        // The size only tells whether there is a record; a missing one stays null and getMapping
        // returns that.
        if (sizes[i] == 0) continue;
        auto mapping = std::make_unique<CBMapping>();
        if (!mapping->read(reader)) {
            CCLog("mapping record %zu runs past the data", i);
            break;
        }
        m_mappings[i] = std::move(mapping);
    }
}

void CBAnimationManager::readAnimations(GFileReader& reader, const std::vector<int32_t>& sizes) {
    for (CBAnimation* a : m_animations) CC_SAFE_RELEASE(a);
    m_animations.assign(sizes.size(), nullptr);
    for (size_t i = 0; i < sizes.size() && !reader.hasError(); ++i) {
        if (sizes[i] <= 0) continue;
        uint64_t start = reader.getOffset();
        int kind = reader.readByte();
        // The kind byte is only peeked at: CBAnimation::create reads it again and expects to start
        // at the record's first byte. Records of kind 5 are not built and stay null.
        reader.setOffset(start);
        if (kind != 5) {
            if (CBAnimation* a = CBAnimation::create(int(i), &reader)) {
                // create returns an autoreleased object, which would be gone before its first use
                // without this.
                a->retain();
                m_animations[i] = a;
            }
        }
        // Records are placed by their sizes, so one bad record does not shift the rest.
        reader.setOffset(std::min<uint64_t>(start + uint64_t(sizes[i]), reader.getLength()));
    }
}

CBMapping* CBAnimationManager::getMapping(int index) const {
    if (index < 0 || index >= int(m_mappings.size())) return nullptr;
    return m_mappings[size_t(index)].get();
}

CBPart* CBAnimationManager::getPart(int index) const {
    if (index < 0 || index >= int(m_parts.size())) return nullptr;
    return m_parts[size_t(index)].get();
}

CBAnimation* CBAnimationManager::getAnimation(int index) const {
    if (index < 0 || index >= int(m_animations.size())) return nullptr;
    // The manager keeps its own reference, so a caller that holds on to the animation must retain
    // it.
    return m_animations[size_t(index)];
}

// Finds where an image goes from the part's offset (values 0 and 1) and the module's place (values
// 2 and 3). For transform 2, width 40, offset 10, 5 and place 100, 50, x is 100 - (40 - 10) = 70
// and y is 45, returned as (70, -45) because y grows upwards on screen. From transform 4 on the
// two offsets trade axes. An unknown transform uses the place without the offset.
CCPoint CBAnimationManager::CalculatedPosition(int w, int h, const int values[4], int transform) {
    int ox = values[0], oy = values[1], X = values[2], Y = values[3];
    int x = X, y = Y;
    switch (transform) {
        case 0: x = X - ox; y = Y - oy; break;
        case 1: x = X + (w - ox); y = Y + oy; break;
        case 2: x = X - (w - ox); y = Y - oy; break;
        case 3: x = X + ox; y = Y + oy; break;
        case 4: x = X - oy; y = Y + (w - ox); break;
        case 5: x = X + oy; y = Y - ox; break;
        case 6: x = X - oy; y = Y + ox; break;
        case 7: x = X + oy; y = Y - (w - ox); break;
        default: CCLog("[WARNING] transform error: %d", transform); break;
    }
    (void)h;
    return ccp(float(x), float(-y));
}

bool CBAnimationManager::frameRange(int a, int& begin, int& end) const {
    if (a < 0 || a >= int(m_aniFirstFrame.size())) return false;
    begin = m_aniFirstFrame[size_t(a)];
    // The end is exclusive: the next animation's first frame or, for the last animation, the total
    // number of frames.
    end = a + 1 < int(m_aniFirstFrame.size()) ? m_aniFirstFrame[size_t(a) + 1] : int(m_frameDurations.size());
    if (begin >= end) {
        CCLog("[WARNING] begin end frame: %d, %d", begin, end);
        return false;
    }
    return true;
}

void CBAnimationManager::placedModules(int frame, const std::vector<uint8_t>& parts, const int8_t* slotMap,
                                       std::vector<Placed>& out) const {
    // Entries in out point into m_modules and the parts, so they hold only until either file is
    // loaded again. The caller must pass a valid frame index, such as one from frameRange.
    out.clear();
    int first = m_frameFirstModule[size_t(frame)];
    int last = frame + 1 < int(m_frameFirstModule.size()) ? m_frameFirstModule[size_t(frame) + 1] : int(m_modules.size());
    for (int k = first; k < last; ++k) {
        const ModuleRef& ref = m_modules[size_t(k)];
        const CBPart* part = getPart(ref.part);
        if (!part || ref.module < 0) continue;
        int slot = part->getSlot();
        if (slot < 0 || slot >= kSlotCount) continue;
        // The part's slot gives a layer, and the layer's entry in parts picks the group, meaning
        // the look worn. If slot 7 maps to layer 1 and parts is {4, 2}, group 2 is used. Slots
        // without a layer are left out, and layers beyond parts use group 0.
        int position = slotMap ? slotMap[slot] : -1;
        if (position < 0) continue;
        int group = position < int(parts.size()) ? parts[size_t(position)] : 0;
        int imageId = part->getImageId(group, ref.module);
        out.push_back(Placed{imageId, ref.transform, &ref, part});
    }
}

CBStandardAnimation* CBAnimationManager::translate(int a, const std::vector<uint8_t>& parts, const int8_t* slotMap) {
    if (parts.empty()) {
        CCLog("%s,scehme size = 0", "translate");
        return nullptr;
    }
    int begin = 0, end = 0;
    if (!frameRange(a, begin, end)) return nullptr;
    CCLog("endFrame = %d , beginFrame = %d", end, begin);
    ResManager* res = ResManager::shared();
    CBStandardAnimation* animation = CBStandardAnimation::create();
    // Has to be set before frames are added and the rectangle is computed, as both take the type
    // from the animation.
    animation->setType(kAnimationTypeAvatar);
    int anchor = -1;
    std::vector<Placed> placed;
    for (int f = begin; f < end; ++f) {
        auto frame = std::make_unique<CBFrame>();
        placedModules(f, parts, slotMap, placed);
        for (const Placed& p : placed) {
            if (p.imageId < 0) {
                CCLog("[WARNING] animation image id error: %d", p.imageId);
                continue;
            }
            if (p.part->getSlot() == kAnchorSlot) anchor = p.imageId;
            int group = 0;
            // Repeats the choice made in placedModules, and must stay the same as it, so that the
            // offsets belong to the image chosen there. The map cannot be null here, since without
            // one no module is placed.
            int position = slotMap[p.part->getSlot()];
            if (position < int(parts.size())) group = parts[size_t(position)];
            int values[4] = {p.part->getOffsetX(group, p.ref->module), p.part->getOffsetY(group, p.ref->module),
                             p.ref->x, p.ref->y};
            CCPoint at = CalculatedPosition(int(res->getAvatarImageWidth(p.imageId)),
                                            int(res->getAvatarImageHeight(p.imageId)), values, p.transform);
            CBFrame::Module m;
            m.imageId = int16_t(p.imageId);
            m.transform = int8_t(p.transform);
            m.x = int16_t(at.x);
            m.y = int16_t(at.y);
            frame->modules().push_back(m);
        }
        animation->addFrame(std::move(frame), m_frameDurations[size_t(f)]);
    }
    // addFrame only collects durations, so the running ends are built here, once all frames are
    // in.
    animation->calculateFrameSequence(animation->getDurations().data(), int(animation->getDurations().size()));
    // Asks for the images themselves; one that cannot be found at this moment counts as having no
    // size.
    animation->calcRectangle();
    if (anchor > 0) animation->setAnchorImageId(anchor);
    return animation;
}

std::vector<int> CBAnimationManager::getAllImageIdsForAvatarAnimation(int a, const std::vector<uint8_t>& parts,
                                                                      const int8_t* slotMap) {
    std::vector<int> ids;
    if (parts.empty()) return ids;
    int begin = 0, end = 0;
    if (!frameRange(a, begin, end)) return ids;
    std::vector<Placed> placed;
    for (int f = begin; f < end; ++f) {
        // Goes through the same selection as translate and also drops negative ids, so the list
        // covers the images translate would place for the same arguments.
        placedModules(f, parts, slotMap, placed);
        for (const Placed& p : placed) {
            if (p.imageId < 0) continue;
            if (p.imageId == 0) CCLog("image id is 0: groupIndex %d, module %d", p.part->getSlot(), p.ref->module);
            // Keeps each id once, in order of first use.
            if (std::find(ids.begin(), ids.end(), p.imageId) == ids.end()) ids.push_back(p.imageId);
        }
    }
    return ids;
}

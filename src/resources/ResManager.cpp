/*
 * Loads the game's text and table resources into maps and answers lookups from them. Package text
 * goes through readNpkData, which opens a package on first use and keeps its handle in m_packages
 * until resetNpkData; the image mappings come as plain JSON files and the building table through a
 * GFileReader. The loaders have to run before the lookups, which otherwise report that nothing was
 * found. Separately, makeAvatarKey hands out one stable number per avatar figure and records it in
 * two maps that mirror each other.
 */
#include "resources/ResManager.h"

#include <cstring>
#include <exception>
#include <json/json.h>
#include <memory>

#include "app/JsonText.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCSprite.h"
#include "resources/GFileReader.h"
#include "resources/NpkFormat.h"

namespace {

// The position is the index used by kConfigData, so both must keep the same order:
// kConfigMapConfigs is 2 and picks "mapConfigs.json".
constexpr const char* kConfigEntries[] = {
    "activity.json",   "eventStatistic.json", "mapConfigs.json", "meltingDesc.json",  "randRoleName.plist",
    "SceneDialog.plist", "Strings.plist",     "systemHelp.json", "tipStrings.plist",
};
constexpr int kConfigEntryCount = int(sizeof kConfigEntries / sizeof kConfigEntries[0]);

// Keys handed out when the formula's number is taken; the formula stays below this for every
// animation id of 16 bits with up to five parts.
constexpr int kOwnAvatarKeyStart = 1000000000;
// The formula's smallest result for a non-negative id: id 0 without parts gives (0 + 1) x 10000.
// Anything lower comes from a negative id or from wrapping.
constexpr int kLowestAvatarKey = 10000;

// A root that is not an object is refused here because the callers walk its members by name or as
// records.
bool parseJson(const std::string& text, Json::Value& root) {
    return !text.empty() && parseJsonText(text, root, {true}) && root.isObject();
}

std::string stringMember(const Json::Value& object, const char* name) {
    const Json::Value& v = object[name];
    return v.isString() ? v.asString() : std::string();
}

// A missing member reads as null, which is neither integer kind, so it yields 0 just like text
// does.
int intMember(const Json::Value& object, const char* name) {
    const Json::Value& v = object[name];
    if (v.isInt()) return v.asInt();
    if (v.isUInt()) return static_cast<int>(v.asUInt());
    return 0;
}

bool boolMember(const Json::Value& object, const char* name) {
    const Json::Value& v = object[name];
    if (v.isBool()) return v.asBool();
    if (v.isInt()) return v.asInt() != 0;
    return false;
}

}  // namespace

ResManager::ResManager() : m_nextOwnAvatarKey(kOwnAvatarKeyStart) {
    std::memcpy(m_packageKey, npk_format::kPackageKey, sizeof m_packageKey);
    setInstance(this);
}

ResManager::~ResManager() {
    resetNpkData();
}

// A null key keeps the current one. A package that is already open keeps the handle made with the
// earlier key; the new key reaches it after resetNpkData, when the next read opens it again.
void ResManager::setPackageKey(const NPK_TEAKEY key[4]) {
    if (key) std::memcpy(m_packageKey, key, sizeof m_packageKey);
}

std::string ResManager::readNpkData(const std::string& package, const std::string& entry) {
    NPK_PACKAGE pkg = nullptr;
    auto open = m_packages.find(package);
    if (open != m_packages.end()) {
        pkg = open->second;
    } else {
        std::string path = cocos2d::CCFileUtils::sharedFileUtils()->fullPathForFilename(package.c_str());
        pkg = npk_package_open(path.c_str(), m_packageKey);
        if (!pkg) {
            cocos2d::CCLog("open npk package fail: %s", path.c_str());
            return "";
        }
        // Stored under the name the caller passed, not the resolved path. A failed open is not
        // stored, so the next read tries again.
        m_packages[package] = pkg;
    }
    NPK_ENTITY entity = npk_package_get_entity(pkg, entry.c_str());
    if (!entity) {
        cocos2d::CCLog("get entity fail: %s", entry.c_str());
        return "";
    }
    NPK_SIZE size = npk_entity_get_size(entity);
    // Checked before the buffer is allocated, so a corrupt record cannot ask for more than 64 MiB.
    if (size > kMaxEntryBytes) {
        cocos2d::CCLog("read entity buf error");
        return "";
    }
    // The extra zero byte ends the text even when the entry has none of its own; the string built
    // below reads up to the first zero.
    std::vector<char> buffer(size_t(size) + 1, '\0');
    if (!npk_entity_read(entity, buffer.data())) {
        cocos2d::CCLog("read entity buf error");
        return "";
    }
    // Text entries only: what follows a zero byte is not part of the text.
    return std::string(buffer.data());
}

const char* ResManager::configEntryName(int index) {
    return index >= 0 && index < kConfigEntryCount ? kConfigEntries[index] : nullptr;
}

std::string ResManager::readConfigData(int index) {
    const char* entry = configEntryName(index);
    return entry ? readNpkData(kConfigPackage, entry) : std::string();
}

std::string ResManager::readMovieScript(const std::string& name) { return readNpkData(kScenePackage, name); }

void ResManager::resetNpkData() {
    cocos2d::CCLog("****** ResManager::resetNpkData ******");
    for (auto& [name, pkg] : m_packages) npk_package_close(pkg);
    // The handles are closed by now; left in the map, they would be used by the next readNpkData.
    m_packages.clear();
}

void ResManager::initAnimationImageConfigs() {
    readConfigsFile(kAnimationTypeNormal);
    readConfigsFile(kAnimationTypeAvatar);
}

// Turns each record into one map entry per image id: {"hashCode": "ab", "value": [7, 8]} makes
// both 7 and 8 lead to "ab". The map is not cleared first, so a second reading adds to it, and an
// id listed twice keeps the sheet read last.
void ResManager::readConfigsFile(int type) {
    const char* file = nullptr;
    std::map<int, std::string>* sheets = nullptr;
    if (type == kAnimationTypeNormal) {
        file = kNormalMappingFile;
        sheets = &m_normalImageSheets;
    } else if (type == kAnimationTypeAvatar) {
        file = kAvatarMappingFile;
        sheets = &m_avatarImageSheets;
    } else {
        return;
    }
    Json::Value root;
    if (!parseJson(cocos2d::CCFileUtils::sharedFileUtils()->getStringFromFile(file), root)) return;
    for (const Json::Value& member : root) {
        if (!member.isObject()) continue;
        std::string sheet = stringMember(member, "hashCode");
        const Json::Value& ids = member["value"];
        if (!ids.isArray()) continue;
        for (const Json::Value& id : ids)
            if (id.isInt()) (*sheets)[id.asInt()] = sheet;
    }
}

void ResManager::initMapConfigs() {
    Json::Value root;
    if (!parseJson(readConfigData(kConfigMapConfigs), root)) return;
    for (const std::string& name : root.getMemberNames()) {
        const Json::Value& value = root[name];
        if (!value.isObject()) continue;
        // Reloading overwrites the record in place, so a pointer given out by getMapConfig stays
        // valid and sees the new values.
        sMapConfig& config = m_mapConfigs[name];
        config.resName = stringMember(value, "resName");
        config.hollow = static_cast<int8_t>(intMember(value, "hollow"));
        config.flip = boolMember(value, "flip");
    }
}

void ResManager::loadBuildingConfigs() {
    GFileReader* reader = new GFileReader();
    reader->load(kBuildingFile);
    readBuildingTable(reader);
    reader->release();
}

// The file holds a byte that is skipped, a 16-bit group count, one 32-bit size per group, and then
// the records of the groups whose size is not 0. Ids of all groups go into one run of slots, and
// each group remembers its first. With groups of 3 and 2 ids the starts are 0 and 3, so group 1,
// index 1 is slot 4.
void ResManager::readBuildingTable(GFileReader* reader) {
    m_buildingGroupStarts.clear();
    m_landObjects.clear();
    if (!reader || reader->getLength() == 0) return;
    reader->skip(1);
    int16_t groups = reader->readShort();
    std::vector<int32_t> sizes;
    // Four bytes per size: a count the file cannot hold is a corrupt file, not an allocation.
    if (groups > 0 && reader->remaining() >= uint64_t(groups) * 4) {
        sizes.reserve(size_t(groups));
        for (int16_t g = 0; g < groups; ++g) sizes.push_back(reader->readInt());
    }
    int16_t slot = 0;
    std::vector<int16_t> ids;
    for (size_t g = 0; g < sizes.size() && !reader->hasError(); ++g) {
        // Recorded before the size test, so a group without a record still has a start and the
        // group numbers stay in step with the file.
        m_buildingGroupStarts[int16_t(g)] = slot;
        if (sizes[g] == 0) continue;
        if (reader->readByte() == 0) reader->skip(12);  // an area of six 16-bit values, not used
        int8_t count = reader->readByte();
        ids.clear();
        for (int8_t i = 0; i < count; ++i) ids.push_back(reader->readShort());
        if (reader->hasError()) break;  // a record cut by the file end adds nothing
        for (int16_t id : ids) m_landObjects[slot++] = id;
    }
}

const sMapConfig* ResManager::getMapConfig(const std::string& mapName) const {
    auto it = m_mapConfigs.find(mapName);
    return it == m_mapConfigs.end() ? nullptr : &it->second;
}

// Returns -1 for an unknown group or slot. The caller must keep the index below the group's own id
// count, because the next group's slots follow directly.
int16_t ResManager::getLandObjectId(int16_t group, int16_t index) const {
    auto start = m_buildingGroupStarts.find(group);
    if (start == m_buildingGroupStarts.end()) return -1;
    auto id = m_landObjects.find(int16_t(start->second + index));
    return id == m_landObjects.end() ? int16_t(-1) : id->second;
}

std::string ResManager::getFilenameByImageId(int imageId, int type) const {
    const std::map<int, std::string>* sheets = type == kAnimationTypeNormal   ? &m_normalImageSheets
                                               : type == kAnimationTypeAvatar ? &m_avatarImageSheets
                                                                              : nullptr;
    if (sheets) {
        auto it = sheets->find(imageId);
        if (it != sheets->end()) return it->second;
    }
    cocos2d::CCLog("can't find file contains image: %d", imageId);
    return "";
}

void ResManager::setTransfrom(cocos2d::CCSprite* sprite, int type) {
    if (!sprite) return;
    struct Turn {
        bool flip;
        float rotation;  // < 0: unchanged
    };
    // Rows are in the order of kTransfromType, since the type is used as the index.
    static constexpr Turn kTurns[] = {{false, 0}, {true, 180}, {true, -1}, {false, 180},
                                      {true, 270}, {false, 90}, {false, 270}, {true, 90}};
    if (type < 0 || type > 7) return;
    // The one case that clears flips. The others set flip X or leave it alone, so a sprite that is
    // reused needs kTransfromNone first to lose an earlier flip.
    if (type == kTransfromNone) {
        sprite->setFlipX(false);
        sprite->setFlipY(false);
        sprite->setRotation(0);
        return;
    }
    const Turn& turn = kTurns[type];
    if (turn.flip) sprite->setFlipX(true);
    if (turn.rotation >= 0) sprite->setRotation(turn.rotation);
}

// Id 12 with parts {3, 4} gives 13 x 10000 + 3 + 40 = 130043.
int ResManager::avatarKeyFormula(int animationId, const std::vector<uint8_t>& parts) {
    // Unsigned arithmetic: many parts wrap instead of overflowing; makeAvatarKey catches clashes.
    uint64_t key = (uint64_t(int64_t(animationId)) + 1) * 10000u;
    uint64_t scale = 1;
    for (uint8_t part : parts) {
        key += uint64_t(part) * scale;
        scale *= 10;
    }
    return int(uint32_t(key));
}

// The same figure gets the same key for as long as the manager lives. For id 0, parts {10} take
// 10010 by the formula; parts {0, 1} also come to 10010, find it owned, and get 1000000000
// instead.
int ResManager::makeAvatarKey(int animationId, const std::vector<uint8_t>& parts) {
    AvatarFigure figure{animationId, parts};
    auto known = m_avatarKeys.find(figure);
    if (known != m_avatarKeys.end()) return known->second;
    int key = avatarKeyFormula(animationId, parts);
    // The loop passes over own-range numbers that the formula has already claimed through
    // wrapping.
    if (key < kLowestAvatarKey || m_avatarKeyOwners.count(key)) {
        while (m_avatarKeyOwners.count(m_nextOwnAvatarKey)) ++m_nextOwnAvatarKey;
        key = m_nextOwnAvatarKey++;
    }
    // This emplace copies the figure and must come before the next one, which moves it away. Both
    // maps have to be filled together, or a later figure could be given a key already in use.
    m_avatarKeys.emplace(figure, key);
    m_avatarKeyOwners.emplace(key, std::move(figure));
    return key;
}

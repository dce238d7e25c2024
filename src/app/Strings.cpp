/*
 * Looks up texts, arrays and nested dictionaries in one retained dictionary that load fills. The
 * typed lookups fetch a plain object first and then use dynamic_cast, so an entry of the wrong
 * type is treated like a missing one. Returned pointers lead into m_dict and must not be kept
 * across purgeData; textsForKey copies instead.
 */
#include "app/Strings.h"

#include "core/CCArray.h"
#include "core/CCDictionary.h"
#include "core/CCString.h"

namespace {

const char* textOf(cocos2d::CCObject* object) {
    auto* text = dynamic_cast<cocos2d::CCString*>(object);
    return text ? text->getCString() : "";
}

}  // namespace

Strings::Strings() { load(); }

Strings::~Strings() {
    if (m_dict) m_dict->release();
}

// load() reads the table from the configuration package, so it is defined beside the package
// reader (src/resources/StringsTable.cpp).

void Strings::purgeData() {
    cocos2d::CCLog("update string.plist");
    if (m_dict) m_dict->release();
    // Nulled before load, so lookups find nothing, rather than the released dictionary, if load
    // sets no new one.
    m_dict = nullptr;
    load();
}

cocos2d::CCObject* Strings::strObjectKey(const std::string& key) const {
    return m_dict ? m_dict->objectForKey(key) : nullptr;
}

cocos2d::CCDictionary* Strings::subDictionary(const std::string& key) const {
    return dynamic_cast<cocos2d::CCDictionary*>(strObjectKey(key));
}

const char* Strings::strForKey(const std::string& key) const { return textOf(strObjectKey(key)); }

const char* Strings::strForKey(const std::string& key, const std::string& subKey) const {
    return textOf(objectByKey(key, subKey));
}

const char* Strings::strForKey(const std::string& key, int& index) const {
    cocos2d::CCArray* array = strArrayForKey(key);
    // The sign is tested before the cast, which would turn -1 into 4294967295; with 3 entries,
    // index 3 gives "" as well.
    if (!array || index < 0 || static_cast<unsigned>(index) >= array->count()) return "";
    return textOf(array->objectAtIndex(static_cast<unsigned>(index)));
}

cocos2d::CCArray* Strings::strArrayForKey(const std::string& key) const {
    return dynamic_cast<cocos2d::CCArray*>(strObjectKey(key));
}

std::vector<std::string> Strings::textsForKey(const std::string& key) const {
    std::vector<std::string> texts;
    cocos2d::CCArray* array = strArrayForKey(key);
    // An element that is not a string adds "", so positions match the array; a null array ends the
    // loop before its first round.
    for (unsigned i = 0; array && i < array->count(); ++i) texts.emplace_back(textOf(array->objectAtIndex(i)));
    return texts;
}

cocos2d::CCArray* Strings::strArrayForKey(const std::string& key, const std::string& subKey) const {
    return dynamic_cast<cocos2d::CCArray*>(objectByKey(key, subKey));
}

cocos2d::CCObject* Strings::objectByKey(const std::string& key, const std::string& subKey) const {
    cocos2d::CCDictionary* dict = subDictionary(key);
    return dict ? dict->objectForKey(subKey) : nullptr;
}

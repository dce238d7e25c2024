// XML property lists: dict, array, key, string, integer, real, true, false, data, date.
// Every value is read as a CCString ("1" and "0" for true and false), as the game expects.
#pragma once
#include <string>

namespace cocos2d {

class CCObject;
class CCDictionary;
class CCArray;

class CCPlistReader {
public:
    // Documents nested deeper than this are refused.
    static constexpr int kMaxDepth = 256;

    // The root (a dictionary or an array) with one reference the caller owns; null when the
    // document is malformed. Uses no autorelease pool, so workers may call it.
    static CCObject* newRootWithData(const char* data, unsigned int length);
    static CCObject* newRootWithFile(const char* filename);

    static CCDictionary* dictionaryWithData(const char* data, unsigned int length);  // autoreleased
    static CCArray* arrayWithData(const char* data, unsigned int length);            // autoreleased

    // The document text of a dictionary (strings, numbers as text, nested dicts and arrays).
    static std::string serialize(CCDictionary* dict);
};

}  // namespace cocos2d

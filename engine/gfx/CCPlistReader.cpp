/*
 * Turns XML property lists into trees of CCDictionary, CCArray and CCString, and writes such trees
 * back as text. Parser events drive a Maker, which keeps a stack of open elements and a stack of
 * open containers and attaches each finished value to the innermost container. The newRoot
 * functions hand over a reference the caller must release, and the other readers build on them,
 * either passing that reference on or autoreleasing it. A root of the wrong type is released and
 * reported as null. Writing walks the tree recursively, and saving goes through a temporary file.
 */
#include "gfx/CCPlistReader.h"

#include <cstring>
#include <fstream>
#include <vector>

#include "core/CCArray.h"
#include "core/CCDictionary.h"
#include "core/CCString.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCSAXParser.h"

namespace cocos2d {

namespace {

// What an open element means to endElement(). The text of None, Dict, Array and Ignored elements
// is dropped, so whitespace between tags has no effect.
enum class Element { None, Dict, Array, Key, Value, True, False, Ignored };

// Builds the tree while the parser runs. After the first failure the handlers do nothing more, and
// the destructor releases whatever was built, so a partial tree never reaches the caller.
class Maker : public CCSAXDelegator {
public:
    ~Maker() override {
        if (m_root) m_root->release();
    }

    // Moves the root's reference to the caller and clears m_root, so the destructor does not
    // release it as well. A container still open means the document ended early, and gives null.
    CCObject* takeRoot() {
        if (m_failed || !m_containers.empty()) return nullptr;
        CCObject* root = m_root;
        m_root = nullptr;
        return root;
    }

    void startElement(void*, const char* name, const char**) override {
        if (m_failed) return;
        // Counts every open element, not just containers. The plist element takes the first level,
        // so 255 remain below it; the 257th open element fails.
        if (++m_depth > CCPlistReader::kMaxDepth) return fail();
        // Text belongs to the element opened last, so anything gathered before a child element
        // starts is discarded.
        m_text.clear();
        if (std::strcmp(name, "plist") == 0) {
            m_stack.push_back(Element::None);
        } else if (std::strcmp(name, "dict") == 0 || std::strcmp(name, "array") == 0) {
            bool isDict = name[0] == 'd';
            CCObject* container = isDict ? static_cast<CCObject*>(new CCDictionary()) : new CCArray();
            // A CCArray made with new has no storage until init() runs.
            if (!isDict) static_cast<CCArray*>(container)->init();
            // The first container becomes the root and needs the extra retain because no parent
            // holds it: the count goes from 1 to 2 here and back to 1 at the release below. A
            // second top-level container fails in store(), as nothing is open to receive it.
            if (!m_root && m_containers.empty()) {
                m_root = container;
                container->retain();
            } else if (!store(container)) {
                container->release();
                return fail();
            }
            // Pushed for arrays too, so the three vectors stay the same length and their back()
            // entries describe the same container.
            m_containers.push_back(container);
            m_keys.emplace_back();
            m_haveKey.push_back(false);
            container->release();  // held by its parent (or the root reference)
            m_stack.push_back(isDict ? Element::Dict : Element::Array);
        } else if (std::strcmp(name, "key") == 0) {
            m_stack.push_back(Element::Key);
        } else if (std::strcmp(name, "string") == 0 || std::strcmp(name, "integer") == 0 ||
                   std::strcmp(name, "real") == 0 || std::strcmp(name, "date") == 0 || std::strcmp(name, "data") == 0) {
            m_stack.push_back(Element::Value);
        } else if (std::strcmp(name, "true") == 0) {
            m_stack.push_back(Element::True);
        } else if (std::strcmp(name, "false") == 0) {
            m_stack.push_back(Element::False);
        } else {
            // Only the tag itself is skipped. Elements nested inside an unknown one are still
            // handled, and their values go to the container that is open.
            m_stack.push_back(Element::Ignored);
        }
    }

    void endElement(void*, const char*) override {
        if (m_failed || m_stack.empty()) return;
        Element e = m_stack.back();
        m_stack.pop_back();
        --m_depth;
        switch (e) {
            case Element::Dict:
            case Element::Array:
                m_containers.pop_back();
                m_keys.pop_back();
                m_haveKey.pop_back();
                break;
            case Element::Key:
                // A key is accepted only directly inside a dictionary. Two keys in a row leave the
                // later one pending, and a key with no value before the dictionary closes is
                // dropped.
                if (m_containers.empty() || !isDictionary(m_containers.back())) return fail();
                m_keys.back() = m_text;
                m_haveKey.back() = true;
                break;
            case Element::Value:
            case Element::True:
            case Element::False: {
                // Integers, reals, dates and data keep their text exactly as written: nothing is
                // trimmed, converted or decoded. True and false ignore any text inside them.
                auto* value = new CCString(e == Element::Value ? m_text : (e == Element::True ? "1" : "0"));
                bool ok = store(value);
                // The container has its own reference once store() succeeds. If it fails, this
                // release frees the string.
                value->release();
                if (!ok) return fail();
                break;
            }
            default: break;
        }
        m_text.clear();
    }

    void textHandler(void*, const char* s, int len) override {
        if (m_failed || m_stack.empty()) return;
        Element e = m_stack.back();
        // Appends because a parser may deliver the text of one element in several pieces.
        if (e == Element::Key || e == Element::Value) m_text.append(s, static_cast<size_t>(len));
    }

private:
    static bool isDictionary(CCObject* o) { return dynamic_cast<CCDictionary*>(o) != nullptr; }

    // Puts a value into the open container: under the pending key of a dict, or at the end of
    // an array. A value with no key before it makes the document malformed.
    bool store(CCObject* value) {
        if (m_containers.empty()) return false;
        CCObject* top = m_containers.back();
        if (auto* dict = dynamic_cast<CCDictionary*>(top)) {
            // A separate flag is used since an empty key element is still a key, which an empty
            // string alone could not tell from no key.
            if (!m_haveKey.back()) return false;
            dict->setObject(value, m_keys.back());
            // Each key serves one value, so a second value in a row is refused.
            m_haveKey.back() = false;
            return true;
        }
        // The cast holds because only dictionaries and arrays are ever pushed on m_containers.
        static_cast<CCArray*>(top)->addObject(value);
        return true;
    }

    void fail() { m_failed = true; }

    CCObject* m_root = nullptr;
    std::vector<CCObject*> m_containers;  // borrowed; owned through the root
    std::vector<std::string> m_keys;
    std::vector<bool> m_haveKey;
    std::vector<Element> m_stack;
    std::string m_text;
    int m_depth = 0;
    bool m_failed = false;
};

// Escapes the three characters that could be taken for markup in element text. Quotes stay as they
// are, which is enough here since the result is never placed in an attribute.
void escapeInto(std::string& out, const char* s) {
    for (; *s; ++s) {
        switch (*s) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += *s;
        }
    }
}

void writeObject(std::string& out, CCObject* object, int indent);

void writeDict(std::string& out, CCDictionary* dict, int indent) {
    std::string pad(static_cast<size_t>(indent), '\t');
    out += pad + "<dict>\n";
    for (unsigned i = 0; i < dict->count(); ++i) {
        CCDictElement* element = dict->elementAtIndex(i);
        out += pad + "\t<key>";
        // Integer keys are written as decimal text and come back as string keys, because the
        // reader files each value under a string.
        if (dict->getType() == CCDictionary::kCCDictInt) out += std::to_string(element->getIntKey());
        else escapeInto(out, element->getStrKey());
        out += "</key>\n";
        writeObject(out, element->getObject(), indent + 1);
    }
    out += pad + "</dict>\n";
}

// Picks the form by the object's real type. Strings are always written as string elements, so a
// value read from a true element is written back as the string 1.
void writeObject(std::string& out, CCObject* object, int indent) {
    std::string pad(static_cast<size_t>(indent), '\t');
    if (auto* dict = dynamic_cast<CCDictionary*>(object)) {
        writeDict(out, dict, indent);
    } else if (auto* array = dynamic_cast<CCArray*>(object)) {
        out += pad + "<array>\n";
        for (unsigned i = 0; i < array->count(); ++i) writeObject(out, array->objectAtIndex(i), indent + 1);
        out += pad + "</array>\n";
    } else if (auto* str = dynamic_cast<CCString*>(object)) {
        out += pad + "<string>";
        escapeInto(out, str->getCString());
        out += "</string>\n";
    }
}

}  // namespace

CCObject* CCPlistReader::newRootWithData(const char* data, unsigned int length) {
    if (!data || length == 0) return nullptr;
    // Declared before the parser, so it is destroyed after it and the delegator pointer stays
    // valid for the parser's whole life.
    Maker maker;
    CCSAXParser parser;
    parser.init("UTF-8");
    parser.setDelegator(&maker);
    if (!parser.parse(data, length)) {
        CCLog("property list is malformed: %s", parser.lastError().c_str());
        return nullptr;
    }
    CCObject* root = maker.takeRoot();
    if (!root) CCLog("property list has no usable root");
    return root;
}

CCObject* CCPlistReader::newRootWithFile(const char* filename) {
    std::vector<unsigned char> bytes = CCFileUtils::sharedFileUtils()->readFile(filename ? filename : "");
    if (bytes.empty()) return nullptr;
    return newRootWithData(reinterpret_cast<const char*>(bytes.data()), static_cast<unsigned int>(bytes.size()));
}

CCDictionary* CCPlistReader::dictionaryWithData(const char* data, unsigned int length) {
    CCObject* root = newRootWithData(data, length);
    auto* dict = dynamic_cast<CCDictionary*>(root);
    if (!dict) {
        // Reached with null after a failed parse, or with an array as the root. The macro accepts
        // null, and otherwise drops the reference that nobody will receive.
        CC_SAFE_RELEASE(root);
        return nullptr;
    }
    dict->autorelease();
    return dict;
}

CCArray* CCPlistReader::arrayWithData(const char* data, unsigned int length) {
    CCObject* root = newRootWithData(data, length);
    auto* array = dynamic_cast<CCArray*>(root);
    if (!array) {
        CC_SAFE_RELEASE(root);
        return nullptr;
    }
    array->autorelease();
    return array;
}

// A null dictionary gives a plist element with nothing in it.
std::string CCPlistReader::serialize(CCDictionary* dict) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    if (dict) writeDict(out, dict, 0);
    out += "</plist>\n";
    return out;
}

// The file utilities and the containers reach the reader through these.

CCDictionary* CCFileUtils::createCCDictionaryWithContentsOfFile(const std::string& filename) {
    CCObject* root = CCPlistReader::newRootWithFile(filename.c_str());
    auto* dict = dynamic_cast<CCDictionary*>(root);
    if (!dict) CC_SAFE_RELEASE(root);
    return dict;
}

CCArray* CCFileUtils::createCCArrayWithContentsOfFile(const std::string& filename) {
    CCObject* root = CCPlistReader::newRootWithFile(filename.c_str());
    auto* array = dynamic_cast<CCArray*>(root);
    if (!array) CC_SAFE_RELEASE(root);
    return array;
}

bool CCFileUtils::writeToFile(CCDictionary* dict, const std::string& fullPath) {
    if (!dict) return false;
    std::string text = CCPlistReader::serialize(dict);
    // The text goes to a neighbouring file that then takes the target's name, so a failed write
    // leaves an existing file as it was. The inner block closes the stream before the rename.
    std::string temp = fullPath + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        if (!out.flush()) return false;
    }
    return std::rename(temp.c_str(), fullPath.c_str()) == 0;
}

CCDictionary* CCDictionary::createWithContentsOfFile(const char* pFileName) {
    CCDictionary* dict = createWithContentsOfFileThreadSafe(pFileName);
    if (dict) dict->autorelease();
    return dict;
}

// The caller owns the result. createWithContentsOfFile() is this call followed by autorelease,
// which needs a pool on the calling thread.
CCDictionary* CCDictionary::createWithContentsOfFileThreadSafe(const char* pFileName) {
    return CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(pFileName ? pFileName : "");
}

CCArray* CCArray::createWithContentsOfFile(const char* pFileName) {
    CCArray* array = createWithContentsOfFileThreadSafe(pFileName);
    if (array) array->autorelease();
    return array;
}

CCArray* CCArray::createWithContentsOfFileThreadSafe(const char* pFileName) {
    return CCFileUtils::sharedFileUtils()->createCCArrayWithContentsOfFile(pFileName ? pFileName : "");
}

}  // namespace cocos2d

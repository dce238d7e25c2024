// The rich-text markup of chat lines, tips and descriptions: tags "<|kind|field|...>" and plain
// runs, laid out left to right in lines of a width into a TagNode. The builders append well-formed
// tags; text handed to them cannot carry markup of its own.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/CCObject.h"
#include "core/ccTypes.h"

namespace cocos2d {
class CCArray;
class CCNode;
}  // namespace cocos2d

class TagNode;

// What the markup shows of the local hero (levels and careers in red, the `r` element).
struct TagHeroInfo {
    bool present = false;
    int level = 0;
    int career = 0;
    int sex = 0;  // 0 female, 1 male
    std::string name;
    std::string gangName;
};

class TagParser {
public:
    // The roles install where the hero's data comes from; without it there is no hero.
    using HeroSource = std::function<TagHeroInfo()>;
    static void setHeroSource(HeroSource source);
    static TagHeroInfo heroInfo();

    TagParser() = default;
    virtual ~TagParser() = default;

    int16_t getRowInterval() const { return m_rowInterval; }
    void setRowInterval(int16_t interval) { m_rowInterval = interval; }

    // Autoreleased; an empty text gives an empty node. `size` 0 keeps each tag's own size.
    TagNode* makeTag(int width, const std::string& text, bool fitWidth, int size, int startX, const char* font,
                     const char* colour);

    // The fields of the elements as the layout reads them (after normalisation).
    struct Element {
        std::string kind;
        std::vector<std::string> fields;
    };
    static std::vector<Element> parse(const std::string& text, const char* defaultColour, int forcedSize);

    // Builders: append to `str`; an empty text appends nothing.
    static void addText(std::string& str, const cocos2d::ccColor3B& colour, int size, const std::string& text);
    static void addBMFontText(std::string& str, const cocos2d::ccColor3B& colour, int size, const std::string& text,
                              int font);
    static void addNameText(std::string& str, const cocos2d::ccColor3B& colour, int size, int id,
                            const std::string& text, int extra);
    static void addArticle(std::string& str, const cocos2d::ccColor3B& colour, int size, int64_t itemId,
                           const std::string& text);
    static void addImage(std::string& str, float scale, const std::string& image);
    static void addBlankLine(std::string& str, int gap);
    static void addBlankLineByRow(std::string& str, int rows);
    static void addChangeLine(std::string& str);
    static void addEmptyWidth(std::string& str, int width);
    static void addSound(std::string& str, int voiceId, int seconds, const std::string& text);
    static void addSoundContext(std::string& str, const cocos2d::ccColor3B& colour, int size, const std::string& text);

private:
    int16_t m_rowInterval = 0;
};

// Six hex digits, red first; white for null or empty.
cocos2d::ccColor3B getColorFromStr(const char* text);
bool isColorEqual(const cocos2d::ccColor3B& a, const cocos2d::ccColor3B& b);
// Every item's y becomes -(linesHeight + lineHeight).
void resetChildPosY(const std::vector<cocos2d::CCNode*>& items, float lineHeight, float linesHeight);

/*
 * Turns marked-up text into a TagNode of positioned labels and sprites, and builds such text.
 * makeTag has parse normalise the text into elements, hands them in order to layoutElement, and
 * closes with Layout::finish. Layout holds the pen, the open line and the height of the lines
 * already ended; an item gets its x when added, its y when its line ends, and a last upward shift
 * in finish. The add functions write fields in the order layoutElement reads them, so a change to
 * a tag has to be made on both sides. The hero source is one static shared by all parsers.
 */
#include "ui/TagParser.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/Strings.h"
#include "core/CCArray.h"
#include "core/CCDirector.h"
#include "core/ccMacros.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCFontMetrics.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "ui/RichTextSupport.h"
#include "ui/widgets/SoundLabel.h"
#include "ui/widgets/TagNode.h"
#include "ui/widgets/TouchableLabel.h"

USING_NS_CC;

namespace {
constexpr int kDefaultTextSize = 20;
constexpr float kDefaultBlankGap = 20.0f;
constexpr const char* kVoiceIcon = "soundFlag.png";
constexpr const char* kVipStar = "vip_flag_star.png";
constexpr const char* kVipDigits = "font/num_charmap_green.png";
constexpr const char* kBMFonts[] = {"font/font_label.fnt", "font/font_label_bluestroke.fnt"};
const ccColor3B kRed = {255, 0, 0};
const ccColor3B kWhite = {255, 255, 255};

// Markup comes from the server and from other players: sizes, gaps and widths are bounded
// so one tag cannot ask for a giant texture or push the pen out of reach.
constexpr int kMaxFontSize = 200;
constexpr float kMaxExtent = 4096.0f;
constexpr float kMaxImageScale = 16.0f;

// The function-local static is built on first use, so a source can be installed even during static
// initialisation. The reference lets setHeroSource and heroInfo work on the same object.
TagParser::HeroSource& heroSource() {
    static TagParser::HeroSource source;
    return source;
}

// Text without leading digits gives 0, and a number out of range sticks at the limits of long
// long. Callers that need a narrower type clamp the result first where a wrapped value would
// matter.
long long toInteger(const std::string& field) { return std::strtoll(field.c_str(), nullptr, 10); }

float clampf(float v, float lo, float hi) {
    // atof accepts "nan", and since comparisons with NaN are false, min and max would let it
    // through to the scale.
    if (!(v == v)) return lo;  // NaN
    return std::min(std::max(v, lo), hi);
}

std::string fieldAt(const std::vector<std::string>& fields, size_t i) { return i < fields.size() ? fields[i] : std::string(); }

// The byte length of the UTF-8 character at text[i]; a malformed sequence counts as one byte.
size_t utf8Length(const std::string& text, size_t i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length: 0xE4 is 1110 0100 in binary, so it announces three bytes.
    // The result is at least 1, which keeps the loops that step by it moving, and the check below
    // stops a cut-off sequence from reading past the end.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + n > text.size()) return 1;
    for (size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    }
    return n;
}

std::string hexColour(const ccColor3B& c) {
    // Six digits and the terminating null need seven bytes. Red comes first, as getColorFromStr
    // expects, so (255, 0, 0) becomes "ff0000".
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02x%02x%02x", c.r, c.g, c.b);
    return buffer;
}

// The layout state of one makeTag call.
class Layout {
public:
    // Only the font pointer is kept, not a copy, so the caller's string must outlive the layout. A
    // null or empty font falls back to Arial.
    Layout(TagNode* node, int width, int startX, int rowInterval, const char* font)
        : m_node(node), m_width(static_cast<float>(width)), m_startX(static_cast<float>(startX)),
          m_rowInterval(static_cast<float>(rowInterval)), m_font(font && *font ? font : "Arial"), m_penX(m_startX) {}

    // Places an item that can't be split. If it doesn't fit, the open line ends first; an item
    // wider than a whole line is still placed and sticks out. On an empty line that extra endLine
    // adds no height, but it does count as a line for finish.
    void place(CCNode* item, float width, float height, bool clickable) {
        if (m_penX + width > m_width) endLine();
        addToLine(item, width, height, clickable);
        m_lastText = nullptr;
    }

    // Breaks text between characters, not words. With width 100, the pen at 0 and characters 30
    // wide, three fit (90), the fourth would reach 120, so the run of three is placed, the line
    // ends and the rest starts again at m_startX. The last run leaves its line open so that the
    // next element can follow it.
    void text(const std::string& text, const ccColor3B& colour, int size) {
        size_t pos = 0;
        while (pos < text.size()) {
            size_t fit = pos;
            float used = 0;
            while (fit < text.size()) {
                size_t n = utf8Length(text, fit);
                float w = measure(text.substr(fit, n), size);
                if (m_penX + used + w > m_width) break;
                used += w;
                fit += n;
            }
            // Not even one character fits. On a used line, retry on a new one; the retry can't
            // repeat endlessly, because endLine leaves a fresh line and the next pass then takes
            // the branch below.
            if (fit == pos) {
                if (!isFreshLine()) {
                    endLine();
                    continue;
                }
                // Narrower than one character: it goes on the line anyway, or nothing ever would.
                size_t n = utf8Length(text, fit);
                used = measure(text.substr(fit, n), size);
                fit += n;
            }
            appendRun(text.substr(pos, fit - pos), used, colour, size);
            pos = fit;
            if (pos < text.size()) endLine();
        }
    }

    // Only now is the height of the line known, so its items get their y here, measured down from
    // 0. With two lines of 24, the first gets -24 and the second -48. An empty line has height 0,
    // so ending it moves nothing down but still raises m_lines.
    void endLine() {
        for (CCNode* item : m_line) item->setPositionY(-(m_finished + m_lineHeight));
        m_finished += m_lineHeight;
        m_lines += 1;
        m_penX = m_startX;
        m_lineHeight = 0;
        m_line.clear();
        m_lastText = nullptr;
    }

    // The gap comes on top of the ended line's own height. At the start of a fresh line only the
    // gap is added.
    void blank(float gap) {
        endLine();
        m_finished += gap;
    }

    void moveRight(float width) {
        m_penX += width;
        // Without this, following text of the same style would be joined to the label before the
        // gap and the gap would not show.
        m_lastText = nullptr;
    }

    void breakRun() { m_lastText = nullptr; }

    // Ends the last line and shifts the children up by the total height, so that they count from
    // the node's bottom edge: with two lines of 24, -24 and -48 become 24 and 0. It must run once,
    // after the last element, since a second shift would displace everything.
    void finish(bool fitWidth) {
        // Saved first because endLine resets the pen. It includes m_startX: a start of 10 and
        // items of 30 and 40 give a fitted width of 80.
        float penX = m_penX;
        endLine();
        float width = (fitWidth && m_lines == 1) ? penX : m_width;
        m_node->setContentSize(CCSize(width, m_finished));
        if (CCArray* children = m_node->getChildren()) {
            for (unsigned i = 0; i < children->count(); ++i) {
                CCNode* child = static_cast<CCNode*>(children->objectAtIndex(i));
                child->setPositionY(child->getPositionY() + m_finished);
            }
        }
    }

    const char* font() const { return m_font; }

    CCLabelTTF* makeLabel(const std::string& text, const ccColor3B& colour, int size) const {
        CCLabelTTF* label = CCLabelTTF::create(text.c_str(), m_font, static_cast<float>(size));
        if (label) {
            label->setColor(colour);
            label->setAnchorPoint(CCPointZero);
        }
        return label;
    }

private:
    float measure(const std::string& piece, int size) const {
        CCFontMetrics* metrics = CCFontMetrics::current();
        float w = 0;
        // Adds up the advance of each code point, which lets text measure one character at a time
        // and sum the results.
        for (char32_t cp : ccUtf8ToCodepoints(piece)) w += metrics->advance(static_cast<uint32_t>(cp), m_font, static_cast<float>(size));
        return w;
    }

    // The pen test matters too: after an empty-width element the line holds no item, yet ending it
    // still wins back room.
    bool isFreshLine() const { return m_line.empty() && m_penX <= m_startX; }

    // Sets x only; y waits for endLine. The row interval is part of the item's height here, so the
    // tallest item decides the line height.
    void addToLine(CCNode* item, float width, float height, bool clickable) {
        item->setPositionX(m_penX);
        m_node->addChild(item);
        if (clickable) m_node->getTouchNodes()->addObject(item);
        m_penX += width;
        m_line.push_back(item);
        m_lineHeight = std::max(m_lineHeight, height + m_rowInterval);
    }

    // Joins a run to the previous label when size and colour match and nothing came between, so
    // neighbouring runs share one label. The pen moves by the measured width, not by the label's
    // own. If no label can be made, the run is dropped and the pen stays.
    void appendRun(const std::string& piece, float width, const ccColor3B& colour, int size) {
        if (m_lastText && m_lastSize == size && isColorEqual(m_lastColour, colour)) {
            std::string joined = std::string(m_lastText->getString()) + piece;
            m_lastText->setString(joined.c_str());
            m_penX += width;
            m_lineHeight = std::max(m_lineHeight, m_lastText->getContentSize().height + m_rowInterval);
            return;
        }
        CCLabelTTF* label = makeLabel(piece, colour, size);
        if (!label) return;
        addToLine(label, width, label->getContentSize().height, false);
        m_lastText = label;
        m_lastColour = colour;
        m_lastSize = size;
    }

    TagNode* m_node;
    float m_width;
    // Must stay declared before m_penX, which the constructor initialises from it.
    float m_startX;
    float m_rowInterval;
    const char* m_font;
    float m_penX;
    float m_finished = 0;
    float m_lineHeight = 0;
    int m_lines = 0;
    // The items of the open line, as plain pointers; the node keeps them alive as its children.
    std::vector<CCNode*> m_line;
    // The label a following run may extend. It is cleared on each line end, placed item and gap,
    // so text is never joined across them.
    CCLabelTTF* m_lastText = nullptr;
    ccColor3B m_lastColour = kWhite;
    int m_lastSize = 0;
};

// A forced size other than 0 beats the tag's own. Both are held to 0 through kMaxFontSize, so a
// field of "999" gives 200 and a missing one gives 0.
int sizeField(const std::string& field, int forcedSize) {
    if (forcedSize != 0) return std::min(std::max(forcedSize, 0), kMaxFontSize);
    return static_cast<int>(std::min<long long>(std::max<long long>(toInteger(field), 0), kMaxFontSize));
}

// Tries the loaded sprite frames first, then files. "sword" is looked up as frame "sword.png",
// then as "sword.pvr.ccz", then as "icon/item/sword.pvr.ccz". The name check comes before all of
// these because the name becomes part of a path.
CCSprite* findImage(const std::string& image) {
    if (!richtext::isSafeImageName(image)) return nullptr;
    std::string frameName = image.find('.') == std::string::npos ? image + ".png" : image;
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName.c_str())) {
        return CCSprite::createWithSpriteFrame(frame);
    }
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    for (const std::string& path : {image + ".pvr.ccz", "icon/item/" + image + ".pvr.ccz"}) {
        if (files->isFileExist(files->fullPathForFilename(path.c_str()))) {
            if (CCSprite* sprite = CCSprite::create(path.c_str())) return sprite;
        }
    }
    return nullptr;
}

// Unknown codes give an empty string, for which the caller draws nothing.
std::string heroDataText(int what) {
    TagHeroInfo hero = TagParser::heroInfo();
    switch (what) {
        case 0: return hero.name;
        case 1: return Strings::shared()->strForKey(hero.sex == 0 ? "female" : "male");
        case 2: return hero.gangName;
        default: return std::string();
    }
}

// Compares displayed text, not ids: the career name in brackets must match the localised one
// exactly. The text for all careers matches even without a hero.
bool isOwnCareer(const std::string& text) {
    TagHeroInfo hero = TagParser::heroInfo();
    if (text == Strings::shared()->strForKey("allCareer")) return true;
    if (!hero.present) return false;
    int career = hero.career;
    std::string name = Strings::shared()->strForKey("careerMgr", career);
    // Without the empty test, a career that has no name would match the text "()".
    return !name.empty() && text == "(" + name + ")";
}

// Draws one element. Fields are read through fieldAt, so a short tag yields empty strings: colour
// turns white and numbers turn 0. A kind longer than one character becomes the null character and
// ends in the default case, which draws nothing but still separates the text runs around it.
void layoutElement(Layout& layout, const TagParser::Element& e, int forcedSize) {
    const std::vector<std::string>& f = e.fields;
    const char kind = e.kind.size() == 1 ? e.kind[0] : '\0';
    switch (kind) {
        case 't': {
            std::string text = fieldAt(f, 2);
            if (text.empty()) {
                layout.breakRun();
                return;
            }
            layout.text(text, getColorFromStr(fieldAt(f, 0).c_str()), sizeField(fieldAt(f, 1), forcedSize));
            return;
        }
        case 'f': {
            long long font = toInteger(fieldAt(f, 2));
            // Font 1 picks the second entry and any other number the first, so the index stays
            // inside the table.
            CCLabelBMFont* label = CCLabelBMFont::create(fieldAt(f, 3).c_str(), kBMFonts[font == 1 ? 1 : 0]);
            if (!label) return;
            label->setColor(getColorFromStr(fieldAt(f, 0).c_str()));
            label->setAnchorPoint(CCPoint(0, 0.1f));
            // Here the size field is a target height in place of a font size, and forcedSize has
            // no effect. A label 40 high with a field of 20 is scaled by 0.5, and its width
            // shrinks with it.
            float height = clampf(static_cast<float>(toInteger(fieldAt(f, 1))), 0, kMaxExtent);
            float own = label->getContentSize().height;
            // A label of height 0 keeps its scale, which avoids a division by zero.
            if (own > 0) label->setScale(height / own);
            layout.place(label, label->getContentSize().width * label->getScaleX(), own * label->getScaleY(), true);
            return;
        }
        case 'l': {
            long long level = toInteger(fieldAt(f, 2));
            CCLabelTTF* label = layout.makeLabel(std::to_string(level), getColorFromStr(fieldAt(f, 0).c_str()),
                                                 sizeField(fieldAt(f, 1), forcedSize));
            if (!label) return;
            TagHeroInfo hero = TagParser::heroInfo();
            // Without a hero the level keeps the tag's colour, whereas a career in the `j` case
            // turns red.
            if (hero.present && hero.level < level) label->setColor(kRed);
            layout.place(label, label->getContentSize().width, label->getContentSize().height, true);
            return;
        }
        case 'j': {
            std::string text = fieldAt(f, 2);
            CCLabelTTF* label = layout.makeLabel(text, getColorFromStr(fieldAt(f, 0).c_str()),
                                                 sizeField(fieldAt(f, 1), forcedSize));
            if (!label) return;
            if (!isOwnCareer(text)) label->setColor(kRed);
            layout.place(label, label->getContentSize().width, label->getContentSize().height, true);
            return;
        }
        case 'n':
        case 'a': {
            std::string text = fieldAt(f, 3);
            TouchableLabel* label = TouchableLabel::create(text.c_str(), layout.font(),
                                                           static_cast<float>(sizeField(fieldAt(f, 1), forcedSize)));
            if (!label) return;
            label->setColor(getColorFromStr(fieldAt(f, 0).c_str()));
            label->setAnchorPoint(CCPointZero);
            label->setArgument(toInteger(fieldAt(f, 2)));
            if (kind == 'n') {
                label->setType(0);
                // The label shows "[Bob]" but passes on "Bob": one bracket at each end is
                // stripped, each only if it is there.
                std::string name = text;
                if (!name.empty() && name.front() == '[') name.erase(0, 1);
                if (!name.empty() && name.back() == ']') name.pop_back();
                label->setStrArgument(name);
                label->setSenderHeadId(static_cast<int32_t>(toInteger(fieldAt(f, 4))));
            } else {
                label->setType(1);
                label->setStrArgument(fieldAt(f, 4));
            }
            layout.place(label, label->getContentSize().width, label->getContentSize().height, true);
            return;
        }
        case 'i': {
            std::string image = fieldAt(f, 1);
            CCSprite* sprite = findImage(image);
            if (!sprite) {
                CCLog("tag parser can't find image: %s", image.c_str());
                return;
            }
            // The factor is clamped before use, so a missing field gives 0 and the image takes no
            // room.
            float scale = clampf(static_cast<float>(std::atof(fieldAt(f, 0).c_str())), 0, kMaxImageScale);
            sprite->setScale(scale);
            bool voiceIcon = image == kVoiceIcon;
            sprite->setAnchorPoint(voiceIcon ? CCPointZero : CCPoint(0, 0.25f));
            const CCSize& size = sprite->getContentSize();
            // The voice icon stands on the line and counts in full. Other images hang a quarter of
            // their height below it and count for 0.85: 100 high at scale 0.5 gives 42.5.
            float height = size.height * scale * (voiceIcon ? 1.0f : 0.85f);
            layout.place(sprite, size.width * scale, height, false);
            return;
        }
        case 's': {
            // Clamped before narrowing, so an id beyond 32 bits stops at the limit and doesn't
            // wrap to some other id.
            int voiceId = static_cast<int>(std::min<long long>(std::max<long long>(toInteger(fieldAt(f, 0)), INT32_MIN), INT32_MAX));
            int8_t seconds = static_cast<int8_t>(toInteger(fieldAt(f, 1)) & 0xFF);
            CCLog("soundId: %d", voiceId);
            CCLog("soundTime: %d", seconds);
            SoundLabel* label = SoundLabel::createWithData(voiceId, seconds);
            if (!label) return;
            label->setAnchorPoint(CCPoint(0, 0.25f));
            // With its anchor a quarter up, a label 40 high reaches 10 below the line's y; the
            // line counts it as 50.
            layout.place(label, label->getContentSize().width, label->getContentSize().height * 1.25f, false);
            return;
        }
        case 'b': {
            // A tag without a field asks for the default gap, scaled by the content factor; an
            // explicit gap is used unscaled. Negative gaps become 0.
            float gap = f.empty() ? kDefaultBlankGap / CCDirector::sharedDirector()->getContentScaleFactor()
                                  : clampf(static_cast<float>(toInteger(f[0])), 0, kMaxExtent);
            layout.blank(gap);
            return;
        }
        case 'c':
            layout.endLine();
            return;
        case 'r': {
            std::string text = heroDataText(static_cast<int>(toInteger(fieldAt(f, 2))));
            if (text.empty()) return;
            CCLabelTTF* label = layout.makeLabel(text, getColorFromStr(fieldAt(f, 0).c_str()),
                                                 sizeField(fieldAt(f, 1), forcedSize));
            if (label) layout.place(label, label->getContentSize().width, label->getContentSize().height, false);
            return;
        }
        case 'v': {
            // The star is optional: if its frame isn't loaded, the number is still drawn.
            if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(kVipStar)) {
                CCSprite* star = CCSprite::createWithSpriteFrame(frame);
                star->setAnchorPoint(CCPoint(0, 0.1f));
                layout.place(star, star->getContentSize().width, star->getContentSize().height, false);
            }
            std::string number = std::to_string(toInteger(fieldAt(f, 0)));
            if (CCLabelAtlas* digits = CCLabelAtlas::create(number.c_str(), kVipDigits, 19, 24, '0')) {
                digits->setAnchorPoint(CCPoint(0, 0.1f));
                layout.place(digits, digits->getContentSize().width, digits->getContentSize().height, false);
            }
            return;
        }
        case 'e':
            // Only the pen moves, with no check against the width. If it passes the edge, the next
            // item or text wraps.
            layout.moveRight(clampf(static_cast<float>(toInteger(fieldAt(f, 0))), 0, kMaxExtent));
            return;
        default:
            layout.breakRun();
            return;
    }
}

// Appends the pieces to out without clearing it. Empty pieces are dropped, so "a||b" gives just
// "a" and "b", and a field's index holds only while no field before it is empty.
void splitInto(const std::string& text, const char* delimiters, std::vector<std::string>& out) {
    std::string piece;
    for (char c : text) {
        // strchr also finds the terminating null of the delimiter list, so a null character in the
        // text has to be excluded.
        if (std::strchr(delimiters, c) && c != '\0') {
            if (!piece.empty()) out.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) out.push_back(piece);
}
}  // namespace

void TagParser::setHeroSource(HeroSource source) { heroSource() = std::move(source); }

TagHeroInfo TagParser::heroInfo() {
    const HeroSource& source = heroSource();
    // Calling an empty std::function would throw. The source is asked anew each time, so a layout
    // sees the hero's data of that moment.
    return source ? source() : TagHeroInfo{};
}

// Works in two passes. With colour "ffffff" and forcedSize 0, the plain text Hi becomes
// "<|t|ffffff|20|Hi>", which the second split cuts into "<", "t", "ffffff", "20" and "Hi". The "<"
// piece marks where an element starts, and the text after it up to the next one is its kind and
// fields.
std::vector<TagParser::Element> TagParser::parse(const std::string& text, const char* defaultColour, int forcedSize) {
    // Plain runs become `t` tags in the caller's colour and size; a run holding a '|' is read as
    // a tag body.
    std::vector<std::string> segments;
    splitInto(text, "<>", segments);
    std::string joined;
    joined.reserve(text.size() + segments.size() * 16);
    const std::string plainPrefix =
        std::string("<|t|") + (defaultColour ? defaultColour : "") + "|" + std::to_string(forcedSize != 0 ? forcedSize : kDefaultTextSize) + "|";
    for (const std::string& segment : segments) {
        if (segment.find('|') == std::string::npos) {
            joined += plainPrefix + segment + ">";
        } else {
            joined += "<" + segment + ">";
        }
    }
    std::vector<std::string> fields;
    splitInto(joined, "|>", fields);

    std::vector<Element> elements;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i] != "<") continue;
        // A start mark with nothing behind it, or followed at once by another, has no kind and
        // yields no element.
        if (i + 1 >= fields.size() || fields[i + 1] == "<") continue;
        Element element;
        element.kind = fields[i + 1];
        size_t k = i + 2;
        for (; k < fields.size() && fields[k] != "<"; ++k) element.fields.push_back(fields[k]);
        elements.push_back(std::move(element));
        // k stands on the next start mark or at the end; the loop's own increment brings i back to
        // it.
        i = k - 1;
    }
    return elements;
}

TagNode* TagParser::makeTag(int width, const std::string& text, bool fitWidth, int size, int startX, const char* font,
                            const char* colour) {
    TagNode* node = TagNode::create();
    // Returns before finish, so the empty node keeps the size it was created with.
    if (!node || text.empty()) return node;
    Layout layout(node, width, startX, m_rowInterval, font);
    // The size goes to both: parse writes it into plain runs, and layoutElement lets it override
    // the size inside tags.
    for (const Element& element : parse(text, colour, size)) layoutElement(layout, element, size);
    layout.finish(fitWidth);
    return node;
}

void TagParser::addText(std::string& str, const ccColor3B& colour, int size, const std::string& text) {
    if (text.empty()) return;
    str += "<|t|" + hexColour(colour) + "|" + std::to_string(size) + "|" + richtext::neutraliseMarkup(text) + ">";
}

void TagParser::addBMFontText(std::string& str, const ccColor3B& colour, int size, const std::string& text, int font) {
    if (text.empty()) return;
    str += "<|f|" + hexColour(colour) + "|" + std::to_string(size) + "|" + std::to_string(font) + "|" +
           richtext::neutraliseMarkup(text) + ">";
}

void TagParser::addNameText(std::string& str, const ccColor3B& colour, int size, int id, const std::string& text, int extra) {
    if (text.empty()) return;
    str += "<|n|" + hexColour(colour) + "|" + std::to_string(size) + "|" + std::to_string(id) + "|" +
           richtext::neutraliseMarkup(text);
    // Above 3 the field is left out, and the layout then reads the sender's head id as 0.
    if (extra <= 3) str += "|" + std::to_string(extra);
    str += ">";
}

void TagParser::addArticle(std::string& str, const ccColor3B& colour, int size, int64_t itemId, const std::string& text) {
    if (text.empty()) return;
    str += "<|a|" + hexColour(colour) + "|" + std::to_string(size) + "|" + std::to_string(static_cast<long long>(itemId)) +
           "|" + richtext::neutraliseMarkup(text) + ">";
}

void TagParser::addImage(std::string& str, float scale, const std::string& image) {
    if (image.empty()) return;
    char buffer[32];
    // %g drops trailing zeros, so 0.9f is written as "0.9" and 1.0f as "1".
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(scale));
    str += std::string("<|i|") + buffer + "|" + richtext::neutraliseMarkup(image) + ">";
}

void TagParser::addBlankLine(std::string& str, int gap) { str += gap == 0 ? "<|b>" : "<|b|" + std::to_string(gap) + ">"; }

void TagParser::addBlankLineByRow(std::string& str, int rows) {
    // The first tag also ends the open line; the others find an empty line and add just their gap.
    // Zero or fewer rows append nothing.
    for (int i = 0; i < rows; ++i) str += "<|b>";
}

void TagParser::addChangeLine(std::string& str) { str += "<|c>"; }

void TagParser::addEmptyWidth(std::string& str, int width) {
    if (width < 1) return;
    str += "<|e|" + std::to_string(width) + ">";
}

void TagParser::addSound(std::string& str, int voiceId, int seconds, const std::string& text) {
    if (voiceId < 1) return;
    str += "<|s|" + std::to_string(voiceId) + "|" + std::to_string(seconds) + ">";
    if (text.empty()) return;
    addEmptyWidth(str, 10);
    addText(str, kWhite, 22, text);
}

void TagParser::addSoundContext(std::string& str, const ccColor3B& colour, int size, const std::string& text) {
    // layoutElement recognises this icon by comparing the name with the same constant, which gives
    // it its own anchor and height.
    addImage(str, 0.9f, kVoiceIcon);
    addEmptyWidth(str, 10);
    addText(str, kWhite, 22, text.empty() ? std::string(Strings::shared()->strForKey("defSoundText")) : text);
}

// Reverses hexColour: "ff8000" gives 255, 128, 0. Text that doesn't start with a hex number parses
// as 0 and so gives black, and anything above 24 bits is cut off.
ccColor3B getColorFromStr(const char* text) {
    if (!text || !*text) return kWhite;
    unsigned long v = std::strtoul(text, nullptr, 16) & 0xFFFFFFul;
    return ccc3(static_cast<unsigned char>((v >> 16) & 0xFF), static_cast<unsigned char>((v >> 8) & 0xFF),
                static_cast<unsigned char>(v & 0xFF));
}

bool isColorEqual(const ccColor3B& a, const ccColor3B& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// Follows the same placement rule as Layout::endLine and skips null items: a line of 24 below
// lines of 48 puts them at -72.
void resetChildPosY(const std::vector<CCNode*>& items, float lineHeight, float linesHeight) {
    for (CCNode* item : items) {
        if (item) item->setPositionY(-(linesHeight + lineHeight));
    }
}

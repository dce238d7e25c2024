/*
 * Splits a text at spaces, makes one bitmap-font label per word and spreads the words down a
 * column. All words share one scale, set by the widest. The pieces are also kept in a retained
 * array, through which setColor recolours them later.
 */
#include "ui/widgets/VerticalBMFontLabel.h"

#include <algorithm>

#include "app/GlobalUI.h"
#include "gfx/CCLabelBMFont.h"

USING_NS_CC;

namespace {
constexpr float kPieceWidth = 22;
}

// CCArray::create returns an autoreleased array; without this retain it would be gone after the
// current frame.
VerticalBMFontLabel::VerticalBMFontLabel() : m_pieces(CCArray::create()) { m_pieces->retain(); }

VerticalBMFontLabel::~VerticalBMFontLabel() { m_pieces->release(); }

VerticalBMFontLabel* VerticalBMFontLabel::create(const char* text, const char* fontFile, float height) {
    VerticalBMFontLabel* label = new VerticalBMFontLabel();
    if (label->init(text, fontFile, height)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

bool VerticalBMFontLabel::init(const char* text, const char* fontFile, float height) {
    if (!CCNode::init()) return false;
    // An empty text or font still succeeds and gives a node with no pieces, so create() does not
    // return null for it.
    if (!text || !*text || !fontFile || !*fontFile) return true;
    std::vector<CCLabelBMFont*> pieces;
    float widest = 0, total = 0;
    for (const std::string& word : clipStr(text, " ")) {
        CCLabelBMFont* piece = CCLabelBMFont::create(word.c_str(), fontFile);
        if (!piece) continue;
        piece->setColor(m_colour);
        pieces.push_back(piece);
        m_pieces->addObject(piece);
        widest = std::max(widest, piece->getContentSize().width);
        total += piece->getContentSize().height;
    }
    // Pieces without width (a font without those glyphs) cannot be scaled to the column.
    if (pieces.empty() || widest <= 0) return true;
    float scale = kPieceWidth / widest;
    // Two words 44 wide and 40 high in a height of 200 give scale 0.5 and a gap of (200 - 40) / 3,
    // about 53.3.
    float gap = (height - total * scale) / static_cast<float>(pieces.size() + 1);
    float y = 0;
    // Walks backwards because y grows upwards: the last word sits at 0 and the first ends on top.
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        CCLabelBMFont* piece = *it;
        piece->setScale(scale);
        piece->setAnchorPoint(CCPoint(0.5f, 0));
        piece->setPosition(CCPoint(widest / 2, y));
        addChild(piece);
        y += piece->getContentSize().height * scale + gap;
    }
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    // Leaves out the gaps above and below the stack, so centring the node centres the words.
    setContentSize(CCSize(widest, height - 2 * gap));
    return true;
}

void VerticalBMFontLabel::setColor(const ccColor3B& colour) {
    m_colour = colour;
    for (unsigned i = 0; i < m_pieces->count(); ++i) static_cast<CCLabelBMFont*>(m_pieces->objectAtIndex(i))->setColor(colour);
}

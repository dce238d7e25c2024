/*
 * Holds a block of laid-out text and changes its look as a whole. TagParser builds the node from
 * marked-up text; the setters then walk the direct children and restyle the text labels among
 * them. A background layer is made on first use and can be flashed by switching its blend for a
 * moment. An optional outline is drawn in visit(), after the children.
 */
#include "ui/widgets/TagNode.h"

#include <GLES2/gl2.h>

#include "app/GlobalUI.h"
#include "core/CCArray.h"
#include "core/CCRenderer.h"
#include "gfx/CCDrawingPrimitives.h"
#include "gfx/CCLabelTTF.h"
#include "ui/TagParser.h"

USING_NS_CC;

namespace {
constexpr float kFlashSeconds = 0.05f;
// Additive while flashing; the default premultiplied blend otherwise.
const ccBlendFunc kFlashBlend = {GL_ONE, GL_ONE_MINUS_DST_COLOR};
// Has to be the background's usual blend, since endFlash puts this one back and not a saved value.
const ccBlendFunc kNormalBlend = {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};

template <class F>
void forEachTextLabel(CCNode* node, F f) {
    // A node without children may have no array at all. Only direct children are reached, so a
    // label nested deeper keeps its style.
    CCArray* children = node->getChildren();
    if (!children) return;
    for (unsigned i = 0; i < children->count(); ++i) {
        if (CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(children->objectAtIndex(i))) f(label);
    }
}
}  // namespace

TagNode::TagNode() {
    m_touchNodes = CCArray::create();
    // The array comes autoreleased, so without this reference it would be gone after the current
    // frame.
    m_touchNodes->retain();
}

TagNode::~TagNode() { CC_SAFE_RELEASE_NULL(m_touchNodes); }

TagNode* TagNode::create() {
    TagNode* node = new TagNode();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

TagNode* TagNode::create(int width, const std::string& text, bool fitWidth, int size, int startX, const char* font,
                         const char* colour) {
    TagParser parser;
    return parser.makeTag(width, text, fitWidth, size, startX, font, colour);
}

void TagNode::setTouchNodes(CCArray* nodes) {
    if (nodes == m_touchNodes) return;
    // The new array is retained before the old one is let go. Null is accepted and leaves the node
    // without an array.
    CC_SAFE_RETAIN(nodes);
    CC_SAFE_RELEASE(m_touchNodes);
    m_touchNodes = nodes;
}

void TagNode::setTextColor(const ccColor3B& colour) {
    forEachTextLabel(this, [&](CCLabelTTF* label) { label->setColor(colour); });
}

void TagNode::setTextFontSize(int size) {
    forEachTextLabel(this, [&](CCLabelTTF* label) { label->setFontSize(static_cast<float>(size)); });
}

void TagNode::setTextFontName(const char* font) {
    if (!font) return;
    forEachTextLabel(this, [&](CCLabelTTF* label) { label->setFontName(font); });
}

void TagNode::setTextStroke(const ccColor3B& colour, const ccColor3B& skipColour) {
    forEachTextLabel(this, [&](CCLabelTTF* label) {
        // Labels in the skip colour get no outline, which lets one kind of text in the block stay
        // plain.
        if (!isColorEqual(label->getColor(), skipColour)) AddStroke(label);
    });
}

void TagNode::setIntervalY(float y) {
    if (y <= 0) return;
    CCSize size = getContentSize();
    // The margin is added below and above: a block 40 high with y 5 becomes 50 high and its
    // children move up by 5. Repeated calls add up.
    setContentSize(CCSize(size.width, size.height + 2 * y));
    CCArray* children = getChildren();
    if (!children) return;
    for (unsigned i = 0; i < children->count(); ++i) {
        CCNode* child = static_cast<CCNode*>(children->objectAtIndex(i));
        // The background stays at the bottom edge while the text moves.
        if (child != m_background) child->setPositionY(child->getPositionY() + y);
    }
}

void TagNode::setBackgroundColor(const ccColor4B& colour) {
    if (!m_background) {
        m_background = CCLayerColor::create(colour, getContentSize().width, getContentSize().height);
        if (!m_background) return;
        // The z order of -1 puts the layer behind the text, which is added at 0 or above by
        // default.
        addChild(m_background, -1);
        return;
    }
    // Later calls recolour the existing layer; its alpha is set separately as opacity.
    m_background->setColor(ccc3(colour.r, colour.g, colour.b));
    m_background->setOpacity(colour.a);
}

void TagNode::flash() {
    if (!m_background) return;
    m_background->setBlendFunc(kFlashBlend);
    // A flash during another one restarts the time, so the last flash gets its full 0.05 s.
    unschedule(schedule_selector(TagNode::endFlash));
    scheduleOnce(schedule_selector(TagNode::endFlash), kFlashSeconds);
}

void TagNode::endFlash(float) {
    if (m_background) m_background->setBlendFunc(kNormalBlend);
}

void TagNode::setHeightLimit(float h) {
    float height = getContentSize().height;
    // Scales both axes, so the text keeps its proportions: 100 high with a limit of 50 gives 0.5.
    // A block within the limit keeps its present scale.
    if (h > 0 && height > h) setScale(h / height);
}

void TagNode::setLightBounding(const ccColor4B& colour) {
    m_lightBounding = true;
    m_boundingColour = colour;
}

void TagNode::removeLightBounding() { m_lightBounding = false; }

void TagNode::visit() {
    CCNode::visit();
    // A hidden node draws no children, so it must not leave its outline on the screen either.
    if (!isVisible() || !m_lightBounding) return;
    // The outline goes over the children, so it is drawn after the whole subtree.
    CCRenderer::pushTransform(CCAffineTransformConcat(nodeToParentTransform(), CCRenderer::currentTransform()));
    const CCSize& size = getContentSize();
    glLineWidth(3);
    ccDrawColor4B(m_boundingColour.r, m_boundingColour.g, m_boundingColour.b, m_boundingColour.a);
    // In the node's own coordinates, a little inside its edges: a block of 100 by 40 gets corners
    // at (2, 2) and (96, 36).
    ccDrawRect(CCPoint(2, 2), CCPoint(size.width - 4, size.height - 4));
    // Line width and draw colour are shared drawing state, so both are put back for whatever is
    // drawn next.
    glLineWidth(1);
    ccDrawColor4B(255, 255, 255, 255);
    CCRenderer::popTransform();
}

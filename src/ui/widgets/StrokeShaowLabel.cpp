/*
 * Puts a box behind a styled label. The box is made on the first entry, sized to the label at that
 * moment, and drawn by hand from draw() without being a child.
 */
#include "ui/widgets/StrokeShaowLabel.h"

#include "gfx/CCScale9Sprite.h"
#include "ui/UIHelper.h"

USING_NS_CC;
USING_NS_CC_EXT;

StrokeShaowLabel::~StrokeShaowLabel() { CC_SAFE_RELEASE_NULL(m_box); }

StrokeShaowLabel* StrokeShaowLabel::create() {
    StrokeShaowLabel* label = new StrokeShaowLabel();
    if (label->init()) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

void StrokeShaowLabel::onEnter() {
    // The label's own entry first: without it the node never runs and gets no style.
    StrokeLabel::onEnter();
    // A later entry keeps the box it already has.
    if (m_box) return;
    m_box = CCScale9Sprite::createWithSpriteFrameName("textbox.png");
    if (!m_box) return;
    // No parent holds the box, so this reference keeps it alive until the destructor.
    m_box->retain();
    m_box->setPreferredSize(getContentSize());
    m_box->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_box->setPosition(sizeToCenter(getContentSize()));
}

void StrokeShaowLabel::draw() {
    // Visited before the text so that it lies behind it.
    if (m_box) m_box->visit();
    StrokeLabel::draw();
}

// The money labels of the bag and depot windows: a layout may place a SensitiveLabel itself or
// only a node where one goes (the number font is loaded when the window is built).
#pragma once
#include <cstdint>
#include <initializer_list>

#include "core/CCNode.h"
#include "ui/widgets/SensitiveLabel.h"

namespace moneylabels {

// The label of a bound member: the node itself, or a label made inside it; null without a font.
inline SensitiveLabel* labelIn(cocos2d::CCNode* node) {
    if (!node) return nullptr;
    if (auto* label = dynamic_cast<SensitiveLabel*>(node)) return label;
    SensitiveLabel* label = SensitiveLabel::create();
    if (!label) return nullptr;
    label->setAnchorPoint(node->getAnchorPoint());
    const cocos2d::CCSize size = node->getContentSize();
    label->setPosition(
        cocos2d::CCPoint(size.width * node->getAnchorPoint().x, size.height * node->getAnchorPoint().y));
    node->addChild(label);
    return label;
}

struct Binding {
    SensitiveLabel* label;
    const int32_t* value;  // null: the label stops following
};

// Each label follows its holding on the hero's record, or lets go of it.
inline void bind(std::initializer_list<Binding> bindings) {
    for (const Binding& b : bindings) {
        if (b.label) b.label->setTargetIntValue(b.value, true);
    }
}

}  // namespace moneylabels

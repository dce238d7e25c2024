#include "app/GlobalUI.h"

#include <vector>

#include "core/CCActionEase.h"
#include "core/CCActionInterval.h"
#include "core/CCEGLView.h"
#include "core/CCNode.h"
#include "core/CCRenderer.h"

USING_NS_CC;

namespace {
constexpr float kPopInSeconds = 0.25f;

// One entry per open beforeDraw: whether a scissor was on and which, so nested clips unwind in order.
struct SavedScissor {
    bool wasOn;
    CCRect rect;
};
std::vector<SavedScissor> s_savedScissors;

void setScissorTest(bool on) {
    if (CCRenderer* renderer = CCRenderer::current()) renderer->setScissorEnabled(on);
}
}  // namespace

void ShowWithBackOutAct(CCNode* node, float from, float to) {
    if (!node) return;
    node->setScale(from);
    node->runAction(CCEaseBackOut::create(CCScaleTo::create(kPopInSeconds, to)));
}

void ShowWithBackOutAct(CCNode* node) { ShowWithBackOutAct(node, 0.9f, 1.0f); }

void beforeDraw(const CCRect& rect) {
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    CCRect clip = rect;
    if (view->isScissorEnabled()) {
        CCRect current = view->getScissorRect();
        s_savedScissors.push_back({true, current});
        // Nothing in common with the clip in force: nothing may show, so clip to an empty box.
        clip = current.intersection(rect);
    } else {
        s_savedScissors.push_back({false, CCRect()});
        setScissorTest(true);
    }
    view->setScissorInPoints(clip.origin.x, clip.origin.y, clip.size.width, clip.size.height);
}

void afterDraw() {
    if (s_savedScissors.empty()) {
        setScissorTest(false);
        return;
    }
    SavedScissor saved = s_savedScissors.back();
    s_savedScissors.pop_back();
    if (saved.wasOn) {
        CCEGLView::sharedOpenGLView()->setScissorInPoints(saved.rect.origin.x, saved.rect.origin.y,
                                                          saved.rect.size.width, saved.rect.size.height);
    } else {
        setScissorTest(false);
    }
}

/*
 * Binds the labels and the bar node of the layout to members, then builds the bar's fill by hand
 * once the layout is loaded. Progress is shown by stretching that one sprite sideways. Parts
 * absent from the layout stay null and their setters do nothing, so callers need no checks of
 * their own.
 */
#include "entry/LoadingResProgress.h"

#include "gfx/CCLabelTTF.h"

USING_NS_CC;
USING_NS_CC_EXT;

bool LoadingResProgress::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    // Each macro returns from the method when its name matches; false at the end tells the reader
    // that the variable is not one of this class's.
    CCB_MEMBER_ASSIGN("downloadTips", CCLabelTTF, m_downloadTips)
    CCB_MEMBER_ASSIGN("titleTips", CCLabelTTF, m_titleTips)
    CCB_MEMBER_ASSIGN("allDataSize", CCLabelTTF, m_allDataSize)
    CCB_MEMBER_ASSIGN("downloadBar", CCNode, m_downloadBar)
    return false;
}

void LoadingResProgress::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    if (!m_downloadBar) {
        CCLog("[ERROR] %s: no downloadBar in the layout", kClassName);
        return;
    }
    m_fill = CCSprite::createWithSpriteFrameName(kFillFrame);
    if (!m_fill) {
        CCLog("[ERROR] %s: no frame %s, the bar stays empty", kClassName, kFillFrame);
        return;
    }
    CCSize bar = m_downloadBar->getContentSize();
    float fillWidth = m_fill->getContentSize().width;
    // The horizontal scale at which the fill spans the whole bar: a 400 wide bar and a 20 wide
    // frame give 20, so setProgress(0.5) scales by 10 and covers 200. A frame without width gives
    // 0 instead of a division by zero.
    m_fullScale = fillWidth > 0 ? bar.width / fillWidth : 0.f;
    // Anchored at the left edge, so scaling extends the fill to the right only.
    m_fill->setAnchorPoint(ccp(0, 0.5f));
    m_fill->setPosition(ccp(0, bar.height * 0.5f));
    m_fill->setScaleX(kStartFraction * m_fullScale);
    m_downloadBar->addChild(m_fill);
}

// The fraction is not clamped here; callers keep it within 0 to 1, or the fill runs past the bar.
void LoadingResProgress::setProgress(float fraction) {
    if (m_fill) m_fill->setScaleX(fraction * m_fullScale);
}

void LoadingResProgress::setProgressTips(const std::string& text) {
    if (m_downloadTips) m_downloadTips->setString(text.c_str());
}

void LoadingResProgress::setAllDataSizeTips(const std::string& text) {
    if (m_allDataSize) m_allDataSize->setString(text.c_str());
}

void LoadingResProgress::hideTips() {
    if (m_titleTips) m_titleTips->setVisible(false);
}

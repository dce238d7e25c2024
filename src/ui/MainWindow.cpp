/*
 * Connects a window frame's title, border and close button to their layout nodes and routes the
 * close click. An owner can install its own handler with setCloseCallfuncN; otherwise the click
 * goes to UIHandle. The setters skip a node that was not assigned, so they have no effect before
 * the layout is loaded.
 */
#include "ui/MainWindow.h"

#include "gfx/CCLabelBMFont.h"
#include "gfx/CCScale9Sprite.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

bool MainWindow::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("_titleLabel", CCLabelBMFont, m_titleLabel)
    CCB_MEMBER_ASSIGN("_boundingLine", CCScale9Sprite, m_boundingLine)
    if (std::string(pMemberVariableName) == "close") {
        if (UDButton* button = dynamic_cast<UDButton*>(pNode)) {
            m_close = button;
            m_close->registerCallFunc(this, callfunc_selector(MainWindow::closeClicked));
            return true;
        }
        ccb::logWrongMember("close", "UDButton", pNode, __FUNCTION__, __LINE__);
        return false;
    }
    return false;
}

void MainWindow::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    CCAssert(m_titleLabel, "MainWindow: layout member \"_titleLabel\" missing");
    CCAssert(m_boundingLine, "MainWindow: layout member \"_boundingLine\" missing");
    CCAssert(m_close, "MainWindow: layout member \"close\" missing");
}

void MainWindow::setTitle(const char* title) {
    // A null title keeps the text already shown.
    if (m_titleLabel && title) m_titleLabel->setString(title);
}

void MainWindow::showBoundingLine(const bool& show) {
    if (m_boundingLine) m_boundingLine->setVisible(show);
}

// Both arguments are needed; passing null for either brings back the default closing.
void MainWindow::setCloseCallfuncN(CCObject* target, SEL_CallFuncN selector) {
    m_closeTarget = target;
    m_closeSelector = selector;
}

void MainWindow::closeClicked() {
    if (m_closeTarget && m_closeSelector) {
        (m_closeTarget->*m_closeSelector)(this);
        // The handler replaces the default completely: it receives this frame as its node and has
        // to close the window itself.
        return;
    }
    UIHandle::Instance()->closeViews();
}

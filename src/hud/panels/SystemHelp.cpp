/*
 * Looks up a help entry by its id in a JSON array and lays its text out inside the help window.
 * showHelpId and getHelpContent both go through findEntry, which reads the config text and leaves
 * the search to findEntryIn. setHelpInfo then places the text directly, or inside a scroll view
 * with an indicator when it is too tall.
 */
#include "hud/panels/SystemHelp.h"

#include <json/value.h>

#include "app/JsonText.h"
#include "ext/CCScrollView.h"
#include "resources/ResManager.h"
#include "ui/widgets/ScrollIndicator.h"
#include "ui/widgets/TagNode.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr int kTextSize = 20;
}  // namespace

bool SystemHelp::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("close", UDButton, m_close)
    CCB_MEMBER_ASSIGN("_helpContent", CCNode, m_helpContent)
    return false;
}

void SystemHelp::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    CCAssert(m_helpContent, "SystemHelp: layout member missing");
    if (m_close) m_close->registerCallFunc(this, callfunc_selector(SystemHelp::menuCallBack));
}

void SystemHelp::menuCallBack() { removeFromParentAndCleanup(true); }

bool SystemHelp::findEntry(int id, std::string& title, std::string& content) {
    return findEntryIn(ResManager::shared()->readConfigData(kHelpConfig), id, title, content);
}

// Writes title and content only on a match, so callers pass in empty strings and may ignore the
// result, as getHelpContent does. An entry whose id is the string "3" does not match id 3; a
// matching entry without a title still counts and gives an empty one.
bool SystemHelp::findEntryIn(const std::string& helpText, int id, std::string& title, std::string& content) {
    Json::Value entries;
    if (!parseJsonText(helpText, entries) || !entries.isArray()) {
        CCLog("SystemHelp: the help file is missing or malformed");
        return false;
    }
    for (const Json::Value& entry : entries) {
        if (!entry.isObject() || !entry["id"].isInt() || entry["id"].asInt() != id) continue;
        title = entry["title"].isString() ? entry["title"].asString() : "";
        content = entry["content"].isString() ? entry["content"].asString() : "";
        return true;
    }
    return false;
}

std::string SystemHelp::getHelpContent(int id) {
    std::string title, content;
    findEntry(id, title, content);
    return content;
}

void SystemHelp::showHelpId(int id) {
    std::string title, content;
    if (findEntry(id, title, content)) setHelpInfo(title, content);
}

void SystemHelp::setHelpInfo(const std::string& title, const std::string& content) {
    if (!m_helpContent || content.empty()) return;
    const CCSize area = m_helpContent->getContentSize();
    TagNode* text = TagNode::create(static_cast<int>(area.width), content, false, kTextSize, 0, "Arial", "ffffff");
    if (!text) return;
    text->setAnchorPoint(CCPoint(0.5f, 0.5f));
    const CCSize size = text->getContentSize();
    // The anchor is the text's centre: in an area 200 high, a text 80 high sits at y 160 and
    // covers 120 to 200, flush with the top.
    if (size.height <= area.height) {
        text->setPosition(CCPoint(area.width / 2, area.height - size.height / 2));
        m_helpContent->addChild(text);
        return;
    }
    CCScrollView* view = CCScrollView::create(area);
    view->setDirection(kCCScrollViewDirectionVertical);
    view->setContentSize(size);
    text->setPosition(CCPoint(size.width / 2, size.height / 2));
    view->getContainer()->addChild(text);
    view->ignoreAnchorPointForPosition(false);
    view->setAnchorPoint(CCPoint(0.5f, 0.5f));
    view->setPosition(CCPoint(area.width / 2, area.height / 2));
    // Needs the content size set above: a text 500 high in an area 200 high gives a y offset of
    // -300, which brings its upper end to the top of the view.
    view->setContentOffset(view->minContainerOffset());  // the text's top first
    m_helpContent->addChild(view);
    if (ScrollIndicator* indicator = ScrollIndicator::create(view)) {
        indicator->setAnchorPoint(CCPoint(1, 0.5f));
        indicator->setPosition(CCPoint(area.width + kIndicatorGap, area.height / 2));
        // Added beside the view, not into its container, so it stays put while the text scrolls.
        m_helpContent->addChild(indicator);
    }
}

/*
 * Tests three selection widgets: a toggling select box, a row of segments and a tab bar. One
 * recorder serves as click target and as delegate of the segments and tabs, so the cases can check
 * which actions report and which stay silent; for tabs it also supplies the page to show. The
 * frames registered in SetUp fix the sizes from which the expected positions are worked out, so
 * changing a frame size means working those numbers out again. Touch cases step a frame after the
 * input before they look at the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayoutBuilder.h"
#include "SelectTestSupport.h"
#include "UiWorld.h"
#include "app/Global.h"
#include "core/CCArray.h"
#include "core/CCString.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSprite.h"
#include "resources/ResManager.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDButton.h"
#include "gfx/CCSpriteFrameCache.h"
#include "ui/widgets/UDSelectBox.h"
#include "ui/widgets/UDStackSegment.h"
#include "ui/widgets/UDTabBar.h"

USING_NS_CC;

namespace {

class Recorder : public CCObject, public UDStackSegmentDelegate, public UDTabBarDelegate {
public:
    void clicked() { ++clicks; }
    void segmentChoosedAtIndexCallback(UDStackSegment* segment, int index) override { segments.push_back(index); }
    CCNode* tabBarSelectAtIndex(UDTabBar* bar, int index) override {
        tabs.push_back(index);
        // A case that sets fewer pages than the bar has tabs gets null for the rest, which the bar
        // takes as having no page to show. The pointers are not retained here.
        return index < static_cast<int>(pages.size()) ? pages[static_cast<size_t>(index)] : nullptr;
    }
    int clicks = 0;
    std::vector<int> segments;
    std::vector<int> tabs;
    std::vector<CCNode*> pages;
};

// Widget tests: the segments, tab bars and select boxes are built at exact sizes from frames of
// known sizes, and read custom properties no shipped layout holds, so they stay on UiWorld.
class SelectionWidgetsTest : public uitest::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        recorder = new Recorder();
        // The 100 wide segment frames and the 60 x 120 tab frames below enter the position sums of
        // the layout cases, and creation fails for a frame name that is missing.
        for (const char* frame : {UDSelectBox::kChosenFrame, UDSelectBox::kUnchosenFrame, "seg_on.png", "seg_off.png",
                                  UDStackSegment::kNoticeFrame})
            selecttest::addFrame(frame, 100, 40);
        selecttest::addFrame(UDTabBar::kNormalFrame, 60, 120);
        selecttest::addFrame(UDTabBar::kSelectedFrame, 60, 120);
        selecttest::addFrame("t0.png", 20, 20);
        selecttest::addFrame("t0_on.png", 20, 20);
        window = CCNode::create();
        root()->addChild(window, 1);
    }
    void TearDown() override {
        recorder->release();
        Global::DestoryInstance();  // the select box measures its children through it
        UiWorld::TearDown();
    }
    UDStackSegment* fourSegments(int style = 0) {
        return UDStackSegment::create({"a", "b", "c", "d"}, false, 1, "", "", style, "seg_off.png", "seg_on.png");
    }
    CCArray* texts(std::initializer_list<const char*> list) {
        CCArray* array = CCArray::create();
        for (const char* t : list) array->addObject(CCString::create(t));
        return array;
    }
    Recorder* recorder = nullptr;
    CCNode* window = nullptr;
};

// A select box flips on a release anywhere, but not after a drag when moves are not allowed.
TEST_F(SelectionWidgetsTest, SelectBoxTogglesOnRelease) {
    UDSelectBox* box = UDSelectBox::create();
    ASSERT_NE(box, nullptr);
    box->setContentSize(CCSize(40, 40));
    box->setPosition(CCPoint(100, 100));
    box->setAnchorPoint(CCPointZero);
    box->setZoomWhenTouch(false);
    box->registerCallFunc(recorder, callfunc_selector(Recorder::clicked));
    // A caption beside the box takes touches too.
    CCLabelTTF* caption = CCLabelTTF::create("caption", "Arial", 20);
    caption->setAnchorPoint(CCPointZero);
    caption->setPosition(CCPoint(50, 0));
    box->addChild(caption);
    window->addChild(box);
    stepFrames(1);
    EXPECT_TRUE(box->isSelected());
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    EXPECT_TRUE(box->isFrameDisplayed(frames->spriteFrameByName(UDSelectBox::kChosenFrame)))
        << "made selected without a picture, it shows the chosen frame on the screen";
    EXPECT_GE(box->getTouchRect().getMaxX(), 50 + caption->getContentSize().width);

    touch().drag(CCPoint(110, 110), CCPoint(600, 500), 3);  // moves allowed: flips, wherever it ends
    stepFrames(1);
    EXPECT_FALSE(box->isSelected());
    EXPECT_TRUE(box->isFrameDisplayed(frames->spriteFrameByName(UDSelectBox::kUnchosenFrame)));
    EXPECT_EQ(recorder->clicks, 1);
    // The box starts at x 100 and the caption 50 further on, so 170 lies 20 into the caption and
    // outside the 40 wide box itself.
    touch().tap(CCPoint(170, 110));  // on the caption
    stepFrames(1);
    EXPECT_TRUE(box->isSelected());
    box->setAllowTouchMove(false);
    // Both ends of this drag are inside the box, so it is the movement that stops the flip and
    // keeps the count at 2, not a release outside.
    touch().drag(CCPoint(110, 110), CCPoint(130, 110), 3);
    stepFrames(1);
    EXPECT_TRUE(box->isSelected());
    EXPECT_EQ(recorder->clicks, 2);
}

TEST_F(SelectionWidgetsTest, SelectBoxReadsItsLayoutProperty) {
    ResManager::registerCCBClass();
    writeFile("ccb/ccb/box.ccbi",
              LayoutBuilder(LayoutNode("UDSelectBox").customBool("selected", false).customInt("coldTime", 5)).text());
    expectLogLines();  // the button properties are not read for this class: "coldTime" stays pending
    UDSelectBox* box = CcbObject<UDSelectBox, UDButton>::createFile("box", "ccb/ccb");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isSelected());
    EXPECT_EQ(box->getColdTime(), 0);
    std::string log;
    // The lines are joined so that one search covers the whole log. A property the class reads
    // must not be mentioned there, while one it does not read must be, and its value 5 must not
    // reach the box.
    for (const std::string& line : readerLog()) log += line + "\n";
    EXPECT_EQ(log.find("selected"), std::string::npos) << log;
    EXPECT_NE(log.find("coldTime"), std::string::npos) << log;
    EXPECT_EQ(box->getID(), -1);
}

TEST_F(SelectionWidgetsTest, SegmentsAreLaidOutInARow) {
    UDStackSegment* row = fourSegments();
    ASSERT_NE(row, nullptr);
    // Style 0: each segment 5 after the previous one's end plus 3.
    const float xs[] = {5, 113, 221, 329};
    // The step is 100 + 3 + 5 = 108, which gives 5, 113, 221 and 329. The z order falls from 3 to
    // 0, so where neighbours overlap the earlier segment is drawn on top.
    for (int i = 0; i < 4; ++i) {
        UDButton* seg = row->segmentAt(i);
        EXPECT_EQ(seg->getPosition().x, xs[i]) << i;
        EXPECT_EQ(seg->getZOrder(), 3 - i) << i;
        CCNode* title = seg->getChildByTag(UDStackSegment::kTitleTag);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getPosition().x, i == 0 ? 50 : 71) << i;
        EXPECT_EQ(title->getPosition().y, 18) << i;
    }
    // The row ends where its last segment does: 329 + 100. Nothing is added after it.
    EXPECT_EQ(row->getContentSize().width, 429);
    // Creation gives null for an empty title list and for a missing frame, so callers have to
    // check the result.
    EXPECT_EQ(UDStackSegment::create({}, false, 1, "", "", 0, "seg_off.png", "seg_on.png"), nullptr);
    EXPECT_EQ(UDStackSegment::create({"a", "b"}, false, 1, "", "", 0, "missing.png", "seg_on.png"), nullptr);
}

TEST_F(SelectionWidgetsTest, ChoosingASegmentFlipsAndStacksThem) {
    UDStackSegment* row = fourSegments();
    row->setDelegate(recorder);
    window->addChild(row);
    row->chooseSegmentAtIndex(2);
    const bool flipped[] = {true, true, true, false};
    const int z[] = {0, 1, 2, 5};
    // Segments up to the chosen one are flipped and take their index as z order. Those after it
    // stay unflipped and take twice the count minus the index, 2 * 4 - 3 = 5 here, so they lie
    // above the chosen one and fall off to the right.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(row->segmentAt(i)->isFlipX(), flipped[i]) << i;
        EXPECT_EQ(row->segmentAt(i)->getZOrder(), z[i]) << i;
    }
    EXPECT_EQ(row->getSelectedIndex(), 2);
    EXPECT_TRUE(recorder->segments.empty());  // choosing in code calls nothing
    // Clicks: the chosen one and out-of-range tags do nothing; another one reports.
    row->segmentClicked(row->segmentAt(2));
    row->segmentClicked(row->segmentAt(1));
    EXPECT_EQ(recorder->segments, std::vector<int>({1}));
    // With segment 1 chosen, segment 2 is now after the choice, so its order goes from 2 to 2 * 4
    // - 2 = 6.
    EXPECT_EQ(row->segmentAt(2)->getZOrder(), 6);
    // An index outside the row is ignored and the last choice, made by the click, stays.
    row->chooseSegmentAtIndex(9);
    EXPECT_EQ(row->getSelectedIndex(), 1);
}

TEST_F(SelectionWidgetsTest, NoticeMarkIsAddedOnce) {
    UDStackSegment* row = fourSegments();
    row->addExclamationMarkAtIndex(1);
    row->addExclamationMarkAtIndex(1);
    UDButton* seg = row->segmentAt(1);
    // The marks are counted by tag over all children, because getChildByTag() would return one
    // mark and not reveal a second.
    int marks = 0;
    for (unsigned i = 0; i < seg->getChildrenCount(); ++i)
        if (static_cast<CCNode*>(seg->getChildren()->objectAtIndex(i))->getTag() == UDStackSegment::kNoticeTag) ++marks;
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(seg->getChildByTag(UDStackSegment::kNoticeTag)->getPosition().x, 90);
    row->removeExclamationMarkAtIndex(1);
    EXPECT_EQ(seg->getChildByTag(UDStackSegment::kNoticeTag), nullptr);
    row->addExclamationMarkAtIndex(7);  // ignored
}

TEST_F(SelectionWidgetsTest, TabBarsShareTheScreenLayout) {
    // 960 x 640: left margin (960 - 916) / 2, top gap (640 - 620) / 2 = 10 -> at least 20.
    const UDTabBar::Layout& layout = UDTabBar::sharedLayout();
    EXPECT_EQ(layout.leftMargin, 22);
    EXPECT_EQ(layout.topGap, 20);
    EXPECT_EQ(layout.tabTop, 110);
    // The two overloads give different bars: a CCArray of texts puts the tabs on the right side, a
    // vector of strings on the left. The sums below therefore differ for the same two titles.
    UDTabBar* first = UDTabBar::create(texts({"one", "two"}));
    UDTabBar* second = UDTabBar::create(std::vector<std::string>{"one", "two"});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Right-side tabs: x = 960 - 22 - 60, overlapping by 3; left-side tabs 8 apart.
    EXPECT_EQ(first->getTabAtIndex(0)->getPosition().x, 878);
    // The position is the middle of a 120 high tab, so 60 goes off after the top offset: 640 - 78
    // - 60 = 502. The next tab is 120 - 3 = 117 lower, at 385.
    EXPECT_EQ(first->getTabAtIndex(0)->getPosition().y, 640 - (15 + 63) - 60);
    EXPECT_EQ(first->getTabAtIndex(1)->getPosition().y, 640 - (15 + 63) - 117 - 60);
    // On the left the x is the margin plus a whole tab width, 22 + 60 = 82.
    EXPECT_EQ(second->getTabAtIndex(0)->getPosition().x, 82);
    // Left tabs start at tabTop, 110 from the top, and step by 120 + 8 = 128, so the second one is
    // at 342.
    EXPECT_EQ(second->getTabAtIndex(1)->getPosition().y, 640 - 110 - 128 - 60);
    EXPECT_EQ(first->getTabAtIndex(2), nullptr);
    EXPECT_EQ(first->getTabAtIndex(-1), nullptr);
}

TEST_F(SelectionWidgetsTest, TabBarCreationFailures) {
    EXPECT_EQ(UDTabBar::create(texts({})), nullptr);
    EXPECT_EQ(UDTabBar::create(std::vector<std::string>{}), nullptr);
    // Each normal image needs a selected one, so lists of different lengths are refused, and so is
    // a name without a frame.
    EXPECT_EQ(UDTabBar::create(std::vector<std::string>{"t0.png"}, std::vector<std::string>{}), nullptr);
    EXPECT_EQ(UDTabBar::create(std::vector<std::string>{"t0.png"}, std::vector<std::string>{"nope.png"}), nullptr);
    UDTabBar* images = UDTabBar::create(std::vector<std::string>{"t0.png"}, std::vector<std::string>{"t0_on.png"});
    ASSERT_NE(images, nullptr);
    EXPECT_FALSE(images->hasTextTitles());
    // This overload takes a variable number of titles and needs the closing nullptr to find the
    // end of the list; the nullptr is not counted as a tab.
    UDTabBar* listed = UDTabBar::create("a", "b", "c", nullptr);
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->getTabs()->count(), 3u);
}

TEST_F(SelectionWidgetsTest, TabSelectionShowsTheDelegatesPage) {
    UDTabBar* bar = UDTabBar::create(texts({"one", "two", "three"}));
    bar->setDelegate(recorder);
    window->addChild(bar);
    CCNode* pageA = CCNode::create();
    pageA->setContentSize(CCSize(300, 200));
    // Two tabs share one page and the third has none, which covers a new page, a page already
    // shown and no page in a single run.
    recorder->pages = {pageA, pageA, nullptr};

    bar->setTabAtIndexSelected(0);
    EXPECT_EQ(bar->getCurNode(), pageA);
    EXPECT_EQ(pageA->getParent(), bar);
    EXPECT_EQ(pageA->getAnchorPoint().x, 1);
    // With an anchor x of 1 this is the page's right edge: 900, which is 22 past the x of the
    // tabs. Its y of 620 is the screen height less the top gap of 20.
    EXPECT_EQ(pageA->getPosition().x, 878 + 22);
    EXPECT_EQ(pageA->getPosition().y, 620);
    bar->setTabAtIndexSelected(0);  // the current tab: nothing
    EXPECT_EQ(recorder->tabs, std::vector<int>({0}));

    bar->setTabAtIndexSelected(1);  // the page already shown stays in place
    EXPECT_EQ(pageA->getParent(), bar);
    EXPECT_EQ(bar->getCurTabIndex(), 1);
    bar->setTabAtIndexSelected(2);  // null: only the tab looks change
    EXPECT_EQ(bar->getCurNode(), pageA);
    EXPECT_EQ(bar->getCurTabIndex(), 2);
    // The second call for tab 0 left no entry: the delegate is asked when the tab changes, not on
    // every call.
    EXPECT_EQ(recorder->tabs, std::vector<int>({0, 1, 2}));
    // There is no tab 5, so the current index stays at 2.
    bar->setTabAtIndexSelected(5);
    EXPECT_EQ(bar->getCurTabIndex(), 2);
}

TEST_F(SelectionWidgetsTest, DefaultViewSkipsTheDelegate) {
    UDTabBar* bar = UDTabBar::create(texts({"one", "two"}));
    bar->setDelegate(recorder);
    window->addChild(bar);
    CCNode* page = CCNode::create();
    CCNode* owned = CCNode::create();
    window->addChild(owned);
    // A node can have one parent at a time, so a page that already belongs to the window cannot be
    // taken over by the bar.
    bar->defaultViewAtIndex(owned, 0);  // has a parent: ignored
    bar->defaultViewAtIndex(page, 4);   // no such tab: ignored
    EXPECT_EQ(bar->getCurNode(), nullptr);
    bar->defaultViewAtIndex(page, 1);
    EXPECT_EQ(bar->getCurNode(), page);
    EXPECT_EQ(bar->getCurTabIndex(), 1);
    // The page was handed in directly, so the bar had no reason to ask the delegate for one, even
    // though the current tab changed.
    EXPECT_TRUE(recorder->tabs.empty());
    bar->setBtnEnableByIndex(0, false);
    EXPECT_FALSE(bar->getTabAtIndex(0)->isEnabled());
}

}  // namespace

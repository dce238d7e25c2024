#include <gtest/gtest.h>

#include <vector>

#include "ButtonsTestSupport.h"
#include "UiWorld.h"
#include "core/CCTouch.h"
#include "gfx/CCLabelBMFont.h"
#include "ui/widgets/UDPageCell.h"
#include "ui/widgets/UDPageView.h"
#include "ui/widgets/UDPageViewGrid.h"

USING_NS_CC;

namespace {

class PageRecorder : public UDPageViewDelegate {
public:
    void pageChangeCallBack(UDPageView* view, int page) override { pages.push_back(page); }
    std::vector<int> pages;
};

// Cells 0 .. count-1 with their index as identifier; default cells when asked to.
class GridSource : public UDPageViewGridDelegate {
public:
    GridSource(int count, bool defaults) : m_count(count), m_defaults(defaults) {}
    UDPageCell* gridCellAtIndex(UDPageViewGrid* grid, int index) override {
        UDPageCell* cell = UDPageCell::create();
        cell->setIdentifier(index);
        return cell;
    }
    int numberOfCellsInPageView(UDPageViewGrid* grid) override { return m_count; }
    UDPageCell* defaultCellInPageView(UDPageViewGrid* grid) override {
        if (!m_defaults) return nullptr;
        ++defaultsMade;
        return UDPageCell::create();
    }
    void pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) override {
        touched.push_back(cell->getIndex());
    }
    int defaultsMade = 0;
    std::vector<int> touched;

private:
    int m_count;
    bool m_defaults;
};

// Widget tests on UiWorld: the grid's cells over frames of known sizes pin its pages' places.
class PagedGridTest : public uitest::UiWorld {
protected:
    void SetUp() override {
        uitest::UiWorld::SetUp();
        for (const char* frame : {"bag_empty.png", "bag_sheet.png", "current_bag_sheet.png", "item_mask_normal.png",
                                  "article_count_bg.png"}) {
            buttonstest::addFrame(frame, 70, 70);
        }
        buttonstest::addFrame("bag_sheet.png", 20, 20);
        buttonstest::addFrame("current_bag_sheet.png", 20, 20);
        buttonstest::addFrame("item_mask_normal.png", 70, 30);
        buttonstest::addFrame("article_count_bg.png", 30, 20);
        m_window = buttonstest::makeWindow();
        root()->addChild(m_window, 1);
    }

    // Three pages of 300 x 200 with their lower-left corner at (100, 100).
    UDPageView* threePages() {
        UDPageView* view = UDPageView::create(CCSize(300, 200), 3, true);
        view->setPosition(CCPoint(100, 100));
        m_window->addChild(view);
        view->setPageViewDelegate(&m_pages);
        return view;
    }

    void swipe(float fromX, const std::vector<float>& moves) {
        touch().down(0, CCPoint(fromX, 200));
        float x = fromX;
        for (float dx : moves) {
            x += dx;
            touch().move(0, CCPoint(x, 200));
        }
        touch().up(0, CCPoint(x, 200));
        stepFrames(10);
    }

    CCNode* m_window = nullptr;
    PageRecorder m_pages;
};

TEST_F(PagedGridTest, ASwipeOverFiftyPointsTurnsThePageUnlessTheFingerTurnedBack) {
    struct Case {
        const char* name;
        int startPage;
        std::vector<float> moves;
        int endPage;
    };
    const Case cases[] = {
        {"51 left from the first", 0, {-20, -20, -11}, 1},
        {"50 left from the first", 0, {-20, -20, -10}, 0},
        {"60 left, then back 2", 0, {-30, -30, 2}, 0},
        {"51 right from the middle", 1, {20, 20, 11}, 0},
        {"51 right on the first", 0, {20, 20, 11}, 0},
        {"51 left on the last", 2, {-20, -20, -11}, 2},
    };
    for (const Case& c : cases) {
        UDPageView* view = threePages();
        view->switchToPage(c.startPage, false);
        swipe(300, c.moves);
        EXPECT_FLOAT_EQ(view->getContentOffset().x, -300.0f * c.endPage) << c.name;
        EXPECT_EQ(view->getIndicator()->getPageNumber(), c.endPage) << c.name;
        view->removeFromParent();
    }
}

TEST_F(PagedGridTest, SwitchToPageIgnoresPagesOutsideAlwaysTellsTheDelegateAndFollowsTheDots) {
    UDPageView* view = threePages();
    view->switchToPage(3, false);
    view->switchToPage(-1, false);
    EXPECT_TRUE(m_pages.pages.empty());
    view->switchToPage(1, false);
    view->switchToPage(1, false);
    EXPECT_EQ(m_pages.pages, (std::vector<int>{1, 1}));
    EXPECT_FLOAT_EQ(view->getContentOffset().x, -300);

    // Tapping a dot left of the current one switches with animation. Three dots of 32 points
    // centred at the foot of the view: from (202, 100) on screen.
    view->switchToPage(2, false);
    // The dots are asked straight: the window root's routing to them is its own tests' concern.
    UDPageIndicator* dots = view->getIndicator();
    CCTouch* finger = new CCTouch();
    finger->setTouchInfo(0, 202 + 16, 640 - (100 + 16));  // view coordinates, y down
    ASSERT_TRUE(dots->ccTouchBegan(finger, nullptr));
    dots->ccTouchEnded(finger, nullptr);
    finger->release();
    EXPECT_EQ(m_pages.pages.back(), 0);
    EXPECT_LT(view->getContentOffset().x, -1.0f) << "still on its way";
    stepFrames(10);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, 0);
}

TEST_F(PagedGridTest, NineCellsOfTwoByFourLieOverTwoPagesWithDefaultCellsFillingTheRest) {
    GridSource source(9, true);
    UDPageViewGrid* grid = UDPageViewGrid::create(2, 4, &source, 7, 0, 0);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getPageCount(), 2);
    EXPECT_EQ(grid->getViewSize().width, 280);
    EXPECT_EQ(grid->getViewSize().height, 170);
    EXPECT_EQ(source.defaultsMade, 7);
    EXPECT_EQ(grid->getContainer()->getChildrenCount(), 16u);
    struct Slot {
        int index;
        CCPoint at;
    };
    for (const Slot& s : {Slot{0, CCPoint(0, 100)}, Slot{3, CCPoint(210, 100)}, Slot{4, CCPoint(0, 30)},
                          Slot{8, CCPoint(280, 100)}, Slot{15, CCPoint(490, 30)}}) {
        UDPageCell* cell = grid->getCellAtIndex(s.index);
        ASSERT_NE(cell, nullptr) << s.index;
        EXPECT_TRUE(cell->getPosition().equals(s.at)) << s.index;
        EXPECT_FALSE(cell->getAllowTouchMove()) << "a grid of pages refuses moved clicks";
        EXPECT_EQ(cell->getDelegate(), grid);
    }
    EXPECT_EQ(grid->getCellAtIndex(8)->getIdentifier(), 8);
    EXPECT_EQ(grid->getCellAtIndex(9)->getIdentifier(), -1);

    // Slots under points of the page shown, on either page.
    EXPECT_EQ(grid->indexFromPosition(CCPoint(10, 160)), 0);
    EXPECT_EQ(grid->indexFromPosition(CCPoint(215, 40)), 7);
    EXPECT_EQ(grid->indexFromPosition(CCPoint(10, 10)), -1) << "the strip of the dots";
    grid->switchToPage(1, false);
    EXPECT_EQ(grid->indexFromPosition(CCPoint(290, 160)), 8);

    grid->reloadData();
    EXPECT_EQ(grid->getContainer()->getChildrenCount(), 16u);
    EXPECT_TRUE(grid->isTouchEnabled()) << "a reloaded grid still swipes";
}

TEST_F(PagedGridTest, AOnePageGridLetsCellsClickAfterADragAndNoDelegateIsAnEmptyPage) {
    GridSource source(3, false);
    UDPageViewGrid* grid = UDPageViewGrid::create(2, 4, &source, 0, 0, 0);
    EXPECT_EQ(grid->getPageCount(), 1);
    EXPECT_EQ(grid->getContainer()->getChildrenCount(), 3u);
    EXPECT_TRUE(grid->getCellAtIndex(0)->getAllowTouchMove());
    EXPECT_EQ(grid->getIndicator(), nullptr);

    grid->setPosition(CCPoint(100, 100));
    m_window->addChild(grid);
    // Cell 1 spans x 170..240 and y 200..270 on screen.
    touch().down(0, CCPoint(200, 230));
    touch().move(0, CCPoint(205, 230));
    touch().up(0, CCPoint(205, 230));
    EXPECT_EQ(source.touched, std::vector<int>{1});

    UDPageViewGrid* empty = UDPageViewGrid::create(0, 0, nullptr, 0, 10, 10);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getPageCount(), 1);
    EXPECT_EQ(empty->getContainer()->getChildrenCount(), 0u);
}

class CellRecorder : public UDPageCellDelegate {
public:
    void cellTouchedForTimes(UDPageCell* cell, int times) override {
        taps.push_back(times);
        if (times == 1) cell->showButton("use", "font/font_number.fnt");
    }
    std::vector<int> taps;
};

TEST_F(PagedGridTest, ADoubleTouchCellShowsItsCaptionOnTheFirstTapAndHidesItOnATapOnNothing) {
    ASSERT_TRUE(buttonstest::writeFont(resourceRoot(), "font/font_number.fnt"));
    CellRecorder recorder;
    UDPageCell* cell = UDPageCell::create();
    cell->setAnchorPoint(CCPoint(0, 0));
    cell->setPosition(CCPoint(100, 100));
    cell->enableDoubleTouchMode(true);
    cell->setDelegate(&recorder);
    m_window->addChild(cell);

    touch().tap(CCPoint(130, 130));
    stepFrames(10);
    ASSERT_NE(cell->getButtonMask(), nullptr);
    EXPECT_TRUE(cell->getButtonMask()->getPosition().equals(CCPoint(0, 0))) << "slid up over the cell";
    EXPECT_EQ(cell->getTouchTimes(), 1);

    notes().listen("touchEnd");
    touch().tap(CCPoint(600, 500));  // nothing takes it
    EXPECT_GE(notes().count("touchEnd"), 1);
    EXPECT_EQ(cell->getTouchTimes(), 0);
    stepFrames(10);
    EXPECT_TRUE(cell->getButtonMask()->getPosition().equals(CCPoint(0, -30)));

    // A second tap of a pair is reported and ends the pair.
    touch().tap(CCPoint(130, 130));
    touch().tap(CCPoint(130, 130));
    EXPECT_EQ(recorder.taps, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(cell->getTouchTimes(), 0);
    stepFrames(10);
    EXPECT_TRUE(cell->getButtonMask()->getPosition().equals(CCPoint(0, -30)));
}

TEST_F(PagedGridTest, CountBadgeShowsFromTwo) {
    ASSERT_TRUE(buttonstest::writeFont(resourceRoot(), "font/font_number.fnt"));
    UDPageCell* cell = UDPageCell::create();
    cell->setCount(1);
    EXPECT_EQ(cell->getCountLabel(), nullptr);
    cell->setCount(2);
    ASSERT_NE(cell->getCountLabel(), nullptr);
    EXPECT_STREQ(cell->getCountLabel()->getString(), "2");
    EXPECT_TRUE(cell->getCountBackground()->getPosition().equals(CCPoint(0, 0)));
    cell->setCount(12);
    EXPECT_STREQ(cell->getCountLabel()->getString(), "12");
    cell->setCount(0);
    EXPECT_EQ(cell->getCountLabel(), nullptr);
    EXPECT_EQ(cell->getCountBackground(), nullptr);

    cell->setIdentifier(5);
    cell->clear_cell();
    EXPECT_EQ(cell->getIdentifier(), -1);
    EXPECT_EQ(cell->getChildrenCount(), 0u);
}
TEST_F(PagedGridTest, ACellClipsItsChildrenToItsBox) {
    buttonstest::addFrame("big.png", 200, 200);
    UDPageCell* cell = UDPageCell::create();
    cell->setAnchorPoint(CCPoint(0, 0));
    cell->setPosition(CCPoint(100, 100));
    CCSprite* picture = CCSprite::createWithSpriteFrameName("big.png");
    cell->setImage(picture);
    m_window->addChild(cell);
    stepFrames(1);
    ASSERT_NE(drawn(picture), nullptr);
    EXPECT_TRUE(visibleRect(picture).equals(CCRect(100, 100, 70, 70)));

    cell->setClipToBound(false);
    stepFrames(1);
    EXPECT_TRUE(visibleRect(picture).equals(CCRect(35, 35, 200, 200)));
}
}  // namespace

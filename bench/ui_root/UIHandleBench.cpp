// Touch routing of the window root over a busy window: a 5 x 5 grid over 4 pages (100 cells, each
// with an image, a badge and a mask) beside a list of 200 rows. The search for a touch that began
// walks every subtree; moves only walk the touch's targets. The baseline is a touch on an empty root.
#include <benchmark/benchmark.h>

#include "core/CCAutoreleasePool.h"
#include "core/CCDirector.h"
#include "core/CCScene.h"
#include "core/CCTouch.h"
#include "ui/UIHandle.h"

USING_NS_CC;

namespace {

class Cell : public CCNode, public UIHandleTouchDelegate {
public:
    static Cell* make(float x, float y) {
        Cell* cell = new Cell();
        cell->setPosition(CCPoint(x, y));
        cell->setContentSize(CCSize(70, 70));
        for (int part = 0; part < 3; ++part) {  // image, count badge, caption mask
            CCNode* piece = CCNode::create();
            piece->setContentSize(CCSize(70, 70));
            cell->addChild(piece);
        }
        cell->autorelease();
        return cell;
    }
    bool ccTouchBegan(CCTouch* touch, CCEvent*) override {
        CCPoint p = convertToNodeSpace(touch->getLocation());
        return p.x >= 0 && p.y >= 0 && p.x < 70 && p.y < 70;
    }
    void ccTouchMoved(CCTouch*, CCEvent*) override { ++moves; }
    int moves = 0;
};

struct World {
    CCScene* scene = nullptr;
    CCTouch touch;

    explicit World(bool busy) {
        CCDirector* director = CCDirector::sharedDirector();
        director->purgeDirector();
        scene = CCScene::create();
        scene->addChild(UIHandle::Instance());
        if (busy) {
            CCNode* bag = CCNode::create();
            bag->setContentSize(CCSize(960, 640));
            for (int page = 0; page < 4; ++page) {
                CCNode* grid = CCNode::create();
                grid->setPosition(CCPoint(page * 400.0f, 0));
                for (int i = 0; i < 25; ++i) grid->addChild(Cell::make((i % 5) * 75.0f, 200 + (i / 5) * 75.0f));
                bag->addChild(grid);
            }
            CCNode* list = CCNode::create();
            list->setPosition(CCPoint(600, 0));
            for (int row = 0; row < 200; ++row) list->addChild(Cell::make(0, row * 75.0f));
            bag->addChild(list);
            UIHandle::Instance()->addChildWithShader(bag, 1, 0, false, UIHandle::kChildNormal, false);
        }
        director->runWithScene(scene);
        director->stepFrames(1);
        // The first cell of the first page, in view points (origin top-left).
        touch.setTouchInfo(0, 10, 640 - 210);
    }
    ~World() {
        CCDirector::sharedDirector()->purgeDirector();
        UIHandle::DestoryInstance();
        CCPoolManager::sharedPoolManager()->finalize();
    }
};

void touchBegan(benchmark::State& state, bool busy) {
    World world(busy);
    UIHandle* root = UIHandle::Instance();
    for (auto _ : state) {
        benchmark::DoNotOptimize(root->ccTouchBegan(&world.touch, nullptr));
        root->ccTouchEnded(&world.touch, nullptr);
    }
}

void BM_TouchBeganEmptyRoot(benchmark::State& state) { touchBegan(state, false); }
void BM_TouchBeganBusyWindow(benchmark::State& state) { touchBegan(state, true); }

void BM_TouchMovedBusyWindow(benchmark::State& state) {
    World world(true);
    UIHandle* root = UIHandle::Instance();
    root->ccTouchBegan(&world.touch, nullptr);
    for (auto _ : state) root->ccTouchMoved(&world.touch, nullptr);
    root->ccTouchEnded(&world.touch, nullptr);
}

}  // namespace

BENCHMARK(BM_TouchBeganEmptyRoot);
BENCHMARK(BM_TouchBeganBusyWindow);
BENCHMARK(BM_TouchMovedBusyWindow);
BENCHMARK_MAIN();

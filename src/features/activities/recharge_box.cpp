#include "features/activities/recharge_box.h"

#include "features/activities/recharge_data_manager.h"
#include "ui/widgets/OutsideLight.h"

USING_NS_CC;

recharge_box* recharge_box::create(char rows, char columns, bool showDefaultCell) {
    auto* box = new (std::nothrow) recharge_box();
    if (box && box->init(rows, columns, showDefaultCell)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

bool recharge_box::init(char rows, char columns, bool showDefaultCell) {
    m_showDefaultCell = showDefaultCell;
    return initWithGrid(rows, columns, this, -1, 10, 10);
}

int recharge_box::numberOfCellsInPageView(UDPageViewGrid* grid) { return recharge_data_manager::Instance()->getDataSize(); }

UDPageCell* recharge_box::gridCellAtIndex(UDPageViewGrid* grid, int index) {
    RechargeItem* item = recharge_data_manager::Instance()->getRechargeInfo(index);
    return item ? recharge_item_cell::create(item, index) : nullptr;
}

void recharge_box::showOutsideLight(UDPageCell* cell) {
    if (!cell) return;
    if (!m_highlight) {
        m_highlight = OutsideLightBig::create(CCSize(recharge_item_cell::kWidth, recharge_item_cell::kHeight));
        if (!m_highlight) return;
        // Beside the cards in the container, so the light scrolls with its page.
        CCNode* parent = cell->getParent() ? cell->getParent() : this;
        parent->addChild(m_highlight);
    }
    m_highlight->setPosition(cell->getPosition());
    if (auto* card = dynamic_cast<recharge_item_cell*>(cell)) card->setBgd(recharge_item_cell::kBackgroundSelected);
}

void recharge_box::reloadData() {
    // The rebuild removes everything in the container, the light included; it is made again on the
    // next selection.
    if (m_highlight && m_highlight->getParent() == this) m_highlight->removeFromParent();
    m_highlight = nullptr;
    UDPageViewGrid::reloadData();
}

void recharge_box::pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) {
    // A card outside double-touch mode reports each plain tap as 0; only a second touch counts 2.
    if (times >= 2 || !cell) return;
    times = 1;
    if (auto* previous = dynamic_cast<recharge_item_cell*>(getCellAtIndex(m_selectedIndex))) {
        previous->setBgd(recharge_item_cell::kBackground);
    }
    m_selectedIndex = cell->getIndex();
    showOutsideLight(cell);
    if (m_boxDelegate) m_boxDelegate->shopCellTouchedForTimes(this, dynamic_cast<recharge_item_cell*>(cell), times);
}

/*
 * Builds item tips that carry a buy box in their lower part. Each factory allocates a view, fills
 * the base tip from an icon, an article or an item id, and then has addOperateArea load the box
 * and fit the description above it. Only when both steps succeed is the purchase data handed to
 * the box and the close button placed, because m_box is null until then. The shared finish helper
 * turns the outcome into an autoreleased view or into null.
 */
#include "features/trade/goods/GoodsInfoView.h"

#include "core/CCArray.h"
#include "ext/CCScrollView.h"
#include "features/items/BagDataManager.h"
#include "features/trade/goods/GoodsBuyOptBox.h"
#include "gfx/CCSprite.h"
#include "net/messages/ActivityMessages.h"
#include "net/messages/ShopMessages.h"
#include "net/records/ClientTradeItem.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
// A tip built from an icon and a description, the way reward entries are shown.
bool initFromIcon(GoodsInfoView* view, int32_t iconId, const std::string& text) {
    ClientTradeItem entry("REALITEM");
    entry.iconId = iconId;
    entry.value = "1";
    entry.text = text;
    return view->ItemInfoView::init(&entry);
}

bool initFromArticle(GoodsInfoView* view, int32_t articleId) {
    Article* article = BagDataManager::shared()->getArticleById(articleId, false);
    // An article the bag data does not know fails the build, so the caller gets null instead of a
    // blank tip.
    if (!article) return false;
    // The tip shows the article's own icon: an article id is no icon number.
    ClientTradeItem entry("ARTICLEITEM");
    entry.iconId = article->getIcon();
    entry.value = "1";
    entry.text = article->getDescription();
    return view->ItemInfoView::init(&entry);
}

GoodsInfoView* finish(GoodsInfoView* view, bool built) {
    // The caller gets an autoreleased view and has to add it to a parent or retain it. A failed
    // view was never given to the pool, so a plain delete is correct here.
    if (built) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}
}  // namespace

// Must run after the base init: only scroll views that are already children get moved.
bool GoodsInfoView::addOperateArea() {
    const CCSize size(kWidth, kHeight);
    setPreferredSize(size);
    setContentSize(size);
    m_box = GoodsBuyOptBox::createFromLayout();
    if (!m_box) return false;
    m_box->setAnchorPoint(CCPoint(0.5f, 0));
    m_box->setPosition(CCPoint(kWidth * 0.5f, kBoxBottom));
    addChild(m_box, 2);
    // The box hangs from its bottom centre, so its top is its bottom plus its height. With a box
    // 200 high, boxTop is 207 and the description keeps 565 - 207 - 15 = 343.
    const float boxTop = kBoxBottom + m_box->getContentSize().height;
    CCArray* children = getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
        auto* scroll = dynamic_cast<CCScrollView*>(children->objectAtIndex(i));
        if (!scroll) continue;
        scroll->setPosition(CCPoint(scroll->getPosition().x, boxTop));
        scroll->setViewSize(CCSize(scroll->getViewSize().width, kHeight - boxTop - kTextTopGap));
        // Has to follow setViewSize, since the minimum offset is the view height less the content
        // height: 343 - 500 = -157 for a text 500 high.
        scroll->setContentOffset(scroll->minContainerOffset());  // the top shows
    }
    return true;
}

void GoodsInfoView::placeCloseButton() {
    // The point lies 20 beyond the tip's top right corner, at (330, 585).
    if (CCNode* close = getChildByTag(kCloseTag)) close->setPosition(CCPoint(kWidth + 20, kHeight + 20));
}

GoodsInfoView* GoodsInfoView::create(const GameCommodity* goods, int32_t shopId, int8_t useType, int16_t shopKind,
                                     bool byIcon) {
    if (!goods) return nullptr;
    auto* view = new GoodsInfoView();
    bool built = false;
    if (byIcon) {
        // The goods' own icon and description: the article need not be held.
        built = initFromIcon(view, goods->count, goods->simpleRes);
    } else {
        built = initFromArticle(view, goods->articleId);
    }
    built = built && view->addOperateArea();
    if (built) {
        view->m_commodity = *goods;
        view->m_shopId = shopId;
        view->m_useType = useType;
        view->m_box->setCommodityAndShop(goods, shopId, useType, shopKind);
        view->placeCloseButton();
    }
    return finish(view, built);
}

GoodsInfoView* GoodsInfoView::createWithItemId(int64_t itemId, int32_t shopId, int8_t useType, int32_t maximum) {
    auto* view = new GoodsInfoView();
    // This path stores no commodity, so getCommodity returns null for such a tip.
    bool built = view->ItemInfoView::init(nullptr, itemId, -1, false) && view->addOperateArea();
    if (built) {
        view->m_shopId = shopId;
        view->m_useType = useType;
        view->m_box->setItemIdAndShop(itemId, shopId, useType, maximum);
        view->placeCloseButton();
    }
    return finish(view, built);
}

GoodsInfoView* GoodsInfoView::createWithActivityComodity(const ActivityComodity& offer, int8_t listKind) {
    auto* view = new GoodsInfoView();
    // Shop id, use type and commodity keep their defaults here; the offer goes to the box alone.
    bool built = initFromArticle(view, offer.value2) && view->addOperateArea();
    if (built) {
        view->m_box->initWithActivityComodity(offer, listKind);
        view->placeCloseButton();
    }
    return finish(view, built);
}

GoodsInfoView* GoodsInfoView::createWithData(int64_t itemId, int32_t iconId, const std::string& name, int32_t ownerId,
                                             int64_t unitPrice, int32_t maximum, const std::string& description,
                                             int8_t currency, int8_t operateType) {
    auto* view = new GoodsInfoView();
    bool built = initFromIcon(view, iconId, description) && view->addOperateArea();
    if (built) {
        // The owner's id takes the place of the shop id, so getShopId returns ownerId for these
        // tips.
        view->m_shopId = ownerId;
        view->m_useType = operateType;
        view->m_box->initWithData(itemId, name, ownerId, unitPrice, maximum, description, currency, operateType);
        view->placeCloseButton();
    }
    return finish(view, built);
}

// The pointer refers to the view's own member and is good only until the next setCommodity or the
// end of the view.
const GameCommodity* GoodsInfoView::getCommodity() const { return m_commodity ? &*m_commodity : nullptr; }

// Null clears the copy. The box is not told of a change made here.
void GoodsInfoView::setCommodity(const GameCommodity* goods) {
    if (goods) m_commodity = *goods;
    else m_commodity.reset();
}

void GoodsInfoView::setOptButtonTitle(const char* text) {
    if (m_box) m_box->setOptButtonTitle(text);
}

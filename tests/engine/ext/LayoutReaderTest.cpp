#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ExtTestSupport.h"
#include "LayoutBuilder.h"
#include "ext/CCBReader.h"
#include "ext/CCStandardLoaders.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCSpriteFrame.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// A window as the game writes one: it binds members, selectors and custom properties by name.
class TestWindow : public CCLayer,
                   public CCBSelectorResolver,
                   public CCBMemberVariableAssigner,
                   public CCNodeLoaderListener,
                   public CCBAnimationManagerDelegate {
public:
    CREATE_FUNC(TestWindow)
    std::vector<std::string> events;
    std::vector<std::string> completed;
    CCSprite* icon = nullptr;
    CCMenuItemImage* ok = nullptr;
    CCControlButton* press = nullptr;
    int coldTime = 0;
    int oks = 0, presses = 0;

    SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char* name) override {
        events.push_back(std::string("menu selector ") + name);
        return std::string(name) == "onOk" ? menu_selector(TestWindow::onOk) : nullptr;
    }
    SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char* name) override {
        events.push_back(std::string("control selector ") + name);
        return std::string(name) == "onPress" ? cccontrol_selector(TestWindow::onPress) : nullptr;
    }
    bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override {
        events.push_back(std::string("member ") + name);
        std::string n = name;
        if (n == "icon") return (icon = dynamic_cast<CCSprite*>(node)) != nullptr;
        if (n == "ok") return (ok = dynamic_cast<CCMenuItemImage*>(node)) != nullptr;
        if (n == "press") return (press = dynamic_cast<CCControlButton*>(node)) != nullptr;
        return false;
    }
    bool onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) override {
        events.push_back(std::string("custom ") + name);
        if (std::string(name) == "coldTime" && target == this) {
            coldTime = value->getIntValue();
            return true;
        }
        return false;
    }
    void onNodeLoaded(CCNode* node, CCNodeLoader*) override { events.push_back("loaded"); }
    void completedAnimationSequenceNamed(const char* name) override { completed.push_back(name); }
    void onOk(CCObject*) { ++oks; }
    void sequenceDone() { completed.push_back("callback"); }
    void onPress(CCObject*, CCControlEvent) { ++presses; }
};

class TestWindowLoader : public CCLayerLoader {
public:
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(TestWindowLoader, loader);
    CCB_VIRTUAL_NEW_AUTORELEASE_CREATECCNODE_METHOD(TestWindow);
};

// A widget that applies its own custom property and takes the key out of its loader's pending
// properties, as the game's widgets do.
class GlowSprite : public CCSprite, public CCBMemberVariableAssigner {
public:
    CREATE_FUNC(GlowSprite)
    float glow = 0;
    bool onAssignCCBMemberVariable(CCObject*, const char*, CCNode*) override { return false; }
    bool onAssignCCBCustomProperty(CCObject*, const char* name, CCBValue* value) override {
        if (std::string(name) != "glow") return false;
        glow = value->getFloatValue();
        CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary()->getCCNodeLoader("GlowSprite")->getCustomProperties()->removeObjectForKey("glow");
        return false;
    }
};

class GlowSpriteLoader : public CCSpriteLoader {
public:
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(GlowSpriteLoader, loader);
    CCB_VIRTUAL_NEW_AUTORELEASE_CREATECCNODE_METHOD(GlowSprite);
};

LayoutBuilder windowLayout() {
    LayoutNode root("TestWindow");
    root.contentSize(200, 100).customInt("coldTime", 500).customString("unknownThing", "x");
    root.child(LayoutNode("CCSprite").id("icon").member("icon").position(10, 20).prop("opacity", 0));
    root.child(LayoutNode("CCMenu").child(LayoutNode("CCMenuItemImage").member("ok").selector("onOk")));
    root.child(LayoutNode("CCControlButton").member("press").selector("onPress").prop("title", "Go"));
    root.child(LayoutNode("GlowSprite").customFloat("glow", 1.5f).tag(7));
    root.child(LayoutNode("CCLabelTTF").member("nobody").prop("string", "hi").prop("fontSize", 20));
    LayoutBuilder layout(root);
    layout.sequence("shine", 0.5f)
        .track("icon", "opacity", {{0.0f, 0}, {0.5f, 255}})
        .track("icon", "position", {{0.0f, LayoutBuilder::vec2(10, 20)}, {0.5f, LayoutBuilder::vec2(110, 20)}});
    return layout;
}

class ExtLayoutReaderTest : public exttest::ExtTest {
protected:
    void SetUp() override {
        ExtTest::SetUp();
        CCBReader::clearLog();
        library = CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary();
        library->registerCCNodeLoader("TestWindow", TestWindowLoader::loader());
        library->registerCCNodeLoader("GlowSprite", GlowSpriteLoader::loader());
        dir = std::filesystem::temp_directory_path() /
              ("layout_test_" + std::to_string(::getpid()) + "_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir);
        CCFileUtils::sharedFileUtils()->setResourceRoot(dir.string());
    }
    void TearDown() override {
        CCBReader::clearLog();
        std::filesystem::remove_all(dir);
        ExtTest::TearDown();
    }
    CCNode* read(const std::string& text) {
        auto* reader = new CCBReader(library);
        CCNode* root = reader->readNodeGraphFromData(text.data(), text.size(), nullptr, "test.ccbi");
        reader->release();
        return root;
    }
    bool logHas(const std::string& part) {
        for (const std::string& line : CCBReader::log())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::string logText() {
        std::string all;
        for (const std::string& line : CCBReader::log()) all += line + "\n";
        return all;
    }

    CCNodeLoaderLibrary* library = nullptr;
    std::filesystem::path dir;
};

TEST_F(ExtLayoutReaderTest, BindsInOrderOffersCustomPropertiesAndCallsNodeLoaded) {
    auto* window = dynamic_cast<TestWindow*>(read(windowLayout().text()));
    ASSERT_NE(window, nullptr) << logText();
    std::vector<std::string> expected = {
        "custom coldTime", "custom unknownThing",       // the root's own properties first
        "member icon",                                   // then each child, in file order
        "member ok",       "menu selector onOk",         // member before selector
        "member press",    "control selector onPress",
        "member nobody",                                 // GlowSprite kept its property to itself
        "loaded",                                        // after every child
    };
    EXPECT_EQ(window->events, expected);
    EXPECT_EQ(window->coldTime, 500);
    EXPECT_FLOAT_EQ(window->getContentSize().width, 200);
    ASSERT_NE(window->icon, nullptr);
    EXPECT_FLOAT_EQ(window->icon->getPositionX(), 10);
    EXPECT_EQ(window->icon->getOpacity(), 0);
    auto* glow = dynamic_cast<GlowSprite*>(window->getChildByTag(7));
    ASSERT_NE(glow, nullptr);
    EXPECT_FLOAT_EQ(glow->glow, 1.5f);

    ASSERT_NE(window->ok, nullptr);
    window->ok->activate();
    EXPECT_EQ(window->oks, 1);
    ASSERT_NE(window->press, nullptr);
    window->press->sendActionsForControlEvents(CCControlEventTouchUpInside);
    EXPECT_EQ(window->presses, 1);

    // What nobody bound is in the log, and nothing else.
    EXPECT_EQ(CCBReader::log().size(), 2u) << logText();
    EXPECT_TRUE(logHas("custom property \"unknownThing\" of class TestWindow not assigned")) << logText();
    EXPECT_TRUE(logHas("member \"nobody\" (class CCLabelTTF) not assigned")) << logText();
}

TEST_F(ExtLayoutReaderTest, ANamedSequenceRunsOnTheClockAndReportsCompletion) {
    auto* window = dynamic_cast<TestWindow*>(read(windowLayout().text()));
    ASSERT_NE(window, nullptr) << logText();
    scene()->addChild(window);
    auto* manager = dynamic_cast<CCBAnimationManager*>(window->getUserObject());
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getRootNode(), window);
    EXPECT_FLOAT_EQ(manager->getSequenceDuration("shine"), 0.5f);
    manager->setDelegate(window);
    manager->setAnimationCompletedCallback(window, callfunc_selector(TestWindow::sequenceDone));
    manager->runAnimationsForSequenceNamed("shine");
    EXPECT_STREQ(manager->getRunningSequenceName(), "shine");

    // 0.5 s at 45 frames per second ends on frame 23.
    director()->stepFrames(11);
    EXPECT_GT(window->icon->getOpacity(), 100);
    EXPECT_LT(window->icon->getOpacity(), 150);
    director()->stepFrames(11);
    EXPECT_TRUE(window->completed.empty());
    director()->stepFrames(1);
    EXPECT_EQ(window->completed, (std::vector<std::string>{"shine", "callback"}));
    EXPECT_EQ(window->icon->getOpacity(), 255);
    EXPECT_FLOAT_EQ(window->icon->getPositionX(), 110);
    EXPECT_EQ(manager->getRunningSequenceName(), nullptr);
    director()->stepFrames(30);
    EXPECT_EQ(window->completed.size(), 2u);
    // The root as the callback's target is not retained: nothing leaks (the fixture counts).
}

TEST_F(ExtLayoutReaderTest, LayoutOnDiskLoadsThroughTheGamePathWithAutoplayAndChaining) {
    LayoutNode root("TestWindow");
    root.child(LayoutNode("CCSprite").id("icon").member("icon"));
    LayoutBuilder layout(root);
    layout.sequence("intro", 0.2f, true, "idle").track("icon", "visible", {{0.0f, false}, {0.1f, true}});
    layout.sequence("idle", 0.1f);
    ASSERT_TRUE(layout.writeTo((dir / "ccb" / "test" / "TestWindow.ccbi").string()));

    for (const char* path : {"ccb/test/TestWindow", "ccb/test/TestWindow.ccbi"}) {
        auto* reader = new CCBReader(library);
        auto* window = dynamic_cast<TestWindow*>(reader->readNodeGraphFromFile(path));
        ASSERT_NE(window, nullptr) << path << "\n" << logText();
        EXPECT_EQ(reader->getAnimationManager(), window->getUserObject());
        reader->getAnimationManager()->setDelegate(window);
        reader->release();
        scene()->addChild(window);
        // Autoplay starts at once from the first key.
        EXPECT_FALSE(window->icon->isVisible());
        director()->stepFrames(9);  // 0.2 s: intro ends on frame 9, then idle runs 5 frames
        EXPECT_TRUE(window->icon->isVisible());
        EXPECT_EQ(window->completed, std::vector<std::string>{"intro"});
        director()->stepFrames(5);
        EXPECT_EQ(window->completed, (std::vector<std::string>{"intro", "idle"}));
        window->removeFromParentAndCleanup(true);
    }
    EXPECT_TRUE(CCBReader::log().empty()) << logText();
    auto* reader = new CCBReader(library);
    EXPECT_EQ(reader->readNodeGraphFromFile("ccb/test/Absent"), nullptr);
    reader->release();
    EXPECT_TRUE(logHas("ccb/test/Absent.ccbi: layout file not found")) << logText();
}

TEST_F(ExtLayoutReaderTest, MalformedLayoutsGiveNullAndAClearReason) {
    std::string deep = "{\"class\": \"CCNode\"}";
    for (int i = 0; i < 80; ++i) deep = "{\"class\": \"CCNode\", \"children\": [" + deep + "]}";
    auto wrap = [](const std::string& root, const std::string& extra = "") {
        return "{\"format\": \"layout/1\", \"root\": " + root + extra + "}";
    };
    struct Case { const char* name; std::string text; const char* reason; };
    const Case cases[] = {
        {"empty", "", "empty layout"},
        {"not json", "{\"format\": \"layout/1\", ", "not valid JSON"},
        {"no marker", "{\"root\": {\"class\": \"CCNode\"}}", "format"},
        {"other marker", "{\"format\": \"layout/2\", \"root\": {\"class\": \"CCNode\"}}", "format"},
        {"no root", "{\"format\": \"layout/1\"}", "a node must be an object"},
        {"no class", wrap("{\"props\": {}}"), "needs a \"class\""},
        {"unknown class", wrap("{\"class\": \"Nope\"}"), "unknown class Nope"},
        {"unknown child class", wrap("{\"class\": \"CCNode\", \"children\": [{\"class\": \"Nope\"}]}"), "unknown class Nope"},
        {"children not a list", wrap("{\"class\": \"CCNode\", \"children\": {}}"), "\"children\" must be an array"},
        {"too deep", wrap(deep), "too deeply"},
        {"bad custom", wrap("{\"class\": \"CCNode\", \"custom\": {\"a\": {\"int\": \"x\"}}}"), "custom.a"},
        {"bad target", wrap("{\"class\": \"CCNode\", \"member\": {\"name\": \"a\", \"target\": \"elsewhere\"}}"), "target"},
        {"unknown field", wrap("{\"class\": \"CCNode\", \"kids\": []}"), "unknown node field"},
        {"twice the same sequence", wrap("{\"class\": \"CCNode\"}", ", \"sequences\": [{\"name\": \"a\", \"duration\": 1}, {\"name\": \"a\", \"duration\": 1}]"), "defined twice"},
        {"negative duration", wrap("{\"class\": \"CCNode\"}", ", \"sequences\": [{\"name\": \"a\", \"duration\": -1}]"), "duration"},
        {"huge duration", wrap("{\"class\": \"CCNode\"}", ", \"sequences\": [{\"name\": \"a\", \"duration\": 1e300}]"), "duration"},
        {"trailing bytes", wrap("{\"class\": \"CCNode\"}") + "}", "not valid JSON"},
        {"nested past the JSON limit", wrap("{\"class\": \"CCNode\", \"x\": " + std::string(300, '[') + std::string(300, ']') + "}"), "not valid JSON"},
    };
    for (const Case& c : cases) {
        CCBReader::clearLog();
        EXPECT_EQ(read(c.text), nullptr) << c.name;
        EXPECT_TRUE(logHas(c.reason)) << c.name << ":\n" << logText();
    }
}

TEST_F(ExtLayoutReaderTest, RecoverableProblemsAreLoggedAndTheRestLoads) {
    CCTexture2D* white = CCTextureCache::sharedTextureCache()->whiteTexture();
    ASSERT_NE(white, nullptr);
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(CCSpriteFrame::createWithTexture(white, CCRect(0, 0, 2, 2)), "dot.png");
    LayoutNode root("CCNode");
    root.prop("colour", 1)                                              // unknown property
        .prop("position", "left")                                       // wrong shape
        .child(LayoutNode("CCSprite").id("a").prop("frame", "gone.png"))  // missing frame
        .child(LayoutNode("CCSprite").id("b").prop("frame", "dot.png").prop("opacity", 300))
        .child(LayoutNode("CCMenuItemImage").selector("onOk"))          // no root resolver
        .child(LayoutNode("CCSprite").selector("onOk", "owner"));       // no owner given
    LayoutBuilder layout(root);
    layout.sequence("s", 1.0f)
        .track("nobody", "opacity", {{0.0f, 0}})
        .track("a", "wobble", {{0.0f, 0}})
        .track("b", "opacity", {{0.0f, "bright"}})
        .track("b", "frame", {{0.0f, "gone.png"}});
    CCNode* node = read(layout.text());
    ASSERT_NE(node, nullptr) << logText();
    EXPECT_EQ(node->getChildrenCount(), 4u);
    for (const char* part : {"unknown property \"colour\" for class CCNode",
                             "bad value for property \"position\" of class CCNode",
                             "missing frame \"gone.png\" for property \"frame\" of class CCSprite",
                             "bad value for property \"opacity\" of class CCSprite",
                             "selector \"onOk\" (class CCMenuItemImage) not resolved",
                             "selector \"onOk\" (class CCSprite) not resolved: no owner was given",
                             "track nobody.opacity: no node with that id",
                             "track a.wobble: unknown property",
                             "track b.opacity: bad key frame value",
                             "track b.frame: missing frame \"gone.png\""})
        EXPECT_TRUE(logHas(part)) << part << "\n" << logText();
}

// An owner that is not a node (a controller), and a reader-level fallback for the rest.
class Owner : public CCObject, public CCBMemberVariableAssigner, public CCBSelectorResolver {
public:
    CCNode* panel = nullptr;
    int clicks = 0;
    bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override {
        if (target != this || std::string(name) != "panel") return false;
        panel = node;
        return true;
    }
    SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char* name) override {
        return std::string(name) == "onClick" ? menu_selector(Owner::onClick) : nullptr;
    }
    SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char*) override { return nullptr; }
    void onClick(CCObject*) { ++clicks; }
};

class Fallback : public CCBMemberVariableAssigner, public CCNodeLoaderListener {
public:
    std::vector<std::string> events;
    bool onAssignCCBMemberVariable(CCObject*, const char* name, CCNode*) override {
        events.push_back(std::string("member ") + name);
        return std::string(name) == "spare";
    }
    bool onAssignCCBCustomProperty(CCObject*, const char* name, CCBValue* value) override {
        events.push_back(std::string("custom ") + name + "=" + value->getStringValue());
        return true;
    }
    void onNodeLoaded(CCNode*, CCNodeLoader*) override { events.push_back("loaded"); }
};

TEST_F(ExtLayoutReaderTest, OwnerTargetsAndReaderFallbacks) {
    LayoutNode root("CCNode");
    root.customString("theme", "dark")
        .child(LayoutNode("CCLayer").member("panel", "owner"))
        .child(LayoutNode("CCMenuItemImage").selector("onClick", "owner").member("spare", "owner"));
    std::string text = LayoutBuilder(root).text();
    Owner* owner = new Owner();
    Fallback fallback;
    auto* reader = new CCBReader(library, &fallback, nullptr, &fallback);
    CCNode* node = reader->readNodeGraphFromData(text.data(), text.size(), owner);
    EXPECT_EQ(reader->getOwner(), owner);
    reader->release();
    ASSERT_NE(node, nullptr) << logText();
    ASSERT_NE(owner->panel, nullptr);
    EXPECT_NE(dynamic_cast<CCLayer*>(owner->panel), nullptr);
    static_cast<CCMenuItem*>(node->getChildren()->objectAtIndex(1))->activate();
    EXPECT_EQ(owner->clicks, 1);
    // No node here listens itself, so the reader's listener hears every node, children first.
    std::vector<std::string> expected = {"custom theme=dark", "loaded", "member spare", "loaded", "loaded"};
    EXPECT_EQ(fallback.events, expected);
    EXPECT_TRUE(CCBReader::log().empty()) << logText();
    owner->release();
}

TEST_F(ExtLayoutReaderTest, EveryEngineLoaderAppliesItsStandardProperties) {
    CCTexture2D* white = CCTextureCache::sharedTextureCache()->whiteTexture();
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(CCSpriteFrame::createWithTexture(white, CCRect(0, 0, 2, 2)), "dot.png");
    Json::Value rgb(Json::arrayValue);
    for (int c : {10, 20, 30}) rgb.append(c);
    Json::Value flip(Json::arrayValue);
    flip.append(true);
    flip.append(false);
    Json::Value insets(Json::arrayValue);
    for (int c : {1, 1, 0, 0}) insets.append(c);
    LayoutNode root("CCNode");
    root.prop("anchor", LayoutBuilder::vec2(0.5f, 0.5f)).prop("scale", LayoutBuilder::vec2(2, 3)).prop("rotation", 45)
        .prop("zOrder", 4).prop("visible", false).prop("ignoreAnchor", true)
        .child(LayoutNode("CCSprite").tag(1).prop("frame", "dot.png").prop("flip", flip).prop("color", rgb).prop("opacity", 77))
        .child(LayoutNode("CCLayer").tag(2).prop("touchEnabled", true).prop("touchPriority", -150))
        .child(LayoutNode("CCLayerColor").tag(3).prop("color", rgb).prop("opacity", 200).contentSize(30, 40))
        .child(LayoutNode("CCLabelTTF").tag(4).prop("string", "Hi").prop("fontName", "Arial").prop("fontSize", 22)
                   .prop("dimensions", LayoutBuilder::vec2(100, 0)).prop("hAlign", 2).prop("vAlign", 1))
        .child(LayoutNode("CCScale9Sprite").tag(5).prop("frame", "dot.png").prop("insets", insets)
                   .prop("preferredSize", LayoutBuilder::vec2(50, 20)))
        .child(LayoutNode("CCMenu").tag(6).child(LayoutNode("CCMenuItemImage").tag(7).prop("normalFrame", "dot.png").prop("enabled", false)))
        .child(LayoutNode("CCControlButton").tag(8).prop("title", "Go").prop("preferredSize", LayoutBuilder::vec2(90, 30))
                   .prop("zoomOnTouchDown", false).prop("background", "dot.png"));
    CCNode* node = read(LayoutBuilder(root).text());
    ASSERT_NE(node, nullptr) << logText();
    EXPECT_TRUE(CCBReader::log().empty()) << logText();
    EXPECT_FLOAT_EQ(node->getScaleY(), 3);
    EXPECT_FLOAT_EQ(node->getRotation(), 45);
    EXPECT_EQ(node->getZOrder(), 4);
    EXPECT_FALSE(node->isVisible());
    EXPECT_TRUE(node->isIgnoreAnchorPointForPosition());

    auto* sprite = dynamic_cast<CCSprite*>(node->getChildByTag(1));
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->isFlipX());
    EXPECT_EQ(sprite->getOpacity(), 77);
    EXPECT_EQ(sprite->getColor(), ccc3(10, 20, 30));
    EXPECT_FLOAT_EQ(sprite->getContentSize().width, 2);
    auto* layer = dynamic_cast<CCLayer*>(node->getChildByTag(2));
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->isTouchEnabled());
    EXPECT_EQ(layer->getTouchPriority(), -150);
    auto* colour = dynamic_cast<CCLayerColor*>(node->getChildByTag(3));
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->getOpacity(), 200);
    EXPECT_FLOAT_EQ(colour->getContentSize().height, 40);
    auto* label = dynamic_cast<CCLabelTTF*>(node->getChildByTag(4));
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->getString(), "Hi");
    EXPECT_STREQ(label->getFontName(), "Arial");
    EXPECT_FLOAT_EQ(label->getFontSize(), 22);
    EXPECT_FLOAT_EQ(label->getDimensions().width, 100);
    EXPECT_EQ(label->getHorizontalAlignment(), kCCTextAlignmentRight);
    auto* panel = dynamic_cast<CCScale9Sprite*>(node->getChildByTag(5));
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->getPreferredSize().width, 50);
    auto* menu = dynamic_cast<CCMenu*>(node->getChildByTag(6));
    ASSERT_NE(menu, nullptr);
    auto* item = dynamic_cast<CCMenuItemImage*>(menu->getChildByTag(7));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());
    EXPECT_NE(item->getNormalImage(), nullptr);
    auto* button = dynamic_cast<CCControlButton*>(node->getChildByTag(8));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleForState(CCControlStateNormal), "Go");
    EXPECT_FALSE(button->getZoomOnTouchDown());
    EXPECT_FLOAT_EQ(button->getContentSize().width, 90);
}

}  // namespace

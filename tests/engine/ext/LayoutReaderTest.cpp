/*
 * Tests reading a JSON layout into a node tree: names are bound to members, selectors and custom
 * properties, timelines run, and problems go to a shared text log. Layouts are built in memory or
 * written to a per-test directory that serves as the resource root, then read through a CCBReader
 * and the shared loader library. The test windows, heads, owners and fallbacks note the calls they
 * receive, so a test can check the order of calls as well as the result. The log is the second
 * result of a read, and the fixture clears it before and after a test. Timeline tests put the root
 * in the scene and step the director frame by frame, so the expected frame numbers depend on its
 * 45 frames per second.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "ExtTestSupport.h"
#include "LayoutBuilder.h"
#include "ext/CCBLayoutDocument.h"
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
    // Kept apart from events, so that playing a timeline does not disturb the recorded order of
    // the loading calls.
    std::vector<std::string> completed;
    // These are plain pointers without a retain: they stay usable only while the window's tree
    // holds the nodes.
    CCSprite* icon = nullptr;
    CCMenuItemImage* ok = nullptr;
    CCControlButton* press = nullptr;
    int coldTime = 0;
    int oks = 0, presses = 0;

    // The request is recorded before it is answered, so names that end in nullptr show up in
    // events too.
    SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char* name) override {
        events.push_back(std::string("menu selector ") + name);
        return std::string(name) == "onOk" ? menu_selector(TestWindow::onOk) : nullptr;
    }
    SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char* name) override {
        events.push_back(std::string("control selector ") + name);
        return std::string(name) == "onPress" ? cccontrol_selector(TestWindow::onPress) : nullptr;
    }
    // The result of the cast is also the answer: a node of another class leaves the member null
    // and returns false, just as an unknown name does. For "nobody" that false is what leads to
    // the "not assigned" line in the log.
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
        // The target check makes sure the property was offered for the window itself, not passed
        // up from some child that carries the same name.
        if (std::string(name) == "coldTime" && target == this) {
            coldTime = value->getIntValue();
            return true;
        }
        return false;
    }
    void onNodeLoaded(CCNode* node, CCNodeLoader*) override { events.push_back("loaded"); }
    void completedAnimationSequenceNamed(const char* name) override { completed.push_back(name); }
    void onOk(CCObject*) { ++oks; }
    // Writes to the same list as the delegate method, so one comparison shows both that each was
    // called once and that the delegate came before the callback.
    void sequenceDone() { completed.push_back("callback"); }
    void onPress(CCObject*, CCControlEvent) { ++presses; }
};

// Inherits the layer's property handling and replaces only the creation of the node. The cast to
// TestWindow in the tests succeeds because of this override.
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
        // Names other than "glow" are refused untouched and stay in the loader's pending
        // properties.
        if (std::string(name) != "glow") return false;
        // The value is read before the key is removed, because the removal drops the dictionary's
        // reference to it.
        glow = value->getFloatValue();
        // Taking the key out is what marks the property as handled, since the method still returns
        // false. Without it "glow" would remain pending and could be offered to the root, adding a
        // "custom glow" event and a log line. The name given here must match the one used at
        // registration.
        CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary()->getCCNodeLoader("GlowSprite")->getCustomProperties()->removeObjectForKey("glow");
        return false;
    }
};

class GlowSpriteLoader : public CCSpriteLoader {
public:
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(GlowSpriteLoader, loader);
    CCB_VIRTUAL_NEW_AUTORELEASE_CREATECCNODE_METHOD(GlowSprite);
};

// Builds the layout shared by the binding and the timeline tests. It mixes names TestWindow
// accepts with two it refuses, "unknownThing" and "nobody", so a successful read still leaves
// exactly two log lines.
LayoutBuilder windowLayout() {
    LayoutNode root("TestWindow");
    root.contentSize(200, 100).customInt("coldTime", 500).customString("unknownThing", "x");
    // The id is what timeline tracks refer to, while the member name is what gets bound; they are
    // equal here, but serve separate purposes.
    root.child(LayoutNode("CCSprite").id("icon").member("icon").position(10, 20).prop("opacity", 0));
    root.child(LayoutNode("CCMenu").child(LayoutNode("CCMenuItemImage").member("ok").selector("onOk")));
    root.child(LayoutNode("CCControlButton").member("press").selector("onPress").prop("title", "Go"));
    // Has no member name, so it adds no member event; the tag is how the test finds it.
    root.child(LayoutNode("GlowSprite").customFloat("glow", 1.5f).tag(7));
    root.child(LayoutNode("CCLabelTTF").member("nobody").prop("string", "hi").prop("fontSize", 20));
    LayoutBuilder layout(root);
    // No autoplay is asked for, so after reading the icon keeps its own opacity 0 and position
    // (10, 20) until a test starts "shine".
    layout.sequence("shine", 0.5f)
        .track("icon", "opacity", {{0.0f, 0}, {0.5f, 255}})
        .track("icon", "position", {{0.0f, LayoutBuilder::vec2(10, 20)}, {0.5f, LayoutBuilder::vec2(110, 20)}});
    return layout;
}

// Prepares a clean log, the two test loaders and an empty resource root for each test, and offers
// helpers for reading text and searching the log.
class ExtLayoutReaderTest : public exttest::ExtTest {
protected:
    void SetUp() override {
        ExtTest::SetUp();
        // The log belongs to the class, not to a reader, so lines from an earlier test would
        // otherwise spoil the checks on its size.
        CCBReader::clearLog();
        library = CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary();
        library->registerCCNodeLoader("TestWindow", TestWindowLoader::loader());
        library->registerCCNodeLoader("GlowSprite", GlowSpriteLoader::loader());
        // Process id and test name together keep the directories apart when several test processes
        // run at once.
        dir = std::filesystem::temp_directory_path() /
              ("layout_test_" + std::to_string(::getpid()) + "_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir);
        CCFileUtils::sharedFileUtils()->setResourceRoot(dir.string());
    }
    void TearDown() override {
        CCBReader::clearLog();
        // Removes whatever the test wrote, so a later run under the same process id and test name
        // starts without old layout files.
        std::filesystem::remove_all(dir);
        ExtTest::TearDown();
    }
    // Reads text without an owner and returns the root, or null on failure. The caller gets no
    // reference of its own and must not release the node; tests that step frames add it to the
    // scene first.
    CCNode* read(const std::string& text) {
        auto* reader = new CCBReader(library);
        // The last argument names the layout in messages: it is the "test.ccbi" at the start of
        // the include chains expected further down.
        CCNode* root = reader->readNodeGraphFromData(text.data(), text.size(), nullptr, "test.ccbi");
        reader->release();
        return root;
    }
    bool logHas(const std::string& part) {
        // A part of a line is enough for a match, so tests can name the reason without fixing the
        // whole wording.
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
    // A failed read and a root of the wrong class both give null here, so the one assertion covers
    // both, and the log text tells them apart.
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
    // The whole list is compared, so a missing, extra or reordered call fails the test.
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
    // Calling through the menu item shows that the resolved selector was really attached to the
    // window, which the recorded events alone do not prove.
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
    // The reader leaves the animation manager on the root as its user object, which is how it can
    // be reached after the reader has been released.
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
    // 22 frames make 0.489 s, still short of 0.5 s, so nothing may have been reported yet.
    director()->stepFrames(11);
    EXPECT_TRUE(window->completed.empty());
    director()->stepFrames(1);
    EXPECT_EQ(window->completed, (std::vector<std::string>{"shine", "callback"}));
    EXPECT_EQ(window->icon->getOpacity(), 255);
    EXPECT_FLOAT_EQ(window->icon->getPositionX(), 110);
    EXPECT_EQ(manager->getRunningSequenceName(), nullptr);
    // Runs well past the end to show that the sequence neither repeats nor reports its completion
    // again.
    director()->stepFrames(30);
    EXPECT_EQ(window->completed.size(), 2u);
    // The root as the callback's target is not retained: nothing leaks (the fixture counts).
}

TEST_F(ExtLayoutReaderTest, LayoutOnDiskLoadsThroughTheGamePathWithAutoplayAndChaining) {
    LayoutNode root("TestWindow");
    root.child(LayoutNode("CCSprite").id("icon").member("icon"));
    LayoutBuilder layout(root);
    // "intro" starts by itself and names "idle" as the one to follow. Its icon is hidden at 0 s
    // and shown from 0.1 s, so visibility tells whether the first key was applied and whether time
    // has moved on.
    layout.sequence("intro", 0.2f, true, "idle").track("icon", "visible", {{0.0f, false}, {0.1f, true}});
    // Has no tracks, yet must still last its 0.1 s and report completion: 0.1 * 45 = 4.5, so it
    // ends on the fifth frame.
    layout.sequence("idle", 0.1f);
    ASSERT_TRUE(layout.writeTo((dir / "ccb" / "test" / "TestWindow.ccbi").string()));

    // The path with and without the extension must lead to the same file.
    for (const char* path : {"ccb/test/TestWindow", "ccb/test/TestWindow.ccbi"}) {
        auto* reader = new CCBReader(library);
        auto* window = dynamic_cast<TestWindow*>(reader->readNodeGraphFromFile(path));
        ASSERT_NE(window, nullptr) << path << "\n" << logText();
        // Compared before the release, while the reader can still be asked for its manager.
        EXPECT_EQ(reader->getAnimationManager(), window->getUserObject());
        // Set before the first frame is stepped, so that the end of the autoplayed "intro" reaches
        // the window.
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
        // Leaves the scene empty for the second path, so only one window's timelines run at a
        // time.
        window->removeFromParentAndCleanup(true);
    }
    EXPECT_TRUE(CCBReader::log().empty()) << logText();
    auto* reader = new CCBReader(library);
    // Passed without an extension, but the expected message has ".ccbi": the name is completed
    // before the file is looked up.
    EXPECT_EQ(reader->readNodeGraphFromFile("ccb/test/Absent"), nullptr);
    reader->release();
    EXPECT_TRUE(logHas("ccb/test/Absent.ccbi: layout file not found")) << logText();
}

TEST_F(ExtLayoutReaderTest, MalformedLayoutsGiveNullAndAClearReason) {
    std::string deep = "{\"class\": \"CCNode\"}";
    // Wraps the text 80 times around the first node, which gives a chain of 81 nested nodes.
    for (int i = 0; i < 80; ++i) deep = "{\"class\": \"CCNode\", \"children\": [" + deep + "]}";
    // The extra text lands after the root value inside the outer object, so it has to begin with
    // its own comma.
    auto wrap = [](const std::string& root, const std::string& extra = "") {
        return "{\"format\": \"layout/1\", \"root\": " + root + extra + "}";
    };
    struct Case { const char* name; std::string text; const char* reason; };
    // Each entry has one fault and a fragment of its expected reason. Two of them concern depth:
    // "too deep" has 81 nodes, about 162 levels of JSON, and must be refused for its node nesting,
    // whereas 300 brackets must already fail as invalid JSON, before the unknown field "x" that
    // holds them is reported.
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
        {"sub-file without a file", wrap("{\"class\": \"CCNode\", \"children\": [{\"class\": \"CCBFile\"}]}"), "needs a \"file\""},
        {"file on another class", wrap("{\"class\": \"CCNode\", \"children\": [{\"class\": \"CCSprite\", \"file\": \"a\"}]}"), "only a CCBFile node"},
        {"sub-file with children", wrap("{\"class\": \"CCNode\", \"children\": [{\"class\": \"CCBFile\", \"file\": \"a\", \"children\": []}]}"), "takes no \"children\""},
        {"sub-file at the root", wrap("{\"class\": \"CCBFile\", \"file\": \"a\"}"), "the root cannot be a sub-file"},
        {"nested past the JSON limit", wrap("{\"class\": \"CCNode\", \"x\": " + std::string(300, '[') + std::string(300, ']') + "}"), "not valid JSON"},
    };
    for (const Case& c : cases) {
        // Without this, a reason logged by an earlier case could satisfy a later one; several
        // cases share "not valid JSON" or "duration".
        CCBReader::clearLog();
        EXPECT_EQ(read(c.text), nullptr) << c.name;
        EXPECT_TRUE(logHas(c.reason)) << c.name << ":\n" << logText();
    }
}

TEST_F(ExtLayoutReaderTest, RecoverableProblemsAreLoggedAndTheRestLoads) {
    CCTexture2D* white = CCTextureCache::sharedTextureCache()->whiteTexture();
    ASSERT_NE(white, nullptr);
    // Registers "dot.png" so that its node loads its frame, while "gone.png" is the one that has
    // to be reported.
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(CCSpriteFrame::createWithTexture(white, CCRect(0, 0, 2, 2)), "dot.png");
    // A plain CCNode as root implements none of the binding interfaces, so the selector of the
    // menu item finds nobody to resolve it.
    LayoutNode root("CCNode");
    root.prop("colour", 1)                                              // unknown property
        .prop("position", "left")                                       // wrong shape
        .child(LayoutNode("CCSprite").id("a").prop("frame", "gone.png"))  // missing frame
        .child(LayoutNode("CCSprite").id("b").prop("frame", "dot.png").prop("opacity", 300))
        .child(LayoutNode("CCMenuItemImage").selector("onOk"))          // no root resolver
        .child(LayoutNode("CCSprite").selector("onOk", "owner"));       // no owner given
    LayoutBuilder layout(root);
    // Each track fails in its own way: no such node, no such property, a value of the wrong type,
    // and a frame that is not registered.
    layout.sequence("s", 1.0f)
        .track("nobody", "opacity", {{0.0f, 0}})
        .track("a", "wobble", {{0.0f, 0}})
        .track("b", "opacity", {{0.0f, "bright"}})
        .track("b", "frame", {{0.0f, "gone.png"}});
    CCNode* node = read(layout.text());
    ASSERT_NE(node, nullptr) << logText();
    // The children with faulty properties or selectors are kept; only the faulty setting is
    // dropped.
    EXPECT_EQ(node->getChildrenCount(), 4u);
    // Searched one by one, so the order of the messages does not matter.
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
        // The layout asks for the owner as target, so the target must be this object. "spare" is
        // refused here, which passes it on to the reader's fallback.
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

// Stands behind the root and the owner: it records what reaches it, and accepts "spare" and the
// custom properties so that nothing is left to log.
class Fallback : public CCBMemberVariableAssigner, public CCNodeLoaderListener {
public:
    std::vector<std::string> events;
    bool onAssignCCBMemberVariable(CCObject*, const char* name, CCNode*) override {
        events.push_back(std::string("member ") + name);
        return std::string(name) == "spare";
    }
    bool onAssignCCBCustomProperty(CCObject*, const char* name, CCBValue* value) override {
        // Includes the value as well as the name, so the comparison also shows that the string
        // arrived intact.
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
    // Lives on the stack and is handed over as a plain pointer, so it has to outlive the reader,
    // which is released further down in the same scope.
    Fallback fallback;
    // The fallback serves as both member assigner and node listener. The resolver between them is
    // null, so "onClick" can only be resolved by the owner.
    auto* reader = new CCBReader(library, &fallback, nullptr, &fallback);
    CCNode* node = reader->readNodeGraphFromData(text.data(), text.size(), owner);
    EXPECT_EQ(reader->getOwner(), owner);
    reader->release();
    ASSERT_NE(node, nullptr) << logText();
    ASSERT_NE(owner->panel, nullptr);
    EXPECT_NE(dynamic_cast<CCLayer*>(owner->panel), nullptr);
    // Index 1 is the menu item, added after the layer.
    static_cast<CCMenuItem*>(node->getChildren()->objectAtIndex(1))->activate();
    EXPECT_EQ(owner->clicks, 1);
    // No node here listens itself, so the reader's listener hears every node, children first.
    std::vector<std::string> expected = {"custom theme=dark", "loaded", "member spare", "loaded", "loaded"};
    // There is no "member panel" in the list because the owner accepted it. The root's custom
    // property comes first, yet its own "loaded" is last, after both children.
    EXPECT_EQ(fallback.events, expected);
    EXPECT_TRUE(CCBReader::log().empty()) << logText();
    // Created with new and not autoreleased, so the test gives back its own reference.
    owner->release();
}

// Puts one node of each standard class into a single layout, gives it the properties its loader
// knows, and reads them back through the getters.
TEST_F(ExtLayoutReaderTest, EveryEngineLoaderAppliesItsStandardProperties) {
    CCTexture2D* white = CCTextureCache::sharedTextureCache()->whiteTexture();
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(CCSpriteFrame::createWithTexture(white, CCRect(0, 0, 2, 2)), "dot.png");
    Json::Value rgb(Json::arrayValue);
    for (int c : {10, 20, 30}) rgb.append(c);
    Json::Value flip(Json::arrayValue);
    // The two flags are for x and y; they differ so that a mix-up of the axes would hide the flip
    // checked below.
    flip.append(true);
    flip.append(false);
    Json::Value insets(Json::arrayValue);
    for (int c : {1, 1, 0, 0}) insets.append(c);
    LayoutNode root("CCNode");
    // The two scales differ, so checking y for 3 also shows that the pair is not applied as one
    // value.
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
    // Unknown properties and bad values are logged, so an empty log also speaks for settings that
    // are not read back below, such as the insets or the button's background.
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
    // The layout gives no size, so the width of 2 comes from the 2 by 2 frame.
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

// A head as the game nests one: a class of its own, with members, a selector and a timeline of
// its own file.
class TestHead : public CCSprite,
                 public CCBSelectorResolver,
                 public CCBMemberVariableAssigner,
                 public CCNodeLoaderListener {
public:
    CREATE_FUNC(TestHead)
    std::vector<std::string> events;
    CCSprite* face = nullptr;
    CCNode* badge = nullptr;
    int taps = 0;
    // The layout names "owner" as target. For a nested file this must be its own root, so the test
    // for this fails if the outer window or null is passed instead.
    SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override {
        return target == this && std::string(name) == "onTap" ? menu_selector(TestHead::onTap) : nullptr;
    }
    SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char*) override { return nullptr; }
    bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override {
        // Recorded before the target is checked, so a binding meant for another object would show
        // up as well.
        events.push_back(std::string("member ") + name);
        if (target != this) return false;
        if (std::string(name) == "face") return (face = dynamic_cast<CCSprite*>(node)) != nullptr;
        if (std::string(name) == "badge") return (badge = node) != nullptr;
        return false;
    }
    void onNodeLoaded(CCNode*, CCNodeLoader*) override { events.push_back("loaded"); }
    void onTap(CCObject*) { ++taps; }
};

class TestHeadLoader : public CCSpriteLoader {
public:
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(TestHeadLoader, loader);
    CCB_VIRTUAL_NEW_AUTORELEASE_CREATECCNODE_METHOD(TestHead);
};

// Adds a loader for the nested class and helpers that write layouts to files, since sub-files are
// found by path under the resource root.
class ExtSubFileTest : public ExtLayoutReaderTest {
protected:
    void SetUp() override {
        ExtLayoutReaderTest::SetUp();
        library->registerCCNodeLoader("TestHead", TestHeadLoader::loader());
    }
    void TearDown() override {
        // Takes out the extra registration first, in the reverse order of SetUp, because the
        // library is shared.
        library->unregisterCCNodeLoader("TestHead");
        ExtLayoutReaderTest::TearDown();
    }
    void write(const std::string& name, const LayoutBuilder& layout) {
        // A fatal assertion leaves only this helper; the calling test goes on, but is marked as
        // failed.
        ASSERT_TRUE(layout.writeTo((dir / name).string()));
    }
    // Takes raw text, so a test can write a file that the builder would not produce. An output
    // stream does not create directories, so they are made first.
    void write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((dir / name).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the file is read.
        std::ofstream(dir / name) << text;
    }
    // A window whose "icon" member is the sub-file node.
    static LayoutNode windowWith(const std::string& file) {
        LayoutNode root("TestWindow");
        // The same node is bound as member "icon" and known to tracks as "head", so a test can
        // tell binding from animation.
        root.child(LayoutNode::subFile(file).member("icon").position(70, 80).id("head"));
        return root;
    }
    static LayoutBuilder head() {
        LayoutNode root("TestHead");
        // The position (1, 2) is meant to lose against the one in the outer file, while the size
        // is meant to stay. The children then mix the default target with "owner", which both have
        // to mean this root.
        root.position(1, 2).contentSize(120, 60)
            .child(LayoutNode("CCSprite").member("face").id("face"))
            .child(LayoutNode("CCNode").member("badge", "owner"))
            .child(LayoutNode("CCMenu").child(LayoutNode("CCMenuItemImage").selector("onTap", "owner")));
        LayoutBuilder layout(root);
        layout.sequence("blink", 0.2f, true).track("face", "visible", {{0.0f, false}, {0.1f, true}});
        return layout;
    }
};

}  // namespace

TEST_F(ExtSubFileTest, TheNestedRootTakesThePlaceOfItsNodeWithItsOwnBindingsAndTimeline) {
    write("ccb/test/Head.ccbi", head());
    LayoutBuilder outer(windowWith("ccb/test/Head"));
    outer.sequence("slide", 0.5f).track("head", "position", {{0.0f, LayoutBuilder::vec2(70, 80)}, {0.5f, LayoutBuilder::vec2(170, 80)}});
    const std::string text = outer.text();
    std::vector<std::pair<CCNode*, CCBAnimationManager*>> roots;
    auto* reader = new CCBReader(library);
    // Collects each root with its manager in the order in which the files are finished; the test
    // expects the nested one first.
    reader->setRootLoadedCallback([&](CCNode* root, CCBAnimationManager* manager) { roots.emplace_back(root, manager); });
    auto* window = dynamic_cast<TestWindow*>(reader->readNodeGraphFromData(text.data(), text.size(), nullptr, "outer.ccbi"));
    CCBAnimationManager* outerManager = reader->getAnimationManager();
    reader->release();
    ASSERT_NE(window, nullptr) << logText();
    EXPECT_TRUE(CCBReader::log().empty()) << logText();

    auto* nested = dynamic_cast<TestHead*>(window->icon);
    ASSERT_NE(nested, nullptr) << "made by the class loader of the nested file's root";
    EXPECT_EQ(nested->getParent(), window);
    EXPECT_EQ(nested->getPosition(), CCPoint(70, 80)) << "the outer file places it";
    EXPECT_FLOAT_EQ(nested->getContentSize().width, 120) << "its own file sizes it";
    EXPECT_EQ(window->events, (std::vector<std::string>{"member icon", "loaded"})) << "nested names never reach the window";
    EXPECT_EQ(nested->events, (std::vector<std::string>{"member face", "member badge", "loaded"}));
    ASSERT_NE(nested->face, nullptr);
    ASSERT_NE(nested->badge, nullptr) << "the nested file's owner is its root";
    // Index 2 is the menu in the nested file, and its only child is the item with the "onTap"
    // selector.
    static_cast<CCMenuItem*>(static_cast<CCNode*>(nested->getChildren()->objectAtIndex(2))->getChildren()->objectAtIndex(0))->activate();
    EXPECT_EQ(nested->taps, 1);

    // Each file has its timelines; the nested one is told first.
    auto* nestedManager = dynamic_cast<CCBAnimationManager*>(nested->getUserObject());
    ASSERT_NE(nestedManager, nullptr);
    EXPECT_NE(nestedManager, outerManager);
    EXPECT_EQ(nestedManager->getRootNode(), nested);
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0], std::make_pair(static_cast<CCNode*>(nested), nestedManager));
    EXPECT_EQ(roots[1], std::make_pair(static_cast<CCNode*>(window), outerManager));
    scene()->addChild(window);
    // The first key of "blink" hides the face, so being hidden before any frame has run shows that
    // the timeline has begun.
    EXPECT_FALSE(nested->face->isVisible()) << "the nested autoplay started";
    outerManager->runAnimationsForSequenceNamed("slide");
    // 23 frames are 0.511 s. That is past the 0.5 s of "slide", so x has reached 170, and past the
    // 0.1 s key that shows the face again.
    director()->stepFrames(23);
    EXPECT_TRUE(nested->face->isVisible());
    EXPECT_FLOAT_EQ(nested->getPositionX(), 170) << "the outer timeline moves the nested root by the node's id";
    window->removeFromParentAndCleanup(true);
}

TEST_F(ExtSubFileTest, ABadSubFileLeavesAPlainNodeAndAReason) {
    write("ccb/test/Broken.ccbi", std::string("{\"format\": \"layout/1\", \"root\": "));
    write("ccb/test/Unknown.ccbi", LayoutBuilder(LayoutNode("Nope")));
    write("ccb/test/Self.ccbi", LayoutBuilder(LayoutNode("TestHead").child(LayoutNode::subFile("ccb/test/Self"))));
    write("ccb/test/Ping.ccbi", LayoutBuilder(LayoutNode("TestHead").child(LayoutNode::subFile("ccb/test/Pong.ccbi"))));
    write("ccb/test/Pong.ccbi", LayoutBuilder(LayoutNode("TestHead").child(LayoutNode::subFile("ccb/test/Ping"))));
    // Two files more than the limit allows. With a limit of 8 this writes Level0 to Level9, each
    // including the next.
    const int levels = CCBLayoutLimits::maxFileNesting + 2;
    for (int i = 0; i < levels; ++i)
        write("ccb/test/Level" + std::to_string(i) + ".ccbi",
              LayoutBuilder(LayoutNode("TestHead").child(LayoutNode::subFile("ccb/test/Level" + std::to_string(i + 1)))));
    // Ends the chain with a file that exists, so that the depth limit is the reason for stopping
    // and not a missing file.
    write("ccb/test/Level" + std::to_string(levels) + ".ccbi", LayoutBuilder(LayoutNode("TestHead")));
    // This file does exist where "ccb/test/../../outside" points, so the refusal must come from
    // the ".." in the path.
    write("outside.ccbi", head());

    struct Case { const char* file; const char* reason; };
    const Case cases[] = {
        {"ccb/test/Absent", "sub-file \"ccb/test/Absent\": layout file not found"},
        {"ccb/test/Broken", "malformed layout: not valid JSON"},
        {"ccb/test/Unknown", "unknown class Nope"},
        {"ccb/test/../../outside", "cannot climb out with \"..\""},
        {"/etc/passwd", "relative to the resource root"},
        {"ccb\\test\\Head", "backslash"},
    };
    for (const Case& c : cases) {
        CCBReader::clearLog();
        LayoutNode root("CCNode");
        // Tag and position belong to the outer file, so they have to survive when the sub-file
        // itself cannot be used.
        root.child(LayoutNode::subFile(c.file).tag(5).position(3, 4));
        CCNode* node = read(LayoutBuilder(root).text());
        ASSERT_NE(node, nullptr) << c.file;
        CCNode* standIn = node->getChildByTag(5);
        ASSERT_NE(standIn, nullptr) << c.file;
        // Compares the exact type; a dynamic_cast to CCNode would also accept a TestHead or
        // another subclass.
        EXPECT_EQ(typeid(*standIn), typeid(CCNode)) << c.file;
        EXPECT_EQ(standIn->getPosition(), CCPoint(3, 4)) << c.file;
        EXPECT_TRUE(logHas(c.reason)) << c.file << "\n" << logText();
        EXPECT_TRUE(logHas("a plain node stands in")) << c.file << "\n" << logText();
    }
    // Loops and depth end with a plain node inside the files that did read.
    struct Chain { const char* file; const char* reason; int depth; };
    const Chain chains[] = {
        {"ccb/test/Self", "the layout includes itself (test.ccbi > ccb/test/Self.ccbi > ccb/test/Self.ccbi)", 1},
        {"ccb/test/Ping", "includes itself (test.ccbi > ccb/test/Ping.ccbi > ccb/test/Pong.ccbi > ccb/test/Ping.ccbi)", 2},
        {"ccb/test/Level0", "sub-files nested more than 8 deep", CCBLayoutLimits::maxFileNesting},
    };
    for (const Chain& c : chains) {
        CCBReader::clearLog();
        LayoutNode root("CCNode");
        root.child(LayoutNode::subFile(c.file));
        CCNode* node = read(LayoutBuilder(root).text());
        ASSERT_NE(node, nullptr) << c.file;
        int heads = 0;
        CCNode* at = static_cast<CCNode*>(node->getChildren()->objectAtIndex(0));
        // Follows the first child downwards while it is a TestHead, and leaves the first node of
        // another class in "at" for the type check.
        while (auto* h = dynamic_cast<TestHead*>(at)) {
            ++heads;
            at = static_cast<CCNode*>(h->getChildren()->objectAtIndex(0));
        }
        EXPECT_EQ(heads, c.depth) << c.file;
        EXPECT_EQ(typeid(*at), typeid(CCNode)) << c.file;
        EXPECT_TRUE(logHas(c.reason)) << c.file << "\n" << logText();
    }
}

TEST_F(ExtSubFileTest, TheNodeLimitCountsEverySubFile) {
    LayoutNode big("TestHead");
    // 299 children and the root make 300 nodes per file.
    for (int i = 0; i < 299; ++i) big.child(LayoutNode("CCNode"));
    write("ccb/test/Big.ccbi", LayoutBuilder(big));
    LayoutNode root("CCNode");
    for (int i = 0; i < 100; ++i) root.child(LayoutNode::subFile("ccb/test/Big"));
    CCNode* node = read(LayoutBuilder(root).text());
    ASSERT_NE(node, nullptr) << logText();
    int nested = 0;
    // The cast gives null for a plain replacement node, so only sub-files that were really loaded
    // add one.
    for (CCObject* child : node->getChildren()->data()) nested += dynamic_cast<TestHead*>(child) != nullptr;
    // The integer division drops a sub-file that would fit only in part: for a limit of 10000,
    // 9899 / 300 gives 32. All hundred together would need 101 + 30000 = 30101 nodes, so the test
    // relies on a limit below that.
    EXPECT_EQ(nested, (CCBLayoutLimits::maxNodes - 101) / 300) << "the file's 101 nodes, then 300 per sub-file";
    // Sub-files beyond the limit still leave a node in their place, so the number of children does
    // not change.
    EXPECT_EQ(node->getChildrenCount(), 100u);
    EXPECT_TRUE(logHas("too many nodes with the sub-files")) << logText();
}

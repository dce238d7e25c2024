/*
 * Checks the game-wide state in Global: values read from the configuration file, text checks and
 * the word filter, download addresses and resource versions, the list of awaited replies, and the
 * gate that allows or refuses hero actions. Most tests walk a table of cases and name the failing
 * one in the message. Where Global reads files, the file is put in place and the old instance
 * destroyed before the next one is asked for. Hero is not covered by the fixture's reset, so the
 * test that makes one also clears it.
 */
#include <vector>

#include "AppTestSupport.h"
#include "core/CCArray.h"
#include "NpkWriter.h"
#include "roles/Hero.h"

using apptest::AppTest;

namespace {

const char* const kCn = "\xE4\xB8\xAD";  // one Chinese character

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

class GlobalTest : public AppTest {
protected:
    // A configuration package holding the given string table, found through the search path.
    void writeStrings(const std::string& entries) {
        apptest::writeText(base() / "pack" / "Strings.plist",
                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entries +
                               "</dict></plist>");
        std::filesystem::create_directories(resRoot() / "data");
        // ASSERT_TRUE returns from this helper alone; the calling test carries on and fails at its
        // own checks.
        ASSERT_TRUE(fixtures::packFolder((base() / "pack").string(), (resRoot() / "data" / "config.cmd").string(),
                                         27, 0x1010));
    }
};

}  // namespace

TEST_F(GlobalTest, ConfigurationCases) {
    struct Case {
        const char* name;
        const char* file;  // null: no file
        const char* appId;
        const char* minVer;
        const char* maxVer;
        bool need2nd;
        const char* server;
    };
    // A file that cannot be parsed, or whose root is not an object, leaves every default in place.
    // A field of the wrong type is passed over by itself. need_2nd_res counts only as the number
    // 1: both 2 and the text "1" leave it false.
    const Case cases[] = {
        {"missing file", nullptr, "test", "2", "2", false, ""},
        {"malformed", "{\"appId\": \"9\",", "test", "2", "2", false, ""},
        {"not an object", "[1, 2]", "test", "2", "2", false, ""},
        {"empty", "", "test", "2", "2", false, ""},
        {"partial", "{\"appId\": \"77\"}", "77", "2", "2", false, ""},
        {"with comments",
         "// desktop\n{ /* ids */ \"appId\": \"5\", \"need_2nd_res\": 1, \"serverlistMinVer_a\": \"3\",\n"
         "\"serverlistMaxVer_a\": \"8\", \"server\": \"http://a/\" }",
         "5", "3", "8", true, "http://a/"},
        {"need_2nd_res other than 1", "{\"need_2nd_res\": 2}", "test", "2", "2", false, ""},
        {"wrong types keep defaults", "{\"appId\": 5, \"need_2nd_res\": \"1\", \"server\": []}", "test", "2", "2",
         false, ""},
    };
    // The brackets are balanced, so it is the depth of 500 that gets this text refused, not its
    // syntax. Case keeps just a pointer to the characters, so this string has to outlive the loop
    // below.
    const std::string deep = "{\"appId\": " + std::string(500, '[') + std::string(500, ']') + "}";
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.push_back({"nested past the parser's limit", deep.c_str(), "test", "2", "2", false, ""});
    for (const Case& c : all) {
        // The configuration is taken in by a new instance, so the old one is destroyed and the
        // file replaced before Instance() is called. Removing the file first also gives the case
        // without one a clean start.
        Global::DestoryInstance();
        std::filesystem::remove(resRoot() / Global::kConfigFile);
        if (c.file) writeRes(Global::kConfigFile, c.file);
        Global* global = Global::Instance();
        EXPECT_EQ(global->getAppId(), c.appId) << c.name;
        EXPECT_EQ(global->getServerlistMinVer(), c.minVer) << c.name;
        EXPECT_EQ(global->getServerlistMaxVer(), c.maxVer) << c.name;
        EXPECT_EQ(global->isNeed2ndRes(), c.need2nd) << c.name;
        EXPECT_EQ(global->getAccountCenterUrl(), c.server) << c.name;
    }
}

TEST(GlobalTextChecks, NameLengthAndChineseCount) {
    struct Case {
        const char* name;
        std::string text;
        int limit;
        bool atMost;
        bool atLeast;
        int chinese;
    };
    // A letter weighs 1 and a multi-byte character 2, and the total is compared with twice the
    // limit. Five Chinese and three letters make 13 against 12, so "at most 6" fails and "at least
    // 6" holds; six Chinese make exactly 12 and pass both. A cut-off sequence still weighs 2,
    // giving 1 + 2 = 3 against 2, while stray continuation bytes weigh 1 each.
    const Case cases[] = {
        {"six Chinese, limit 6", repeat(kCn, 6), 6, true, true, 6},
        {"five Chinese and three letters", repeat(kCn, 5) + "abc", 6, false, true, 5},
        {"two letters then two Chinese", std::string("ab") + kCn + kCn, 6, true, false, 2},
        {"two-byte character counts 2", "\xC3\xA9", 1, true, true, 1},
        {"empty", "", 1, true, false, 0},
        {"broken sequence at the end", std::string("a") + "\xE4\xB8", 1, false, true, 1},
        {"lone continuation bytes", "\x80\x80", 1, true, true, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Global::validateChineseName(c.text.c_str(), c.limit, false), c.atMost) << c.name;
        EXPECT_EQ(Global::validateChineseName(c.text.c_str(), c.limit, true), c.atLeast) << c.name;
        // What is counted is multi-byte characters, not Chinese script: the accented two-byte
        // letter counts as 1 too.
        EXPECT_EQ(Global::checkChineseNum(c.text.c_str()), c.chinese) << c.name;
    }
    // Null fails even the "at most" check, unlike the empty name, which passes it.
    EXPECT_FALSE(Global::validateChineseName(nullptr, 6, false));
    EXPECT_EQ(Global::checkChineseNum(nullptr), 0);
}

TEST_F(GlobalTest, AllSpaceStrings) {
    // The ideographic space U+3000, which a check for ASCII spaces alone would miss.
    const std::string fullWidth = "\xE3\x80\x80";
    struct Case {
        std::string text;
        bool allSpace;
    };
    for (const Case& c : {Case{"", true}, Case{"  " + fullWidth + " " + fullWidth, true}, Case{" a ", false},
                          Case{fullWidth + kCn, false}}) {
        EXPECT_EQ(Global::isAllSpaceString(c.text.c_str()), c.allSpace) << c.text;
    }
    // Null and empty text count as all spaces, so a caller can refuse a blank name with this one
    // check.
    EXPECT_TRUE(Global::isAllSpaceString(nullptr));
}

TEST_F(GlobalTest, DirtyWordFilter) {
    struct Case {
        const char* name;
        std::string file;
        std::string text;
        std::string expect;
    };
    const std::string longLine(150, 'z');
    // Each match becomes three stars whatever its length, so "abab" turns into six. The words are
    // applied one after another to the changed text: "ab" makes "aba" into "***a", where "**a"
    // then matches from the second star and leaves "****". Words made of stars alone must be
    // skipped, since "*" would turn each star into three and the text would triple with every such
    // line.
    const Case cases[] = {
        {"abab", "ab", "abab", "******"},
        {"aab", "ab\n", "aab", "a***"},
        {"no file", "", "abab", "abab"},
        {"empty lines never match", "\n\r\n\nab\n\n", "xaby", "x***y"},
        {"carriage returns dropped", "ab\r\ncd\r\n", "abcd", "******"},
        {"later words see earlier changes", "ab\n**a\n", "aba", "****"},
        {"over-long line skipped", longLine + "\nab", longLine + "ab", longLine + "***"},
        {"case-sensitive", "AB", "ab", "ab"},
        {"a word inside its own replacement", "a*\na", "a*a", "******"},
        {"words of stars only are skipped", "*\n**\n*\n*\n*\n*\n*\n*\n*\n*\n*\n*\n*\n*\n*\n*\n*\n*\n*\n*\nab", "*ab*", "*****"},
    };
    for (const Case& c : cases) {
        // A new instance for each case keeps the word list of the previous one from being used
        // again.
        Global::DestoryInstance();
        std::filesystem::remove(resRoot() / Global::kDirtyTextFile);
        // An empty file text stands for no file at all, so the old one stays removed.
        if (!c.file.empty()) writeRes(Global::kDirtyTextFile, c.file);
        std::string text = c.text;
        Global::Instance()->ignoreDirtyText(text);
        EXPECT_EQ(text, c.expect) << c.name;
    }
}

TEST_F(GlobalTest, UrlBuildersAndVersionKeys) {
    // The table has to be written before the first lookup: one entry gives the old resource
    // version 7, the other the pattern for the version text.
    writeStrings("<key>resVersionCode</key><string>7</string><key>game_main_ver</key><string>v%s (%d) %n</string>");
    Global* global = Global::Instance();
    EXPECT_EQ(Global::getOldResVersionNum(), 7);
    struct Case {
        const char* url;
        const char* next;
        const char* second;
        const char* full;
    };
    // The next package is the current version plus one, 7 + 1 = 8, while the other two names carry
    // the installed version 5. The first two builders add a missing slash and stay empty for an
    // empty base; the third puts its name straight after the base, so there the base must bring
    // its own slash.
    for (const Case& c : {Case{"res", "res/8.zip", "res/5_x.zip", "res5_0.zip"},
                          Case{"res/", "res/8.zip", "res/5_x.zip", "res/5_0.zip"}, Case{"", "", "", "5_0.zip"}}) {
        global->setDownloadResUrl(c.url);
        EXPECT_EQ(global->getNextDownloadResUrl(), c.next) << c.url;
        EXPECT_EQ(global->getDownload2ndResUrl(), c.second) << c.url;
        EXPECT_EQ(global->getDownloadFullResUrl(), c.full) << c.url;
    }
    // The format comes from a data file, so only its %s and %d are filled.
    EXPECT_EQ(global->getVersionString(), "v1.1.0 (5) %n");

    // Saving 5 stores nothing, so the read falls back to its default of 1. Saving 9, which is
    // above the 7 from the string table, is stored and becomes the current version.
    global->saveNewResVersionNum(5);
    EXPECT_EQ(DataCenter::Instance()->getValueForKey("WENDREL_VORP_CURRENT_RES_VERSION_NUM_KEY", 1), 1);
    global->saveNewResVersionNum(9);
    EXPECT_EQ(global->getCurResVersionField(), 9);
    EXPECT_EQ(DataCenter::Instance()->getValueForKey("WENDREL_VORP_CURRENT_RES_VERSION_NUM_KEY", 1), 9);
    EXPECT_EQ(global->getCurResVersionNumber(), 9);
    // Only the second value counts: after 1 the second package is still reported as missing, after
    // 2 as downloaded.
    global->save2ndResDownloaded(1);
    EXPECT_FALSE(global->is2ndResHasDownloaded());
    global->save2ndResDownloaded(2);
    EXPECT_TRUE(global->is2ndResHasDownloaded());
    EXPECT_FALSE(global->isOrgResourceDownloaded());
    global->saveOrgResourceDownloadedFlag(true);
    EXPECT_TRUE(global->isOrgResourceDownloaded());
    EXPECT_EQ(global->getLocalMainVersionNumber(), 1);
}

namespace {
class WaitingObserver : public cocos2d::CCObject {
public:
    void onNotice(cocos2d::CCObject*) { ++count; }
    int count = 0;
};
}  // namespace

// A sequence number goes from waiting to received when its reply is checked, and is forgotten when
// the notice is posted. Adding, checking and posting are separate calls, so a batch of replies can
// share one notice.
TEST_F(GlobalTest, AwaitedRequestFlow) {
    Global* global = Global::Instance();
    WaitingObserver observer;
    cocos2d::CCNotificationCenter::sharedNotificationCenter()->addObserver(
        &observer, callfuncO_selector(WaitingObserver::onNotice), Global::kWaitingMsgNotification, nullptr);
    global->addWaitingMsg(7);
    global->addWaitingMsg(7);
    global->addWaitingMsg(9);
    EXPECT_TRUE(global->isMsgWaiting(7));
    EXPECT_FALSE(global->checWaitingMsgBySeqNum(8));
    EXPECT_TRUE(global->checWaitingMsgBySeqNum(7));
    // The first check moved 7 out of the waiting list, so a second reply with the same number is
    // not taken as awaited.
    EXPECT_FALSE(global->checWaitingMsgBySeqNum(7)) << "added twice, awaited once";
    EXPECT_FALSE(global->isMsgWaiting(7));
    EXPECT_TRUE(global->isWaitingMsgReceived(7));
    // Checking a reply just records it; the observer hears nothing until the notice is posted.
    EXPECT_EQ(observer.count, 0);
    global->postNewWaitingMsgNotifi();
    EXPECT_EQ(observer.count, 1);
    EXPECT_FALSE(global->isWaitingMsgReceived(7));
    // Posting clears the received numbers but leaves those still waiting, so 9 can be answered
    // later.
    EXPECT_TRUE(global->isMsgWaiting(9));
    EXPECT_TRUE(global->checWaitingMsgBySeqNum(9));
    // Removal also works on a number already received, so a caller can drop it without posting.
    global->removeWaitingMsg(9);
    EXPECT_FALSE(global->isWaitingMsgReceived(9));
    cocos2d::CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(&observer);

    // The tutorial notices carry their object.
    WaitingObserver guide;
    cocos2d::CCNotificationCenter* center = cocos2d::CCNotificationCenter::sharedNotificationCenter();
    center->addObserver(&guide, callfuncO_selector(WaitingObserver::onNotice), Global::kGuideCheckNotification, nullptr);
    center->addObserver(&guide, callfuncO_selector(WaitingObserver::onNotice), Global::kGuideTargetNotification,
                        nullptr);
    global->sendGuideCheckNotify(&guide);
    // A null object does not hold the notice back: the second one still arrives and the count
    // reaches 2.
    global->sendGuideTargetClickNotify(nullptr);
    EXPECT_EQ(guide.count, 2);
    center->removeAllObservers(&guide);
}

TEST_F(GlobalTest, ActionGateReasonCodes) {
    struct Case {
        const char* name;
        int type;
        bool dead, horde, dizzy, silenced, stalling;
        int expect;
    };
    // Each action type tests its own states, and the first that applies gives the reason. Moving
    // is refused for dead, horde, dizzy and stalling; a skill for dead, dizzy, silenced and
    // stalling; an item for stalling alone. So a hero both dizzy and silenced gets "dizzy" for a
    // skill, and a silenced one may still move. A type the gate does not know is allowed in every
    // state.
    const Case cases[] = {
        {"move allowed", kActionTypeMove, false, false, false, false, false, kActionAllowed},
        {"move dead first", kActionTypeMove, true, true, true, false, true, kActionRefusedDead},
        {"move horde before dizzy", kActionTypeMove, false, true, true, false, false, kActionRefusedHorde},
        {"move dizzy", kActionTypeMove, false, false, true, false, false, kActionRefusedDizzy},
        {"move silenced is fine", kActionTypeMove, false, false, false, true, false, kActionAllowed},
        {"move stalling", kActionTypeMove, false, false, false, false, true, kActionRefusedStalling},
        {"skill dead", kActionTypeSkill, true, false, true, true, false, kActionRefusedDead},
        {"skill dizzy before silenced", kActionTypeSkill, false, false, true, true, false, kActionRefusedDizzy},
        {"skill silenced", kActionTypeSkill, false, false, false, true, true, kActionRefusedSilenced},
        {"skill horde is fine", kActionTypeSkill, false, true, false, false, false, kActionAllowed},
        {"skill stalling", kActionTypeSkill, false, false, false, false, true, kActionRefusedStalling},
        {"item stalling", kActionTypeItem, true, false, false, false, true, kActionRefusedStalling},
        {"item dead is fine", kActionTypeItem, true, false, false, false, false, kActionAllowed},
        {"unsupported type", 42, true, true, true, true, true, kActionAllowed},
    };
    Hero* hero = Hero::makeInstance();
    for (const Case& c : cases) {
        // All five states are written for every case, because the same hero is reused and a flag
        // left over would change the next reason.
        AbstractPlayer* info = hero->getInfo();
        info->setDead(c.dead);
        info->setHorde(c.horde);
        info->setDizz(c.dizzy);
        info->setSilence(c.silenced);
        // There is no separate stalling flag to set: a stall name that is not empty means the hero
        // is stalling.
        hero->setStallName(c.stalling ? "stall" : "");
        EXPECT_EQ(Global::checkAction(c.type), c.expect) << c.name;
    }
    RoleBase* target = new RoleBase();
    hero->setTarget(target);
    // The test gives up its own reference at once. From here on it only compares the pointer and
    // must not use the object, which may go when the hero lets go of it.
    target->release();
    hero->setIsDoubleChoosedTarget(true);
    // Being hit and moving both return true, so the result does not tell whether the target was
    // dropped. Moving clears both the target and the double-choice flag.
    EXPECT_TRUE(Global::Instance()->breakoffByAction(kActionTypeHurt));
    EXPECT_EQ(hero->getTarget(), target) << "a hit keeps the target";
    EXPECT_TRUE(Global::Instance()->breakoffByAction(kActionTypeMove));
    EXPECT_EQ(hero->getTarget(), nullptr);
    EXPECT_FALSE(hero->getIsDoubleChoosedTarget());
    // The hero pointer is dead after this call. Without a hero there is no state that could refuse
    // an action, so the gate answers "allowed".
    Hero::clearInstance();
    EXPECT_EQ(Global::checkAction(kActionTypeMove), kActionAllowed) << "no hero yet";
}

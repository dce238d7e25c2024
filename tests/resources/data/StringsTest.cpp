/*
 * Checks the lookups of Strings in the table it reads from Strings.plist in the configuration
 * package. A missing key and a value of the wrong type are answered alike: texts come back empty,
 * arrays and objects as null. The table is kept once read, and ResManager keeps the package open,
 * so a changed package shows only after both have been reset. The last test runs against the
 * package from the build instead of a written one.
 */
#include "ResDataFixture.h"

#include "core/CCArray.h"
#include "core/CCDictionary.h"
#include "core/CCString.h"

namespace {

// The table has a text, an array and a dictionary holding one of each, so every kind of lookup can
// also be aimed at a value of the wrong type.
const char* kTable = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>ok</key><string>OK</string>
  <key>names</key><array><string>first</string><string>second</string></array>
  <key>shop</key>
  <dict>
    <key>title</key><string>Shop</string>
    <key>tabs</key><array><string>buy</string><string>sell</string></array>
  </dict>
</dict>
</plist>
)";

class ResStrings : public ResDataFixture {};

TEST_F(ResStrings, Lookups) {
    writeConfigPackage({{"Strings.plist", kTable}});
    Strings* s = Strings::shared();
    struct Case {
        const char* key;
        const char* sub;  // null: one-argument form
        const char* text;
    };
    for (const Case& c : {Case{"ok", nullptr, "OK"}, Case{"names", nullptr, ""}, Case{"shop", nullptr, ""},
                          Case{"missing", nullptr, ""}, Case{"shop", "title", "Shop"}, Case{"shop", "tabs", ""},
                          Case{"shop", "missing", ""}, Case{"ok", "title", ""}, Case{"missing", "title", ""}}) {
        std::string got = c.sub ? s->strForKey(c.key, c.sub) : s->strForKey(c.key);
        EXPECT_EQ(got, c.text) << c.key << "/" << (c.sub ? c.sub : "-");
    }
    for (auto [index, text] : {std::pair{0, "first"}, {1, "second"}, {2, ""}, {-1, ""}}) {
        int i = index;
        EXPECT_STREQ(s->strForKey("names", i), text) << index;
    }
    // A literal 0 is also a null pointer constant; an int variable cannot be taken for a sub key.
    int zero = 0;
    EXPECT_STREQ(s->strForKey("ok", zero), "");
    ASSERT_NE(s->strArrayForKey("names"), nullptr);
    EXPECT_EQ(s->strArrayForKey("names")->count(), 2u);
    EXPECT_EQ(s->strArrayForKey("ok"), nullptr);
    ASSERT_NE(s->strArrayForKey("shop", "tabs"), nullptr);
    EXPECT_EQ(s->strArrayForKey("shop", "title"), nullptr);
    EXPECT_EQ(s->strArrayForKey("missing", "tabs"), nullptr);
    EXPECT_EQ(s->strArrayForKey("ok", "tabs"), nullptr);
    // The object lookups return the stored value untyped, so the casts check that its kind
    // survived the reading.
    EXPECT_NE(dynamic_cast<cocos2d::CCString*>(s->objectByKey("shop", "title")), nullptr);
    EXPECT_EQ(s->objectByKey("shop", "none"), nullptr);
    EXPECT_NE(dynamic_cast<cocos2d::CCDictionary*>(s->strObjectKey("shop")), nullptr);
    EXPECT_EQ(s->strObjectKey("none"), nullptr);
}

TEST_F(ResStrings, NoTableGivesEmptyTexts) {
    for (const char* body : {"", "<plist><dict><key>a</key>", "<plist><array><string>x</string></array></plist>"}) {
        // The empty body stands for no package at all. The other two are a table that breaks off
        // and a well-formed one whose root is an array.
        if (*body) writeConfigPackage({{"Strings.plist", body}});
        // Both singletons outlive a round of the loop, so without these two resets the later
        // bodies would never be read.
        Strings::purgeShared();
        ResManager::shared()->resetNpkData();
        Strings* s = Strings::shared();
        EXPECT_STREQ(s->strForKey("a"), "") << body;
        EXPECT_EQ(s->strArrayForKey("a", "b"), nullptr) << body;
        int i = 0;
        EXPECT_STREQ(s->strForKey("a", i), "") << body;
    }
}

TEST_F(ResStrings, PurgeDataReadsTheNewPackage) {
    writeConfigPackage({{"Strings.plist", kTable}});
    Strings* s = Strings::shared();
    EXPECT_STREQ(s->strForKey("ok"), "OK");
    writeConfigPackage({{"Strings.plist", "<plist><dict><key>ok</key><string>Fine</string></dict></plist>"}}, 25);
    // purgeData alone would read the old table again from the package that is still open.
    ResManager::shared()->resetNpkData();
    s->purgeData();
    EXPECT_STREQ(s->strForKey("ok"), "Fine");
    // The new table has no shop, so an answer here would come from the old one.
    EXPECT_STREQ(s->strForKey("shop", "title"), "");
}

}  // namespace

// The alerts of the road to the game server and back read their texts from the shipped table:
// a key missing there shows an alert with only its button.
TEST_F(ResStrings, TheShippedTableHasEveryConnectionAlert) {
    // copy_file does not create directories, and the temporary root starts out empty.
    std::filesystem::create_directories(m_root / "data");
    std::filesystem::copy_file(std::filesystem::path(CLIENT_BINARY_DIR) / "res" / ResManager::kConfigPackage,
                               path(ResManager::kConfigPackage));
    for (const char* key : {"offline", "connectFail", "connectServer", "noServ", "serverNotWorking", "netConnError",
                            "sdkInitFail", "logining", "wait", "dlServerBusy", "reqServerFail", "serverNoRes",
                            "noInfo", "argErr", "checkFail", "regFail", "nameExist", "passwordWrong", "noUser"}) {
        // An empty text is also the answer for a missing key, so this finds both.
        EXPECT_STRNE(Strings::shared()->strForKey(key), "") << key;
    }
}

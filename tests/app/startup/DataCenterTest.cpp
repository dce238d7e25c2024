/*
 * Checks how DataCenter keeps settings: keys and values are scrambled and handed to CCUserDefault,
 * which writes them to an XML file. The first tests pin down the scrambling alone, and the later
 * ones go through the store and look at the file or at CCUserDefault underneath. To prove that
 * something was really saved, a test drops the shared instances and reads it back through new
 * ones.
 */
#include <set>

#include "AppTestSupport.h"

using apptest::AppTest;

namespace {
// encryptString changes its argument in place. Taking the text by value gives callers a scrambled
// copy they can use inside an expression.
std::string scrambled(std::string text) {
    DataCenter::encryptString(text);
    return text;
}
}  // namespace

TEST(DataCenterScrambling, TheTableIsAPermutationAndTheFormIsFixed) {
    // A set drops duplicates, so 256 distinct values mean that no two bytes share a substitute.
    // Without that, decryption could not be unambiguous.
    std::set<int> values(DataCenterScramble::kSubstitution.begin(), DataCenterScramble::kSubstitution.end());
    EXPECT_EQ(values.size(), 256u);
    // Stored settings depend on these bytes: a change here loses every player's settings.
    EXPECT_EQ(scrambled(""), "W");
    // The form is a leading "W" and two hex digits per byte: 7 letters give 14 digits, and the
    // empty text gives the "W" alone.
    EXPECT_EQ(scrambled("account"), "Wb21313100a1816");
    // The last text holds a NUL, so its length is passed explicitly; a plain literal would end at
    // once.
    for (const std::string& text : {std::string(""), std::string("a"), std::string("\xE4\xB8\xAD\xE6\x96\x87 text"),
                                   std::string("\0\xff\x01", 3)}) {
        std::string round = scrambled(text);
        DataCenter::decryptString(round);
        EXPECT_EQ(round, text);
    }
}

TEST(DataCenterScrambling, MalformedStoredTextReadsAsEmpty) {
    // In order: wrong lead letter, odd number of digits, no hex digits, a bad second digit, and no
    // lead letter at all.
    for (const char* stored : {"X41", "W4", "Wzz", "W4g", "41"}) {
        std::string text = stored;
        DataCenter::decryptString(text);
        EXPECT_EQ(text, "") << stored;
    }
    EXPECT_EQ(DataCenter::hexToChar('b'), 11);
    // Two digits are joined with the first as the high one: 15 * 16 + 15 = 255. Anything that is
    // not a hex digit gives -1.
    EXPECT_EQ(DataCenter::hexToChar('f', 'f'), 255);
    EXPECT_EQ(DataCenter::hexToChar('g'), -1);
}

TEST_F(AppTest, DataCenterRoundTripsWithDefaults) {
    DataCenter* store = DataCenter::Instance();
    EXPECT_EQ(store->getStringForKey("never"), "");
    EXPECT_EQ(store->getStringForKey("never", "dflt"), "dflt");
    EXPECT_EQ(store->getValueForKey("never"), 0);
    EXPECT_EQ(store->getValueForKey("never", 7), 7);
    EXPECT_EQ(store->getBoolForKey("never"), 0);
    EXPECT_EQ(store->getStringForKey(kSaveDataRecentServers, "notFound"), "notFound");

    const std::string chinese = "\xE4\xB8\xAD\xE6\x96\x87|s1";
    store->setStringForKey(chinese, "servers");
    store->setStringForKey("", "empty");
    store->setBoolForKey(true, "yes");
    store->setBoolForKey(false, "no");
    store->setValueForKey(-42, "count");
    store->setValueForKey(3, kSaveDataGraphicsQuality);
    store->setStringForKey("0101", kSaveDataPlayerToggles);

    // Kept across a restarted store: the file is read again.
    DataCenter::DestoryInstance();
    cocos2d::CCUserDefault::purgeSharedUserDefault();
    // The old pointer belongs to the destroyed instance, so it has to be fetched again.
    store = DataCenter::Instance();
    EXPECT_EQ(store->getStringForKey("servers"), chinese);
    // A stored empty string cannot be told from a missing key: the default wins.
    EXPECT_EQ(store->getStringForKey("empty", "dflt"), "dflt");
    // Booleans have three answers: 0 for never stored, 1 for true and 2 for false. Testing the
    // result as a plain condition would take a stored false for true.
    EXPECT_EQ(store->getBoolForKey("yes"), 1);
    EXPECT_EQ(store->getBoolForKey("no"), 2);
    EXPECT_EQ(store->getValueForKey("count", 5), -42);
    EXPECT_EQ(store->getValueForKey(kSaveDataGraphicsQuality), 3);
    EXPECT_EQ(store->getStringForKey(kSaveDataPlayerToggles), "0101");
    EXPECT_EQ(store->getStringForKey("Servers"), "") << "keys are case-sensitive";
}

TEST_F(AppTest, DataCenterStoresOnlyScrambledKeysAndValues) {
    DataCenter::Instance()->setStringForKey("plainvalue", "plainkey");
    DataCenter::Instance()->setValueForKey(12345, "numberkey");
    DataCenter::Instance()->setStringForKey("hunter2", DataCenter::kPasswordKey);
    EXPECT_EQ(DataCenter::Instance()->getStringForKey(DataCenter::kPasswordKey), "") << "never stored";
    std::string raw = apptest::readText(cocos2d::CCUserDefault::getXMLFilePath());
    // Searching an empty text finds nothing, so the checks below would pass without proof if the
    // file could not be read.
    ASSERT_FALSE(raw.empty());
    EXPECT_EQ(raw.find(scrambled("hunter2")), std::string::npos);
    for (const char* plain : {"plainvalue", "plainkey", "numberkey", "12345", "hunter2"}) {
        EXPECT_EQ(raw.find(plain), std::string::npos) << plain;
    }
    cocos2d::CCUserDefault* userDefault = cocos2d::CCUserDefault::sharedUserDefault();
    EXPECT_EQ(userDefault->getStringForKey(scrambled("plainkey").c_str()), scrambled("plainvalue"));
    // Numbers are stored as scrambled decimal text.
    EXPECT_EQ(userDefault->getStringForKey(scrambled("numberkey").c_str()), scrambled("12345"));
}

TEST_F(AppTest, DataCenterReadsAHandEditedValueAsAbsent) {
    // The key is valid but the value lacks the lead letter, so it decrypts to empty and the
    // caller's default of 9 is returned.
    cocos2d::CCUserDefault::sharedUserDefault()->setStringForKey(scrambled("level").c_str(), "not scrambled");
    EXPECT_EQ(DataCenter::Instance()->getValueForKey("level", 9), 9);
    // Too large a number is held at INT_MAX, parsing stops at the first character that is no
    // digit, and a text without digits gives 0.
    EXPECT_EQ(DataCenter::parseInt("99999999999"), INT_MAX);
    EXPECT_EQ(DataCenter::parseInt("-7x"), -7);
    EXPECT_EQ(DataCenter::parseInt("x"), 0);
}

TEST_F(AppTest, DataCenterStartsEmptyOnAnUnreadableSettingsFile) {
    static const char kBroken[] = "<?xml \0\x01 broken";
    // sizeof keeps the NUL in the middle, and the 1 taken off is just the literal's own
    // terminator.
    apptest::writeText(cocos2d::CCUserDefault::getXMLFilePath(), std::string(kBroken, sizeof kBroken - 1));
    cocos2d::CCUserDefault::purgeSharedUserDefault();
    EXPECT_EQ(DataCenter::Instance()->getStringForKey("account", "none"), "none");
    DataCenter::Instance()->setStringForKey("me", "account");
    EXPECT_EQ(DataCenter::Instance()->getStringForKey("account"), "me");
}

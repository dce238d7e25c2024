/*
 * Checks how file names are resolved and read, how user settings live through a reload, and how
 * XML and plist text become engine containers. The tests share a fixture that rebuilds the
 * singletons around two temp folders, one as resource root and one for written files. A settings
 * test acts out a restart by purging the shared CCUserDefault and asking for it again, so the
 * values have to come back from its XML file. The plist tests use both the file loaders and the
 * in-memory reader, and compare a written dictionary with its source in serialized form.
 */
#include <filesystem>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "GfxTestSupport.h"
#include "core/CCArray.h"
#include "core/CCDictionary.h"
#include "core/CCString.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCPlistReader.h"
#include "gfx/CCSAXParser.h"
#include "gfx/CCUserDefault.h"

USING_NS_CC;
using gfxtest::TempDir;

namespace {

// Gives a test fresh singletons bound to its own folders, so no search path, setting or file
// carries over to the next one.
class GfxFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // An instance left by an earlier user would keep its old paths, so it is dropped before
        // the first use here.
        CCFileUtils::purgeFileUtils();
        files = CCFileUtils::sharedFileUtils();
        files->setResourceRoot(res.path());
        // The path has no closing slash and names a folder that TempDir did not make; the writable
        // path test relies on both.
        files->setWritablePath(writable.path() + "w");
    }
    void TearDown() override {
        // The settings go first because their file lies under the writable path that CCFileUtils
        // holds.
        CCUserDefault::purgeSharedUserDefault();
        CCFileUtils::purgeFileUtils();
    }
    TempDir res, writable;
    CCFileUtils* files = nullptr;
};

// dynamic_cast turns a value of another type into null, and callers use the result at once, so the
// key must name a string in the document.
const CCString* str(CCDictionary* d, const char* key) { return dynamic_cast<CCString*>(d->objectForKey(key)); }

}  // namespace

// Setting search paths replaces the default list. a.txt resolves through the root at first, but is
// no longer found once the new list, which lacks the root itself, is in place.
TEST_F(GfxFiles, SearchPathsResolveInOrderWithRootAsDefault) {
    res.write("a.txt", "root");
    res.write("first/b.txt", "first-b");
    res.write("second/b.txt", "second-b");
    res.write("second/c.txt", "second-c");
    TempDir outside;
    outside.write("d.txt", "outside");

    ASSERT_EQ(files->getSearchPaths(), std::vector<std::string>{res.path()});
    EXPECT_EQ(files->fullPathForFilename("a.txt"), res.path() + "a.txt");

    // Relative entries are taken from the resource root, with or without a closing slash, while an
    // absolute entry stands as it is. b.txt lies in both first and second, so its result shows
    // that the earlier entry wins.
    files->setSearchPaths({"first", "second/", outside.path()});
    struct Case { const char* name; std::string expect; };
    // A name that no entry resolves comes back unchanged, as missing.txt and a.txt do.
    for (const Case& c : {Case{"b.txt", res.path() + "first/b.txt"}, Case{"c.txt", res.path() + "second/c.txt"},
                          Case{"d.txt", outside.path() + "d.txt"}, Case{"missing.txt", "missing.txt"},
                          Case{"a.txt", "a.txt"}}) {
        EXPECT_EQ(files->fullPathForFilename(c.name), c.expect) << c.name;
    }
    EXPECT_EQ(files->getStringFromFile("b.txt"), "first-b");
    EXPECT_TRUE(files->isFileExist("c.txt"));
    EXPECT_FALSE(files->isFileExist("a.txt"));
    EXPECT_FALSE(files->isFileExist(""));

    // The non-zero start value proves that a failed read writes 0 to the size.
    unsigned long size = 99;
    EXPECT_EQ(files->getFileData("missing.txt", "rb", &size), nullptr);
    EXPECT_EQ(size, 0u);
    unsigned char* data = files->getFileData("c.txt", "rb", &size);
    ASSERT_NE(data, nullptr);
    // Built from pointer and size, so the check does not lean on a terminating zero.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size), "second-c");
    // The caller owns the buffer from getFileData and frees it with delete[].
    delete[] data;
}

TEST_F(GfxFiles, WritablePathEndsInSlashAndExists) {
    std::string w = files->getWritablePath();
    EXPECT_EQ(w, writable.path() + "w/");
    EXPECT_TRUE(std::filesystem::is_directory(w));
    // The name replaces the last part of the second path, so /x/y/sheet.plist contributes /x/y/.
    // If that path has no folder, or the name is absolute, the name is returned as given.
    EXPECT_EQ(files->fullPathFromRelativeFile("t.png", "/x/y/sheet.plist"), "/x/y/t.png");
    EXPECT_EQ(files->fullPathFromRelativeFile("t.png", "sheet.plist"), "t.png");
    EXPECT_EQ(files->fullPathFromRelativeFile("/abs.png", "/x/sheet.plist"), "/abs.png");
}

// A name is judged by its path segments, not by a search for two dots: a..b.png passes, while a
// segment of just two dots fails even behind a subfolder. Absolute names, backslashes, an embedded
// zero byte and the empty name are refused too.
TEST_F(GfxFiles, NamesFromResourceFilesMustStayInTheirFolder) {
    struct Case { std::string name; bool safe; };
    for (const Case& c : {Case{"tex.png", true}, Case{"sub/tex.png", true}, Case{"a..b.png", true},
                          Case{"../tex.png", false}, Case{"sub/../../x", false}, Case{"..", false},
                          Case{"/etc/passwd", false}, Case{"a\\b.png", false}, Case{std::string("a\0b", 3), false},
                          Case{"", false}}) {
        EXPECT_EQ(CCFileUtils::isSafeRelativeName(c.name), c.safe) << c.name;
    }
}

TEST_F(GfxFiles, UserDefaultSurvivesRestartWithEveryType) {
    CCUserDefault* ud = CCUserDefault::sharedUserDefault();
    ud->setStringForKey("name", "a <b> & \"c\"\nline");
    ud->setIntegerForKey("count", -42);
    ud->setBoolForKey("on", true);
    ud->setFloatForKey("ratio", 0.25f);
    // This value has ten significant digits; a writer that kept six would bring back 1234570 and
    // fail the comparison after the restart.
    ud->setDoubleForKey("big", 1234567.125);
    ud->flush();
    EXPECT_NE(CCUserDefault::getXMLFilePath().find("UserDefault.xml"), std::string::npos);
    // rfind with start 0 can match at the front alone, which makes this a prefix test.
    EXPECT_EQ(CCUserDefault::getXMLFilePath().rfind(files->getWritablePath(), 0), 0u);

    // Dropping the instance discards the values in memory, so the reads below depend on the file.
    CCUserDefault::purgeSharedUserDefault();
    ud = CCUserDefault::sharedUserDefault();
    EXPECT_EQ(ud->getStringForKey("name"), "a <b> & \"c\"\nline");
    EXPECT_EQ(ud->getIntegerForKey("count"), -42);
    EXPECT_TRUE(ud->getBoolForKey("on"));
    EXPECT_FLOAT_EQ(ud->getFloatForKey("ratio"), 0.25f);
    EXPECT_DOUBLE_EQ(ud->getDoubleForKey("big"), 1234567.125);
    EXPECT_EQ(ud->getStringForKey("absent", "dflt"), "dflt");
    EXPECT_EQ(ud->getIntegerForKey("absent", 7), 7);
}

// XML 1.0 text cannot hold control bytes such as 0x01, zero bytes, broken UTF-8, encoded
// surrogates or U+FFFF, so such keys and values need some encoding that undoes itself on load.
// Keys are passed as C strings and end at the first zero byte; values are passed as std::string
// and may contain one.
TEST_F(GfxFiles, UserDefaultKeepsAnyBytesAcrossARestart) {
    struct Case { std::string key, value; };
    const std::vector<Case> cases = {
        {"plain", "text with <xml> & \"quotes\""},
        {std::string("ctl\x01key", 7), std::string("nul\0inside", 11)},
        {"bad utf8", "\xff\xfe\xc0\x80"},
        {"\xe4\xb8\xad", "\xef\xbf\xbf not a character"},
        {"surrogate", "\xed\xa0\x80"},
        {"empty", ""},
    };
    // There is no flush() here: the setters and the purge have to bring the values to disk.
    for (const Case& c : cases) CCUserDefault::sharedUserDefault()->setStringForKey(c.key.c_str(), c.value);
    CCUserDefault::purgeSharedUserDefault();
    // The default differs from the stored values, so a stored empty string is told apart from a
    // lost key.
    for (const Case& c : cases) EXPECT_EQ(CCUserDefault::sharedUserDefault()->getStringForKey(c.key.c_str(), "absent"), c.value) << c.key;
    EXPECT_FALSE(std::filesystem::exists(CCUserDefault::getXMLFilePath() + ".damaged"));
}

TEST_F(GfxFiles, DamagedUserDefaultReadsAsEmpty) {
    CCUserDefault::sharedUserDefault()->setStringForKey("k", "v");
    CCUserDefault::purgeSharedUserDefault();
    std::string path = CCUserDefault::getXMLFilePath();
    std::string whole;
    {
        // The inner scope closes the stream before the loop below rewrites the same file.
        std::ifstream in(path);
        whole.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // One case is a document cut off halfway, the other is no XML at all and starts with a zero
    // byte, hence the explicit length of 10.
    for (const std::string& damaged : {whole.substr(0, whole.size() / 2), std::string("\x00\xff garbage", 10)}) {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the settings are loaded again.
        std::ofstream(path, std::ios::trunc) << damaged;
        CCUserDefault* ud = CCUserDefault::sharedUserDefault();
        EXPECT_EQ(ud->getStringForKey("k", "empty"), "empty");
        ud->setStringForKey("k2", "fresh");  // a damaged file never blocks new writes
        CCUserDefault::purgeSharedUserDefault();
        EXPECT_EQ(CCUserDefault::sharedUserDefault()->getStringForKey("k2"), "fresh");
        // Without this purge the next round would go on with the instance in memory and not read
        // the newly damaged file.
        CCUserDefault::purgeSharedUserDefault();
    }
}

TEST_F(GfxFiles, FailedUserDefaultWriteKeepsThePreviousFile) {
    CCUserDefault* ud = CCUserDefault::sharedUserDefault();
    // No flush() stands between this call and the check for the old text, so the value has to
    // reach the disk without one.
    ud->setStringForKey("k", "old");
    std::string path = CCUserDefault::getXMLFilePath();
    // Reads the file anew on each call, so it shows the disk state and not what the settings hold
    // in memory.
    auto onDisk = [&] {
        std::ifstream in(path);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    // A folder where the temporary file goes makes the write fail before the rename.
    std::filesystem::create_directory(path + ".tmp");
    ud->setStringForKey("k", "new");
    EXPECT_FALSE(ud->flush());
    EXPECT_NE(onDisk().find(">old<"), std::string::npos);
    // A failed flush loses nothing in memory, which is why the later flush can still write the new
    // value.
    EXPECT_EQ(ud->getStringForKey("k"), "new");

    std::filesystem::remove(path + ".tmp");
    EXPECT_TRUE(ud->flush());
    EXPECT_NE(onDisk().find(">new<"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(GfxFiles, SaxTextArrivesInPiecesAndIsJoined) {
    // Records tags and text apart, because the number of text calls is not fixed and would make a
    // joined event string unpredictable.
    struct Collect : CCSAXDelegator {
        std::string events, text;
        int textCalls = 0;
        void startElement(void*, const char* name, const char** atts) override {
            events += std::string("<") + name;
            // atts is a null-terminated list of alternating names and values, hence the step of 2.
            for (int i = 0; atts && atts[i]; i += 2) events += std::string(" ") + atts[i] + "=" + atts[i + 1];
            events += ">";
        }
        void endElement(void*, const char* name) override { events += std::string("</") + name + ">"; }
        void textHandler(void*, const char* s, int len) override {
            // The piece is measured by len in bytes, so it is appended by length and not as a C
            // string.
            text.append(s, static_cast<size_t>(len));
            ++textCalls;
        }
    } collect;
    CCSAXParser parser;
    ASSERT_TRUE(parser.init("UTF-8"));
    parser.setDelegator(&collect);
    std::string doc = "<a x=\"1\"><b>one &amp; two\xe4\xb8\xad</b></a>";
    ASSERT_TRUE(parser.parse(doc.data(), static_cast<unsigned>(doc.size())));
    EXPECT_EQ(collect.events, "<a x=1><b></b></a>");
    EXPECT_EQ(collect.text, "one & two\xe4\xb8\xad");
    // The text of one element came in more than one call, so a delegator that keeps just the
    // latest piece would lose the start.
    EXPECT_GT(collect.textCalls, 1);
    // The closing tag does not match the open b. The 10 is the byte length of the literal.
    EXPECT_FALSE(parser.parse("<a><b></a>", 10));
    EXPECT_FALSE(parser.lastError().empty());
}

// Numbers and booleans are stored as CCString too: 12 reads as "12", true as "1" and false as "0".
// Entities are decoded, and an empty array still counts as an element of its parent.
TEST_F(GfxFiles, PlistReadsIntoContainersAndRoundTrips) {
    const char* doc = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>name</key><string>hero &amp; co</string>
  <key>level</key><integer>12</integer>
  <key>speed</key><real>1.5</real>
  <key>on</key><true/>
  <key>off</key><false/>
  <key>list</key><array><string>a</string><dict><key>x</key><string>1</string></dict><array/></array>
  <key>nested</key><dict><key>deep</key><dict><key>v</key><string>w</string></dict></dict>
</dict></plist>)";
    std::string path = res.write("doc.plist", doc);
    CCDictionary* dict = CCDictionary::createWithContentsOfFile("doc.plist");
    ASSERT_NE(dict, nullptr);
    EXPECT_STREQ(str(dict, "name")->getCString(), "hero & co");
    EXPECT_STREQ(str(dict, "level")->getCString(), "12");
    EXPECT_STREQ(str(dict, "speed")->getCString(), "1.5");
    EXPECT_STREQ(str(dict, "on")->getCString(), "1");
    EXPECT_STREQ(str(dict, "off")->getCString(), "0");
    auto* list = dynamic_cast<CCArray*>(dict->objectForKey("list"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3u);
    EXPECT_STREQ(dynamic_cast<CCString*>(list->objectAtIndex(0))->getCString(), "a");
    EXPECT_STREQ(str(dynamic_cast<CCDictionary*>(list->objectAtIndex(1)), "x")->getCString(), "1");
    EXPECT_EQ(dynamic_cast<CCArray*>(list->objectAtIndex(2))->count(), 0u);
    auto* deep = dynamic_cast<CCDictionary*>(dynamic_cast<CCDictionary*>(dict->objectForKey("nested"))->objectForKey("deep"));
    EXPECT_STREQ(str(deep, "v")->getCString(), "w");

    std::string out = writable.path() + "round.plist";
    ASSERT_TRUE(files->writeToFile(dict, out));
    CCDictionary* again = CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(out);
    ASSERT_NE(again, nullptr);
    // Comparing serialized text covers the nested containers as well, without walking both trees.
    EXPECT_EQ(CCPlistReader::serialize(again), CCPlistReader::serialize(dict));
    // This loader hands its reference to the caller, unlike createWithContentsOfFile above, whose
    // result is not released here.
    again->release();

    CCDictionary* threadSafe = CCDictionary::createWithContentsOfFileThreadSafe(path.c_str());
    ASSERT_NE(threadSafe, nullptr);
    // A count of 1 means the caller holds the sole reference and must release it. This variant is
    // given the full path instead of a name to search for.
    EXPECT_EQ(threadSafe->retainCount(), 1u);
    threadSafe->release();

    std::string arrayDoc = "<plist><array><string>x</string><integer>3</integer></array></plist>";
    res.write("arr.plist", arrayDoc);
    CCArray* array = CCArray::createWithContentsOfFile("arr.plist");
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->count(), 2u);
}

// Broken structure gives null as a whole, not a container with the part read so far. The cases run
// through the in-memory reader and then through a file, so both ways in must agree.
TEST_F(GfxFiles, MalformedPlistGivesNull) {
    std::string deep;
    for (int i = 0; i < 1000; ++i) deep += "<array>";
    struct Case { const char* name; std::string doc; };
    for (const Case& c : {
             Case{"not closed", "<plist><dict><key>a</key><string>b</string>"},
             Case{"mismatched", "<plist><dict><key>a</key><string>b</dict></string></plist>"},
             Case{"value without key", "<plist><dict><string>b</string></dict></plist>"},
             Case{"dict without key", "<plist><dict><dict/></dict></plist>"},
             Case{"no root", "<plist></plist>"},
             Case{"two roots", "<plist><dict/><dict/></plist>"},
             Case{"too deep", "<plist>" + deep + "</plist>"},
             Case{"binary", std::string("bplist00\x01\x02\x00", 11)},
             Case{"empty", ""},
         }) {
        EXPECT_EQ(CCPlistReader::dictionaryWithData(c.doc.data(), static_cast<unsigned>(c.doc.size())), nullptr) << c.name;
        res.write("bad.plist", c.doc);
        EXPECT_EQ(CCDictionary::createWithContentsOfFile("bad.plist"), nullptr) << c.name;
    }
    EXPECT_EQ(CCDictionary::createWithContentsOfFile("never-there.plist"), nullptr);
    // This document is well formed, but its root is an array, so the dictionary reader still
    // returns null.
    std::string arrayDoc = "<plist><array/></plist>";
    EXPECT_EQ(CCPlistReader::dictionaryWithData(arrayDoc.data(), static_cast<unsigned>(arrayDoc.size())), nullptr);
}

/*
 * Checks the file helpers against real files: joining and creating paths, emptying folders,
 * measuring zip archives, choosing the resource folder and parsing property lists. Tests that
 * touch the disk build their input under the fixture's base folder, call the helper and then look
 * at the disk or the returned value. The resource folder and package checks steer the helper
 * through the shared desktop shell, whose settings are replaced between calls, so the order of
 * steps inside those tests matters.
 */
#include <unistd.h>

#include "AppTestSupport.h"
#include "core/CCDictionary.h"
#include "zipbuilder/ZipBuilder.h"

using apptest::AppTest;
namespace fs = std::filesystem;

// The separator is added only where the folder lacks one. Only the exact names "." and ".." are
// special, and a null name is answered with false.
TEST(CBFileUtilsPaths, FilePathsAndSpecialNames) {
    EXPECT_EQ(CBFileUtils::get_file_path("a/", "b"), "a/b");
    EXPECT_EQ(CBFileUtils::get_file_path("a", "b"), "a/b");
    EXPECT_TRUE(CBFileUtils::is_special_dir("."));
    EXPECT_TRUE(CBFileUtils::is_special_dir(".."));
    EXPECT_FALSE(CBFileUtils::is_special_dir("..."));
    EXPECT_FALSE(CBFileUtils::is_special_dir(nullptr));
}

TEST(CBFileUtilsText, UnicodeToUtf8) {
    // U+4E2D needs three bytes: its bits split into 4, 38 and 2D (hex), which with the lead and
    // continuation marks give E4 B8 AD.
    EXPECT_EQ(Tools::UnicodeToUTF8(U"\u4E2D"), "\xE4\xB8\xAD");
    EXPECT_EQ(Tools::UnicodeToUTF8(U"a\u00E9\U0001F600"), "a\xC3\xA9\xF0\x9F\x98\x80");
    // 0x110000 is one past the last code point and 0xD800 is a surrogate half. Each becomes a
    // single "?" and the text after them is still converted. They are given as numbers because a
    // \U escape may not spell them.
    EXPECT_EQ(Tools::UnicodeToUTF8(std::u32string{0x110000, 0xD800, 'x'}), "??x");
}

TEST_F(AppTest, CreateDirsAndDeleteFile) {
    fs::path deep = base() / "a" / "b" / "c";
    EXPECT_TRUE(CBFileUtils::createDirs(deep.string()));
    EXPECT_TRUE(fs::is_directory(deep));
    EXPECT_TRUE(CBFileUtils::createDirs(deep.string() + "/")) << "existing path";
    EXPECT_FALSE(CBFileUtils::createDirs(""));
    apptest::writeText(base() / "a" / "file", "x");
    EXPECT_FALSE(CBFileUtils::createDirs((base() / "a" / "file" / "sub").string())) << "a file on the way";

    // A tree with the settings file deep inside, a link out of the tree, and a plain file.
    fs::path root = base() / "root";
    apptest::writeText(root / "keep" / "inner" / "UserDefault.xml", "settings");
    apptest::writeText(root / "keep" / "inner" / "drop.txt", "x");
    apptest::writeText(root / "gone" / "x.bin", "x");
    apptest::writeText(root / "top.txt", "x");
    apptest::writeText(base() / "outside" / "precious.txt", "x");
    fs::create_directory_symlink(base() / "outside", root / "link");
    // The walk goes down into subfolders. "gone" ends up empty and is removed, while "keep" and
    // "inner" stay because the settings file in them is spared.
    CBFileUtils::delete_file(root.string());
    EXPECT_TRUE(fs::exists(root)) << "the folder given is emptied, not removed";
    EXPECT_TRUE(fs::exists(root / "keep" / "inner" / "UserDefault.xml"));
    EXPECT_FALSE(fs::exists(root / "keep" / "inner" / "drop.txt"));
    EXPECT_FALSE(fs::exists(root / "gone"));
    EXPECT_FALSE(fs::exists(root / "top.txt"));
    EXPECT_TRUE(fs::is_symlink(root / "link")) << "a link is neither a file nor a folder: left alone";
    EXPECT_TRUE(fs::exists(base() / "outside" / "precious.txt"));

    apptest::writeText(base() / "single.txt", "x");
    CBFileUtils::delete_file((base() / "single.txt").string());
    EXPECT_FALSE(fs::exists(base() / "single.txt"));
    // The settings file is spared even when it is named directly, not just when it is met during a
    // walk.
    CBFileUtils::delete_file((root / "keep" / "inner" / "UserDefault.xml").string());
    EXPECT_TRUE(fs::exists(root / "keep" / "inner" / "UserDefault.xml"));
    // Both checks look at the link itself. A check that followed it would call it a folder, and
    // the walk above could then reach the files outside the tree.
    EXPECT_FALSE(CBFileUtils::is_file((root / "link").string()));
    EXPECT_FALSE(CBFileUtils::is_dir((root / "link").string()));
}

TEST_F(AppTest, ZipEntriesAndSizes) {
    fs::path zip = base() / "three.zip";
    ASSERT_TRUE(testpeer::ZipBuilder().add("a", "1").add("b/c", "22", false).add("d", "333").write(zip.string()));
    EXPECT_EQ(CBFileUtils::getFileNumInZip(zip.string()), 3);
    // The sum of the unpacked sizes: 1 + 2 + 3 = 6.
    EXPECT_EQ(CBFileUtils::getUncompressedSizeInZip(zip.string()), 6);

    fs::path empty = base() / "empty.zip";
    // An archive without entries is valid, yet it gives the same 0 as a missing or broken one, so
    // a caller cannot tell these apart by the result.
    ASSERT_TRUE(testpeer::ZipBuilder().write(empty.string()));
    EXPECT_EQ(CBFileUtils::getFileNumInZip(empty.string()), 0);
    EXPECT_EQ(CBFileUtils::getUncompressedSizeInZip(empty.string()), 0);

    apptest::writeText(base() / "junk.zip", "not a zip at all");
    for (const fs::path& bad : {base() / "missing.zip", base() / "junk.zip"}) {
        EXPECT_EQ(CBFileUtils::getFileNumInZip(bad.string()), 0) << bad;
        EXPECT_EQ(CBFileUtils::getUncompressedSizeInZip(bad.string()), 0) << bad;
    }
    // Cut in the middle of the central directory.
    std::string bytes = apptest::readText(zip);
    // A zip without an archive comment closes with a 22-byte record, so cutting 30 bytes also
    // takes the last 8 of the directory. The size is then 0, not the sum of the entries still
    // readable.
    apptest::writeText(base() / "cut.zip", bytes.substr(0, bytes.size() - 30));
    EXPECT_EQ(CBFileUtils::getUncompressedSizeInZip((base() / "cut.zip").string()), 0);
}

TEST_F(AppTest, ResourceRootChoice) {
    // No external storage: the hidden folder in the writable path.
    CBFileUtils* files = CBFileUtils::sharedCBFileUtils();
    files->checkAppResourcePath();
    std::string expectWritable = writable().string() + "/.wendrel_vexa_res/";
    EXPECT_EQ(files->getAppResourcePath(), expectWritable);
    EXPECT_TRUE(fs::is_directory(expectWritable));

    // External storage present: the app's own folder there.
    fs::path sd = base() / "sdcard";
    fs::create_directories(sd);
    shell::DesktopShellSettings settings;
    settings.sdcardPath = sd.string();
    shell::DesktopShell::shared().setSettings(settings);
    // The choice is made anew on each call from the current shell settings, so changed settings
    // take effect only after this call.
    files->checkAppResourcePath();
    std::string expectExternal = sd.string() + "/Android/data/com.wendrel.vexa/files/.wendrel_vexa_res/";
    EXPECT_EQ(files->getAppResourcePath(), expectExternal);
    EXPECT_TRUE(fs::is_directory(expectExternal));

    // A package name that would leave the folder is not taken into a path.
    settings.packageName = "../../evil";
    shell::DesktopShell::shared().setSettings(settings);
    files->checkAppResourcePath();
    EXPECT_EQ(files->getAppResourcePath(), expectWritable);

    // External storage that cannot be written to: back to the writable path.
    settings.packageName = "com.wendrel.vexa";
    settings.sdcardPath = (base() / "no-such-card").string();
    shell::DesktopShell::shared().setSettings(settings);
    files->checkAppResourcePath();
    EXPECT_EQ(files->getAppResourcePath(), expectWritable);
}

TEST_F(AppTest, ResourcesInThePackageAndPropertyLists) {
    // No string table: main version 0 against the installed 5.
    EXPECT_TRUE(CBFileUtils::sharedCBFileUtils()->isResInApk());
    shell::DesktopShellSettings settings;
    // With no version code the comparison is 0 against 0, and the resources no longer count as
    // being in the package.
    settings.versionCode = std::nullopt;
    shell::DesktopShell::shared().setSettings(settings);
    EXPECT_FALSE(CBFileUtils::sharedCBFileUtils()->isResInApk()) << "a shell without the method answers 0";

    const std::string plist =
        "<plist><dict><key>a</key><string>x</string><key>n</key><array><integer>1</integer><true/></array>"
        "</dict></plist>";
    cocos2d::CCDictionary* dict =
        CBFileUtils::dictionaryWithData(reinterpret_cast<const unsigned char*>(plist.data()), plist.size());
    ASSERT_NE(dict, nullptr);
    EXPECT_NE(dict->objectForKey("a"), nullptr);
    // A value without a key before it makes the whole parse fail with null; no partly filled
    // dictionary comes back.
    const std::string broken = "<plist><dict><string>no key</string></dict></plist>";
    EXPECT_EQ(CBFileUtils::dictionaryWithData(reinterpret_cast<const unsigned char*>(broken.data()), broken.size()),
              nullptr);
    EXPECT_EQ(CBFileUtils::dictionaryWithData(nullptr, 10), nullptr);
    cocos2d::CCDirector::sharedDirector()->purgeDirector();  // drains the autoreleased dictionary
}

// The shipped files hold every fixed name the game's code asks for: a key missing from the string
// table leaves a tab bar unmade or a text empty, a missing layout or configuration entry leaves a
// window unopened. Names made at run time from a pattern are left to the window tour.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "SourceScan.h"
#include "core/CCArray.h"
#include "core/CCDictionary.h"
#include "core/CCString.h"
#include "gfx/CCPlistReader.h"
#include "resources/ResManager.h"

namespace {

namespace fs = std::filesystem;
using cocos2d::CCArray;
using cocos2d::CCDictionary;
using cocos2d::CCObject;
using cocos2d::CCString;
using fixednames::Shape;

const fs::path kSource = CLIENT_SOURCE_DIR;
const fs::path kBuild = CLIENT_BINARY_DIR;

bool shipped(const std::string& relative) {
    return fs::is_regular_file(kSource / "res" / relative) || fs::is_regular_file(kBuild / "res" / relative);
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class FixedNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string text = readText(kSource / "res/packages/config/Strings.plist");
        m_table = dynamic_cast<CCDictionary*>(
            cocos2d::CCPlistReader::newRootWithData(text.data(), static_cast<unsigned>(text.size())));
        ASSERT_NE(m_table, nullptr) << "the shipped string table does not read";
    }
    void TearDown() override {
        if (m_table) m_table->release();
    }

    // What is wrong with the shipped value of an ask, or "" when it is right.
    std::string fault(const fixednames::KeyAsk& ask) const {
        CCObject* value = m_table->objectForKey(ask.key);
        if (!value) return "no key";
        if (!ask.subKey.empty()) {
            auto* dict = dynamic_cast<CCDictionary*>(value);
            if (!dict) return "not a dictionary";
            value = dict->objectForKey(ask.subKey);
            if (!value) return "no sub-key";
        }
        if (ask.shape == Shape::Text && !dynamic_cast<CCString*>(value)) return "not a text";
        if (ask.shape == Shape::Array) {
            auto* array = dynamic_cast<CCArray*>(value);
            if (!array || array->count() == 0) return "not a list of texts";
        }
        return "";
    }

    CCDictionary* m_table = nullptr;
};

// The missing names, each with the files that ask for it.
struct Misses {
    std::vector<std::string> faults;

    void add(const std::string& what, const std::set<std::string>& files) {
        std::string askers;
        for (const std::string& f : files) askers += " " + f;
        faults.push_back(what + " (asked by" + askers + ")");
    }
};

// Lists merged from several windows' work must not name a key twice: the reader keeps one of the
// two values and the other window loses its text without a word.
TEST_F(FixedNamesTest, TheStringTableNamesEachKeyOnce) {
    const std::string text = readText(kSource / "res/packages/config/Strings.plist");
    std::map<std::string, int> seen;
    struct Level {
        std::string name;
        bool array;
        int items;
    };
    std::vector<Level> depth;
    std::string lastKey;
    auto path = [&] {
        std::string out;
        for (const Level& d : depth) out += d.name + "/";
        return out;
    };
    auto open = [&](bool array) {
        // A dictionary inside an array is its own: entry n of the array.
        const std::string name = !depth.empty() && depth.back().array ? std::to_string(depth.back().items++) : lastKey;
        depth.push_back({name, array, 0});
    };
    for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        if (text.compare(at, 5, "<key>") == 0) {
            const size_t end = text.find("</key>", at);
            lastKey = text.substr(at + 5, end - at - 5);
            if (++seen[path() + lastKey] == 2) ADD_FAILURE() << "the string table names \"" << path() + lastKey << "\" twice";
        } else if (text.compare(at, 6, "<dict>") == 0) {
            open(false);
        } else if (text.compare(at, 7, "<array>") == 0) {
            open(true);
        } else if (text.compare(at, 7, "</dict>") == 0 || text.compare(at, 8, "</array>") == 0) {
            if (!depth.empty()) depth.pop_back();
        }
    }
    EXPECT_GT(seen.size(), 100u) << "the table was not read";
}

TEST_F(FixedNamesTest, EveryFixedNameTheCodeAsksForIsShipped) {
    fixednames::SourceScan scan((kSource / "src").string());
    fixednames::Asks asks = scan.collect();
    // The scan must see the game's well-known asks, or it proves nothing.
    ASSERT_TRUE(asks.keys.count({"taskTab", "", Shape::Array}));
    ASSERT_TRUE(asks.layouts.count("ccb/ccb/TaskView.ccbi"));
    ASSERT_TRUE(asks.configEntries.count(kConfigMeltingDesc));

    if (std::getenv("FIXED_NAMES_LIST")) {
        for (const auto& [ask, files] : asks.keys)
            std::cout << "key " << ask.key << (ask.subKey.empty() ? "" : "/" + ask.subKey) << " " << int(ask.shape)
                      << " " << *files.begin() << "\n";
        for (const std::string& h : scan.helpers()) std::cout << "helper " << h << "\n";
        for (const auto& [path, files] : asks.layouts) std::cout << "layout " << path << " " << *files.begin() << "\n";
    }

    Misses misses;
    for (const auto& [ask, files] : asks.keys) {
        const std::string why = fault(ask);
        if (!why.empty())
            misses.add("key \"" + ask.key + (ask.subKey.empty() ? "" : "/" + ask.subKey) + "\": " + why, files);
    }
    for (const auto& [path, files] : asks.layouts)
        if (!shipped(path)) misses.add("layout \"" + path + "\"", files);
    for (const auto& [entry, files] : asks.configEntries) {
        const char* name = ResManager::configEntryName(entry);
        if (!name || !fs::is_regular_file(kSource / "res/packages/config" / name))
            misses.add("configuration entry \"" + std::string(name ? name : "?") + "\"", files);
    }
    for (const auto& [path, files] : asks.dataFiles)
        if (!shipped(path)) misses.add("file \"" + path + "\"", files);

    for (const std::string& f : misses.faults) ADD_FAILURE() << "not shipped: " << f;
}

}  // namespace

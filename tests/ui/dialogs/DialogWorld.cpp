/*
 * Builds a configuration package or a property list for a case, and drops the dialog singletons
 * after each test, before the shipped world beneath them is torn down.
 */
#include "DialogWorld.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "NpkWriter.h"

#include "app/Global.h"
#include "ui/AlertView.h"
#include "ui/TipsCenter.h"
#include "ui/WaitingLayer.h"

USING_NS_CC;

namespace dialogtest {

void writeConfigPackage(const std::string& root, const std::vector<std::pair<std::string, std::string>>& files) {
    const std::filesystem::path pack = std::filesystem::path(root) / "pack";
    std::filesystem::create_directories(pack);
    for (const auto& [name, text] : files) std::ofstream(pack / name, std::ios::binary) << text;
    std::filesystem::create_directories(std::filesystem::path(root) / "data");
    // The package path is made by plain concatenation, so root must end in a separator. The
    // temporary streams above have closed by now, so the files are complete on disk.
    ASSERT_TRUE(fixtures::packFolder(pack.string(), root + "data/config.cmd", 27, 0x1010));
}

std::string plistOf(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>";
    // Keys and values go in unescaped, so a caller must not pass a bare & or <.
    for (const auto& [key, value] : entries) text += "<key>" + key + "</key><string>" + value + "</string>";
    return text + "</dict></plist>\n";
}

void DialogWorld::TearDown() {
    AlertView::DestoryInstance();
    WaitingLayer::purgeInstance();
    TipsCenter::DestoryInstance();
    Global::DestoryInstance();
    uitest::ShippedWorld::TearDown();
}

}  // namespace dialogtest

// The string table's source: the foundation's Strings reads its entry of the configuration
// package through the package reader, which sits above it.
#include "app/Strings.h"
#include "core/CCDictionary.h"
#include "gfx/CCPlistReader.h"
#include "resources/ResManager.h"

void Strings::load() {
    std::string text = ResManager::shared()->readConfigData(kConfigStrings);
    if (text.empty()) return;
    cocos2d::CCObject* root = cocos2d::CCPlistReader::newRootWithData(text.data(), static_cast<unsigned>(text.size()));
    m_dict = dynamic_cast<cocos2d::CCDictionary*>(root);
    if (!m_dict && root) root->release();
}

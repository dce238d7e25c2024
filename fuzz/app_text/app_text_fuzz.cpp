// The start-up's readers of untrusted text: the configuration file, the dirty-word list and its
// replacement, the name checks and a stored settings value.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/DataCenter.h"
#include "app/Global.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Replacement is quadratic in the words times the text; larger inputs say nothing new.
    if (size > 4096) return 0;
    std::string text(reinterpret_cast<const char*>(data), size);
    Global* global = Global::Instance();
    global->applyConfig(text.data(), text.size());

    std::vector<std::string> words = Global::splitDirtyWords(text);
    for (const std::string& word : words) {
        if (word.empty() || word.size() > Global::kMaxDirtyWordBytes) __builtin_trap();
    }
    if (words.size() > 16) words.resize(16);
    global->setDirtyWords(words);
    std::string filtered = text;
    if (!words.empty()) global->ignoreDirtyText(filtered);

    Global::validateChineseName(text.c_str(), 6, false);
    Global::checkChineseNum(text.c_str());
    std::string stored = text;
    DataCenter::decryptString(stored);
    std::string round = stored;
    DataCenter::encryptString(round);
    DataCenter::decryptString(round);
    if (round != stored) __builtin_trap();
    return 0;
}

/*
 * Reads and writes one integer setting; a value other than kInLocal counts as not local.
 */
#include "resources/MapResManager.h"

#include "app/DataCenter.h"

bool MapResManager::is2ndResInLocal() {
    return DataCenter::Instance()->getValueForKey(k2ndResPackageKey, kNotInLocal) == kInLocal;
}

void MapResManager::set2ndResInLocal() { DataCenter::Instance()->setValueForKey(kInLocal, k2ndResPackageKey); }

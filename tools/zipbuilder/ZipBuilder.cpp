/*
 * Gathers entries in memory in call order, then writes them to disk in one pass, so nothing
 * touches the path until write runs. Since writing leaves the list unchanged, one builder can
 * produce several archives.
 */
#include "zipbuilder/ZipBuilder.h"

#include <zip.h>

#include <ctime>

namespace testpeer {

ZipBuilder& ZipBuilder::add(std::string name, std::string content, bool deflate) {
    m_entries.push_back({std::move(name), std::move(content), deflate});
    return *this;
}

ZipBuilder& ZipBuilder::addDirectory(std::string name) {
    // "docs" becomes "docs/", and an empty name becomes "/".
    if (name.empty() || name.back() != '/') name += '/';
    m_entries.push_back({std::move(name), std::string(), false});
    return *this;
}

bool ZipBuilder::write(const std::string& path) const {
    zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zf) return false;
    bool ok = true;
    for (const Entry& e : m_entries) {
        zip_fileinfo info{};
        // A fixed date keeps the clock out of the output; months count from 0, so this is 1
        // January 2020.
        info.tmz_date.tm_year = 2020;
        info.tmz_date.tm_mon = 0;
        info.tmz_date.tm_mday = 1;
        int method = e.deflate ? Z_DEFLATED : 0;
        int level = e.deflate ? Z_DEFAULT_COMPRESSION : 0;
        int zip64 = e.content.size() >= 0xffffffffu ? 1 : 0;
        if (zipOpenNewFileInZip64(zf, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method, level, zip64) !=
            ZIP_OK) {
            ok = false;
            break;
        }
        if (!e.content.empty() &&
            zipWriteInFileInZip(zf, e.content.data(), static_cast<unsigned>(e.content.size())) != ZIP_OK)
            ok = false;
        if (zipCloseFileInZip(zf) != ZIP_OK) ok = false;
        if (!ok) break;
    }
    // Runs after a failed entry too, because it releases the handle.
    if (zipClose(zf, nullptr) != ZIP_OK) ok = false;
    return ok;
}

}  // namespace testpeer

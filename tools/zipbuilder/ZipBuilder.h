// Writes zip archives for tests and fixtures through minizip's writer.
#pragma once
#include <string>
#include <vector>

namespace testpeer {

class ZipBuilder {
public:
    // Entry names are stored exactly as given, so tests can build hostile archives too.
    ZipBuilder& add(std::string name, std::string content, bool deflate = true);
    ZipBuilder& addDirectory(std::string name);

    // False when the archive could not be written.
    bool write(const std::string& path) const;
    size_t entryCount() const { return m_entries.size(); }

private:
    struct Entry {
        std::string name;
        std::string content;
        bool deflate = true;
    };
    std::vector<Entry> m_entries;
};

}  // namespace testpeer

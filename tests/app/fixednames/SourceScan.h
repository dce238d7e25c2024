// A reader of the game's own sources that finds the fixed names they ask for: string-table keys,
// layout files and configuration entries. It follows named constants ("kClassName" of the class
// whose method makes the call) and small helpers that pass a parameter on to the string table, so
// a key given to a file's `titlesOf("x")` counts like one given to `strArrayForKey("x")`. Names put
// together at run time (a number, a format) are not fixed and are left out.
#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace fixednames {

// What the caller expects under a string-table key.
enum class Shape { Any, Text, Array };

struct KeyAsk {
    std::string key;
    std::string subKey;  // "" when the key itself holds the value
    Shape shape = Shape::Any;
    bool operator<(const KeyAsk& o) const {
        return std::tie(key, subKey, shape) < std::tie(o.key, o.subKey, o.shape);
    }
};

struct Asks {
    std::map<KeyAsk, std::set<std::string>> keys;            // ask -> asking files (relative to src/)
    std::map<std::string, std::set<std::string>> layouts;    // "ccb/.../X.ccbi" -> files
    std::map<int, std::set<std::string>> configEntries;      // configuration package entry -> files
    std::map<std::string, std::set<std::string>> dataFiles;  // "data/config/..." -> files
};

class SourceScan {
public:
    // Reads every .h and .cpp under the folder.
    explicit SourceScan(const std::string& srcRoot);
    Asks collect();
    // The helpers found passing a name on, as "name@file#kind|args in path".
    const std::vector<std::string>& helpers() const { return m_helpers; }

private:
    struct File {
        std::string path;  // relative to src/
        std::string text;  // comments removed, literals kept
        std::vector<std::string> includes;
    };
    // Where a helper's argument comes from: a fixed text, one of the helper's own parameters, or unknown.
    struct Arg {
        std::optional<std::string> fixed;
        int param = -1;
        std::vector<std::string> choices;  // the branches of `c ? "a" : "b"`
        bool unknown = false;              // given, but not a fixed text
    };
    enum class Kind { Key, Layout, Config };
    struct Helper {
        std::string name;
        Kind kind;
        Shape shape;
        std::vector<Arg> args;  // key, subKey (Key); name, folder (Layout); entry (Config)
        int file = -1;          // -1: any file; else only calls in this file and its includers
        bool local = false;     // a lambda: only in its file, between from and to
        size_t from = 0;
        size_t to = std::string::npos;
        int arity = -1;         // the helper's parameter count; -1 for the table's own lookups
    };

    void scanCalls(const Helper& helper, int fileIndex, Asks& out, std::vector<Helper>& found);
    std::vector<std::string> valuesOf(const std::string& arg, int fileIndex, size_t at) const;
    std::optional<std::string> constantText(const std::string& name, int fileIndex, size_t at) const;
    std::optional<int> constantNumber(const std::string& name, int fileIndex, int depth = 0) const;
    std::optional<std::string> classConstant(const std::string& cls, const std::string& name) const;
    std::optional<std::string> findClassConstant(const std::string& cls, const std::string& name) const;
    // The file itself, its own header and what it includes, in that order.
    std::vector<int> nearFiles(int fileIndex) const;
    std::optional<std::string> enclosingClass(int fileIndex, size_t at) const;
    bool paramOfEnclosing(int fileIndex, size_t at, const std::string& param, std::string& helperName,
                          int& index, bool& local, size_t& scopeFrom, size_t& scopeTo, int& arity) const;
    std::vector<std::string> rangeForValues(int fileIndex, size_t at, const std::string& name) const;
    bool visibleFrom(const Helper& helper, int fileIndex) const;

    std::vector<File> m_files;
    std::map<std::string, int> m_byPath;
    std::vector<std::string> m_helpers;
    std::set<std::string> m_codeBuilt;  // windows registered with a maker that reads no layout
    mutable std::map<std::pair<std::string, std::string>, std::optional<std::string>> m_classConstants;
};

}  // namespace fixednames

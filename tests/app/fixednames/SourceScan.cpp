/*
 * Finds the fixed names that C++ sources ask for by reading their text instead of compiling them.
 * The constructor loads the .h and .cpp files of a tree with their comments cut out. collect then
 * works through a growing list of call patterns, starting with the string table's lookups and the
 * layout readers. scanCalls reads the arguments at the calls of one pattern, and a function that
 * hands its own parameter on becomes a new pattern to look for. valuesOf turns an argument into
 * texts through literals, constants and conditionals, and an argument it cannot read gives no
 * name. Positions passed between the methods are offsets in the stripped text, not in the file on
 * disk.
 */
#include "SourceScan.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fixednames {

namespace {

namespace fs = std::filesystem;

// The cast matters: isalnum is undefined for a negative char, which a byte of UTF-8 text can be. A
// colon does not count, so callers handle qualified names themselves.
bool identChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Skips a literal starting at i (a quote); returns the index after it. Raw strings are skipped whole.
size_t skipLiteral(const std::string& s, size_t i) {
    // A raw string ends at its own delimiter, not at the next quote: for R"x(a"b)x" the text
    // searched for is )x" and the inner quote is passed over.
    if (s[i] == '"' && i > 0 && s[i - 1] == 'R') {
        const size_t open = s.find('(', i);
        if (open == std::string::npos) return s.size();
        const std::string end = ")" + s.substr(i + 1, open - i - 1) + "\"";
        const size_t close = s.find(end, open);
        return close == std::string::npos ? s.size() : close + end.size();
    }
    // The closing quote is whichever character opened the literal, so the same loop serves strings
    // and character literals.
    const char quote = s[i];
    // A backslash takes the character after it along, so in "a\"b" the escaped quote does not end
    // the literal.
    size_t j = i + 1;
    while (j < s.size() && s[j] != quote) j += s[j] == '\\' ? 2 : 1;
    // An unclosed literal, or a backslash as the last character, can carry j past the end; the cap
    // keeps the result a valid index for callers.
    return std::min(j + 1, s.size());
}

// Literals are copied whole, so a // inside a string stays text. A quote after a hex digit is
// taken for a digit separator, as in 1'000, and copied like any other character.
std::string withoutComments(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        if (s.compare(i, 2, "//") == 0) {
            // The index stops on the newline, which the next turn copies, so line ends survive a
            // removed line comment.
            i = s.find('\n', i);
            if (i == std::string::npos) break;
        } else if (s.compare(i, 2, "/*") == 0) {
            const size_t end = s.find("*/", i + 2);
            i = end == std::string::npos ? s.size() : end + 2;
            out += ' ';
        } else if (s[i] == '"' || (s[i] == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(s[i - 1]))))) {
            const size_t end = skipLiteral(s, i);
            out.append(s, i, end - i);
            i = end;
        } else {
            out += s[i++];
        }
    }
    return out;
}

// The index after the group opened at s[open], or npos.
size_t closeOf(const std::string& s, size_t open) {
    // One counter serves all three bracket kinds, which relies on the source being balanced. The
    // result is one past the closer: for f(a[1]) with open at 1 it is 7.
    int depth = 0;
    for (size_t i = open; i < s.size();) {
        const char c = s[i];
        // Brackets inside a literal must not count, so literals are jumped over whole.
        if (c == '"' || c == '\'') {
            i = skipLiteral(s, i);
            continue;
        }
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') {
            if (--depth == 0) return i + 1;
        }
        ++i;
    }
    return std::string::npos;
}

// A text of nothing but white space gives an empty string, because the first loop then runs b up
// to e.
std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

// The top-level arguments of the call whose "(" is at s[open].
std::vector<std::string> argsAt(const std::string& s, size_t open) {
    // An unclosed group and an empty () both give an empty list. The opener may also be a brace,
    // which rangeForValues uses to split a list of values.
    std::vector<std::string> args;
    const size_t close = closeOf(s, open);
    if (close == std::string::npos) return args;
    size_t start = open + 1;
    int depth = 0;
    // close is one past the closing bracket, so the loop stops before the bracket itself and depth
    // stays at zero between arguments.
    for (size_t i = open + 1; i + 1 < close;) {
        const char c = s[i];
        if (c == '"' || c == '\'') {
            i = skipLiteral(s, i);
            continue;
        }
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') --depth;
        // A < directly after an identifier may open template arguments. If the look-ahead meets a
        // semicolon or parenthesis before the matching >, the < is read as a plain operator and
        // scanning goes on from the next character.
        if (c == '<' && depth == 0 && i > 0 && identChar(s[i - 1])) {
            // A template argument list (std::vector<int, T>) holds commas of its own.
            size_t j = i + 1;
            int angle = 1;
            while (j + 1 < close && angle > 0 && s[j] != ';' && s[j] != '(' && s[j] != ')') {
                if (s[j] == '<') ++angle;
                if (s[j] == '>') --angle;
                ++j;
            }
            if (angle == 0) {
                i = j;
                continue;
            }
        }
        if (c == ',' && depth == 0) {
            args.push_back(trim(s.substr(start, i - start)));
            start = i + 1;
        }
        ++i;
    }
    const std::string last = trim(s.substr(start, close - 1 - start));
    // An empty last piece counts only after a comma, so f() has no arguments while f(a,) has two.
    // The number matters because helpers are matched by their argument count.
    if (!last.empty() || !args.empty()) args.push_back(last);
    return args;
}

// The text of an argument made only of adjacent literals.
std::optional<std::string> literalOf(const std::string& arg) {
    // Adjacent literals join as the language joins them: "ab" "cd" gives abcd. Anything else
    // between them makes the argument unreadable here.
    std::string text;
    size_t i = 0;
    bool any = false;
    while (i < arg.size()) {
        if (std::isspace(static_cast<unsigned char>(arg[i]))) {
            ++i;
            continue;
        }
        if (arg[i] != '"') return std::nullopt;
        const size_t end = skipLiteral(arg, i);
        // A lone quote at the end of the argument has no closing partner; without this check the
        // length end - i - 2 would wrap round.
        if (end < i + 2) return std::nullopt;
        text += arg.substr(i + 1, end - i - 2);
        i = end;
        any = true;
    }
    // A blank argument is no text, while "" is an empty one. Escapes are not decoded, so a literal
    // with a backslash is refused instead of being returned in its source spelling.
    if (!any || text.find('\\') != std::string::npos) return std::nullopt;
    return text;
}

// Accepts identifiers joined by ::, such as Space::kName. Calls, member access and arithmetic fail
// on their first other character, and a single colon fails too, so a conditional is not taken for
// a name.
bool isName(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        if (identChar(s[i])) continue;
        if (s[i] == ':' && i + 1 < s.size() && s[i + 1] == ':') {
            ++i;
            continue;
        }
        return false;
    }
    return s.back() != ':';
}

// A::B::kName gives kName; a name without :: comes back unchanged.
std::string lastPart(const std::string& name) {
    const size_t at = name.rfind("::");
    return at == std::string::npos ? name : name.substr(at + 2);
}

// Gives the innermost qualifier alone: A::B::kName gives B. That is enough because
// findClassConstant looks classes up by their simple name.
std::string qualifier(const std::string& name) {
    const size_t at = name.rfind("::");
    if (at == std::string::npos) return "";
    return lastPart(name.substr(0, at));
}

// Every place the name is written as a whole word.
std::vector<size_t> wordsAt(const std::string& s, const std::string& word, size_t end = std::string::npos) {
    // Positions come in ascending order, which callers rely on to find the nearest one. With end
    // given, a word must start before it; callers pass the place of a use to see just what stands
    // above it.
    std::vector<size_t> at;
    const size_t limit = std::min(end, s.size());
    for (size_t i = s.find(word); i != std::string::npos && i < limit; i = s.find(word, i + 1)) {
        // Both neighbours are checked, so kName is not found inside kNameLong or in mkName.
        if (i > 0 && identChar(s[i - 1])) continue;
        if (i + word.size() < s.size() && identChar(s[i + word.size()])) continue;
        at.push_back(i);
    }
    return at;
}

// Returns s.size() when nothing but space is left, so callers compare the result with the size
// before reading the character.
size_t skipSpace(const std::string& s, size_t i) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    return i;
}

// `name = "text"`, `name[] = "text"` or `name{"text"}` at a definition of the name.
std::vector<std::pair<size_t, std::string>> textDefinitions(const std::string& s, const std::string& name) {
    // Each result pairs the position of the name with its text, in source order. A plain
    // assignment has the same form as a definition and is taken as well.
    std::vector<std::pair<size_t, std::string>> defs;
    for (size_t at : wordsAt(s, name)) {
        size_t i = skipSpace(s, at + name.size());
        if (s.compare(i, 2, "[]") == 0) i = skipSpace(s, i + 2);
        if (i >= s.size()) continue;
        // A second = makes it a comparison, which defines nothing.
        if (s[i] == '=' && (i + 1 >= s.size() || s[i + 1] != '=')) {
            i = skipSpace(s, i + 1);
        } else if (s[i] == '{') {
            i = skipSpace(s, i + 1);
        } else {
            continue;
        }
        if (i < s.size() && s[i] == '"') {
            const size_t end = skipLiteral(s, i);
            // Only a whole value: `"prefix_" + number` is a pattern, not a name.
            const size_t next = skipSpace(s, end);
            // A semicolon or comma ends a declaration, a brace ends a list initialiser and a
            // parenthesis ends a default argument. Anything else, another literal included, means
            // the value goes on and is passed over.
            if (next < s.size() && s[next] != ';' && s[next] != ',' && s[next] != '}' && s[next] != ')') continue;
            if (auto text = literalOf(s.substr(i, end - i))) defs.emplace_back(at, *text);
        }
    }
    return defs;
}

// `name = 7` or `name = kOther` (enumerators and integer constants).
std::vector<std::string> numberDefinitions(const std::string& s, const std::string& name) {
    // Returns the right-hand sides as written, so kB = kA gives kA, and constantNumber follows
    // them on. An enumerator without a written value yields nothing.
    std::vector<std::string> defs;
    for (size_t at : wordsAt(s, name)) {
        size_t i = skipSpace(s, at + name.size());
        if (i >= s.size() || s[i] != '=' || (i + 1 < s.size() && s[i + 1] == '=')) continue;
        i = skipSpace(s, i + 1);
        size_t j = i;
        while (j < s.size() && (identChar(s[j]) || s[j] == ':')) ++j;
        const size_t after = skipSpace(s, j);
        // The word must be the whole value: for 7 + 1 the next character is +, so 7 is not taken
        // for the result.
        if (j > i && after < s.size() && (s[after] == ',' || s[after] == ';' || s[after] == '}'))
            defs.push_back(s.substr(i, j - i));
    }
    return defs;
}

}  // namespace

// The tree is read once, here, and later lookups work on the copies in memory. The directory
// iterator throws if srcRoot cannot be opened.
SourceScan::SourceScan(const std::string& srcRoot) {
    std::vector<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(srcRoot)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) paths.push_back(entry.path());
    }
    // Headers first: a class's constants are looked for in its declaration before anywhere else.
    std::sort(paths.begin(), paths.end(), [](const fs::path& a, const fs::path& b) {
        const bool ah = a.extension() == ".h", bh = b.extension() == ".h";
        // The order in which a directory is walked is unspecified. Sorting by path within each
        // group makes the first match the same on every run.
        return ah != bh ? ah : a < b;
    });
    for (const fs::path& path : paths) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        File file;
        // The path is relative to the root with forward slashes, the spelling used in quoted
        // includes, so an include can be looked up directly in m_byPath.
        file.path = fs::relative(path, srcRoot).generic_string();
        std::istringstream lines(text.str());
        std::string line;
        while (std::getline(lines, line)) {
            const std::string t = trim(line);
            if (t.rfind("#include \"", 0) == 0) {
                // Ten is the length of the matched prefix, so the search starts at the first
                // character of the path. Includes in angle brackets do not match the prefix and
                // are left out.
                const size_t end = t.find('"', 10);
                if (end != std::string::npos) file.includes.push_back(t.substr(10, end - 10));
            }
        }
        file.text = withoutComments(text.str());
        // The index is the place the file is about to take, so it must be stored before push_back.
        m_byPath[file.path] = static_cast<int>(m_files.size());
        m_files.push_back(std::move(file));
    }
}

// Built-in helpers have a negative file and are visible everywhere. A lambda stays within its own
// file. A function defined in a/B.cpp is visible where a/B.h is included directly and that header
// names it before a parenthesis.
bool SourceScan::visibleFrom(const Helper& helper, int fileIndex) const {
    if (helper.file < 0 || helper.file == fileIndex) return true;
    if (helper.local) return false;
    // Another file sees a helper its header declares.
    const std::string& path = m_files[static_cast<size_t>(helper.file)].path;
    const std::string header = path.substr(0, path.rfind('.')) + ".h";
    auto it = m_byPath.find(header);
    if (it == m_byPath.end() || header == path) return false;
    const std::string& declared = m_files[static_cast<size_t>(it->second)].text;
    bool declares = false;
    for (size_t at : wordsAt(declared, helper.name)) {
        const size_t open = skipSpace(declared, at + helper.name.size());
        // The parenthesis tells a declaration of the function from another mention of its name.
        declares = declares || (open < declared.size() && declared[open] == '(');
    }
    if (!declares) return false;
    for (const std::string& inc : m_files[static_cast<size_t>(fileIndex)].includes)
        if (inc == header) return true;
    return false;
}

// Gives the texts a loop variable can take at a use inside the loop, or nothing when no such loop
// surrounds it. In the loop above, a use of key yields a and b.
std::vector<std::string> SourceScan::rangeForValues(int fileIndex, size_t at, const std::string& name) const {
    // `for (const char* key : {"a", "b"})` around the use.
    const std::string& s = m_files[static_cast<size_t>(fileIndex)].text;
    for (size_t f : wordsAt(s, "for", at)) {
        const size_t open = skipSpace(s, f + 3);
        if (open >= s.size() || s[open] != '(') continue;
        const size_t close = closeOf(s, open);
        // A header that closes after the use means the use is in the header itself, not in the
        // body.
        if (close == std::string::npos || close > at) continue;
        const std::string head = s.substr(open + 1, close - open - 2);
        // The spaces round the colon keep a :: in the variable's type from being taken for the
        // separator. The name must then stand on the left of it, or the loop declares something
        // else.
        const size_t colon = head.find(" : ");
        if (colon == std::string::npos || wordsAt(head.substr(0, colon), name).empty()) continue;
        const std::string range = trim(head.substr(colon + 3));
        if (range.empty() || range.front() != '{') continue;
        size_t body = skipSpace(s, close);
        // A body without braces runs to the next semicolon.
        const size_t end = body < s.size() && s[body] == '{' ? closeOf(s, body) : s.find(';', body);
        if (end == std::string::npos || at >= end) continue;
        std::vector<std::string> values;
        // The list is itself a bracket group, so argsAt can split it from index 0. Items that are
        // not literals are dropped.
        for (const std::string& item : argsAt(range, 0))
            if (auto text = literalOf(item)) values.push_back(*text);
        return values;
    }
    return {};
}

// Lists the file first, then its own header, then its direct includes, without repeats. Callers
// search in this order, so a nearer definition wins. Includes that are not in the loaded tree are
// skipped.
std::vector<int> SourceScan::nearFiles(int fileIndex) const {
    const File& file = m_files[static_cast<size_t>(fileIndex)];
    std::vector<int> near = {fileIndex};
    const std::string header = file.path.substr(0, file.path.rfind('.')) + ".h";
    auto add = [&](const std::string& path) {
        auto it = m_byPath.find(path);
        if (it != m_byPath.end() && std::find(near.begin(), near.end(), it->second) == near.end())
            near.push_back(it->second);
    };
    add(header);
    for (const std::string& inc : file.includes) add(inc);
    return near;
}

// Results are remembered by class and name, failures too, because a failed search walks all the
// loaded files. findClassConstant calls back here for base classes.
std::optional<std::string> SourceScan::classConstant(const std::string& cls, const std::string& name) const {
    const auto memo = m_classConstants.find({cls, name});
    if (memo != m_classConstants.end()) return memo->second;
    m_classConstants[{cls, name}] = std::nullopt;  // a class that names itself as its base stops here
    const std::optional<std::string> value = findClassConstant(cls, name);
    m_classConstants[{cls, name}] = value;
    return value;
}

// Takes the first definition found, in file order. A class whose body lacks the name is followed
// to its bases before the search moves on to another declaration of the same class name.
std::optional<std::string> SourceScan::findClassConstant(const std::string& cls, const std::string& name) const {
    for (const File& file : m_files) {
        const std::string& s = file.text;
        for (const char* keyword : {"class", "struct"}) {
            for (size_t at : wordsAt(s, keyword)) {
                size_t i = skipSpace(s, at + std::string(keyword).size());
                // The class name must come right after the keyword and be a whole word.
                if (s.compare(i, cls.size(), cls) != 0 || (i + cls.size() < s.size() && identChar(s[i + cls.size()])))
                    continue;
                const size_t open = s.find_first_of("{;", i);
                // A forward declaration reaches its semicolon before any brace and has no body to
                // search.
                if (open == std::string::npos || s[open] != '{') continue;
                const size_t close = closeOf(s, open);
                if (close == std::string::npos) continue;
                // The body is taken whole, with nested types and inline methods, so a matching
                // definition inside those counts too.
                const std::string body = s.substr(open, close - open);
                auto defs = textDefinitions(body, name);
                if (!defs.empty()) return defs.front().second;
                // The constant may come from a base class of the game's own.
                const std::string bases = s.substr(i + cls.size(), open - i - cls.size());
                // A base is recognised by its written access word. Its qualifier is dropped, so
                // public space::Base is looked up as Base.
                for (const char* access : {"public", "protected", "private"}) {
                    for (size_t b : wordsAt(bases, access)) {
                        size_t j = skipSpace(bases, b + std::string(access).size());
                        size_t k = j;
                        while (k < bases.size() && (identChar(bases[k]) || bases[k] == ':')) ++k;
                        const std::string base = lastPart(bases.substr(j, k - j));
                        // A template base is not followed: for public Base<T> the character after
                        // the name is <.
                        if (k < bases.size() && bases[skipSpace(bases, k)] == '<') continue;
                        if (!base.empty() && base != cls)
                            if (auto value = classConstant(base, name)) return value;
                    }
                }
            }
        }
    }
    return std::nullopt;
}

// Walks backwards over each :: before the position until it finds a definition whose body holds
// it. For A::B::run(...) the result is B.
std::optional<std::string> SourceScan::enclosingClass(int fileIndex, size_t at) const {
    const std::string& s = m_files[static_cast<size_t>(fileIndex)].text;
    // A method defined as Class::method(...) { ... } around the call.
    size_t from = at;
    // The bound limits the work for a position far down a long file. When it runs out, the search
    // goes on with the class declarations below.
    for (int tries = 0; tries < 2000; ++tries) {
        const size_t colons = s.rfind("::", from);
        if (colons == std::string::npos || colons == 0) break;
        // Stepping one back makes the next rfind land on an earlier ::. The check for position 0
        // above keeps this from wrapping round.
        from = colons - 1;
        size_t b = colons;
        while (b > 0 && identChar(s[b - 1])) --b;
        size_t e = colons + 2;
        // The tilde is stepped over so that a destructor's body also counts as a method of its
        // class.
        if (e < s.size() && s[e] == '~') ++e;
        while (e < s.size() && identChar(s[e])) ++e;
        const size_t paren = skipSpace(s, e);
        if (b == colons || e == colons + 2 || paren >= s.size() || s[paren] != '(') continue;
        const size_t close = closeOf(s, paren);
        if (close == std::string::npos || close > at) continue;
        size_t body = close;
        // Passes over const, override and constructor initialisers, whose parentheses are jumped
        // as groups so their contents do not end the walk. A semicolon first means a call or a
        // declaration, which has no body.
        while (body < s.size() && s[body] != '{' && s[body] != ';' && s[body] != '}') {
            body = s[body] == '(' ? closeOf(s, body) : body + 1;
            if (body == std::string::npos) break;
        }
        if (body == std::string::npos || body >= s.size() || s[body] != '{') continue;
        const size_t end = closeOf(s, body);
        if (end != std::string::npos && body < at && at < end) return s.substr(b, colons - b);
    }
    // Or an inline method inside the class's own declaration.
    for (const char* keyword : {"class", "struct"}) {
        // Positions ascend, so a later match that still encloses the use overwrites an outer one,
        // and the innermost class remains. Structs are tried when no class encloses the use.
        std::optional<std::string> inner;
        for (size_t k : wordsAt(s, keyword, at)) {
            size_t i = skipSpace(s, k + std::string(keyword).size());
            size_t e = i;
            while (e < s.size() && identChar(s[e])) ++e;
            const size_t open = s.find_first_of("{;", e);
            if (e == i || open == std::string::npos || s[open] != '{' || open > at) continue;
            const size_t close = closeOf(s, open);
            if (close != std::string::npos && at < close) inner = s.substr(i, e - i);
        }
        if (inner) return inner;
    }
    return std::nullopt;
}

// Resolves a name from the closest scope outwards. WorldMapItem::kSelectNotification, for example,
// splits into a class and a name, and the class body gives select_map_item. A qualifier that leads
// to no class constant is then ignored and the bare name is looked up.
std::optional<std::string> SourceScan::constantText(const std::string& fullName, int fileIndex, size_t at) const {
    const std::string name = lastPart(fullName);
    const std::string qual = qualifier(fullName);
    const File& file = m_files[static_cast<size_t>(fileIndex)];
    if (!qual.empty()) {
        if (auto value = classConstant(qual, name)) return value;
    } else if (auto cls = enclosingClass(fileIndex, at)) {
        if (auto value = classConstant(*cls, name)) return value;
    }
    // The nearest definition above the use in the same file, then the file's own header and its includes.
    std::optional<std::string> nearest;
    // Definitions come in source order, so each one above the use replaces the one before it. One
    // below the use is taken just when nothing came earlier.
    for (const auto& [pos, text] : textDefinitions(file.text, name))
        if (pos < at || !nearest) nearest = text;
    if (nearest) return nearest;
    // Only the program's named constants (kName) are looked for beyond the file.
    if (name.size() < 2 || name[0] != 'k' || !std::isupper(static_cast<unsigned char>(name[1]))) return std::nullopt;
    // A set lets the same text defined twice count once. Two different texts leave the name
    // ambiguous, and no value is returned rather than a chosen one.
    std::set<std::string> values;
    for (int f : nearFiles(fileIndex)) {
        if (f == fileIndex) continue;
        for (const auto& def : textDefinitions(m_files[static_cast<size_t>(f)].text, name)) values.insert(def.second);
    }
    if (values.size() == 1) return *values.begin();
    return std::nullopt;
}

// Digits are converted directly and a name is followed through its definitions. A value such as
// 0x10 is neither all digits nor a name, so it gives nothing. Digits too large for an int make
// stoi throw.
std::optional<int> SourceScan::constantNumber(const std::string& fullName, int fileIndex, int depth) const {
    if (!fullName.empty() && std::all_of(fullName.begin(), fullName.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return std::stoi(fullName);
    // The depth limit ends a chain that comes back to itself, such as kA = kB with kB = kA.
    if (depth > 4 || !isName(fullName)) return std::nullopt;
    const std::string name = lastPart(fullName);
    // A definition that cannot be resolved does not end the search; the next one in the file is
    // tried.
    auto firstOf = [&](const File& file) -> std::optional<int> {
        for (const std::string& def : numberDefinitions(file.text, name))
            if (auto value = constantNumber(def, fileIndex, depth + 1)) return value;
        return std::nullopt;
    };
    // Near files go first so that a same-named constant elsewhere does not win; the whole tree is
    // the fallback, in sorted order.
    for (int f : nearFiles(fileIndex))
        if (auto value = firstOf(m_files[static_cast<size_t>(f)])) return value;
    for (const File& file : m_files)
        if (auto value = firstOf(file)) return value;
    return std::nullopt;
}

// Returns the texts an argument can stand for. An empty list means unreadable, which scanCalls
// takes as the sign to try a surrounding loop and then the enclosing function's parameters.
std::vector<std::string> SourceScan::valuesOf(const std::string& rawArg, int fileIndex, size_t at) const {
    std::string arg = trim(rawArg);
    // Twelve is the length of the opening std::string( and thirteen adds the closing parenthesis,
    // so just the wrapped expression is left.
    if (arg.rfind("std::string(", 0) == 0 && arg.back() == ')') arg = trim(arg.substr(12, arg.size() - 13));
    if (auto text = literalOf(arg)) return {*text};
    if (isName(arg)) {
        if (auto text = constantText(arg, fileIndex, at)) return {*text};
        return {};
    }
    // `cond ? "a" : "b"`: both branches are asked for.
    const size_t question = arg.find('?');
    if (question != std::string::npos) {
        const size_t colon = arg.find(':', question);
        // When the first colon after the question mark belongs to a ::, the branches cannot be
        // split here and the argument stays unreadable.
        if (colon != std::string::npos && (colon + 1 >= arg.size() || arg[colon + 1] != ':')) {
            std::vector<std::string> values;
            // Each branch is resolved by the same rules, so a chain such as a ? "x" : b ? "y" :
            // "z" gives x, y and z. A branch that cannot be read adds nothing.
            for (const std::string& branch : {arg.substr(question + 1, colon - question - 1), arg.substr(colon + 1)}) {
                for (const std::string& v : valuesOf(branch, fileIndex, at)) values.push_back(v);
            }
            return values;
        }
    }
    return {};
}

// Tells whether param is a parameter of the function or named lambda whose body holds the use, and
// describes that function for a new helper. The output arguments have meaning when it returns
// true; a false return may already have changed helperName.
bool SourceScan::paramOfEnclosing(int fileIndex, size_t at, const std::string& param, std::string& helperName,
                                  int& index, bool& local, size_t& scopeFrom, size_t& scopeTo, int& arity) const {
    const std::string& s = m_files[static_cast<size_t>(fileIndex)].text;
    const std::vector<size_t> uses = wordsAt(s, param, at);
    // Going backwards from the use, the nearest declaration is met first, so an inner lambda's
    // parameter hides an outer one of the same name.
    for (auto it = uses.rbegin(); it != uses.rend(); ++it) {
        const size_t p = *it;
        // A declaration: a type before the name, and "," ")" or "=" after it.
        const size_t after = skipSpace(s, p + param.size());
        if (after >= s.size() || (s[after] != ',' && s[after] != ')' && s[after] != '=')) continue;
        size_t before = p;
        while (before > 0 && std::isspace(static_cast<unsigned char>(s[before - 1]))) --before;
        if (before == 0) continue;
        const char t = s[before - 1];
        if (!(t == '*' || t == '&' || t == '>' || (identChar(t) && before < p))) continue;
        size_t w = before;
        while (w > 0 && identChar(s[w - 1])) --w;
        const std::string typeWord = s.substr(w, before - w);
        // These words can stand before a name in an expression and would otherwise pass for its
        // type.
        if (typeWord == "return" || typeWord == "case" || typeWord == "else") continue;
        // The unmatched "(" before it opens the parameter list.
        int depth = 0;
        size_t open = std::string::npos;
        int commas = 0;
        // Counts the commas between the name and the unmatched opening parenthesis. Angle brackets
        // count as brackets: in (std::map<int, T> m, const char* key) the comma inside the
        // template is skipped and key gets index 1.
        for (size_t i = p; i-- > 0;) {
            const char c = s[i];
            if (c == ')' || c == ']' || c == '}' || c == '>') ++depth;
            else if (c == '(' || c == '[' || c == '{' || c == '<') {
                if (depth == 0) {
                    if (c == '(') open = i;
                    break;
                }
                --depth;
            } else if (c == ',' && depth == 0) {
                ++commas;
            } else if (c == ';') {
                break;
            }
        }
        if (open == std::string::npos) continue;
        const size_t close = closeOf(s, open);
        if (close == std::string::npos || close > at) continue;
        size_t body = close;
        while (body < s.size() && s[body] != '{' && s[body] != ';' && s[body] != '(' && s[body] != ')') ++body;
        if (body >= s.size() || s[body] != '{') continue;
        const size_t end = closeOf(s, body);
        if (end == std::string::npos || at >= end) continue;
        size_t n = open;
        while (n > 0 && std::isspace(static_cast<unsigned char>(s[n - 1]))) --n;
        if (n > 0 && s[n - 1] == ']') {
            // A lambda: `auto name = [...](...)`.
            size_t bracket = n - 1;
            // Finds the bracket that opens the capture list, whose closing bracket was just seen.
            int d = 0;
            while (bracket > 0) {
                if (s[bracket] == ']') ++d;
                if (s[bracket] == '[' && --d == 0) break;
                --bracket;
            }
            size_t q = bracket;
            while (q > 0 && std::isspace(static_cast<unsigned char>(s[q - 1]))) --q;
            // A lambda that is not assigned to a name cannot be looked for by name, so the search
            // ends here.
            if (q == 0 || s[q - 1] != '=') return false;
            --q;
            while (q > 0 && std::isspace(static_cast<unsigned char>(s[q - 1]))) --q;
            size_t b = q;
            while (b > 0 && identChar(s[b - 1])) --b;
            if (b == q) return false;
            helperName = s.substr(b, q - b);
            local = true;
            // A lambda is seen from its definition to the end of the block that holds it.
            size_t block = b;
            int d2 = 0;
            while (block > 0) {
                --block;
                if (s[block] == '}') ++d2;
                // The test reads d2 before lowering it: a closed inner block cancels out, and the
                // first unmatched brace is the block that holds the lambda.
                if (s[block] == '{' && d2-- == 0) break;
            }
            scopeFrom = b;
            scopeTo = closeOf(s, block);
        } else {
            size_t b = n;
            while (b > 0 && identChar(s[b - 1])) --b;
            if (b == n) return false;
            helperName = s.substr(b, n - b);
            static const std::set<std::string> kKeywords = {"for", "if", "while", "switch", "catch", "return", "sizeof"};
            // A loop, condition or catch header has the shape of a parameter list but cannot be
            // called with a value.
            if (kKeywords.count(helperName)) return false;
            local = false;
            scopeFrom = 0;
            scopeTo = s.size();
        }
        index = commas;
        // Parameters with default values are counted too, and scanCalls accepts calls that pass
        // exactly this number.
        arity = static_cast<int>(argsAt(s, open).size());
        return true;
    }
    return false;
}

// Records what the calls of one helper in one file ask for. A call that passes on a parameter of
// its surrounding function adds that function to found, so the name can be read at that function's
// own calls.
void SourceScan::scanCalls(const Helper& helper, int fileIndex, Asks& out, std::vector<Helper>& found) {
    if (!visibleFrom(helper, fileIndex)) return;
    const File& file = m_files[static_cast<size_t>(fileIndex)];
    const std::string& s = file.text;
    for (size_t at : wordsAt(s, helper.name)) {
        // In its own file a lambda counts between its definition and the end of its block; another
        // lambda of the same name elsewhere is left alone.
        if (helper.file == fileIndex && (at < helper.from || at >= helper.to)) continue;
        const size_t open = skipSpace(s, at + helper.name.size());
        if (open >= s.size() || s[open] != '(') continue;
        // `space::name(` is the helper of that namespace or class only.
        if (helper.file >= 0 && at >= 2 && s.compare(at - 2, 2, "::") == 0) {
            size_t q = at - 2;
            while (q > 0 && identChar(s[q - 1])) --q;
            const std::string space = s.substr(q, at - 2 - q);
            const std::string& home = m_files[static_cast<size_t>(helper.file)].text;
            // The helper's own file must open that namespace or define the function under that
            // qualifier.
            if (home.find("namespace " + space) == std::string::npos && home.find(space + "::" + helper.name) == std::string::npos)
                continue;
        }
        // The string table's lookups are methods; a bare call of the same name is a file's own helper.
        if (helper.file < 0 && helper.kind == Kind::Key && !(at >= 2 && (s.compare(at - 2, 2, "->") == 0 || s[at - 1] == '.')))
            continue;
        const std::vector<std::string> args = argsAt(s, open);
        // An overload of another arity is another helper.
        if (helper.arity >= 0 && static_cast<int>(args.size()) != helper.arity) continue;
        std::vector<std::vector<std::string>> values;
        std::vector<bool> present;
        // Starts the forwarding helper with the same kind and shape, so a text lookup stays a text
        // lookup through any number of wrappers.
        Helper passOn{"", helper.kind, helper.shape, {}, fileIndex, false, 0, std::string::npos, -1};
        bool passes = false;
        // The index here is the role of the value: first the key or layout name, then the sub-key
        // or folder. declared.param says which argument of the call supplies it, and a wrapper may
        // order them differently.
        for (size_t i = 0; i < helper.args.size(); ++i) {
            const Arg& declared = helper.args[i];
            std::vector<std::string> v;
            Arg forward;
            // Marks that the argument was given, even if its value cannot be read; the key case
            // below treats this differently from an argument left out.
            bool there = declared.unknown;
            forward.unknown = declared.unknown;
            if (declared.fixed) {
                there = true;
                v = {*declared.fixed};
                forward.fixed = declared.fixed;
            } else if (!declared.choices.empty()) {
                there = true;
                v = declared.choices;
                forward.choices = v;
            } else if (declared.param >= 0 && static_cast<size_t>(declared.param) < args.size()) {
                there = true;
                const std::string& arg = args[static_cast<size_t>(declared.param)];
                v = valuesOf(arg, fileIndex, at);
                forward.unknown = v.empty();
                std::string name;
                int index = -1;
                bool local = false;
                size_t from = 0, to = 0;
                int arity = -1;
                if (v.empty() && isName(arg)) v = rangeForValues(fileIndex, at, arg);
                // For void show(const char* name) { createFile(name, "ccb/ccb/"); } the new helper
                // show takes the layout name from parameter 0 and has the folder fixed. A later
                // show("TaskView") then asks for ccb/ccb/TaskView.ccbi.
                if (v.empty() && isName(arg) && paramOfEnclosing(fileIndex, at, arg, name, index, local, from, to, arity)) {
                    passOn.arity = arity;
                    forward.param = index;
                    forward.unknown = false;
                    passOn.name = name;
                    passOn.local = local;
                    passOn.from = from;
                    passOn.to = to;
                    passes = true;
                }
                if (!v.empty()) forward.unknown = false;
                // A value already known here is stored in the new helper, since callers of the
                // wrapper do not pass it.
                if (v.size() == 1) forward.fixed = v.front();
                else if (v.size() > 1) forward.choices = v;
            }
            values.push_back(v);
            present.push_back(there);
            passOn.args.push_back(forward);
        }
        // A function that forwards to another overload of its own name is not followed. This must
        // stand before the check for values below, because a forwarded key has no values at this
        // call.
        if (passes && passOn.name != helper.name) {
            passOn.file = fileIndex;
            found.push_back(passOn);
        }
        if (values.empty() || values[0].empty()) continue;
        const std::string& where = file.path;
        switch (helper.kind) {
        case Kind::Key: {
            // A second argument that cannot be read (an index, a sub-key made at run time) leaves the key only.
            const bool subThere = present.size() > 1 && present[1];
            for (const std::string& key : values[0]) {
                // An empty key, as one branch of a conditional may give, asks for nothing.
                if (key.empty()) continue;
                if (!subThere) {
                    out.keys[{key, "", helper.shape}].insert(where);
                } else if (!values[1].empty()) {
                    for (const std::string& sub : values[1]) out.keys[{key, sub, helper.shape}].insert(where);
                } else {
                    // The expected shape belongs to the sub-key's value, so with the sub-key
                    // unknown the outer key is recorded without one.
                    out.keys[{key, "", Shape::Any}].insert(where);
                }
            }
            break;
        }
        case Kind::Layout:
            // A layout path needs both parts; without a readable folder nothing is recorded.
            if (values.size() > 1 && !values[1].empty()) {
                for (const std::string& name : values[0]) {
                    // The HUD's window reader takes a window made in code before any layout of its name.
                    if (helper.file >= 0 && m_codeBuilt.count(name)) continue;
                    for (const std::string& folder : values[1]) {
                        std::string path;
                        // The second argument may already be a full layout path, and then the name
                        // is not appended.
                        if (folder.size() > 5 && folder.compare(folder.size() - 5, 5, ".ccbi") == 0) {
                            path = folder;
                        } else {
                            path = folder;
                            if (!path.empty() && path.back() != '/') path += '/';
                            path += name;
                        }
                        // Adds the ending when the name came without it: ccb/ccb and TaskView give
                        // ccb/ccb/TaskView.ccbi.
                        if (path.size() < 5 || path.compare(path.size() - 5, 5, ".ccbi") != 0) path += ".ccbi";
                        out.layouts[path].insert(where);
                    }
                }
            }
            break;
        case Kind::Config:
            // Configuration entries are numbers and are gathered at the end of collect.
            break;
        }
    }
}

// Runs in a fixed order: windows made in code first, because scanCalls consults m_codeBuilt, then
// the helpers until no new one turns up, then the entries and paths that need no helper.
Asks SourceScan::collect() {
    Asks out;
    auto param = [](int i) {
        Arg a;
        a.param = i;
        return a;
    };
    // The last value is the file index; -1 marks a built-in that has no defining file. The shape
    // is what the table must hold for the lookup to work.
    std::vector<Helper> helpers = {
        {"strForKey", Kind::Key, Shape::Text, {param(0), param(1)}, -1},
        {"strArrayForKey", Kind::Key, Shape::Array, {param(0), param(1)}, -1},
        {"textsForKey", Kind::Key, Shape::Array, {param(0)}, -1},
        {"objectByKey", Kind::Key, Shape::Any, {param(0), param(1)}, -1},
        {"strObjectKey", Kind::Key, Shape::Any, {param(0)}, -1},
        {"createFile", Kind::Layout, Shape::Any, {param(0), param(1)}, -1},
        {"readLayout", Kind::Layout, Shape::Any, {param(0), param(1)}, -1},
    };
    for (size_t f = 0; f < m_files.size(); ++f) {
        const std::string& s = m_files[f].text;
        for (size_t at : wordsAt(s, "registerWindow")) {
            const size_t open = skipSpace(s, at + 14);
            if (open >= s.size() || s[open] != '(') continue;
            const std::vector<std::string> args = argsAt(s, open);
            // A window whose maker mentions neither layout reader is built in code, so its name
            // needs no layout file.
            if (args.size() == 2 && args[1].find("createFile") == std::string::npos &&
                args[1].find("readLayout") == std::string::npos)
                for (const std::string& name : valuesOf(args[0], static_cast<int>(f), at)) m_codeBuilt.insert(name);
        }
    }
    std::set<std::string> seen;
    for (size_t h = 0; h < helpers.size(); ++h) {
        // Copied on purpose: the insert at the end of the loop can move the vector's storage,
        // which would leave a reference dangling.
        const Helper helper = helpers[h];
        // The id joins the name, file, kind, argument sources and arity, so one function that
        // forwards in two ways is scanned for both.
        std::string id = helper.name + "@" + std::to_string(helper.file) + "#" + std::to_string(static_cast<int>(helper.kind));
        for (const Arg& a : helper.args)
            id += "|" + (a.fixed ? "=" + *a.fixed : std::to_string(a.param)) + (a.unknown ? "?" : "") + std::to_string(a.choices.size());
        id += "/" + std::to_string(helper.arity);
        // Skipping known ids also ends the loop when functions forward to one another in a circle.
        if (!seen.insert(id).second) continue;
        if (helper.file >= 0) m_helpers.push_back(id + " in " + m_files[static_cast<size_t>(helper.file)].path);
        std::vector<Helper> found;
        for (size_t f = 0; f < m_files.size(); ++f) {
            const std::string& path = m_files[f].path;
            // The table's and the reader's own definitions are not asks.
            if (path == "app/Strings.cpp" || path == "app/Strings.h" || path == "ui/ccb/CcbObject.h" ||
                path == "ui/ccb/CcbObject.cpp")
                continue;
            scanCalls(helper, static_cast<int>(f), out, found);
        }
        // New helpers go to the end, where the outer loop reaches them, so wrappers of wrappers
        // are followed too.
        helpers.insert(helpers.end(), found.begin(), found.end());
    }
    // Configuration entries and data files are asked by their number or fixed path.
    for (size_t f = 0; f < m_files.size(); ++f) {
        const File& file = m_files[f];
        const std::string& s = file.text;
        for (size_t at : wordsAt(s, "readConfigData")) {
            const size_t open = skipSpace(s, at + 14);
            if (open >= s.size() || s[open] != '(') continue;
            const std::vector<std::string> args = argsAt(s, open);
            // Calls with another number of arguments are ignored. A declaration with a typed
            // parameter gets this far, but its argument is not a name and resolves to no number.
            if (args.size() != 1) continue;
            if (auto entry = constantNumber(args[0], static_cast<int>(f))) out.configEntries[*entry].insert(file.path);
        }
        // The quote in the search text makes the path begin the literal, so a mention in the
        // middle of another string does not count.
        for (size_t at = s.find("\"data/config/"); at != std::string::npos; at = s.find("\"data/config/", at + 1)) {
            const size_t end = skipLiteral(s, at);
            if (auto text = literalOf(s.substr(at, end - at))) out.dataFiles[*text].insert(file.path);
        }
        for (size_t at = s.find(".ccbi\""); at != std::string::npos; at = s.find(".ccbi\"", at + 1)) {
            // Searching back from the ending finds the quote that opens the literal; the six
            // characters of the ending are then added to take it whole.
            const size_t begin = s.rfind('"', at);
            if (begin == std::string::npos) continue;
            auto text = literalOf(s.substr(begin, at + 6 - begin));
            // A literal without a slash is a bare name or ending, not a path, and a percent sign
            // marks a format pattern filled in at run time.
            if (text && text->find('/') != std::string::npos && text->find('%') == std::string::npos)
                out.layouts[*text].insert(file.path);
        }
    }
    return out;
}

}  // namespace fixednames

/*
 * Reads the text plan of a tour, its list of gaps, and the client's log. readPlan() and readGaps()
 * share readListFile(), which skips blanks and comments and numbers the lines; for a plan,
 * parseWindow() splits a line into a name and steps, and parseStep() turns each step into a typed
 * Step with the help of words(), number() and field(). Errors travel up as false plus a message,
 * to which the outer levels add the window, file and line. problemsInLog() stands apart and
 * condenses a log into a list of distinct problems.
 */
#include "TourPlan.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace tour {

namespace {

constexpr size_t kMaxName = 60;
constexpr size_t kMaxPath = 256;
constexpr unsigned int kMaxWait = 100000;
// Screen points of a touch step, in the design resolution's points.
constexpr int64_t kMaxPoint = 4096;

// Splits on blanks; a double-quoted word keeps its blanks (without the quotes). False on an
// unclosed quote.
bool words(const std::string& text, std::vector<std::string>& out) {
    std::string word;
    bool inWord = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            const size_t close = text.find('"', i + 1);
            if (close == std::string::npos) return false;
            word += text.substr(i + 1, close - i - 1);
            // Set even when the quotes hold nothing, so "" counts as an empty word. The word also
            // stays open after the closing quote: str:"a b" becomes the single word str:a b.
            inWord = true;
            i = close;
        } else if (c == ' ' || c == '\t') {
            if (inWord) out.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) out.push_back(word);
    return true;
}

// The steps of a line: split on ';' outside quotes.
std::vector<std::string> stepTexts(const std::string& text) {
    std::vector<std::string> out;
    std::string current;
    bool quoted = false;
    for (char c : text) {
        // The quotes stay in the text, because words() needs them later to split the step.
        if (c == '"') quoted = !quoted;
        if (c == ';' && !quoted) {
            out.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // The last piece is added even when empty, so a line ending in ';' yields an empty step, which
    // parseStep() refuses.
    out.push_back(current);
    return out;
}

// Accepts decimal digits with an optional minus, or 0x and hex digits without a sign; a plus,
// blanks or trailing characters are refused. On failure the output is left alone.
bool number(const std::string& text, int64_t& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const bool negative = !hex && text[0] == '-';
    const std::string digits = hex ? text.substr(2) : negative ? text.substr(1) : text;
    // Sixteen hex digits fill exactly 64 bits, and sixteen decimal digits stay far below the
    // int64_t limit, so the conversion cannot overflow. Longer decimals have to be written in hex;
    // 0xFFFFFFFFFFFFFFFF comes out as -1.
    if (digits.empty() || digits.size() > 16 ||
        digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") != std::string::npos) {
        return false;
    }
    out = static_cast<int64_t>(std::strtoull(digits.c_str(), &end, hex ? 16 : 10));
    if (negative) out = -out;
    return true;
}

// Checks length and characters only; whether the path names a node is not known here.
bool validPath(const std::string& path) {
    return !path.empty() && path.size() <= kMaxPath &&
           path.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-/[]@") ==
               std::string::npos;
}

// One FIELD of a server step onto the payload.
bool field(const std::string& text, wire::Bytes& payload, std::string& error) {
    const size_t colon = text.find(':');
    // Without a colon both kind and value are empty, so the text fails the number test below with
    // a fitting message. Only the first colon splits: str:a:b holds the text a:b.
    const std::string kind = text.substr(0, colon == std::string::npos ? 0 : colon);
    const std::string value = colon == std::string::npos ? "" : text.substr(colon + 1);
    if (kind == "str" || kind == "block") {
        if (value.size() > 0xFFFF) {
            error = "text too long";
            return false;
        }
        if (kind == "str") {
            wire::putString(payload, value);
        } else {
            // A block is a 32-bit length followed by the raw bytes.
            wire::put32(payload, static_cast<uint32_t>(value.size()));
            payload.insert(payload.end(), value.begin(), value.end());
        }
        return true;
    }
    int64_t v = 0;
    if (!number(value, v)) {
        error = "\"" + text + "\" is not KIND:NUMBER";
        return false;
    }
    // The cast keeps the low bits, so i8:-1 and i8:255 both give the byte FF.
    if (kind == "i8") wire::put8(payload, static_cast<uint8_t>(v));
    else if (kind == "i16") wire::put16(payload, static_cast<uint16_t>(v));
    else if (kind == "i32") wire::put32(payload, static_cast<uint32_t>(v));
    else if (kind == "i64") wire::put64(payload, static_cast<uint64_t>(v));
    else {
        error = "unknown field kind in \"" + text + "\" (i8, i16, i32, i64, str, block)";
        return false;
    }
    return true;
}

// Expects a fresh Step, as payload bytes are appended to it. After a failure the step may be half
// filled and should be dropped.
bool parseStep(const std::string& text, Step& step, std::string& error) {
    std::vector<std::string> w;
    if (!words(text, w)) {
        error = "unclosed quote in \"" + text + "\"";
        return false;
    }
    if (w.empty()) {
        error = "an empty step";
        return false;
    }
    // Keeps the step as it was written, quotes included, without the blanks around it. At least
    // one word was found, so there is a character to start from.
    step.text = text.substr(text.find_first_not_of(" \t"));
    while (!step.text.empty() && (step.text.back() == ' ' || step.text.back() == '\t')) step.text.pop_back();
    const std::string& verb = w[0];
    // The word count is part of each test, so a known verb with too few or too many words falls
    // through to the message at the end, which lists the right forms.
    if ((verb == "tap" || verb == "expect") && w.size() == 2) {
        if (!validPath(w[1])) {
            error = "bad node path \"" + w[1] + "\"";
            return false;
        }
        step.kind = verb == "tap" ? Step::Kind::Tap : Step::Kind::Expect;
        step.path = w[1];
        return true;
    }
    if (verb == "wait" && w.size() == 2) {
        int64_t frames = 0;
        if (!number(w[1], frames) || frames < 1 || frames > kMaxWait) {
            error = "wait wants frames from 1 to " + std::to_string(kMaxWait);
            return false;
        }
        step.kind = Step::Kind::Wait;
        step.frames = static_cast<unsigned int>(frames);
        return true;
    }
    if (verb == "touch" && w.size() == 3) {
        int64_t x = 0;
        int64_t y = 0;
        if (!number(w[1], x) || !number(w[2], y) || x < 0 || y < 0 || x > kMaxPoint || y > kMaxPoint) {
            error = "touch wants a screen point X Y from 0 to " + std::to_string(kMaxPoint);
            return false;
        }
        step.kind = Step::Kind::Touch;
        step.x = static_cast<float>(x);
        step.y = static_cast<float>(y);
        return true;
    }
    if (verb == "server" && w.size() >= 2) {
        int64_t type = 0;
        // A 16-digit hex value can come back negative, so the lower bound matters for hex input
        // too.
        if (!number(w[1], type) || type < 0 || type > 0xFFFFFFFFll) {
            error = "server wants a message type, got \"" + w[1] + "\"";
            return false;
        }
        step.kind = Step::Kind::Server;
        step.type = static_cast<uint32_t>(type);
        // The fields are written in the order given, directly behind one another; a server step
        // without fields has an empty payload.
        for (size_t i = 2; i < w.size(); ++i) {
            if (!field(w[i], step.payload, error)) return false;
        }
        return true;
    }
    error = "unknown step \"" + step.text + "\" (tap PATH, touch X Y, wait N, server TYPE FIELD..., expect PATH)";
    return false;
}

// A log line matches when it contains the text, with case mattering. The first matching entry
// decides the meaning, so a more specific text must stand before a more general one.
struct Pattern {
    const char* text;
    const char* what;
};

// Client log lines and what each means for the player.
const Pattern kProblems[] = {
    {"no loader registered", "unknown layout class"},
    {"not built yet", "not built yet"},
    {"can't realize", "window type not known"},
    {"UDTabBar: refused", "tab bar refused"},
    {"UDStackSegment: refused", "segment refused"},
    {"no tab titles", "tab bar refused"},
    {"layout file not found", "layout not read"},
    {"layout file is empty or unreadable", "layout not read"},
    {"malformed layout", "layout not read"},
    {"a plain node stands in", "layout not read"},
    {"made no node", "layout not read"},
    {"missing frame", "resource not read"},
    {"' not found", "resource not read"},
    {"can't read", "resource not read"},
    {"cannot read", "resource not read"},
    {"can't load", "resource not read"},
    {"ouldn't load texture", "resource not read"},
    {"Couldn't add image", "resource not read"},
    {"Get data from file(", "resource not read"},
    {"file too large to read", "resource not read"},
    {"not found bmfont", "resource not read"},
    {"particle file", "resource not read"},
};

std::string trimmed(const std::string& text) {
    // The carriage return is included so that files with Windows line ends read the same.
    const size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string::npos) return "";
    const size_t end = text.find_last_not_of(" \t\r");
    return text.substr(start, end - start + 1);
}

}  // namespace

bool validName(const std::string& name) {
    return !name.empty() && name.size() <= kMaxName && name.front() != '-' &&
           name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") == std::string::npos;
}

// For example "shop tap a/b; wait 30" gives the name shop with a Tap and a Wait step. The output
// is reset first, and its line number is left for readPlan() to fill in. After a failure it may
// hold the steps read so far.
bool parseWindow(const std::string& line, Window& out, std::string& error) {
    const std::string text = trimmed(line);
    const size_t blank = text.find_first_of(" \t");
    out = Window();
    out.name = text.substr(0, blank);
    if (!validName(out.name)) {
        error = "bad window name \"" + out.name + "\" (lower-case letters, digits and '-')";
        return false;
    }
    if (blank == std::string::npos) {
        error = "window " + out.name + " has no steps";
        return false;
    }
    for (const std::string& stepText : stepTexts(text.substr(blank + 1))) {
        Step step;
        if (!parseStep(stepText, step, error)) {
            error = out.name + ": " + error;
            return false;
        }
        out.steps.push_back(std::move(step));
    }
    return true;
}

namespace {
// Calls `take` with each line that is neither blank nor a comment, and its number; stops at the
// first line it refuses.
template <class Take>
bool readListFile(const std::string& path, std::string& error, Take take) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counts skipped lines as well, so the number matches what an editor shows.
        ++number;
        const std::string text = trimmed(line);
        // Only a '#' at the start makes a comment; later in the line it is ordinary text.
        if (text.empty() || text[0] == '#') continue;
        if (!take(text, number)) return false;
    }
    return true;
}
}  // namespace

bool readPlan(const std::string& path, std::vector<Window>& out, std::string& error) {
    return readListFile(path, error, [&](const std::string& text, int number) {
        Window window;
        if (!parseWindow(text, window, error)) {
            // parseWindow() has already put the window's name in front, so the whole reads like
            // plan.txt:12: shop: bad node path "a b".
            error = path + ":" + std::to_string(number) + ": " + error;
            return false;
        }
        // Names must be unique among all the windows in the list, including those it held before
        // the call. Windows read before an error stay in the list.
        for (const Window& other : out) {
            if (other.name == window.name) {
                error = path + ":" + std::to_string(number) + ": " + window.name + " is already on line " +
                        std::to_string(other.line);
                return false;
            }
        }
        // Set before the window is stored, since the message about a later duplicate quotes it.
        window.line = number;
        out.push_back(std::move(window));
        return true;
    });
}

bool readGaps(const std::string& path, std::map<std::string, std::string>& out, std::string& error) {
    return readListFile(path, error, [&](const std::string& text, int number) {
        const size_t blank = text.find_first_of(" \t");
        const std::string name = text.substr(0, blank);
        // The reason is the whole rest of the line, blanks inside it included, and it must not be
        // empty.
        const std::string reason = blank == std::string::npos ? "" : trimmed(text.substr(blank));
        const std::string where = path + ":" + std::to_string(number) + ": ";
        if (!validName(name) || reason.empty()) {
            error = where + "want \"WINDOW REASON\", got \"" + text + "\"";
            return false;
        }
        // emplace() leaves an existing entry as it is and reports false, which is how a duplicate
        // is noticed.
        if (!out.emplace(name, reason).second) {
            error = where + name + " is listed twice";
            return false;
        }
        return true;
    });
}

std::vector<std::string> problemsInLog(const std::string& log) {
    std::vector<std::string> out;
    // Runs parallel to out: times[i] counts how often out[i] was seen, so both must grow together.
    std::vector<int> times;
    size_t start = 0;
    while (start < log.size()) {
        size_t end = log.find('\n', start);
        // The last line may lack a newline; it then runs to the end of the log.
        if (end == std::string::npos) end = log.size();
        const std::string line = log.substr(start, end - start);
        for (const Pattern& pattern : kProblems) {
            if (line.find(pattern.text) != std::string::npos) {
                const std::string said = std::string(pattern.what) + ": " + line;
                // The whole line is compared, so two missing files are two problems, while the
                // same message again only raises the count. The result keeps the order of first
                // appearance.
                const auto found = std::find(out.begin(), out.end(), said);
                if (found == out.end()) {
                    out.push_back(said);
                    times.push_back(1);
                } else {
                    ++times[static_cast<size_t>(found - out.begin())];
                }
                // One line counts as one problem, even if several patterns fit it.
                break;
            }
        }
        start = end + 1;
    }
    // The counts are added only now, because the search above compares against the bare text. A
    // line seen three times ends in " (3 times)"; one seen once gets no suffix.
    for (size_t i = 0; i < out.size(); ++i) {
        if (times[i] > 1) out[i] += " (" + std::to_string(times[i]) + " times)";
    }
    return out;
}

}  // namespace tour

/*
 * Turns a parsed layout into a live node tree and wires it to the game. readNodeGraphFromData
 * parses the bytes and sets up a context that lasts for one read; build then walks the node
 * descriptions depth first and turns the timelines into tracks on the nodes just made. A nested
 * reader builds each sub-file but shares the context, so the node limit, the self-inclusion check
 * and the cache of parsed files cover the whole read. A class without a loader fails its file,
 * while a failed sub-file or an unbound name only leaves a log line.
 */
#include "ext/CCBReader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <set>

#include "core/CCDictionary.h"
#include "core/CCNode.h"
#include "ext/CCBLayoutDocument.h"
#include "ext/CCBMemberNames.h"
#include "ext/CCBProperties.h"
#include "ext/CCControl.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCMenuItem.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrame.h"
#include "gfx/CCSpriteFrameCache.h"

NS_CC_EXT_BEGIN
namespace {

// Node address -> (object id, name): the id tells a node from a newer one at the same address.
constexpr size_t kMaxRememberedNames = 200000;
// Held around each use of memberNames(), both when a name is stored and when it is looked up.
std::mutex s_namesMutex;
// The map is built on the first call, so code that runs during static initialisation finds it
// ready.
std::map<const CCNode*, std::pair<unsigned int, std::string>>& memberNames() {
    static std::map<const CCNode*, std::pair<unsigned int, std::string>> names;
    return names;
}

std::vector<std::string>& readerLog() {
    static std::vector<std::string> lines;
    return lines;
}

// The size test comes first because the subtraction would wrap for a string shorter than the
// suffix.
bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

const std::vector<std::string>& CCBReader::log() { return readerLog(); }

void CCBReader::clearLog() { readerLog().clear(); }

// Prefixes the current file, so m_currentFile has to be set before a read step can log; with no
// file yet the line starts with "(layout)".
void CCBReader::logLine(const std::string& text) {
    std::string line = (m_currentFile.empty() ? std::string("(layout)") : m_currentFile) + ": " + text;
    CCLOG("[layout] %s", line.c_str());
    auto& lines = readerLog();
    // A broken layout loaded in a loop must not grow the log without bound.
    constexpr size_t kMaxLines = 5000;
    // At 5000 lines the oldest 2500 go at once, so the new line becomes number 2501 and the costly
    // shift to the front happens only once in 2500 lines.
    if (lines.size() >= kMaxLines) lines.erase(lines.begin(), lines.begin() + kMaxLines / 2);
    lines.push_back(std::move(line));
}

CCBReader::CCBReader(CCNodeLoaderLibrary* library, CCBMemberVariableAssigner* memberAssigner,
                     CCBSelectorResolver* selectorResolver, CCNodeLoaderListener* loaderListener)
    : m_pLibrary(library),
      m_pMemberAssigner(memberAssigner),
      m_pSelectorResolver(selectorResolver),
      m_pLoaderListener(loaderListener) {
    CC_SAFE_RETAIN(m_pLibrary);
}

// Gives back the three references the reader counts. The root node, its loader and the fallback
// binders are plain pointers and are not released here.
CCBReader::~CCBReader() {
    CC_SAFE_RELEASE(m_pLibrary);
    CC_SAFE_RELEASE(m_pAnimationManager);
    CC_SAFE_RELEASE(m_pOwner);
}

// What a read shares with the reads of its sub-files.
struct CCBReader::ReadContext {
    // Names are stored with their suffix, which is how readNested compares them.
    std::vector<std::string> openFiles;  // the chain being read, outermost first
    // Sub-files by name, parsed once per read (null: unreadable, with the reason).
    std::map<std::string, std::pair<std::shared_ptr<const CCBLayoutDocument>, std::string>> documents;
    // A file counts each time it is used: 100 nodes included three times add 300, though the file
    // is parsed once.
    int nodes = 0;  // nodes of every file read so far
    // Copied from the outermost reader, so nested readers find their files in the same place;
    // empty means the file utilities.
    std::string subFileRoot;
};

namespace {

// An empty name stays empty rather than becoming a bare suffix, so that readNodeGraphFromFile can
// still report that no name was given.
std::string withSuffix(std::string name) {
    if (!name.empty() && !endsWith(name, CCBReader::kFileSuffix)) name += CCBReader::kFileSuffix;
    return name;
}

// A file's bytes, through the file utilities or, when a root is given, from that folder.
bool loadLayoutBytes(const std::string& name, const std::string& root, std::vector<unsigned char>& bytes,
                     std::string& problem) {
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    std::string path = root.empty() ? files->fullPathForFilename(name.c_str()) : root + "/" + name;
    std::error_code ec;
    if (root.empty() ? !files->isFileExist(path) : !std::filesystem::is_regular_file(path, ec)) {
        problem = "layout file not found";
        return false;
    }
    // Refused before it is read, not after.
    auto size = std::filesystem::file_size(path, ec);
    // When the size cannot be had, the read goes ahead and the check on the bytes below applies
    // the same limit.
    if (!ec && size > CCBLayoutLimits::maxFileBytes) {
        problem = "layout file larger than " + std::to_string(CCBLayoutLimits::maxFileBytes) + " bytes";
        return false;
    }
    if (root.empty()) {
        bytes = files->readFile(path);
    } else {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    if (bytes.empty() || bytes.size() > CCBLayoutLimits::maxFileBytes) {
        problem = "layout file is empty or unreadable";
        return false;
    }
    return true;
}

// A sub-file names a file under the resource root: relative, no "..", no backslash.
std::string subFileNameProblem(const std::string& name) {
    if (name.find('\0') != std::string::npos || name.find('\\') != std::string::npos)
        return "a sub-file name cannot hold a backslash or a NUL";
    if (name.front() == '/') return "a sub-file name must be relative to the resource root";
    size_t start = 0;
    // Compares whole path parts, so "a/../b.ccbi" is refused while "a..b/c.ccbi" passes. The test
    // is <= because a name ending in a slash leaves one last empty part, starting at name.size().
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        if (slash == std::string::npos) slash = name.size();
        if (name.compare(start, slash - start, "..") == 0 && slash - start == 2)
            return "a sub-file name cannot climb out with \"..\"";
        start = slash + 1;
    }
    return "";
}

}  // namespace

CCNode* CCBReader::readNodeGraphFromFile(const char* fileName, CCObject* owner) {
    std::string name = withSuffix(fileName ? fileName : "");
    // Set before the first check so that the failures below are logged under this name.
    m_currentFile = name;
    if (name.empty()) {
        logLine("no layout file name");
        return nullptr;
    }
    std::vector<unsigned char> bytes;
    std::string problem;
    if (!loadLayoutBytes(name, "", bytes, problem)) {
        logLine(problem);
        return nullptr;
    }
    return readNodeGraphFromData(reinterpret_cast<const char*>(bytes.data()), bytes.size(), owner, name.c_str());
}

// Starts an outermost read; sub-files go through readNested and build instead, as they must keep
// the context made here.
CCNode* CCBReader::readNodeGraphFromData(const char* data, size_t size, CCObject* owner, const char* nameForLog) {
    m_currentFile = nameForLog ? nameForLog : "(memory)";
    m_currentClass.clear();
    std::string error;
    std::unique_ptr<CCBLayoutDocument> doc = parseCCBLayout(data, size, error);
    if (!doc) {
        logLine("malformed layout: " + error);
        return nullptr;
    }
    ReadContext context;
    // The suffix is added so that a layout read as "menu" and a sub-file node naming "menu" both
    // become "menu.ccbi" and the self-inclusion check can match them.
    context.openFiles.push_back(withSuffix(m_currentFile));
    context.subFileRoot = m_subFileRoot;
    // Points at a local, so it is valid only until build returns and is cleared straight after.
    // build and the methods under it need it set.
    m_context = &context;
    CCNode* root = build(*doc, owner);
    m_context = nullptr;
    return root;
}

// Builds one file, outermost or nested, and resets what the reader kept from an earlier read.
// Sequences come after the whole tree because tracks look nodes up by id, and autoplay comes last
// so that the callback can still change things before anything moves.
CCNode* CCBReader::build(const CCBLayoutDocument& doc, CCObject* owner) {
    if (!m_pLibrary) {
        logLine("no loader library");
        return nullptr;
    }
    m_context->nodes += doc.nodeCount;
    // Retained before the old owner is released: when both are the same object, the other order
    // could free it in between.
    CC_SAFE_RETAIN(owner);
    CC_SAFE_RELEASE(m_pOwner);
    m_pOwner = owner;
    CC_SAFE_RELEASE(m_pAnimationManager);
    m_pAnimationManager = new CCBAnimationManager();
    // readNode takes a null root as the sign that the next node it makes is the root, so this has
    // to be cleared for each build.
    m_pRootNode = nullptr;
    m_pRootLoader = nullptr;
    m_nodesById.clear();

    CCNode* root = readNode(*doc.root, nullptr);
    if (!root) {
        m_pRootNode = nullptr;
        // The ids map to plain pointers, which must not outlast a tree that was given up.
        m_nodesById.clear();
        return nullptr;
    }
    m_pAnimationManager->setRootNode(root);
    root->setUserObject(m_pAnimationManager);
    readSequences(doc);
    // Tracks now hold their own node pointers, so the ids are no longer needed.
    m_nodesById.clear();
    if (m_rootLoaded) m_rootLoaded(root, m_pAnimationManager);
    // A negative id means that no sequence was marked for autoplay.
    if (m_pAnimationManager->getAutoPlaySequenceId() >= 0)
        m_pAnimationManager->runAnimationsForSequenceIdTweenDuration(m_pAnimationManager->getAutoPlaySequenceId(), 0);
    return root;
}

// readNode calls this after a node's children are done, so "first" means first finished: if a
// parent and its child share an id, timelines move the child.
void CCBReader::rememberId(const CCBNodeDesc& desc, CCNode* node) {
    if (desc.id.empty()) return;
    if (m_nodesById.count(desc.id))
        logLine("node id \"" + desc.id + "\" used twice; timelines use the first");
    else
        m_nodesById[desc.id] = node;
}

CCNode* CCBReader::readSubFile(const CCBNodeDesc& desc, CCNode* parent) {
    const std::string name = withSuffix(desc.file);
    std::string problem = subFileNameProblem(name);
    CCNodeLoader* loader = nullptr;
    CCNode* node = problem.empty() ? readNested(name, loader, problem) : nullptr;
    m_currentClass = desc.className;
    if (!node) {
        // The page still loads, with a plain node where the nested layout would be.
        logLine("sub-file \"" + desc.file + "\": " + problem + "; a plain node stands in");
        // Replaces any loader the failed read left behind, so the properties below are applied by
        // a loader for a plain node. If that loader is missing, CCNode::create() makes the node
        // and its properties are skipped.
        loader = m_pLibrary->getCCNodeLoader("CCNode");
        node = loader ? loader->loadCCNode(parent, this) : nullptr;
        if (!node) node = CCNode::create();
    }
    // Holds the autoreleased node while the loader and the game's member assigner work on it.
    node->retain();
    // The outer file places the nested root; its own bindings are done.
    if (loader)
        loader->parseProperties(node, parent, this, desc.props);
    bindMember(desc, node);
    rememberId(desc, node);
    node->release();
    return node;
}

// Runs the checks from cheap to costly: self-inclusion and depth need only the name, the node
// limit needs the parsed file, and building comes last. On failure problem holds the reason for
// readSubFile to log.
CCNode* CCBReader::readNested(const std::string& name, CCNodeLoader*& rootLoader, std::string& problem) {
    ReadContext& context = *m_context;
    if (std::find(context.openFiles.begin(), context.openFiles.end(), name) != context.openFiles.end()) {
        std::string chain;
        for (const std::string& open : context.openFiles) chain += open + " > ";
        problem = "the layout includes itself (" + chain + name + ")";
        return nullptr;
    }
    // The list includes the outermost file, so a limit of 3 allows three levels of sub-files below
    // it: the third is opened with three names in the list, and a fourth is refused with four.
    if (static_cast<int>(context.openFiles.size()) > CCBLayoutLimits::maxFileNesting) {
        problem = "sub-files nested more than " + std::to_string(CCBLayoutLimits::maxFileNesting) + " deep";
        return nullptr;
    }
    auto cached = context.documents.find(name);
    // Failures are cached as well, as a null document with its reason. A missing file named ten
    // times is looked for once but still reported for each node that names it.
    if (cached == context.documents.end()) {
        std::vector<unsigned char> bytes;
        std::string reason;
        std::shared_ptr<const CCBLayoutDocument> doc;
        if (loadLayoutBytes(name, context.subFileRoot, bytes, reason)) {
            doc = parseCCBLayout(reinterpret_cast<const char*>(bytes.data()), bytes.size(), reason);
            if (!doc) reason = "malformed layout: " + reason;
        }
        cached = context.documents.emplace(name, std::make_pair(std::move(doc), reason)).first;
    }
    const CCBLayoutDocument* doc = cached->second.first.get();
    if (!doc) {
        problem = cached->second.second;
        return nullptr;
    }
    // Checked before anything is built. With a limit of 1000 and 900 nodes counted, a file of 100
    // is accepted and one of 101 refused; build then adds the count.
    if (context.nodes + doc->nodeCount > CCBLayoutLimits::maxNodes) {
        problem = "too many nodes with the sub-files (more than " + std::to_string(CCBLayoutLimits::maxNodes) + ")";
        return nullptr;
    }
    auto* nested = new CCBReader(m_pLibrary, m_pMemberAssigner, m_pSelectorResolver, m_pLoaderListener);
    nested->m_context = m_context;
    // With this set and a null owner passed to build, getOwner() answers with the nested root, so
    // bindings to the owner stay inside that file.
    nested->m_ownerIsRoot = true;
    nested->m_rootLoaded = m_rootLoaded;
    nested->m_currentFile = name;
    // The name is listed only while its file is being built. Two nodes side by side may therefore
    // use the same sub-file, while one inside itself is caught.
    context.openFiles.push_back(name);
    CCNode* root = nested->build(*doc, nullptr);
    context.openFiles.pop_back();
    // Taken before the release, which may destroy the nested reader.
    rootLoader = nested->m_pRootLoader;
    nested->release();
    if (!root) problem = "its nodes could not be built";
    return root;
}

// Makes and binds one node, then its subtree, and returns it autoreleased. A null from any depth
// travels up through the parents and gives up the whole file.
CCNode* CCBReader::readNode(const CCBNodeDesc& desc, CCNode* parent) {
    if (!desc.file.empty()) return readSubFile(desc, parent);
    m_currentClass = desc.className;
    CCNodeLoader* loader = m_pLibrary->getCCNodeLoader(desc.className.c_str());
    if (!loader) {
        logLine("unknown class " + desc.className + " (no loader registered)");
        return nullptr;
    }
    CCNode* node = loader->loadCCNode(parent, this);
    if (!node) {
        logLine("the loader of class " + desc.className + " made no node");
        return nullptr;
    }
    // Keep the node alive while it is bound, whatever the game's callbacks do with it.
    node->retain();
    // A parent is made before its children, so the first node to get here in a build is the root.
    // It is set before binding because the node's own bindings may name the root.
    if (!m_pRootNode) {
        m_pRootNode = node;
        m_pRootLoader = loader;
    }

    loader->parseProperties(node, parent, this, desc.props);
    applyCustomProperties(desc, node, loader);
    bindMember(desc, node);
    bindSelector(desc, node);

    for (const auto& childDesc : desc.children) {
        CCNode* child = readNode(*childDesc, node);
        // The child left its own class name here; log lines about this node need this one back.
        m_currentClass = desc.className;
        if (!child) {
            // Balances the retain above, which the early return would otherwise leave in place.
            node->release();
            return nullptr;
        }
        // A child is added only once it is fully bound and its own onNodeLoaded has run, so a
        // parent's onNodeLoaded finds its children complete and attached.
        node->addChild(child);
    }

    // A node that listens for itself takes the call alone; the reader's listener hears only about
    // the other nodes.
    if (auto* listener = dynamic_cast<CCNodeLoaderListener*>(node))
        listener->onNodeLoaded(node, loader);
    else if (m_pLoaderListener)
        m_pLoaderListener->onNodeLoaded(node, loader);

    rememberId(desc, node);
    // Back to the loader's autoreleased reference.
    node->release();
    return node;
}

// Offers each custom value to the assigners in turn until one accepts it, then logs what is left.
void CCBReader::applyCustomProperties(const CCBNodeDesc& desc, CCNode* node, CCNodeLoader* loader) {
    CCDictionary* pending = loader->getCustomProperties();
    // The dictionary belongs to the loader and may hold values from another node it made, so it is
    // emptied even when this node has no custom properties.
    pending->removeAllObjects();
    if (desc.custom.empty()) return;
    for (const auto& [name, v] : desc.custom) {
        CCBValue* value = nullptr;
        switch (v.kind) {
        case CCBCustomValueDesc::Kind::intValue: value = CCBValue::create(v.intValue); break;
        case CCBCustomValueDesc::Kind::floatValue: value = CCBValue::create(v.floatValue); break;
        case CCBCustomValueDesc::Kind::boolValue: value = CCBValue::create(v.boolValue); break;
        case CCBCustomValueDesc::Kind::stringValue: value = CCBValue::create(v.stringValue.c_str()); break;
        }
        pending->setObject(value, name);
    }
    // Asked in turn: the node itself, the document root, the owner, the reader's own assigner.
    // A key taken out of the pending dictionary (by an assigner or by the class itself) is done.
    std::vector<CCBMemberVariableAssigner*> assigners;
    // A null object or one that is no assigner fails the cast and is skipped. Duplicates are
    // dropped because the node, the root and the owner can be one object, as at the root of a
    // sub-file, and should be asked only once.
    auto add = [&](CCObject* o) {
        if (auto* a = dynamic_cast<CCBMemberVariableAssigner*>(o))
            if (std::find(assigners.begin(), assigners.end(), a) == assigners.end()) assigners.push_back(a);
    };
    add(node);
    add(m_pRootNode);
    add(getOwner());
    if (m_pMemberAssigner && std::find(assigners.begin(), assigners.end(), m_pMemberAssigner) == assigners.end())
        assigners.push_back(m_pMemberAssigner);
    for (const auto& entry : desc.custom) {
        const std::string& name = entry.first;
        for (CCBMemberVariableAssigner* assigner : assigners) {
            auto* value = dynamic_cast<CCBValue*>(pending->objectForKey(name));
            // The assigner asked before may have removed the key itself, which counts as handled,
            // so the remaining ones are not asked.
            if (!value) break;
            // Keeps the value alive through the call, since the assigner may remove it from the
            // dictionary that holds it.
            value->retain();
            bool assigned = assigner->onAssignCCBCustomProperty(node, name.c_str(), value);
            value->release();
            if (assigned) {
                pending->removeObjectForKey(name);
                break;
            }
        }
    }
    for (const auto& entry : desc.custom)
        if (pending->objectForKey(entry.first))
            logLine("custom property \"" + entry.first + "\" of class " + desc.className + " not assigned");
}

// Null means there is nothing to bind to: either the target kind is none or no owner was given.
// Callers log that case.
CCObject* CCBReader::bindingTarget(int targetType) const {
    switch (static_cast<CCBTargetType>(targetType)) {
    case CCBTargetType::documentRoot: return m_pRootNode;
    case CCBTargetType::owner: return getOwner();
    default: return nullptr;
    }
}

std::string ccbMemberNameOf(CCNode* node) {
    std::lock_guard<std::mutex> lock(s_namesMutex);
    auto found = memberNames().find(node);
    // An entry whose id differs was stored for an earlier node at this address, so its name does
    // not apply.
    if (found == memberNames().end() || found->second.first != node->m_uID) return "";
    return found->second.second;
}

void ccbRememberMemberName(CCNode* node, const std::string& name) {
    std::lock_guard<std::mutex> lock(s_namesMutex);
    auto& names = memberNames();
    // Bounded: past the limit the oldest addresses' names are forgotten wholesale.
    if (names.size() >= kMaxRememberedNames) names.clear();
    // A later name replaces an earlier one. The root of a sub-file named in both files ends up
    // with the outer file's name, because readSubFile binds it after the nested read.
    names[node] = {node->m_uID, name};
}

void CCBReader::bindMember(const CCBNodeDesc& desc, CCNode* node) {
    if (desc.member.target == CCBTargetType::none) return;
    const std::string& name = desc.member.name;
    // Stored before binding is tried, so a node can be found by name even when nothing accepts the
    // member.
    ccbRememberMemberName(node, name);
    CCObject* target = bindingTarget(static_cast<int>(desc.member.target));
    bool assigned = false;
    if (target) {
        if (auto* assigner = dynamic_cast<CCBMemberVariableAssigner*>(target))
            assigned = assigner->onAssignCCBMemberVariable(target, name.c_str(), node);
        // The fallback is told the same target, so it can see which object the member was meant
        // for. Without a target neither is asked.
        if (!assigned && m_pMemberAssigner)
            assigned = m_pMemberAssigner->onAssignCCBMemberVariable(target, name.c_str(), node);
    }
    if (!assigned)
        logLine("member \"" + name + "\" (class " + desc.className + ") not assigned" +
                (target ? "" : ": no owner was given"));
}

// Asks the target for the handler first and the reader's resolver second, as bindMember does. Menu
// items and controls use different handler types, so the node's class decides which question is
// asked.
void CCBReader::bindSelector(const CCBNodeDesc& desc, CCNode* node) {
    if (desc.selector.target == CCBTargetType::none) return;
    const std::string& name = desc.selector.name;
    CCObject* target = bindingTarget(static_cast<int>(desc.selector.target));
    if (!target) {
        logLine("selector \"" + name + "\" (class " + desc.className + ") not resolved: no owner was given");
        return;
    }
    auto* resolver = dynamic_cast<CCBSelectorResolver*>(target);
    if (auto* item = dynamic_cast<CCMenuItem*>(node)) {
        SEL_MenuHandler selector = resolver ? resolver->onResolveCCBCCMenuItemSelector(target, name.c_str()) : nullptr;
        if (!selector && m_pSelectorResolver)
            selector = m_pSelectorResolver->onResolveCCBCCMenuItemSelector(target, name.c_str());
        if (selector)
            item->setTarget(target, selector);
        else
            logLine("selector \"" + name + "\" (class " + desc.className + ") not resolved");
    } else if (auto* control = dynamic_cast<CCControl*>(node)) {
        SEL_CCControlHandler selector =
            resolver ? resolver->onResolveCCBCCControlSelector(target, name.c_str()) : nullptr;
        if (!selector && m_pSelectorResolver)
            selector = m_pSelectorResolver->onResolveCCBCCControlSelector(target, name.c_str());
        // An event mask of 0 means the layout gave none, and touch up inside is used.
        if (selector)
            control->addTargetWithActionForControlEvents(
                target, selector, desc.selector.events ? desc.selector.events : CCControlEventTouchUpInside);
        else
            logLine("selector \"" + name + "\" (class " + desc.className + ") not resolved");
    } else {
        logLine("selector \"" + name + "\" on class " + desc.className + ", which is neither a menu item nor a control");
    }
}

// Reads each layout as the game would and collects the lines each read adds to the shared log. A
// folder that does not exist gives an empty list.
std::vector<std::string> CCBReader::lintLayouts(const std::string& resourceRoot, const std::string& folder,
                                               CCNodeLoaderLibrary* library) {
    namespace fs = std::filesystem;
    std::vector<std::string> problems;
    std::error_code ec;
    fs::path base = fs::path(resourceRoot) / folder;
    if (!fs::is_directory(base, ec)) return problems;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == kFileSuffix) files.push_back(it->path());
    // Directory order is unspecified; sorting makes the report come out in the same order on each
    // run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // Relative to the resource root, the same form sub-file nodes use, so a layout that
        // includes itself is recognised here too.
        std::string name = fs::relative(file, resourceRoot, ec).generic_string();
        size_t before = log().size();
        // Read without an owner or fallback binders, so members and selectors aimed at the owner
        // of the outermost file are reported as unbound.
        auto* reader = new CCBReader(library);
        reader->m_subFileRoot = resourceRoot;
        std::ifstream in(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        CCNode* root = reader->readNodeGraphFromData(text.data(), text.size(), nullptr, name.c_str());
        reader->release();
        const auto& lines = log();
        for (size_t i = std::min(before, lines.size()); i < lines.size(); ++i) problems.push_back(lines[i]);
        // Makes sure a read that failed without a log line still shows up in the result.
        if (!root && lines.size() == before) problems.push_back(name + ": no root");
    }
    return problems;
}

// Turns the file's sequences into the manager's form, resolving node ids, property names and
// sprite frames once, here. A bad track is logged and dropped on its own; the rest of its sequence
// is kept.
void CCBReader::readSequences(const CCBLayoutDocument& doc) {
    using Property = CCBAnimationManager::Property;
    static const std::map<std::string, Property> kProperties = {
        {"position", Property::position}, {"scale", Property::scale},     {"rotation", Property::rotation},
        {"opacity", Property::opacity},   {"visible", Property::visible}, {"frame", Property::frame},
        {"color", Property::color}};
    std::set<std::string> names;
    // Collected first so that a sequence may chain to one listed after it.
    for (const CCBSequenceDesc& s : doc.sequences) names.insert(s.name);
    bool autoplaySet = false;
    for (const CCBSequenceDesc& s : doc.sequences) {
        CCBAnimationManager::Sequence seq;
        seq.name = s.name;
        seq.duration = s.duration;
        if (!s.next.empty() && !names.count(s.next))
            logLine("sequence \"" + s.name + "\" chains to unknown sequence \"" + s.next + "\"");
        else
            seq.next = s.next;
        for (const CCBTrackDesc& t : s.tracks) {
            std::string where = "sequence \"" + s.name + "\" track " + t.nodeId + "." + t.property;
            auto node = m_nodesById.find(t.nodeId);
            // The ids are those of this file alone, since a nested reader keeps its own map; a
            // timeline reaches a sub-file's root by the id on the outer node, but nothing inside
            // it.
            if (node == m_nodesById.end()) {
                logLine(where + ": no node with that id");
                continue;
            }
            auto prop = kProperties.find(t.property);
            if (prop == kProperties.end()) {
                logLine(where + ": unknown property");
                continue;
            }
            CCBAnimationManager::Track track;
            track.node = node->second;
            track.property = prop->second;
            bool good = true;
            for (const CCBKeyframeDesc& k : t.keys) {
                CCBAnimationManager::Key key;
                key.time = k.time;
                bool ok = false;
                switch (track.property) {
                case Property::position: ok = ccbprop::pair(k.value, key.a, key.b); break;
                case Property::scale: ok = ccbprop::scale(k.value, key.a, key.b); break;
                case Property::rotation: ok = ccbprop::number(k.value, key.a); break;
                case Property::opacity: {
                    unsigned char o = 0;
                    ok = ccbprop::byte(k.value, o);
                    // Opacity and colour stay in the range 0 to 255 here and are not scaled to 0
                    // to 1: [255, 128, 0] becomes a = 255, b = 128, c = 0.
                    key.a = o;
                    break;
                }
                case Property::visible: ok = ccbprop::boolean(k.value, key.flag); break;
                case Property::color: {
                    ccColor3B c{};
                    ok = ccbprop::color3(k.value, c);
                    key.a = c.r;
                    key.b = c.g;
                    key.c = c.b;
                    break;
                }
                case Property::frame: {
                    std::string name;
                    ok = ccbprop::text(k.value, name);
                    if (ok) {
                        // Looked up while the layout is read, so the frame must already be in the
                        // cache. A missing one is logged, but the key stays with a null frame and
                        // the track is kept.
                        key.frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name.c_str());
                        if (!key.frame) logLine(where + ": missing frame \"" + name + "\"");
                        else key.frame->retain();
                    }
                    break;
                }
                }
                if (!ok) {
                    good = false;
                    break;
                }
                track.keys.push_back(key);
            }
            if (!good) {
                // The keys accepted before the bad one may hold retained frames, which must be
                // given back because the track never reaches the manager.
                for (auto& key : track.keys) CC_SAFE_RELEASE(key.frame);
                logLine(where + ": bad key frame value");
                continue;
            }
            seq.tracks.push_back(std::move(track));
        }
        // If two sequences are marked, the first is added with autoplay true and the second with
        // false, plus a log line.
        bool autoplay = s.autoplay && !autoplaySet;
        if (s.autoplay && autoplaySet) logLine("sequence \"" + s.name + "\": only the first autoplay sequence plays");
        autoplaySet = autoplaySet || s.autoplay;
        m_pAnimationManager->addSequence(std::move(seq), autoplay);
    }
}

NS_CC_EXT_END

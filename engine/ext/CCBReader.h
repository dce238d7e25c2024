// The layout reader: builds a node tree from a layout file in our JSON layout format
// (docs/layout-format.md), binding it in this order for every node: create through the loader
// registered for its class, standard properties, custom properties, member variable, selector,
// children, onNodeLoaded; then the file's sequences, with autoplay. Names nobody binds go to the
// reader log; a malformed file gives a clear error in the log and a null root.
// A sub-file node ("CCBFile") is replaced by the root of the layout it names, read by a reader of
// its own: that file's members bind to its root (also its owner), its timelines are its own.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/CCObject.h"
#include "ext/CCBAnimationManager.h"
#include "ext/CCBSelectorResolver.h"
#include "ext/CCBValue.h"
#include "ext/CCNodeLoader.h"
#include "ext/CCNodeLoaderLibrary.h"

NS_CC_BEGIN
class CCNode;
NS_CC_END

NS_CC_EXT_BEGIN

struct CCBNodeDesc;
struct CCBLayoutDocument;

class CCBReader : public CCObject {
public:
    // The reader-level fallbacks are asked after the root or owner; none is retained.
    explicit CCBReader(CCNodeLoaderLibrary* library, CCBMemberVariableAssigner* memberAssigner = nullptr,
                       CCBSelectorResolver* selectorResolver = nullptr, CCNodeLoaderListener* loaderListener = nullptr);
    ~CCBReader() override;

    // ".ccbi" is added when the name lacks it; the file is found through the file utilities.
    // The root comes back autoreleased, null when the file is missing or malformed.
    CCNode* readNodeGraphFromFile(const char* fileName, CCObject* owner = nullptr);
    CCNode* readNodeGraphFromData(const char* data, size_t size, CCObject* owner = nullptr,
                                  const char* nameForLog = "(memory)");

    // A fresh manager per read, hung on the root as its user object.
    CCBAnimationManager* getAnimationManager() const { return m_pAnimationManager; }
    // In a sub-file, the owner is that file's root.
    CCObject* getOwner() const { return m_pOwner ? m_pOwner : (m_ownerIsRoot ? m_pRootNode : nullptr); }
    CCNode* getRootNode() const { return m_pRootNode; }
    const std::string& getCurrentFile() const { return m_currentFile; }
    // The class of the node being loaded now (for loaders' log lines).
    const std::string& getCurrentClassName() const { return m_currentClass; }

    // The reader log, shared by every reader: unknown classes and properties, members, custom
    // properties and selectors nobody bound, missing frames and fonts, malformed files.
    static const std::vector<std::string>& log();
    static void clearLog();
    // Adds "<file>: <text>" to the log.
    void logLine(const std::string& text);

    // Called with each file's root and its timelines once its nodes are bound, before its autoplay
    // sequence starts: for the file read first and for every sub-file in it.
    using RootLoaded = std::function<void(CCNode* root, CCBAnimationManager* manager)>;
    void setRootLoadedCallback(RootLoaded callback) { m_rootLoaded = std::move(callback); }

    static constexpr const char* kFileSuffix = ".ccbi";

    // Reads every layout under resourceRoot/folder with the library and returns the reader-log
    // lines they produce (empty when every layout binds cleanly).
    static std::vector<std::string> lintLayouts(const std::string& resourceRoot, const std::string& folder,
                                                CCNodeLoaderLibrary* library);

private:
    struct ReadContext;

    CCNode* build(const CCBLayoutDocument& doc, CCObject* owner);
    CCNode* readNode(const CCBNodeDesc& desc, CCNode* parent);
    CCNode* readSubFile(const CCBNodeDesc& desc, CCNode* parent);
    // The nested file's root (autoreleased) and the loader that made it; null with the reason.
    CCNode* readNested(const std::string& name, CCNodeLoader*& rootLoader, std::string& problem);
    void applyCustomProperties(const CCBNodeDesc& desc, CCNode* node, CCNodeLoader* loader);
    void bindMember(const CCBNodeDesc& desc, CCNode* node);
    void bindSelector(const CCBNodeDesc& desc, CCNode* node);
    // Names the node for the file's timelines.
    void rememberId(const CCBNodeDesc& desc, CCNode* node);
    CCObject* bindingTarget(int targetType) const;
    void readSequences(const CCBLayoutDocument& doc);

    CCNodeLoaderLibrary* m_pLibrary;
    CCBMemberVariableAssigner* m_pMemberAssigner;
    CCBSelectorResolver* m_pSelectorResolver;
    CCNodeLoaderListener* m_pLoaderListener;
    CCBAnimationManager* m_pAnimationManager = nullptr;
    CCObject* m_pOwner = nullptr;
    CCNode* m_pRootNode = nullptr;
    std::map<std::string, CCNode*> m_nodesById;
    std::string m_currentFile;
    std::string m_currentClass;
    CCNodeLoader* m_pRootLoader = nullptr;  // held by the library
    RootLoaded m_rootLoaded;
    // Shared with the readers of the sub-files while a read lasts.
    ReadContext* m_context = nullptr;
    bool m_ownerIsRoot = false;
    std::string m_subFileRoot;  // lint: sub-files come from this folder, not the file utilities
};

NS_CC_EXT_END

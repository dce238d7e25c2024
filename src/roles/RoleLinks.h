// What the roles and the world ask of the features above them. A store installs its part when it
// is made (the gang and organisation stores, the bag, the title catalogue), the arena's windows
// when they are made, and the start-up the rest (registerItemWindows, registerPetWindows); a part
// not installed answers as an empty store: no gang enemy or friend, a bag with room and no
// article, no drop to pick up, no title.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "roles/LinkCall.h"

namespace cocos2d {
class CCNode;
}
struct TitleData;
class UseableArticle;

// Posted by the bag with the article's id when its cooling is cancelled.
inline constexpr const char* kArticleColdCancelNotification = "articleColdCancel";

struct RoleLinks {
    // The gang's enemy list names that role; the hero's organisation counts that player a friend.
    std::function<bool(int8_t kind, int32_t id)> gangEnemy;
    std::function<bool(int32_t playerId)> organisationFriend;
    // A map's shown name came: the arena's windows close.
    std::function<void(const std::string& showName)> mapShowNameCame;

    // The bag is full; a usable article of the bag cools; the bag's usable article of that id
    // (null when none); its cooling starts now.
    std::function<bool()> bagFull;
    std::function<bool(int articleId)> articleCooling;
    std::function<UseableArticle*(int articleId)> usableArticle;
    std::function<void(int articleId)> startArticleCooling;
    // The nearest drop auto battle may pick up by its options (a DropItem node), null when none.
    std::function<cocos2d::CCNode*()> dropToPick;

    // The title of that id or name; null when none.
    std::function<const TitleData*(int id)> titleById;
    std::function<const TitleData*(const std::string& name)> titleByName;

    // The hero's record came: the pets ask their develop conditions.
    std::function<void()> heroRecordCame;
};

inline RoleLinks roleLinks;

namespace role_links {
inline bool gangEnemy(int8_t kind, int32_t id) { return roleLinks.gangEnemy && roleLinks.gangEnemy(kind, id); }
inline bool organisationFriend(int32_t playerId) {
    return roleLinks.organisationFriend && roleLinks.organisationFriend(playerId);
}
inline bool bagFull() { return roleLinks.bagFull && roleLinks.bagFull(); }
inline bool articleCooling(int articleId) {
    return roleLinks.articleCooling && roleLinks.articleCooling(articleId);
}
inline UseableArticle* usableArticle(int articleId) {
    return roleLinks.usableArticle ? roleLinks.usableArticle(articleId) : nullptr;
}
inline cocos2d::CCNode* dropToPick() { return roleLinks.dropToPick ? roleLinks.dropToPick() : nullptr; }
inline const TitleData* titleById(int id) { return roleLinks.titleById ? roleLinks.titleById(id) : nullptr; }
inline const TitleData* titleByName(const std::string& name) {
    return roleLinks.titleByName ? roleLinks.titleByName(name) : nullptr;
}
using links::call;
}  // namespace role_links

// The catalogue of every title (sent once after the role is chosen) with the details fetched as
// the title page shows them, and the ids of the title the hero shows and the one he applies. Name
// plates and the arena look titles up here.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "net/messages/RankInstanceMessages.h"

class RoleTitleManager : public Utility::Singleton<RoleTitleManager> {
    friend class Utility::Singleton<RoleTitleManager>;

public:
    using Titles = std::vector<std::unique_ptr<TitleData>>;

    virtual ~RoleTitleManager() = default;
    virtual int32_t getCurHeroShowId() const { return m_showId; }
    virtual void setCurHeroShowId(int32_t id) { m_showId = id; }
    virtual int32_t getCurHeroAttId() const { return m_attId; }
    virtual void setCurHeroAttId(int32_t id) { m_attId = id; }
    virtual const Titles& getTitleList() const { return m_titles; }
    // Replaces the catalogue; the titles given move in (the vector is left empty).
    virtual void setTitleList(Titles& titles);

    // A title not known yet is appended; a known one takes the detail's second value, description,
    // obtain rule and loaded flag (its name, first value and catalogue texts stay).
    void addTitle(const TitleData& title);
    // None for an id below 1 or an unknown one.
    TitleData* getTitleById(int32_t id) const;
    // The first title of that name; none for an empty name.
    TitleData* getTitleByName(const std::string& name) const;
    // The id before the first "," of "<shown>,<applied>"; none without a "," or for an id below 1.
    TitleData* getTitleByStr(const std::string& text) const;
    int GetTitleIndexByID(int32_t id) const;
    // The titles of a category (1 to 3) in catalogue order; other categories give none.
    std::vector<TitleData*> getTitleListByType(int category) const;

private:
    // Installs the name plates' title look-up.
    RoleTitleManager();

    int32_t m_showId = -1;
    int32_t m_attId = -1;
    Titles m_titles;
};

// Channel ids of the Java side's channel SDKs (six digits) and the short channel codes the
// centres know them by.
#pragma once
#include <map>
#include <string>

namespace sp_platform {

class AnysdkChannelCenter {
public:
    // The table, filled on first use.
    static AnysdkChannelCenter& share();

    // The row's code; an empty text for an id with no code or no row.
    std::string getCCId_by_ACId(const std::string& channelId) const;
    size_t size() const { return m_codes.size(); }

private:
    AnysdkChannelCenter();

    std::map<std::string, std::string> m_codes;
};

}  // namespace sp_platform

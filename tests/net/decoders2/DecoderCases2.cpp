/*
 * Runs each case whole against its expected text, then replays each shorter prefix of its body,
 * which must still give one call to the named handler.
 */
#include "DecoderCases2.h"

#include "Recorder2.h"

#include <gtest/gtest.h>

void expectDecodes2(const std::vector<DecoderCase2>& cases)
{
    for (const DecoderCase2& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder2 full;
        dispatch(full, c.type, c.body.bytes());
        ASSERT_EQ(full.calls.size(), 1u);
        EXPECT_EQ(full.calls[0], c.expect);

        const std::string name(c.name);
        // Stops short of the full size, so an empty body gets no shortened run.
        for (size_t len = 0; len < c.body.size(); ++len) {
            std::vector<char> cut(c.body.bytes().begin(), c.body.bytes().begin() + static_cast<std::ptrdiff_t>(len));
            Recorder2 shortOne;
            dispatch(shortOne, c.type, cut);
            ASSERT_EQ(shortOne.calls.size(), 1u) << "body cut to " << len << " bytes";
            EXPECT_EQ(shortOne.calls[0].substr(0, name.size()), name) << shortOne.calls[0];
        }
    }
}

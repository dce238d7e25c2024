/*
 * Decodes each case's whole body into a Recorder and compares the single line it recorded, then
 * decodes every shorter cut of that body and checks only that the same handler ran once.
 */
#include "DecoderCases.h"

#include "Recorder.h"

#include <gtest/gtest.h>

void expectDecodes(const std::vector<DecoderCase>& cases)
{
    for (const DecoderCase& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder full;
        dispatch(full, c.type, c.body.bytes());
        ASSERT_EQ(full.calls.size(), 1u);
        EXPECT_EQ(full.calls[0], c.expect);

        // The trailing space stops a longer handler name from matching; a message without fields
        // gets none.
        const std::string prefix = std::string(c.name) + (c.expect.size() > std::string(c.name).size() ? " " : "");
        for (size_t len = 0; len < c.body.size(); ++len) {
            std::vector<char> cut(c.body.bytes().begin(), c.body.bytes().begin() + static_cast<std::ptrdiff_t>(len));
            Recorder shortOne;
            dispatch(shortOne, c.type, cut);
            ASSERT_EQ(shortOne.calls.size(), 1u) << "body cut to " << len << " bytes";
            EXPECT_EQ(shortOne.calls[0].rfind(prefix, 0), 0u) << shortOne.calls[0];
        }
    }
}

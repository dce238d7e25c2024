// The member and join-request rows of the gang window: their name, online and request labels are
// outlined, as the gang pages' other texts are.
#include <string>

#include "GangWindowWorld.h"
#include "features/gangs/ui/MyGangMember.h"
#include "gfx/CCGLProgram.h"
#include "gfx/CCLabelTTF.h"

USING_NS_CC;

namespace handlertest {
namespace {

bool stroked(CCNode* node) {
    return node && node->getShaderProgram() == CCShaderCache::sharedShaderCache()->programForKey("label_stroke");
}

// The shipped rows (res/ccb/gang) with the shipped texts.
class GangRowsTest : public GangWindowWorld {};

TEST_F(GangRowsTest, NameOnlineAndRequestLabelsAreOutlined) {
    GangMemberPojo member;
    member.memberId = 5;
    member.name = "Lin";
    member.setOnline(1);
    GangMemberCell* row = GangMemberCell::createWithData(member);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(stroked(row->getNameLabel()));
    EXPECT_TRUE(stroked(row->getOnlineLabel()));

    JoinRequest request;
    request.playerId = 6;
    request.name = "Mei";
    request.text1 = "Let me in";
    GangApplyCell* applicant = GangApplyCell::createWithData(request);
    ASSERT_NE(applicant, nullptr);
    EXPECT_TRUE(stroked(applicant->getNameLabel()));
    EXPECT_TRUE(stroked(applicant->getRequestLabel()));
}

}  // namespace
}  // namespace handlertest

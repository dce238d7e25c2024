/*
 * Checks that the career list of the CareerManager singleton can be set, read back by index and
 * replaced, and that an index outside it throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "roles/CareerManager.h"

TEST(CareerListTest, ListIsReadBackAndBoundedByItsSize) {
    Utility::Singleton<CareerManager>::DestoryInstance();
    CareerManager* careers = Utility::Singleton<CareerManager>::Instance();
    // Starts at -1 so that the 0 below proves the call wrote the count even for an empty list.
    int count = -1;
    EXPECT_TRUE(careers->getAllCareers(count).empty());
    EXPECT_EQ(count, 0);
    EXPECT_THROW(careers->getCareer(0), std::out_of_range);

    careers->setCareers({Career{"0", "warrior"}, Career{"1", "mage"}});
    EXPECT_EQ(careers->getAllCareers(count).size(), 2u);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(careers->getCareer(1).secondText, "mage");
    // With two careers the valid indexes are 0 and 1, so 2 is the first one past the end.
    for (int bad : {2, -1}) EXPECT_THROW(careers->getCareer(bad), std::out_of_range) << bad;

    careers->setCareers({Career{"2", "archer"}});
    EXPECT_EQ(careers->getAllCareers(count)[0].secondText, "archer");
    EXPECT_EQ(count, 1) << "a new list replaces the old one";
    Utility::Singleton<CareerManager>::DestoryInstance();
}

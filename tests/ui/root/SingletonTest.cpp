/*
 * Checks two ways of holding a single instance: one made on first request and destroyed by an
 * explicit call, the other a pointer that follows objects the test constructs itself. Manager's
 * destructor counts into g_destroyed, so a real destruction can be told from a merely cleared
 * pointer.
 */
#include <gtest/gtest.h>

#include "app/Singleton.h"

namespace {

int g_destroyed = 0;

class Manager : public Utility::Singleton<Manager> {
public:
    ~Manager() override { ++g_destroyed; }
    int value = 0;
};

class Panel : public once_singleton<Panel> {};

TEST(SingletonTest, CreatedOnFirstUseAndDestroyedOnRequest) {
    g_destroyed = 0;
    EXPECT_EQ(Manager::existing(), nullptr);
    Manager* first = Manager::Instance();
    first->value = 7;
    EXPECT_EQ(Manager::shared(), first);
    EXPECT_EQ(Manager::Instance()->value, 7);
    Manager::DestoryInstance();
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(Manager::existing(), nullptr);
    // A second destroy with no instance left must neither create one nor run the destructor again.
    Manager::DestoryInstance();
    EXPECT_EQ(g_destroyed, 1) << "nothing to destroy the second time";
    // The 7 written earlier would show here if the old object were handed out again.
    EXPECT_EQ(Manager::Instance()->value, 0) << "a fresh instance after a destroy";
    Manager::DestoryInstance();
}

TEST(SingletonTest, OnceSingletonHoldsTheLatestLiveInstance) {
    EXPECT_EQ(static_cast<Panel*>(once_singleton<Panel>::singleton), nullptr);
    {
        Panel a;
        EXPECT_EQ(once_singleton<Panel>::singleton, &a);
        {
            Panel b;
            EXPECT_EQ(once_singleton<Panel>::singleton, &b);
        }
        EXPECT_EQ(static_cast<Panel*>(once_singleton<Panel>::singleton), nullptr)
            << "the latest went; an older one is not brought back";
    }
    Panel* c = new Panel();
    EXPECT_EQ(once_singleton<Panel>::singleton, c);
    delete c;
    EXPECT_EQ(static_cast<Panel*>(once_singleton<Panel>::singleton), nullptr);
}

}  // namespace

/*
 * Exercises the notification centre: delivery order, double registration, the object filter and
 * changes made while a post is being delivered. A Listener appends its name, plus the number when
 * the payload is a CCInteger, to the vector behind g_heard. Its other fields arm it to remove or
 * add observers from inside its own callback. The centre is shared between tests, so the fixture
 * takes its listeners off again after each one.
 */
#include <string>
#include <vector>

#include "CoreTestSupport.h"

USING_NS_CC;
using coretest::CoreTest;

namespace {
std::vector<std::string>* g_heard = nullptr;

struct Listener : CCObject {
  explicit Listener(std::string name) : m_name(std::move(name)) {}
  void heard(CCObject* payload) {
    CCInteger* value = dynamic_cast<CCInteger*>(payload);
    g_heard->push_back(m_name + (value ? " " + std::to_string(value->getValue()) : ""));
    if (m_leaveOnce) {
      CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, "aniLoaded");
    }
    if (m_removeOther) {
      CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(m_removeOther);
    }
    if (m_addLate) {
      // Runs on every delivery while m_addLate is set, so a test that posts again clears the field
      // first.
      CCNotificationCenter::sharedNotificationCenter()->addObserver(m_addLate, callfuncO_selector(Listener::heard),
                                                                     "aniLoaded", nullptr);
    }
  }
  std::string m_name;
  bool m_leaveOnce = false;
  Listener* m_removeOther = nullptr;
  Listener* m_addLate = nullptr;
};
}  // namespace

class NotificationTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    g_heard = &m_heard;
  }
  void TearDown() override {
    // The listeners are members of the fixture, so the centre must let go of them before they are
    // destroyed with it.
    for (Listener* l : {&a, &b, &c}) {
      center()->removeAllObservers(l);
    }
    g_heard = nullptr;
    CoreTest::TearDown();
  }
  CCNotificationCenter* center() { return CCNotificationCenter::sharedNotificationCenter(); }
  // A null object means no filter: the observer hears the name whatever the payload.
  void observe(Listener& l, const char* name = "aniLoaded", CCObject* only = nullptr) {
    center()->addObserver(&l, callfuncO_selector(Listener::heard), name, only);
  }
  std::vector<std::string> m_heard;
  Listener a{"a"};
  Listener b{"b"};
  Listener c{"c"};
};

TEST_F(NotificationTest, DeliversSynchronouslyInRegistrationOrder) {
  observe(b);
  observe(a);
  observe(a);  // registered once
  observe(c, "other");
  center()->postNotification("aniLoaded", CCInteger::create(7));
  // The repeated registration of a gives no second line, and c listens under another name.
  EXPECT_EQ(m_heard, (std::vector<std::string>{"b 7", "a 7"}));
  EXPECT_EQ(center()->observerCount("aniLoaded"), 2u);
}

TEST_F(NotificationTest, ObserverRemovingItselfDuringDeliveryIsSafeAndHearsNoMore) {
  a.m_leaveOnce = true;
  observe(a);
  observe(b);
  center()->postNotification("aniLoaded");
  center()->postNotification("aniLoaded");
  // The first post reaches both, as a's leaving does not make b miss its turn. The second reaches
  // only b.
  EXPECT_EQ(m_heard, (std::vector<std::string>{"a", "b", "b"}));
  EXPECT_EQ(center()->observerCount("aniLoaded"), 1u);
}

TEST_F(NotificationTest, ChangesDuringDeliveryApplyFromTheNextPost) {
  a.m_removeOther = &b;  // b is removed before its turn: not called
  a.m_addLate = &c;      // c joins: hears the next post only
  observe(a);
  observe(b);
  center()->postNotification("aniLoaded");
  EXPECT_EQ(m_heard, (std::vector<std::string>{"a"}));
  // Disarmed so that the second post does not register c again.
  a.m_addLate = nullptr;
  center()->postNotification("aniLoaded");
  EXPECT_EQ(m_heard, (std::vector<std::string>{"a", "a", "c"}));
}

TEST_F(NotificationTest, ObjectFilterOnlyPassesThatObjectOrNone) {
  CCInteger* mine = CCInteger::create(1);
  observe(a, "aniLoaded", mine);
  center()->postNotification("aniLoaded", CCInteger::create(2));
  center()->postNotification("aniLoaded", mine);
  center()->postNotification("aniLoaded");
  // The post of 2 is filtered out. The post without an object still logs "a 1", so a filtered
  // observer is then handed its own filter object rather than null.
  EXPECT_EQ(m_heard, (std::vector<std::string>{"a 1", "a 1"}));
}

/*
 * Exercises the reference-counted base types: autorelease pools, arrays, dictionaries, boxed
 * values, strings and geometry. Object lifetime is observed either through Tracked, whose
 * destructor bumps a counter owned by the test, or by comparing CCObject::liveCount before and
 * after. Expected retain counts include the reference of an autorelease that is still pending
 * until the pool drains. The conversion tests also pin down what empty, malformed or null input
 * gives.
 */
#include <thread>

#include "CoreTestSupport.h"

USING_NS_CC;
using coretest::CoreTest;

namespace {
struct Tracked : CCObject {
  explicit Tracked(int* deaths) : m_deaths(deaths) {}
  // Writes through the pointer, so the counter must outlive the object.
  ~Tracked() override { ++*m_deaths; }
  int* m_deaths;
};
}  // namespace

class ObjectTest : public CoreTest {};

TEST_F(ObjectTest, AutoreleasedObjectDiesWhenTheFrameDrainsThePool) {
  int deaths = 0;
  Tracked* kept = new Tracked(&deaths);
  kept->autorelease();
  // The pool has taken over the reference from new, and this adds a second. The other object has
  // only the pool's, so it alone dies when the frame ends.
  kept->retain();
  (new Tracked(&deaths))->autorelease();
  EXPECT_EQ(kept->retainCount(), 2u);
  director()->stepFrames(1);
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(kept->isSingleReference());
  kept->release();
  EXPECT_EQ(deaths, 2);
}

TEST_F(ObjectTest, DestructorThatAutoreleasesDuringDrainIsDrainedToo) {
  struct Chain : CCObject {
    // Puts a new object into a pool while the drain is under way, so one pass over the objects
    // present at the start would leave the string behind.
    ~Chain() override { CCString::create("made while draining"); }
  };
  // Taken as a baseline because other engine objects may be alive; only the difference matters.
  long before = CCObject::liveCount();
  (new Chain())->autorelease();
  CCPoolManager::sharedPoolManager()->finalize();
  EXPECT_EQ(CCObject::liveCount(), before);  // the chain object and its string are both gone
}

TEST_F(ObjectTest, WorkerThreadHasItsOwnPool) {
  // A plain int is enough: only the worker changes it, and join orders those writes before the
  // read below.
  int deaths = 0;
  std::thread worker([&deaths] {
    // Called on the worker, so this reaches a manager belonging to that thread. The pop destroys
    // the hundred objects there, and the purge then discards the manager before the thread ends.
    CCPoolManager::sharedPoolManager()->push();
    for (int i = 0; i < 100; ++i) {
      (new Tracked(&deaths))->autorelease();
    }
    CCPoolManager::sharedPoolManager()->pop();
    CCPoolManager::purgePoolManager();
  });
  worker.join();
  EXPECT_EQ(deaths, 100);
  // The main thread's pool must have received none of the worker's objects.
  EXPECT_EQ(CCPoolManager::sharedPoolManager()->getCurPool()->count(), 0u);
}

TEST_F(ObjectTest, ArrayRetainsItsObjectsAndIteratesInOrder) {
  CCArray* array = CCArray::create(CCInteger::create(1), CCInteger::create(2), nullptr);
  // Inserting at the front and appending 3 turns 1, 2 into 0, 1, 2, 3.
  array->insertObject(CCInteger::create(0), 0);
  array->addObject(CCInteger::create(3));
  int expected = 0;
  CCObject* o = nullptr;
  // Compares each value with a running counter, which checks the order; the final count of 4 shows
  // that no element was skipped.
  CCARRAY_FOREACH(array, o) { EXPECT_EQ(static_cast<CCInteger*>(o)->getValue(), expected++); }
  EXPECT_EQ(expected, 4);
  EXPECT_EQ(array->objectAtIndex(9), nullptr);
  CCObject* second = array->objectAtIndex(1);
  EXPECT_EQ(second->retainCount(), 2u);  // the array's and the pending autorelease
  array->removeObject(second, false);     // the array's reference passes to the caller
  EXPECT_EQ(array->count(), 3u);
  // Gives back the reference taken over from the array. The pending autorelease is the pool's to
  // drop.
  second->release();
  // copy returns a reference the caller owns, hence the autorelease. The elements are copied as
  // well: the arrays compare equal while their first objects differ.
  CCArray* copy = static_cast<CCArray*>(array->copy()->autorelease());
  EXPECT_TRUE(copy->isEqualToArray(array));
  EXPECT_NE(copy->objectAtIndex(0), array->objectAtIndex(0));
}

TEST_F(ObjectTest, DictionaryKeysByStringOrIntegerButNotBoth) {
  CCDictionary* byName = CCDictionary::create();
  byName->setObject(CCString::create("a"), "first");
  byName->setObject(CCString::create("b"), "second");
  byName->setObject(CCString::create("c"), "first");  // replaces, keeps the place
  byName->setObject(CCInteger::create(5), 7);         // refused: string dictionary
  EXPECT_EQ(byName->count(), 2u);
  EXPECT_STREQ(byName->valueForKey("first")->getCString(), "c");
  // A missing key yields an empty string object here, so the result can be used without a null
  // check. objectForKey returns null instead.
  EXPECT_STREQ(byName->valueForKey("missing")->getCString(), "");
  EXPECT_EQ(byName->objectForKey(7), nullptr);
  CCArray* keys = byName->allKeys();
  ASSERT_EQ(keys->count(), 2u);
  // Replacing the value under "first" left that key ahead of "second".
  EXPECT_STREQ(static_cast<CCString*>(keys->objectAtIndex(0))->getCString(), "first");

  CCDictionary* byId = CCDictionary::create();
  byId->setObject(CCInteger::create(10), 1);
  byId->setObject(CCInteger::create(20), -2);
  EXPECT_EQ(static_cast<CCInteger*>(byId->objectForKey(-2))->getValue(), 20);
  // The text "1" does not match the integer key 1.
  EXPECT_EQ(byId->objectForKey("1"), nullptr);
  byId->removeObjectForKey(1);
  EXPECT_EQ(byId->count(), 1u);
  CCDictElement* element = nullptr;
  int seen = 0;
  CCDICT_FOREACH(byId, element) {
    EXPECT_EQ(element->getIntKey(), -2);
    ++seen;
  }
  EXPECT_EQ(seen, 1);
}

TEST_F(ObjectTest, BoxedValuesAreTellApartByDynamicType) {
  CCObject* values[] = {CCInteger::create(3), CCBool::create(true), CCFloat::create(1.5f), CCDouble::create(2.25),
                        CCString::create("x")};
  EXPECT_NE(dynamic_cast<CCInteger*>(values[0]), nullptr);
  // A boolean box is not a kind of CCInteger, so code can choose by dynamic_cast without testing
  // the types in a certain order.
  EXPECT_EQ(dynamic_cast<CCInteger*>(values[1]), nullptr);
  EXPECT_TRUE(dynamic_cast<CCBool*>(values[1])->getValue());
  EXPECT_FLOAT_EQ(dynamic_cast<CCFloat*>(values[2])->getValue(), 1.5f);
  EXPECT_DOUBLE_EQ(dynamic_cast<CCDouble*>(values[3])->getValue(), 2.25);
  EXPECT_NE(dynamic_cast<CCString*>(values[4]), nullptr);
  EXPECT_TRUE(values[0]->isEqual(CCInteger::create(3)));
  // The number is the same, but a different box type makes the two unequal.
  EXPECT_FALSE(values[0]->isEqual(CCFloat::create(3)));
}

TEST_F(ObjectTest, StringConversions) {
  struct Case {
    const char* text;
    int i;
    float f;
    bool b;
  };
  // "-3.5" is cut towards zero to -3 as an integer. As a boolean, only the empty text, "0" and
  // "false" count as false in this table, so "abc" is true although its number is 0.
  for (const Case& c : {Case{"", 0, 0, false}, Case{"42", 42, 42, true}, Case{"-3.5", -3, -3.5f, true},
                        Case{"0", 0, 0, false}, Case{"true", 0, 0, true}, Case{"false", 0, 0, false},
                        Case{"abc", 0, 0, true}}) {
    CCString s(c.text);
    EXPECT_EQ(s.intValue(), c.i) << c.text;
    EXPECT_FLOAT_EQ(s.floatValue(), c.f) << c.text;
    EXPECT_EQ(s.boolValue(), c.b) << c.text;
  }
  EXPECT_STREQ(CCString::createWithFormat("%s_%03d", "icon", 7)->getCString(), "icon_007");
  const unsigned char bytes[] = {'a', 'b', 0, 'c'};
  // The zero byte ends the C string, so the 'c' behind it does not show.
  EXPECT_STREQ(CCString::createWithData(bytes, sizeof(bytes))->getCString(), "ab");
}

TEST_F(ObjectTest, GeometryFromPropertyListText) {
  struct Case {
    const char* text;
    CCRect expect;
  };
  // Spaces around numbers are accepted. Malformed text gives the whole zero rectangle, with no
  // partly filled result: "{{1,2},{3}}" does not keep its 1, 2 and 3.
  for (const Case& c : {Case{"{{1,2},{3,4}}", CCRect(1, 2, 3, 4)}, Case{"{{ -1.5 , 2 },{3,4}}", CCRect(-1.5f, 2, 3, 4)},
                        Case{"{{1,2},{3}}", CCRectZero}, Case{"{{1,2}", CCRectZero}, Case{"", CCRectZero},
                        Case{"{{a,b},{c,d}}", CCRectZero}}) {
    EXPECT_EQ(CCRectFromString(c.text), c.expect) << c.text;
  }
  EXPECT_EQ(CCPointFromString("{5,-6}"), CCPoint(5, -6));
  // One number too many is refused as well, rather than cut off.
  EXPECT_EQ(CCPointFromString("{5,-6,7}"), CCPointZero);
  EXPECT_EQ(CCSizeFromString("{32,16}"), CCSize(32, 16));
  EXPECT_EQ(CCSizeFromString(nullptr), CCSizeZero);
}

TEST_F(ObjectTest, RectIntersectionAndTransformRoundTrip) {
  // The overlap runs from (5, 5) to (10, 10), hence a 5x5 result. Rectangles that do not meet give
  // the zero rectangle.
  EXPECT_EQ(CCRect(0, 0, 10, 10).intersection(CCRect(5, 5, 10, 10)), CCRect(5, 5, 5, 5));
  EXPECT_EQ(CCRect(0, 0, 10, 10).intersection(CCRect(20, 20, 1, 1)), CCRectZero);
  // Unequal scales, a rotation and a shift together make the inverse depend on all of the matrix.
  // The tolerance below absorbs float rounding.
  CCAffineTransform t = CCAffineTransformRotate(CCAffineTransformScale(CCAffineTransformMakeIdentity(), 2, 3), 0.7f);
  t = CCAffineTransformTranslate(t, 5, -4);
  CCPoint p = CCPointApplyAffineTransform(CCPoint(7, 9), t);
  CCPoint back = CCPointApplyAffineTransform(p, CCAffineTransformInvert(t));
  EXPECT_NEAR(back.x, 7, 1e-4);
  EXPECT_NEAR(back.y, 9, 1e-4);
  // A collapsed transform gives a finite answer rather than infinities.
  CCAffineTransform collapsed = CCAffineTransformInvert(CCAffineTransformScale(CCAffineTransformIdentity, 0, 0));
  // Scaling by zero leaves no inverse to compute, since the determinant is 0; the identity comes
  // back.
  EXPECT_TRUE(CCAffineTransformEqualToTransform(collapsed, CCAffineTransformIdentity));
}

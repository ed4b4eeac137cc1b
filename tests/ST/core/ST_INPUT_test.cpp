#include <gtest/gtest.h>

#include <vector>

#include "ST/core/ST_INPUT.h"

using QAL::ST_INPUT;

namespace {

// Runs one frame: the game looks at the state, then the input ages it.
int SeenThisFrame(ST_INPUT& in, int counter) { int v = counter; in.Update(0); return v; }

} // namespace

TEST(ST_INPUT, PressAndReleaseInOneFrameShowsOnlyTheRelease)
{
    ST_INPUT in;
    in.EventMouseLkm(true);
    in.EventMouseLkm(false);
    EXPECT_EQ(in.Lkm(), -1);
    in.Update(0);
    EXPECT_EQ(in.Lkm(), 0);
}

TEST(ST_INPUT, HeldButtonCyclesWithoutReturningToOne)
{
    ST_INPUT in;
    in.EventMouseRkm(true);
    std::vector<int> seen;
    for (int frame = 0; frame < 200; ++frame)
        seen.push_back(SeenThisFrame(in, in.Rkm()));
    EXPECT_EQ(seen[0], 1);
    EXPECT_EQ(seen[1], 2);
    EXPECT_EQ(seen[127], 128);
    EXPECT_EQ(seen[128], 3);
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_GE(seen[i], 2) << "frame " << i;
    in.EventMouseRkm(false);
    EXPECT_EQ(in.Rkm(), -1);
}

TEST(ST_INPUT, ReleaseOfAButtonThatIsUpChangesNothing)
{
    ST_INPUT in;
    in.EventMouseLkm(false);
    EXPECT_EQ(in.Lkm(), 0);
}

TEST(ST_INPUT, KeyLifeCycle)
{
    ST_INPUT in;
    in.EventKeyDown(65);
    EXPECT_EQ(in.Key(65), 1);
    in.Update(0);
    EXPECT_EQ(in.Key(65), 2);
    for (int i = 0; i < 300; ++i)
        in.Update(0);
    EXPECT_GE(in.Key(65), 2);
    EXPECT_LE(in.Key(65), 127);
    in.EventKeyUp(65);
    EXPECT_EQ(in.Key(65), 255);
    in.Update(0);
    EXPECT_EQ(in.Key(65), 0);
}

// A key let go and pressed again before the next frame is a new press.
TEST(ST_INPUT, ReleaseAndPressInOneFrameIsAPress)
{
    ST_INPUT in;
    in.EventKeyDown(27);
    in.Update(0);
    in.EventKeyUp(27);
    in.EventKeyDown(27);
    EXPECT_EQ(in.Key(27), 1);
}

TEST(ST_INPUT, ShiftKeepsItsMarkerInSlot20)
{
    ST_INPUT in;
    in.EventKeyDown(16);
    EXPECT_EQ(in.Key(16), 1);
    EXPECT_EQ(in.Key(20), 1);
    in.Update(0);
    EXPECT_EQ(in.Key(16), 2);
    in.EventKeyDown(16);  // auto-repeat
    EXPECT_EQ(in.Key(16), 3);
    for (int i = 0; i < 5; ++i)
        in.Update(0);
    EXPECT_EQ(in.Key(20), 1) << "the marker is never aged";
    EXPECT_EQ(in.lastKey, 0) << "shift is not a last key";
    in.EventKeyUp(16);
    EXPECT_EQ(in.Key(20), 0);
    EXPECT_EQ(in.Key(16), 255);
    in.Update(0);
    EXPECT_EQ(in.Key(16), 0);
}

TEST(ST_INPUT, CharacterEventsNeedTextAndAPrintingKey)
{
    struct Case {
        int vk;
        char16_t typed;
        bool charEvent;
    };
    const Case cases[] = {
        {65, u'a', true}, {65, u'A', true}, {48, u'0', true}, {8, 0x08, false}, {13, u'\r', false},
        {46, 0, false},   {37, 0, false},   {107, u'+', false}, {65, 0, false}, {70, u'а', true},
    };
    for (const Case& c : cases) {
        ST_INPUT in;
        in.typed[0] = c.typed;
        in.EventKeyDown(c.vk);
        EXPECT_EQ(in.lastKey, c.vk);
        EXPECT_EQ(in.Event() != 0, c.charEvent) << "vk " << c.vk;
        EXPECT_EQ(in.GetLastChar(), c.charEvent ? c.vk : 0) << "vk " << c.vk;
        in.Update(0);
        EXPECT_EQ(in.Event(), 0);
        EXPECT_EQ(in.GetLastChar(), 0);
    }
}

TEST(ST_INPUT, OffsetFollowsTheLastMoveOfTheFrame)
{
    ST_INPUT in;
    in.EventMouseMove(10, 10);
    in.EventMouseMove(15, 30);
    in.EventMouseMove(12, 31);
    int dx = 0, dy = 0;
    in.GetMouseOffset(&dx, &dy);
    EXPECT_EQ(dx, -3);
    EXPECT_EQ(dy, 1);
    EXPECT_EQ(in.mouse.prevPos, JST::iPOINT(15, 30));
    in.Update(0);
    in.GetMouseOffset(&dx, &dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    EXPECT_EQ(in.GetMouseX(), 12);
}

TEST(ST_INPUT, FrameAndNearnessAreStrict)
{
    ST_INPUT in;
    const struct { int x, y; bool inside; } frame[] = {
        {0, 5, false}, {10, 5, false}, {1, 5, true}, {9, 9, true}, {5, 0, false}, {5, 10, false},
    };
    for (const auto& c : frame) {
        in.EventMouseMove(c.x, c.y);
        EXPECT_EQ(in.IsMouseInFrame(0, 0, 10, 10), c.inside) << c.x << "," << c.y;
    }
    in.EventMouseMove(3, 4);
    EXPECT_FALSE(in.IsMouseNear(0, 0, 5));
    EXPECT_TRUE(in.IsMouseNear(0, 0, 5.01f));
    in.nearLock = 1;
    EXPECT_FALSE(in.IsMouseNear(0, 0, 100));
    in.Update(0);
    EXPECT_TRUE(in.IsMouseNear(0, 0, 100));
}

TEST(ST_INPUT, DropMouseSwallowsAClick)
{
    ST_INPUT in;
    in.EventMouseLkm(true);
    in.EventMouseRkm(true);
    in.EventMouseMkm(true);
    in.DropMouse();
    EXPECT_EQ(in.Lkm(), 0);
    EXPECT_EQ(in.Rkm(), 0);
    EXPECT_EQ(in.mkm, 0);
}

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ST/core/ST_INPUT.h"

using QAL::ST_INPUT;

namespace {

// Runs one frame: the game looks at the state, then the input ages it.
int SeenThisFrame(ST_INPUT& in, int counter) { int v = counter; in.Update(0); return v; }

} // namespace

// Quick taps: the press in one frame, the release in the next, for every
// button and key, whatever the other inputs do.
TEST(ST_INPUT, PressAndReleaseInOneFrameReadPressedThenReleased)
{
    struct Case {
        const char* name;
        std::function<void(ST_INPUT&, bool)> event;
        std::function<int(const ST_INPUT&)> counter;
        std::vector<int> seen;
    };
    const Case cases[] = {
        {"left", [](ST_INPUT& in, bool d) { in.EventMouseLkm(d); }, [](const ST_INPUT& in) { return in.Lkm(); }, {1, -1, 0}},
        {"right", [](ST_INPUT& in, bool d) { in.EventMouseRkm(d); }, [](const ST_INPUT& in) { return in.Rkm(); }, {1, -1, 0}},
        {"middle", [](ST_INPUT& in, bool d) { in.EventMouseMkm(d); }, [](const ST_INPUT& in) { return in.mkm; }, {1, -1, 0}},
        {"enter", [](ST_INPUT& in, bool d) { d ? in.EventKeyDown(13) : in.EventKeyUp(13); },
         [](const ST_INPUT& in) { return int{in.Key(13)}; }, {1, 255, 0}},
        {"shift", [](ST_INPUT& in, bool d) { d ? in.EventKeyDown(16) : in.EventKeyUp(16); },
         [](const ST_INPUT& in) { return int{in.Key(16)}; }, {1, 255, 0}},
    };
    for (const Case& c : cases) {
        ST_INPUT in;
        c.event(in, true);
        c.event(in, false);
        std::vector<int> seen;
        for (int frame = 0; frame < 3; ++frame)
            seen.push_back(SeenThisFrame(in, c.counter(in)));
        EXPECT_EQ(seen, c.seen) << c.name;
        EXPECT_EQ(in.Waiting(), 0u) << c.name;
    }
}

// A held button let go and pressed again: the drop is seen before the new press.
TEST(ST_INPUT, ReleaseAndPressOfAHeldButtonInOneFrameAreBothSeen)
{
    ST_INPUT in;
    in.EventMouseLkm(true);
    in.Update(0);
    in.EventMouseLkm(false);
    in.EventMouseLkm(true);
    std::vector<int> seen;
    for (int frame = 0; frame < 3; ++frame)
        seen.push_back(SeenThisFrame(in, in.Lkm()));
    EXPECT_EQ(seen, (std::vector<int>{-1, 1, 2}));
}

TEST(ST_INPUT, TwoTapsInOneFrameAreTwo)
{
    ST_INPUT in;
    for (int tap = 0; tap < 2; ++tap) {
        in.EventKeyDown(27);
        in.EventKeyUp(27);
    }
    std::vector<int> keys;
    for (int frame = 0; frame < 4; ++frame)
        keys.push_back(SeenThisFrame(in, in.Key(27)));
    EXPECT_EQ(keys, (std::vector<int>{1, 1, 255, 0})) << "two frames read \"went down\"";

    // A double click: the second press carries the double click.
    in.EventMouseLkm(true);
    in.EventMouseLkm(false);
    in.EventMouseLkm(true);
    in.EventMouseDblClick();
    in.EventMouseLkm(false);
    std::vector<int> buttons, doubles;
    for (int frame = 0; frame < 5; ++frame) {
        doubles.push_back(in.dblClick);
        buttons.push_back(SeenThisFrame(in, in.Lkm()));
    }
    EXPECT_EQ(buttons, (std::vector<int>{1, -1, 1, -1, 0}));
    EXPECT_EQ(doubles, (std::vector<int>{0, 0, 1, 0, 0}));
}

// Keys typed faster than the frames come: one a frame, in order, each
// with its own text.
TEST(ST_INPUT, KeysTypedInOneFrameComeOneAFrameInOrder)
{
    ST_INPUT in;
    const struct { int vk; char16_t text; } typing[] = {{65, u'a'}, {66, u'b'}, {13, 0}};
    for (const auto& k : typing) {
        in.typed[0] = k.text;
        in.typed[1] = 0;
        in.EventKeyDown(k.vk);
        EXPECT_EQ(in.typed[0], u'a') << "the frame keeps its own key's text";
        in.EventKeyUp(k.vk);
    }
    for (const auto& k : typing) {
        EXPECT_EQ(in.lastKey, k.vk);
        EXPECT_EQ(in.Key(k.vk), 1);
        EXPECT_EQ(in.GetLastChar(), k.text != 0 ? k.vk : 0);
        EXPECT_EQ(in.typed[0], k.text);
        in.Update(0);
    }
    in.Update(0);
    EXPECT_EQ(in.Waiting(), 0u);
    EXPECT_EQ(in.Key(13), 0);
}

// Control and shift are held with the key they go with, in the same frame.
TEST(ST_INPUT, ModifiersAndTheirKeyAreSeenTogether)
{
    for (int modifier : {16, 17}) {
        ST_INPUT in;
        in.EventKeyDown(modifier);
        in.EventKeyDown(81);
        EXPECT_EQ(in.Key(modifier), 1) << modifier;
        EXPECT_EQ(in.Key(81), 1) << modifier;
    }
}

// A click is seen where it happened; the pointer moves on in the next frame.
TEST(ST_INPUT, MovesAfterAClickWaitForTheNextFrame)
{
    ST_INPUT in;
    in.EventMouseMove(10, 10);
    in.EventMouseLkm(true);
    in.EventMouseMove(40, 50);
    in.EventMouseMove(60, 70);
    EXPECT_EQ(in.GetMouseX(), 10);
    EXPECT_EQ(in.Lkm(), 1);
    in.Update(0);
    EXPECT_EQ(in.GetMouseX(), 60);
    EXPECT_EQ(in.GetMouseY(), 70);
    EXPECT_EQ(in.Lkm(), 2);
    in.EventMouseMove(80, 80);
    EXPECT_EQ(in.GetMouseX(), 80) << "held: the pointer follows at once";
}

// A game that takes no frames does not collect events for ever; what it
// finally sees still ends with the keys up.
TEST(ST_INPUT, WaitingEventsAreBounded)
{
    ST_INPUT in;
    for (int i = 0; i < 1000; ++i) {
        in.EventKeyDown(65 + i % 3);
        in.EventKeyUp(65 + i % 3);
        in.EventMouseLkm(true);
        in.EventMouseLkm(false);
    }
    EXPECT_LE(in.Waiting(), ST_INPUT::MAX_WAITING);
    for (int frame = 0; frame < 2000 && in.Waiting() > 0; ++frame)
        in.Update(0);
    in.Update(0);
    EXPECT_EQ(in.Waiting(), 0u);
    EXPECT_EQ(in.Lkm(), 0);
    for (int vk = 65; vk < 68; ++vk)
        EXPECT_EQ(in.Key(vk), 0) << vk;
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
    in.EventMouseRkm(true);
    in.EventMouseMkm(true);
    in.EventMouseLkm(true);
    in.EventMouseLkm(false);  // its release is the next frame's
    in.DropMouse();
    EXPECT_EQ(in.Lkm(), 0);
    EXPECT_EQ(in.Rkm(), 0);
    EXPECT_EQ(in.mkm, 0);
    in.Update(0);
    EXPECT_EQ(in.Lkm(), 0) << "nor is the release of the swallowed press seen";
}

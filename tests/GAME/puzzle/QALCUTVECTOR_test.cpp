#include <gtest/gtest.h>

#include "GAME/puzzle/GAMETOOLS.h"
#include "GAME/puzzle/QALCUTVECTOR.h"

namespace T = GAME::GAMETOOLS;
using JST::iPOINT;
using QAL::QALCUTVECTOR;

TEST(QALCUTVECTOR, PointsComeOutNewestFirst)
{
    const iPOINT points[] = {{1, -2}, {30, 4}, {-5, 60}};
    QALCUTVECTOR outline;
    T::IpointToCutVector(points, &outline, 3);
    ASSERT_EQ(outline.Count(), 3);
    int expected = 2;
    for (const QALCUTVECTOR::NODE* n = outline.head; n != nullptr; n = n->next, --expected) {
        EXPECT_EQ(n->index, expected);
        EXPECT_EQ(n->x, static_cast<float>(points[expected].x));
        EXPECT_EQ(n->y, static_cast<float>(points[expected].y));
    }
    T::IpointToCutVector(points, &outline, 0);
    T::IpointToCutVector(points, nullptr, 3);
    EXPECT_EQ(outline.Count(), 3);
    outline.Clear();
    EXPECT_EQ(outline.head, nullptr);
    EXPECT_EQ(outline.Count(), 0);
}

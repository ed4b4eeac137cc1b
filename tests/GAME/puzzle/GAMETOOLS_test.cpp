#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "GAME/puzzle/GAMETOOLS.h"

namespace T = GAME::GAMETOOLS;
using JST::iPOINT;

namespace {

constexpr uint32_t kInk = 0xFF112233;
using TexelSet = std::set<std::pair<int, int>>;

// A texel buffer with guard words on both sides, to catch writes past it.
class Canvas {
public:
    static constexpr uint32_t kGuard = 0xDEADBEEF;
    iPOINT size;

    Canvas(int w, int h, uint32_t fill = 0)
        : size{w, h}, pad(static_cast<size_t>(w) * 8 + 64), mem(static_cast<size_t>(w) * h + 2 * pad, kGuard)
    {
        std::fill(mem.begin() + static_cast<long>(pad), mem.end() - static_cast<long>(pad), fill);
    }
    uint32_t* data() { return mem.data() + pad; }
    uint32_t At(int x, int y) const { return mem[pad + static_cast<size_t>(y) * size.x + x]; }
    bool GuardsIntact() const
    {
        for (size_t i = 0; i < pad; ++i)
            if (mem[i] != kGuard || mem[mem.size() - 1 - i] != kGuard)
                return false;
        return true;
    }
    TexelSet With(uint32_t colour) const
    {
        TexelSet s;
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                if (At(x, y) == colour)
                    s.insert({x, y});
        return s;
    }

private:
    size_t pad;
    std::vector<uint32_t> mem;
};

TexelSet Line(int x0, int y0, int x1, int y1, int w = 40, int h = 30)
{
    Canvas c(w, h);
    T::DrawLineInTex(x0, y0, x1, y1, c.size, c.data(), kInk);
    EXPECT_TRUE(c.GuardsIntact());
    return c.With(kInk);
}

bool Touch(std::pair<int, int> a, std::pair<int, int> b)
{
    return std::abs(a.first - b.first) <= 1 && std::abs(a.second - b.second) <= 1;
}

TexelSet Shift(const TexelSet& s, int dx, int dy, iPOINT clip)
{
    TexelSet out;
    for (auto [x, y] : s)
        if (x + dx >= 0 && x + dx < clip.x && y + dy >= 0 && y + dy < clip.y)
            out.insert({x + dx, y + dy});
    return out;
}

// A cut edge along y = 50 with the game's tab shape bulging downwards.
struct Edge {
    iPOINT start{10, 50};
    iPOINT end{110, 50};
    iPOINT points[7] = {{35, 47}, {58, 50}, {45, 66}, {60, 75}, {75, 66}, {62, 50}, {85, 47}};
};

Edge Moved(const Edge& e, int dx, int dy)
{
    Edge m;
    m.start = {e.start.x + dx, e.start.y + dy};
    m.end = {e.end.x + dx, e.end.y + dy};
    for (int i = 0; i < 7; ++i)
        m.points[i] = {e.points[i].x + dx, e.points[i].y + dy};
    return m;
}

TexelSet LinesOfEdge(const Edge& e, iPOINT size)
{
    Canvas c(size.x, size.y);
    T::DrawBezier3ex(e.start, e.points[0], e.points[1], c.size, c.data(), kInk);
    T::DrawBezier3ex(e.points[5], e.points[6], e.end, c.size, c.data(), kInk);
    const iPOINT m{(e.start.x + e.points[0].x) / 2, (e.start.y + e.points[0].y) / 2};
    T::DrawBezier3(e.start, {(m.x + e.start.x) / 2, (m.y + e.start.y) / 2}, m, c.size, c.data(), kInk);
    const iPOINT n{(e.points[6].x + e.end.x) / 2, (e.points[6].y + e.end.y) / 2};
    T::DrawBezier3(n, {(n.x + e.end.x) / 2, (n.y + e.end.y) / 2}, e.end, c.size, c.data(), kInk);
    return c.With(kInk);
}

} // namespace

TEST(GAMETOOLS, BezierEndsAndMiddle)
{
    const iPOINT a{-3, 5}, b{40, -20}, c{7, 9};
    EXPECT_EQ(T::Bezier3(a, b, c, 0.0), a);
    EXPECT_EQ(T::Bezier3(a, b, c, 1.0), c);
    EXPECT_EQ(T::Bezier3({0, 0}, {10, 20}, {20, 0}, 0.5), (iPOINT{10, 10}));
    EXPECT_EQ(T::Bezier3({0, 0}, {0, 0}, {0, 9}, 0.5), (iPOINT{0, 2})) << "2.25 truncates";
    EXPECT_EQ(T::Bezier3({0, -9}, {0, 0}, {0, 0}, 0.5), (iPOINT{0, -2})) << "toward zero";
    for (int i = 0; i <= 100; ++i)
        ASSERT_EQ(T::Bezier3({1, 1}, {1, 1}, {1, 1}, i / 100.0), (iPOINT{1, 1})) << "no rounding noise at t = " << i;
    // Midpoints halve toward zero: (-3 + 40) / 2 = 18, (5 - 20) / 2 = -7.
    EXPECT_EQ(T::Bezier3ex(a, b, c, 0.0), (iPOINT{18, -7}));
    EXPECT_EQ(T::Bezier3ex(a, b, c, 1.0), (iPOINT{23, -5}));
    EXPECT_EQ(T::Bezier3ex({0, 0}, {10, 0}, {20, 0}, 0.5), (iPOINT{10, 0}));
}

TEST(GAMETOOLS, LineTexelsFromStartUpToTheEnd)
{
    struct Case {
        int x0, y0, x1, y1;
        TexelSet expected;
    };
    const Case cases[] = {
        {5, 5, 5, 5, {{5, 5}}},
        {2, 3, 7, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}},
        {7, 3, 2, 3, {{7, 3}, {6, 3}, {5, 3}, {4, 3}, {3, 3}}},
        {4, 9, 4, 6, {{4, 9}, {4, 8}, {4, 7}}},
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
        {6, 1, 3, 4, {{6, 1}, {5, 2}, {4, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1);
        EXPECT_EQ(Line(c.x0, c.y0, c.x1, c.y1), c.expected);
    }
}

TEST(GAMETOOLS, LinesAreUnbrokenAndStopNextToTheirEnd)
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> x(0, 39), y(0, 29);
    for (int k = 0; k < 500; ++k) {
        const int x0 = x(rng), y0 = y(rng), x1 = x(rng), y1 = y(rng);
        SCOPED_TRACE(testing::Message() << x0 << "," << y0 << " -> " << x1 << "," << y1);
        const TexelSet s = Line(x0, y0, x1, y1);
        const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        if (n == 0)
            continue;
        ASSERT_EQ(static_cast<int>(s.size()), n) << "one texel per step";
        EXPECT_TRUE(s.count({x0, y0}));
        EXPECT_FALSE(s.count({x1, y1}));
        bool endTouched = false;
        for (const auto& t : s) {
            endTouched = endTouched || Touch(t, {x1, y1});
            bool linked = s.size() == 1;
            for (const auto& u : s)
                linked = linked || (u != t && Touch(t, u));
            EXPECT_TRUE(linked) << t.first << "," << t.second << " stands alone";
        }
        EXPECT_TRUE(endTouched);
    }
}

TEST(GAMETOOLS, LinesAreClippedToTheBuffer)
{
    struct Case {
        int x0, y0, x1, y1;
    };
    const Case cases[] = {
        {-10, 5, 50, 5},     {5, -10, 5, 45},       {-15, -12, 55, 40},     {38, 28, 70, 60},
        {-7, 3, 3, -7},      {20, 15, 200, -150},   {-30, -30, -1, 40},     {41, 0, 90, 29},
        {0, 31, 39, 60},     {-100000, 12, 100000, 14}, {-5, -5, -5, -5},   {39, 29, 39, 29},
    };
    constexpr int kOff = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1);
        Canvas small(40, 30);
        T::DrawLineInTex(c.x0, c.y0, c.x1, c.y1, small.size, small.data(), kInk);
        EXPECT_TRUE(small.GuardsIntact());
        if (std::abs(c.x0) > 1000)
            continue;
        const TexelSet whole = Line(c.x0 + kOff, c.y0 + kOff, c.x1 + kOff, c.y1 + kOff, 440, 430);
        EXPECT_EQ(small.With(kInk), Shift(whole, -kOff, -kOff, small.size)) << "same texels as unclipped";
    }
}

TEST(GAMETOOLS, StraightCurvesEndExactlyOnTheirEndPoint)
{
    // 100 segments whatever the length: short curves repeat texels, long
    // ones draw runs; the end texel is left to the next curve either way.
    for (int length : {4, 50, 98, 500}) {
        for (bool backwards : {false, true}) {
            SCOPED_TRACE(testing::Message() << length << (backwards ? " backwards" : ""));
            Canvas c(520, 3);
            const iPOINT a{2, 1}, b{2 + length, 1}, mid{2 + length / 2, 1};
            if (backwards)
                T::DrawBezier3(b, mid, a, c.size, c.data(), kInk);
            else
                T::DrawBezier3(a, mid, b, c.size, c.data(), kInk);
            // Going left, a short curve's last sample before the end already
            // truncates onto the end texel; a long one's does not.
            const int first = backwards ? (length < 100 ? 2 : 3) : 2;
            const int last = backwards ? 2 + length : 1 + length;
            TexelSet expected;
            for (int x = first; x <= last; ++x)
                expected.insert({x, 1});
            EXPECT_EQ(c.With(kInk), expected);
        }
    }
}

TEST(GAMETOOLS, CutEdgeDotsOnlyOverInk)
{
    const Edge e;
    const iPOINT size{120, 90};
    for (int density : {1, 6, 30}) {
        SCOPED_TRACE(density);
        Canvas blank(size.x, size.y);
        T::DrawBezier7(e.start, e.end, e.points, blank.size, blank.data(), kInk, density);
        EXPECT_EQ(blank.With(kInk), LinesOfEdge(e, size)) << "no dot lands on a zero texel";
        EXPECT_EQ(blank.With(0).size() + blank.With(kInk).size(), static_cast<size_t>(size.x * size.y));
    }
}

TEST(GAMETOOLS, CutEdgeDotsFollowTheTabAndThinOutWithDensity)
{
    const Edge e;
    const uint32_t paper = 0x00FFFFFF;
    size_t previous = SIZE_MAX;
    for (int density : {1, 6, 30, 600}) {
        SCOPED_TRACE(density);
        Canvas c(120, 90, paper);
        T::DrawBezier7(e.start, e.end, e.points, c.size, c.data(), kInk, density);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(c.At(T::Bezier3ex(e.points[i], e.points[i + 1], e.points[i + 2], 0.0).x,
                           T::Bezier3ex(e.points[i], e.points[i + 1], e.points[i + 2], 0.0).y),
                      kInk);
        const size_t ink = c.With(kInk).size();
        EXPECT_LE(ink, previous);
        previous = ink;
    }
}

TEST(GAMETOOLS, CutEdgeWithNoDensityStillEnds)
{
    const Edge e;
    for (int density : {0, -5}) {
        Canvas c(120, 90, 1);
        T::DrawBezier7(e.start, e.end, e.points, c.size, c.data(), kInk, density);
        Canvas one(120, 90, 1);
        T::DrawBezier7(e.start, e.end, e.points, one.size, one.data(), kInk, 1);
        EXPECT_EQ(c.With(kInk), one.With(kInk)) << density << " draws as density 1";
    }
}

TEST(GAMETOOLS, CutEdgeOutsideTheBufferIsClipped)
{
    const int shifts[][2] = {{-60, 0}, {60, 0}, {0, -60}, {0, 30}, {-200, -200}, {500, 500}};
    constexpr int kOff = 300;
    for (const auto& s : shifts) {
        SCOPED_TRACE(testing::Message() << s[0] << "," << s[1]);
        const Edge moved = Moved(Edge{}, s[0], s[1]);
        Canvas small(60, 40, 1);
        T::DrawBezier7(moved.start, moved.end, moved.points, small.size, small.data(), kInk, 6);
        EXPECT_TRUE(small.GuardsIntact());
        const Edge far = Moved(moved, kOff, kOff);
        Canvas whole(1000, 1000, 1);
        T::DrawBezier7(far.start, far.end, far.points, whole.size, whole.data(), kInk, 6);
        // Row and column 0 also take points from just above or left of the
        // buffer, which truncate toward zero; compare the rest.
        const auto inner = [](TexelSet t) {
            std::erase_if(t, [](const auto& p) { return p.first == 0 || p.second == 0; });
            return t;
        };
        EXPECT_EQ(inner(small.With(kInk)), inner(Shift(whole.With(kInk), -kOff, -kOff, small.size)));
    }
}

TEST(GAMETOOLS, BrighteningClampsAndSkipsClearTexels)
{
    struct Case {
        uint32_t texel;
        int amount;
        uint32_t expected;
    };
    const Case cases[] = {
        {0xFFF01400, 30, 0xFFFF321E},  {0xFF140A28, -30, 0xFF00000A}, {0x80102030, 16, 0x80203040},
        {0x00F01400, 30, 0x00F01400},  {0x00000000, -30, 0x00000000}, {0x01FFFFFF, 300, 0x01FFFFFF},
        {0xFF7F7F7F, -300, 0xFF000000}, {0xFE123456, 0, 0xFE123456},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.texel << " " << std::dec << c.amount);
        Canvas canvas(3, 2, 0xFF000000);
        canvas.data()[4] = c.texel;
        T::DrawPointInTex(1, 1, canvas.data(), canvas.size, c.amount);
        EXPECT_EQ(canvas.At(1, 1), c.expected);
        EXPECT_EQ(canvas.With(0xFF000000).size(), c.expected == 0xFF000000 ? 6u : 5u);
    }
    Canvas canvas(3, 2, 0xFF101010);
    for (const auto& p : {iPOINT{-1, 0}, iPOINT{3, 0}, iPOINT{0, -1}, iPOINT{0, 2}, iPOINT{2, 40}})
        T::DrawPointInTex(p.x, p.y, canvas.data(), canvas.size, 50);
    EXPECT_TRUE(canvas.GuardsIntact());
    EXPECT_EQ(canvas.With(0xFF101010).size(), 6u) << "points off the buffer change nothing";
}

namespace {

bool Inside(const std::vector<iPOINT>& polygon, float ox, float oy, float x, float y)
{
    QAL::QALCUTVECTOR outline;
    T::IpointToCutVector(polygon.data(), &outline, static_cast<int>(polygon.size()));
    return T::InsideObj(&outline, ox, oy, x, y);
}

} // namespace

TEST(GAMETOOLS, InsideObjOnASquare)
{
    // The square 0..10 each way, placed at (100, 200).
    const std::vector<iPOINT> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    struct Case {
        float x, y;
        bool inside;
        const char* what;
    };
    const Case cases[] = {
        {105, 205, true, "middle"},
        {105, 210, true, "on the bottom edge, the larger y"},
        {105, 200, false, "on the top edge, the smaller y"},
        {101, 210, true, "bottom edge near the left"},
        {109, 200, false, "top edge near the right"},
        {110, 205, true, "on the right side"},
        {100, 205, false, "on the left side"},
        {95, 205, false, "left of it"},
        {115, 205, false, "right of it"},
        {105, 195, false, "above"},
        {105, 211, false, "below"},
        {5, 5, false, "not moved to the origin"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Inside(square, 100, 200, c.x, c.y), c.inside) << c.what;
        std::vector<iPOINT> reversed(square.rbegin(), square.rend());
        EXPECT_EQ(Inside(reversed, 100, 200, c.x, c.y), c.inside) << c.what << ", drawn the other way round";
    }
}

TEST(GAMETOOLS, InsideObjOnAPieceWithATab)
{
    // A piece centred on its origin with a tab sticking out to the right
    // and a blank cut into its bottom.
    const std::vector<iPOINT> piece{{-20, -20}, {20, -20}, {20, -5}, {35, -8}, {35, 8},  {20, 5},   {20, 20},
                                    {5, 20},    {8, 5},    {-8, 5}, {-5, 20}, {-20, 20}};
    struct Case {
        float x, y;
        bool inside;
    };
    const Case cases[] = {
        {0, 0, true},    {30, 0, true},   {30, 12, false}, {27, -10, false}, {0, 15, false},
        {0, 4, true},    {-12, 15, true}, {12, 15, true},  {-25, 0, false},  {36, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Inside(piece, 0, 0, c.x, c.y), c.inside) << c.x << "," << c.y;
        EXPECT_EQ(Inside(piece, 512.5f, -40.25f, c.x + 512.5f, c.y - 40.25f), c.inside) << c.x << "," << c.y;
    }
}

TEST(GAMETOOLS, InsideObjWithoutAnOutline)
{
    QAL::QALCUTVECTOR empty;
    EXPECT_FALSE(T::InsideObj(&empty, 0, 0, 0, 0));
    EXPECT_FALSE(T::InsideObj(nullptr, 0, 0, 0, 0));
    EXPECT_FALSE(Inside({{3, 3}}, 0, 0, 3, 3));
}

// Each texel of the smaller copy is the rounded average of what it covers,
// every channel alone; sizes that do not divide still cover everything once.
TEST(GAMETOOLS, ShrinkAveragesTheTexelsEachCovers)
{
    const uint32_t src[8] = {0xFF000000u, 0xFF0000FFu, 0x00FF0000u, 0x00FF0000u,
                             0xFF000000u, 0xFF0000FFu, 0xFFFFFFFFu, 0x00000000u};
    uint32_t halves[2] = {};
    T::Shrink(src, {4, 2}, halves, {2, 1});
    EXPECT_EQ(halves[0], 0xFF000080u);  // blue 0,255,0,255 -> 127.5 rounds up
    EXPECT_EQ(halves[1], 0x40BF4040u);
    // Read as 3 x 2 (rows of three), all six into one texel.
    uint32_t one = 0;
    T::Shrink(src, {3, 2}, &one, {1, 1});
    EXPECT_EQ(one, 0xAA550055u);
}

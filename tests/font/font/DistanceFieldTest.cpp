// The distance-field generator against shapes whose distances are known exactly.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>
#include "font/sdf/DistanceField.hpp"

using namespace zlv;
using namespace zlv::sdf;

namespace
{
	EdgeSegment Line(const Vec2& a, const Vec2& b)
	{
		EdgeSegment e;
		e.degree = 1;
		e.p[0] = a;
		e.p[1] = b;
		return e;
	}

	// Counter-clockwise in y-up space unless reversed.
	Contour Square(const double x0, const double y0, const double x1, const double y1, const bool clockwise = false)
	{
		Contour c;
		c.edges = {Line({x0, y0}, {x1, y0}), Line({x1, y0}, {x1, y1}), Line({x1, y1}, {x0, y1}), Line({x0, y1}, {x0, y0})};
		if (clockwise)
		{
			std::reverse(c.edges.begin(), c.edges.end());
			for (EdgeSegment& e : c.edges)
			{
				e.reverse();
			}
		}
		return c;
	}

	// A circle of four cubic quarter arcs (the usual 0.5523 control distance: radius error below 0.03 %).
	Contour CircleContour(const Vec2& c, const double r)
	{
		constexpr double K = 0.5522847498;
		const Vec2 pts[4] = {{c.x + r, c.y}, {c.x, c.y + r}, {c.x - r, c.y}, {c.x, c.y - r}};
		const Vec2 tan[4] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
		Contour contour;
		for (int i = 0; i < 4; ++i)
		{
			const Vec2 a = pts[i];
			const Vec2 b = pts[(i + 1) % 4];
			EdgeSegment e;
			e.degree = 3;
			e.p[0] = a;
			e.p[1] = Vec2{a.x + tan[i].x * r * K, a.y + tan[i].y * r * K};
			e.p[2] = Vec2{b.x - tan[(i + 1) % 4].x * r * K, b.y - tan[(i + 1) % 4].y * r * K};
			e.p[3] = b;
			contour.edges.push_back(e);
		}
		return contour;
	}

	Shape Prepared(std::vector<Contour> contours)
	{
		Shape shape;
		shape.contours = std::move(contours);
		shape.normalize();
		shape.orientContours();
		EdgeColoringSimple(shape, 3.0, 0);
		return shape;
	}

	double Median(const float* t)
	{
		return std::max(std::min(t[0], t[1]), std::min(std::max(t[0], t[1]), t[2]));
	}

	// Signed distance to the axis-aligned square (positive inside).
	double SquareDistance(const Vec2& p, const double x0, const double y0, const double x1, const double y1)
	{
		const double dx = std::max(x0 - p.x, p.x - x1);
		const double dy = std::max(y0 - p.y, p.y - y1);
		if ((dx <= 0) && (dy <= 0))
		{
			return -std::max(dx, dy);
		}
		return -std::hypot(std::max(dx, 0.0), std::max(dy, 0.0));
	}

	constexpr int W = 32, H = 32;
	constexpr double Tolerance = 2.0 / 256.0;
}

TEST(DistanceField, SquareSDFMatchesTheTrueDistanceEverywhere)
{
	const Shape shape = Prepared({Square(8, 8, 24, 20)});
	std::vector<float> field;
	GenerateSDF(field, W, H, shape, 8.0, Vec2{1, 1}, Vec2{0, 0});
	for (int y = 0; y < H; ++y)
	{
		for (int x = 0; x < W; ++x)
		{
			const double expected = SquareDistance(Vec2{x + 0.5, y + 0.5}, 8, 8, 24, 20) / 8.0 + 0.5;
			ASSERT_NEAR(field[y * W + x], expected, Tolerance) << x << "," << y;
		}
	}
}

TEST(DistanceField, CircleSDFAndMSDFMedianMatchTheTrueDistance)
{
	const Vec2 c{16, 16};
	const double r = 10;
	const Shape shape = Prepared({CircleContour(c, r)});
	std::vector<float> sdfField, msdfField;
	GenerateSDF(sdfField, W, H, shape, 8.0, Vec2{1, 1}, Vec2{0, 0});
	GenerateMSDF(msdfField, W, H, shape, 4.0, Vec2{1, 1}, Vec2{0, 0}, 1.001);
	for (int y = 0; y < H; ++y)
	{
		for (int x = 0; x < W; ++x)
		{
			const double d = r - std::hypot(x + 0.5 - c.x, y + 0.5 - c.y);
			ASSERT_NEAR(sdfField[y * W + x], d / 8.0 + 0.5, Tolerance) << x << "," << y;
			// A circle has no corner: all three channels carry the true distance.
			ASSERT_NEAR(Median(&msdfField[(y * W + x) * 3]), d / 4.0 + 0.5, Tolerance) << x << "," << y;
		}
	}
}

TEST(DistanceField, MSDFKeepsTheSquaresCornerSharp)
{
	const Shape shape = Prepared({Square(8, 8, 24, 24)});
	std::vector<float> field;
	GenerateMSDF(field, W, H, shape, 4.0, Vec2{1, 1}, Vec2{0, 0}, 1.001);

	// Along the edges (away from corners) the median is the true distance.
	for (int x = 12; x < 20; ++x)
	{
		for (const int y : {5, 9, 14, 22, 26})
		{
			const double expected = SquareDistance(Vec2{x + 0.5, y + 0.5}, 8, 8, 24, 24) / 4.0 + 0.5;
			EXPECT_NEAR(Median(&field[(y * W + x) * 3]), expected, Tolerance) << x << "," << y;
		}
	}

	// Diagonally outside a corner the true distance rounds the corner off; the median follows the extended edges
	// (the larger of the two axis distances), which reconstructs the corner.
	const int x = 25, y = 25;
	const double median = Median(&field[(y * W + x) * 3]);
	EXPECT_NEAR(median, -1.5 / 4.0 + 0.5, Tolerance);
	EXPECT_GT(median, SquareDistance(Vec2{x + 0.5, y + 0.5}, 8, 8, 24, 24) / 4.0 + 0.5 + 0.1);

	// The corner texel itself is inside in the median: the corner survives thresholding.
	EXPECT_GT(Median(&field[(23 * W + 23) * 3]), 0.5);
}

TEST(DistanceField, OverlappingContoursFillAsTheRasteriserFillsThem)
{
	// Two squares of the same direction overlapping in 12..20: the overlap is inside, the union's edges are
	// the only edges that count.
	const Shape shape = Prepared({Square(4, 8, 20, 24), Square(12, 8, 28, 24)});
	std::vector<float> sdfField, msdfField;
	GenerateSDF(sdfField, W, H, shape, 8.0, Vec2{1, 1}, Vec2{0, 0});
	GenerateMSDF(msdfField, W, H, shape, 4.0, Vec2{1, 1}, Vec2{0, 0}, 1.001);
	for (int y = 9; y < 23; ++y)
	{
		for (int x = 5; x < 27; ++x)
		{
			EXPECT_GT(sdfField[y * W + x], 0.5) << x << "," << y;
			EXPECT_GT(Median(&msdfField[(y * W + x) * 3]), 0.5) << x << "," << y;
		}
	}
	EXPECT_LT(sdfField[16 * W + 2], 0.5);
	EXPECT_LT(Median(&msdfField[(16 * W + 30) * 3]), 0.5);
}

TEST(DistanceField, AHoleIsOutside)
{
	const Shape shape = Prepared({Square(4, 4, 28, 28), Square(12, 12, 20, 20, true)});
	std::vector<float> field;
	GenerateMSDF(field, W, H, shape, 4.0, Vec2{1, 1}, Vec2{0, 0}, 1.001);
	EXPECT_LT(Median(&field[(16 * W + 16) * 3]), 0.5);
	EXPECT_GT(Median(&field[(8 * W + 8) * 3]), 0.5);
}

TEST(DistanceField, ClockwiseOutlinesAreReoriented)
{
	// TrueType-style outer contours run clockwise: the generator still treats their inside as inside.
	const Shape shape = Prepared({Square(8, 8, 24, 24, true)});
	std::vector<float> field;
	GenerateSDF(field, W, H, shape, 8.0, Vec2{1, 1}, Vec2{0, 0});
	EXPECT_NEAR(field[16 * W + 16], (7.5 / 8.0) + 0.5, Tolerance);
}

TEST(DistanceField, EdgeColoringGivesNeighboursAcrossACornerDifferentColours)
{
	Shape shape = Prepared({Square(0, 0, 10, 10)});
	const auto& edges = shape.contours.front().edges;
	ASSERT_EQ(edges.size(), 4u);
	for (size_t i = 0; i < edges.size(); ++i)
	{
		const uint8 a = edges[i].color;
		const uint8 b = edges[(i + 1) % edges.size()].color;
		EXPECT_NE(a, b);
		// Two channels each, sharing exactly one.
		EXPECT_EQ(__builtin_popcount(a), 2);
		EXPECT_EQ(__builtin_popcount(a & b), 1);
	}
}

TEST(DistanceField, NeighbourClashesAreFlattenedOnTheTexelFartherFromTheEdge)
{
	// One texel step of distance at range 4 is a quarter in field units.
	const double threshold = 1.001 / 4.0;
	struct Case
	{
		std::vector<float> field; // two texels side by side
		std::vector<float> expected;
	};
	const std::vector<Case> cases{
	    // Red and green swap sides of the edge: the left texel's steady blue lies farther from 0.5, so it alone
	    // takes its median.
	    {{0.9f, 0.1f, 0.6f, 0.1f, 0.9f, 0.55f}, {0.6f, 0.6f, 0.6f, 0.1f, 0.9f, 0.55f}},
	    // Mirrored.
	    {{0.1f, 0.9f, 0.52f, 0.9f, 0.1f, 0.35f}, {0.1f, 0.9f, 0.52f, 0.35f, 0.35f, 0.35f}},
	    // All channels moving by one texel of distance: a true edge, left alone.
	    {{0.62f, 0.62f, 0.62f, 0.375f, 0.375f, 0.375f}, {0.62f, 0.62f, 0.62f, 0.375f, 0.375f, 0.375f}},
	    // Only one channel jumps (a corner's pseudo-distance): no clash.
	    {{0.9f, 0.6f, 0.6f, 0.1f, 0.55f, 0.55f}, {0.9f, 0.6f, 0.6f, 0.1f, 0.55f, 0.55f}},
	    // A neighbour that is already single-channel does not mark the other.
	    {{0.9f, 0.1f, 0.6f, 0.3f, 0.3f, 0.3f}, {0.9f, 0.1f, 0.6f, 0.3f, 0.3f, 0.3f}},
	};
	for (const Case& c : cases)
	{
		std::vector<float> field = c.field;
		CorrectMSDFClashes(field, 2, 1, threshold);
		for (size_t i = 0; i < field.size(); ++i)
		{
			EXPECT_FLOAT_EQ(field[i], c.expected[i]) << i;
		}
		// The same pair stacked vertically.
		std::vector<float> column = c.field;
		CorrectMSDFClashes(column, 1, 2, threshold);
		EXPECT_EQ(column, field);
	}
}

TEST(DistanceField, BetweenTexelsTheMSDFOfASharpStarKeepsInsideAndOutside)
{
	// Thin spikes bring edges of different colours close together. Halfway between neighbouring texels, where the
	// shader interpolates, the median of the interpolated channels must keep the side of the outline wherever the
	// outline is more than a texel away.
	constexpr int32 Points = 7;
	std::vector<Vec2> corners;
	for (int32 i = 0; i < 2 * Points; ++i)
	{
		const double angle = 3.14159265358979 * i / Points;
		const double r = (i % 2 == 0) ? 14.0 : 3.0;
		corners.push_back(Vec2{16 + r * std::sin(angle), 16 + r * std::cos(angle)});
	}
	Contour star;
	for (size_t i = 0; i < corners.size(); ++i)
	{
		star.edges.push_back(Line(corners[i], corners[(i + 1) % corners.size()]));
	}
	Shape shape;
	shape.contours.push_back(star);
	shape.normalize();
	shape.orientContours();
	EdgeColoringSimple(shape, 3.0, 0);
	std::vector<float> field;
	GenerateMSDF(field, 32, 32, shape, 4.0, Vec2{1, 1}, Vec2{0, 0}, 1.001);

	const auto inside = [&](const Vec2& p) {
		bool in = false;
		for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++)
		{
			const Vec2& a = corners[i];
			const Vec2& b = corners[j];
			if (((a.y > p.y) != (b.y > p.y)) && (p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x))
			{
				in = !in;
			}
		}
		return in;
	};
	const auto distance = [&](const Vec2& p) {
		double best = 1e9;
		for (size_t i = 0; i < corners.size(); ++i)
		{
			const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
			const Vec2 ab = b - a;
			const double t = std::clamp((p - a).dot(ab) / ab.dot(ab), 0.0, 1.0);
			best = std::min(best, (a + ab * t - p).length());
		}
		return best;
	};
	const auto texel = [&](const int32 x, const int32 y) { return &field[(static_cast<size_t>(y) * 32 + x) * 3]; };
	int32 checked = 0, wrong = 0;
	for (int32 y = 0; y < 32; ++y)
	{
		for (int32 x = 0; x < 32; ++x)
		{
			for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}})
			{
				if ((x + dx >= 32) || (y + dy >= 32))
				{
					continue;
				}
				const Vec2 p{x + 0.5 + 0.5 * dx, y + 0.5 + 0.5 * dy};
				if (distance(p) <= 1.0)
				{
					continue;
				}
				const float* a = texel(x, y);
				const float* b = texel(x + dx, y + dy);
				const double r = (a[0] + b[0]) / 2, g = (a[1] + b[1]) / 2, bl = (a[2] + b[2]) / 2;
				const double median = std::max(std::min(r, g), std::min(std::max(r, g), bl));
				++checked;
				wrong += ((median > 0.5) != inside(p));
			}
		}
	}
	EXPECT_GT(checked, 1000);
	EXPECT_EQ(wrong, 0);
}

namespace
{
	// FNV-1a over a field's bytes.
	uint64 FieldHash(const std::vector<float>& field)
	{
		uint64 hash = 14695981039346656037ull;
		const auto* bytes = reinterpret_cast<const uint8*>(field.data());
		for (size_t i = 0; i < field.size() * sizeof(float); ++i)
		{
			hash = (hash ^ bytes[i]) * 1099511628211ull;
		}
		return hash;
	}

	Contour Polygon(const std::vector<Vec2>& corners)
	{
		Contour c;
		for (size_t i = 0; i < corners.size(); ++i)
		{
			c.edges.push_back(Line(corners[i], corners[(i + 1) % corners.size()]));
		}
		return c;
	}
}

TEST(DistanceField, FieldsFullOfTiesKeepEveryBit)
{
	// Which of two equally near pieces a texel takes decides its channels: a field that measures fewer pieces must
	// take the same ones. Coincident contours tie everywhere, a star's spikes and a ring of many short pieces tie at
	// their corners, and scaled sample grids land between the pieces' ends.
	std::vector<Vec2> star;
	for (int32 i = 0; i < 18; ++i)
	{
		const double angle = 3.14159265358979 * i / 9;
		const double r = (i % 2 == 0) ? 13.0 : 5.0;
		star.push_back(Vec2{16 + r * std::sin(angle), 16 + r * std::cos(angle)});
	}
	std::vector<Vec2> ring;
	for (int32 i = 0; i < 96; ++i)
	{
		const double angle = 2 * 3.14159265358979 * i / 96;
		ring.push_back(Vec2{16 + 11 * std::cos(angle), 16 + 11 * std::sin(angle)});
	}
	struct Case
	{
		const char* name;
		std::vector<Contour> contours;
		Vec2 scale;
		Vec2 translate;
		uint64 msdf;
		uint64 sdf;
	};
	const Case cases[] = {
	    {"coincident squares", {Square(6, 6, 26, 26), Square(6, 6, 26, 26), Square(10, 10, 22, 22, true)}, {1, 1}, {0, 0}, 15921874114571332197ull, 18201590536502498591ull},
	    {"coincident outlines of other edges", {Square(6, 6, 26, 26), Polygon({{26, 26}, {6, 26}, {6, 6}, {17, 6}, {26, 6}, {26, 15}}), Polygon(star)}, {1, 1}, {0, 0}, 3933199030293331292ull, 9031125926110625637ull},
	    {"star", {Polygon(star)}, {1, 1}, {0, 0}, 5035298103825154869ull, 9081543851075953524ull},
	    {"ring and circle", {Polygon(ring), CircleContour({16, 16}, 6)}, {1, 1}, {0, 0}, 17638944851382090618ull, 11714794658943604868ull},
	    {"scaled", {Polygon(star), Square(2, 2, 9, 9)}, {1.75, 1.25}, {-2.5, 0.75}, 648723399534964545ull, 16479471813705503520ull},
	    {"far apart", {Square(1, 1, 4, 4), Square(28, 28, 31, 31), CircleContour({28, 4}, 2.5), Polygon(star)}, {1, 1}, {0, 0}, 3124003080610581026ull, 14961221447706766338ull},
	};
	for (const Case& c : cases)
	{
		const Shape shape = Prepared(c.contours);
		std::vector<float> field;
		GenerateMSDF(field, 40, 36, shape, 4.0, c.scale, c.translate, 1.001);
		EXPECT_EQ(FieldHash(field), c.msdf) << c.name;
		GenerateSDF(field, 40, 36, shape, 8.0, c.scale, c.translate);
		EXPECT_EQ(FieldHash(field), c.sdf) << c.name;
	}
}

/*
 * Checks a 2D affine matrix through what it does to points, comparing with hand-worked
 * coordinates. The expected values fix the conventions: a point is a row vector multiplied from
 * the left, the third row holds the translation, and y points down in screen space. Products and
 * composing members are then compared with each other, so the point tests anchor the rest.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include "zlv/Mat3x2.hpp"

using namespace zlv;

namespace
{
	// Compares per component with an absolute tolerance, which suits the small coordinates used
	// here. A failure is reported at these lines rather than at the caller, so looped callers need
	// a trace to identify the case.
	void ExpectNear(Float2 actual, Float2 expected, float eps = 1e-5f)
	{
		EXPECT_NEAR(actual.x, expected.x, eps);
		EXPECT_NEAR(actual.y, expected.y, eps);
	}
	constexpr float HalfPi = std::numbers::pi_v<float> / 2;
}

TEST(Mat3x2, FactoriesTransformPoints)
{
	struct Case
	{
		const char* name;
		Mat3x2 m;
		Float2 in;
		Float2 out;
	};
	// Rotation takes +x to +y. ShearX(1) subtracts y from x, so (0, 1) becomes (-1, 1).
	// Screen(800, 600) maps pixels to -1..1 with y flipped: x / 400 - 1 and 1 - y / 300, which
	// sends (400, 300) to (0, 0).
	const Case cases[] = {
	    {"identity", Mat3x2::Identity(), {3, 4}, {3, 4}},
	    {"translate", Mat3x2::Translate(10, 20), {1, 2}, {11, 22}},
	    {"rotate x", Mat3x2::Rotate(HalfPi), {1, 0}, {0, 1}},
	    {"rotate y", Mat3x2::Rotate(HalfPi), {0, 1}, {-1, 0}},
	    {"rotate about centre keeps it", Mat3x2::Rotate(HalfPi, {10, 10}), {10, 10}, {10, 10}},
	    {"rotate about (10, 0)", Mat3x2::Rotate(HalfPi, {10, 0}), {11, 0}, {10, 1}},
	    {"scale keeps centre", Mat3x2::Scale(2, {10, 10}), {10, 10}, {10, 10}},
	    {"scale about centre", Mat3x2::Scale(2, {10, 10}), {11, 10}, {12, 10}},
	    {"scale two factors", Mat3x2::Scale(2, 3), {1, 1}, {2, 3}},
	    {"scale Float2", Mat3x2::Scale(Float2{2, 3}, {1, 1}), {2, 2}, {3, 4}},
	    {"shear x", Mat3x2::ShearX(1), {0, 1}, {-1, 1}},
	    {"shear y", Mat3x2::ShearY(1), {1, 0}, {1, 1}},
	    {"screen origin", Mat3x2::Screen(800, 600), {0, 0}, {-1, 1}},
	    {"screen centre", Mat3x2::Screen(800, 600), {400, 300}, {0, 0}},
	    {"screen corner", Mat3x2::Screen(Float2{800, 600}), {800, 600}, {1, -1}},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.name);
		ExpectNear(c.m.transformPoint(c.in), c.out);
	}
	// The float nearest to pi/2 lies slightly above it, so its cosine is a tiny negative number.
	// This pins that residue, which the tolerance above would hide.
	EXPECT_FLOAT_EQ(Mat3x2::Rotate(HalfPi).transformPoint(Float2{1, 0}).x, -4.3711388e-08f);
}

TEST(Mat3x2, ProductAppliesLeftFirst)
{
	const Mat3x2 t = Mat3x2::Translate(5, 0);
	const Mat3x2 s = Mat3x2::Scale(2);
	// Translating first gives (1 + 5) * 2 = 12; scaling first gives 1 * 2 + 5 = 7.
	ExpectNear((t * s).transformPoint(Float2{1, 1}), {12, 2});
	ExpectNear((s * t).transformPoint(Float2{1, 1}), {7, 2});
	ExpectNear((Mat3x2::Scale(2) * Mat3x2::Translate(10, 0)).transformPoint(Float2{1, 1}), {12, 2});
	const Mat3x2 m{1, 2, 3, 4, 5, 6};
	EXPECT_EQ(Mat3x2::Identity() * m, m);
	EXPECT_EQ(m * Mat3x2::Identity(), m);
	Mat3x2 p;
	p.setProduct(t, s);
	EXPECT_EQ(p, t * s);
}

TEST(Mat3x2, ComposingMembersEqualProducts)
{
	const Mat3x2 m{1.5f, 0.5f, -0.25f, 2, 3, -4};
	const Float2 c{2, 3};
	// These comparisons are exact, so a member must round just as the full product does, not
	// merely come close.
	EXPECT_EQ(m.translated(1, 2), m * Mat3x2::Translate(1, 2));
	EXPECT_EQ(m.scaled(2, c), m * Mat3x2::Scale(2, c));
	EXPECT_EQ(m.scaled(2, 3, c), m * Mat3x2::Scale(2, 3, c));
	EXPECT_EQ(m.scaled(Float2{2, 3}, c), m * Mat3x2::Scale(Float2{2, 3}, c));
	EXPECT_EQ(m.rotated(0.7, c), m * Mat3x2::Rotate(0.7, c));
	EXPECT_EQ(m.shearedX(0.5), m * Mat3x2::ShearX(0.5));
	EXPECT_EQ(m.shearedY(0.5), m * Mat3x2::ShearY(0.5));
}

TEST(Mat3x2, InverseAndDeterminant)
{
	const Mat3x2 m = Mat3x2::Rotate(0.3, {4, 5}) * Mat3x2::Scale(2, 3) * Mat3x2::Translate(7, -2);
	const Mat3x2 id = m * m.inverse();
	const float expected[6] = {1, 0, 0, 1, 0, 0};
	const float actual[6] = {id._11, id._12, id._21, id._22, id._31, id._32};
	for (int i = 0; i < 6; ++i)
	{
		EXPECT_NEAR(actual[i], expected[i], 1e-5f) << i;
	}
	EXPECT_FLOAT_EQ(Mat3x2::Scale(2, 3).determinant(), 6);
	EXPECT_FLOAT_EQ(Mat3x2::Identity().determinant(), 1);
	// A zero scale has determinant 0, and the inverse reports that through a non-finite element
	// instead of an exception.
	const Mat3x2 singular = Mat3x2::Scale(0).inverse();
	EXPECT_FALSE(std::isfinite(singular._11));
}

TEST(Mat3x2, PointFormsAndEquality)
{
	const Mat3x2 m = Mat3x2::Rotate(0.1) * Mat3x2::Translate(0.1, 0.2);
	const Vec2 d = m.transformPoint(Vec2{0.3, 0.7});
	const Float2 f = m.transformPoint(Float2{0.3f, 0.7f});
	EXPECT_NEAR(d.x, f.x, 1e-6);
	EXPECT_EQ(m.transformPoint(Point{2, 3}), m.transformPoint(Float2{2, 3}));
	Mat3x2 n = Mat3x2::Identity();
	// One NaN element makes the matrix unequal to itself, so equality follows floating-point rules
	// and is not a byte comparison.
	n._31 = std::nanf("");
	EXPECT_FALSE(n == n);
	EXPECT_EQ(Mat3x2::Identity().hash(), Mat3x2::Identity().hash());
	EXPECT_EQ(TriangleIndex{}, (TriangleIndex{0, 0, 0}));
}

/*
 * Helpers shared by the shape tests: tolerant point comparison, a shape's text as UTF-8, and the
 * message of a thrown std::out_of_range.
 */
#pragma once
#include <gtest/gtest.h>
#include <zlv/Format.hpp>
#include <zlv/PointVector.hpp>
#include <zlv/TextCodec.hpp>

namespace zlv::test
{
	inline void ExpectNear(const Vec2 actual, const Vec2 expected, const double eps = 1e-9)
	{
		EXPECT_NEAR(actual.x, expected.x, eps) << "x of (" << actual.x << ", " << actual.y << ")";
		EXPECT_NEAR(actual.y, expected.y, eps) << "y of (" << actual.x << ", " << actual.y << ")";
	}

	template <class T>
	void ExpectPoints(const T& points, std::initializer_list<Vec2> expected, const double eps = 1e-9)
	{
		// Stops here on a size mismatch, so points[i] is not read past its end; the calling test
		// itself carries on.
		ASSERT_EQ(points.size(), expected.size());
		size_t i = 0;
		for (const Vec2& e : expected)
		{
			SCOPED_TRACE(i);
			ExpectNear(points[i++], e, eps);
		}
	}

	template <class T>
	std::string Text(const T& value, const int32 decimalPlaces = 5)
	{
		FormatState state;
		state.decimalPlaces = decimalPlaces;
		FormatTo(state, value);
		return TextCodec::ToUTF8(state.string);
	}

	// Other exception types pass through to the caller.
	template <class F>
	std::string ThrownMessage(F&& f)
	{
		try
		{
			f();
		}
		catch (const std::out_of_range& e)
		{
			return e.what();
		}
		return "(nothing thrown)";
	}
}

/*
 * Writes points, vectors, colours, matrices and curves as bracketed text at the end of a
 * FormatState's string. The public overloads pick the components and their order, and small
 * variadic helpers add brackets and separators. Integer components take the digit-writing path,
 * real ones go through the FormatTo overload for double. Points with a format specification are
 * handled apart, by building an fmt pattern at run time.
 */
#include <fmt/format.h>
#include <fmt/xchar.h>
#include "zlv/Bezier2.hpp"
#include "zlv/Bezier3.hpp"
#include "zlv/Color.hpp"
#include "zlv/Format.hpp"
#include "zlv/Mat3x2.hpp"
#include "zlv/PointVector.hpp"

namespace zlv
{
	namespace
	{
		// Components are written one at a time straight into the state's buffer.
		template <class... Components>
		void AppendTuple(FormatState& state, const Components&... components)
		{
			state.string.push_back(U'(');
			bool first = true;
			(
			    [&]
			    {
				    if (not first)
				    {
					    state.string.append(U", ");
				    }
				    // The fold over the comma operator runs the lambda once per component from
				    // left to right, so this flag drops the separator before the first one only.
				    first = false;
				    FormatTo(state, static_cast<double>(components));
			    }(),
			    ...);
			state.string.push_back(U')');
		}

		void AppendInt(FormatState& state, const int32 value)
		{
			// The longest value, -2147483648, takes 11 characters.
			char32 buffer[12];
			char32* out = buffer;
			// The call moves out past the last digit written, which makes out - buffer the length.
			WriteInt32Digits(out, value);
			state.string.append(buffer, static_cast<size_t>(out - buffer));
		}

		template <class... Components>
		void AppendIntTuple(FormatState& state, const Components&... components)
		{
			state.string.push_back(U'(');
			bool first = true;
			(
			    [&]
			    {
				    if (not first)
				    {
					    state.string.append(U", ");
				    }
				    first = false;
				    // The colour channels arrive here as well and are widened, so they print as
				    // numbers and not as characters.
				    AppendInt(state, static_cast<int32>(components));
			    }(),
			    ...);
			state.string.push_back(U')');
		}

		// The curves list their points inside one more pair of brackets.
		template <class... Points>
		void AppendPoints(FormatState& state, const Points&... points)
		{
			state.string.push_back(U'(');
			bool first = true;
			(
			    [&]
			    {
				    if (not first)
				    {
					    state.string.append(U", ");
				    }
				    first = false;
				    AppendTuple(state, points.x, points.y);
			    }(),
			    ...);
			state.string.push_back(U')');
		}
	}

	void FormatTo(FormatState& state, const Point& value)
	{
		AppendIntTuple(state, value.x, value.y);
	}
	void FormatTo(FormatState& state, const Float2& value)
	{
		AppendTuple(state, value.x, value.y);
	}
	void FormatTo(FormatState& state, const Vec2& value)
	{
		AppendTuple(state, value.x, value.y);
	}
	void FormatTo(FormatState& state, const Float3& value)
	{
		AppendTuple(state, value.x, value.y, value.z);
	}
	void FormatTo(FormatState& state, const Vec3& value)
	{
		AppendTuple(state, value.x, value.y, value.z);
	}
	void FormatTo(FormatState& state, const Float4& value)
	{
		AppendTuple(state, value.x, value.y, value.z, value.w);
	}
	void FormatTo(FormatState& state, const Vec4& value)
	{
		AppendTuple(state, value.x, value.y, value.z, value.w);
	}

	void FormatTo(FormatState& state, const Color& value)
	{
		AppendIntTuple(state, value.r, value.g, value.b, value.a);
	}
	void FormatTo(FormatState& state, const ColorF& value)
	{
		AppendTuple(state, value.r, value.g, value.b, value.a);
	}
	void FormatTo(FormatState& state, const HSV& value)
	{
		AppendTuple(state, value.h, value.s, value.v, value.a);
	}

	void FormatTo(FormatState& state, const Mat3x2& value)
	{
		// Rows are parted by a bare comma, without the space used inside each pair or between the
		// points of a curve.
		state.string.push_back(U'(');
		AppendTuple(state, value._11, value._12);
		state.string.push_back(U',');
		AppendTuple(state, value._21, value._22);
		state.string.push_back(U',');
		AppendTuple(state, value._31, value._32);
		state.string.push_back(U')');
	}

	void FormatTo(FormatState& state, const Bezier2& value)
	{
		AppendPoints(state, value.p0, value.p1, value.p2);
	}
	void FormatTo(FormatState& state, const Bezier3& value)
	{
		AppendPoints(state, value.p0, value.p1, value.p2, value.p3);
	}

	namespace detail
	{
		// Applies one specification to both coordinates: "03" builds "({:03}, {:03})", so the
		// point 5, 12 becomes "(005, 012)". The pattern is not known until run time, so an invalid
		// specification shows up as an exception from fmt.
		std::u32string FormatPointArg(const Point& point, const std::u32string_view spec)
		{
			if (spec.empty())
			{
				return fmt::format(U"({}, {})", point.x, point.y);
			}
			std::u32string pattern;
			// The fixed pieces "({:", "}, {:" and "})" add up to 10 characters, and the
			// specification goes in twice.
			pattern.reserve(spec.size() * 2 + 10);
			pattern.append(U"({:").append(spec).append(U"}, {:").append(spec).append(U"})");
			const int32 x = point.x;
			const int32 y = point.y;
			return fmt::vformat(fmt::basic_string_view<char32_t>(pattern.data(), pattern.size()),
			                    fmt::make_format_args<fmt::buffer_context<char32_t>>(x, y));
		}
	}
}

// Text forms of the shapes: components in parentheses separated by ", ", doubles with the state's
// decimal places; the point lists of lines, triangles and quads inside one more pair of parentheses.
#include "zlv/Circle.hpp"
#include "zlv/Ellipse.hpp"
#include "zlv/Format.hpp"
#include "zlv/Line.hpp"
#include "zlv/LineString.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/Triangle.hpp"

namespace zlv
{
	namespace
	{
		// Writes open, the first item, each further item behind a ", ", and close. The first item
		// stands outside the pack so that no separator leads the list. The comma fold runs from
		// left to right, so the text keeps the argument order, and each item goes through the
		// FormatTo overload for its own type.
		template <class First, class... Rest>
		void AppendList(FormatState& state, const char32 open, const char32 close, const First& first,
		                const Rest&... rest)
		{
			state.string.push_back(open);
			FormatTo(state, first);
			((state.string.append(U", "), FormatTo(state, rest)), ...);
			state.string.push_back(close);
		}
	}

	void FormatTo(FormatState& state, const Rect& value)
	{
		AppendList(state, U'(', U')', value.x, value.y, value.w, value.h);
	}

	void FormatTo(FormatState& state, const RectF& value)
	{
		AppendList(state, U'(', U')', value.x, value.y, value.w, value.h);
	}

	void FormatTo(FormatState& state, const RoundRect& value)
	{
		AppendList(state, U'(', U')', value.x, value.y, value.w, value.h, value.r);
	}

	void FormatTo(FormatState& state, const Circle& value)
	{
		AppendList(state, U'(', U')', value.x, value.y, value.r);
	}

	void FormatTo(FormatState& state, const Ellipse& value)
	{
		AppendList(state, U'(', U')', value.x, value.y, value.a, value.b);
	}

	void FormatTo(FormatState& state, const Line& value)
	{
		// begin and end are points, not numbers, so the list has two items and each brings the
		// text of its own FormatTo.
		AppendList(state, U'(', U')', value.begin, value.end);
	}

	void FormatTo(FormatState& state, const Triangle& value)
	{
		AppendList(state, U'(', U')', value.p0, value.p1, value.p2);
	}

	void FormatTo(FormatState& state, const Quad& value)
	{
		AppendList(state, U'(', U')', value.p0, value.p1, value.p2, value.p3);
	}

	// The number of points is known only at run time, so a loop takes the place of AppendList. The
	// list stands in braces, and an empty line string gives "{}".
	void FormatTo(FormatState& state, const LineString& value)
	{
		state.string.push_back(U'{');
		bool first = true;
		for (const Vec2& point : value)
		{
			if (not first)
			{
				state.string.append(U", ");
			}
			first = false;
			FormatTo(state, point);
		}
		state.string.push_back(U'}');
	}
}

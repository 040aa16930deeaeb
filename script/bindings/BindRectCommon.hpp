#pragma once
// What the rectangles and the other shapes share in their rows: the `set` overloads as wrappers (the engine's `set` is a
// template over const references, while the script passes the scalars by value), the centre constructors and the
// sheared quads.
#include <new>
#include "script/bindings/Registration.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "zlv/Rect.hpp"

namespace zlv::ScriptBinding
{
	// "T& set(Args...)": the object becomes T(args...); a row binds SetFrom<T, Args...>::Call.
	template <class T, class... Args>
	struct SetFrom
	{
		static T& Call(Args... args, T* self)
		{
			*self = T(args...);
			return *self;
		}
	};

	// The centre of a centre constructor: each coordinate truncated toward zero to an int32 (NaN gives 0, values
	// beyond the range saturate), as both rectangle types read it.
	[[nodiscard]] inline Point TruncatedCentre(const Arg::center_Vec2& centre) noexcept
	{
		return {zlv::detail::TruncToInt32(centre.value.x), zlv::detail::TruncToInt32(centre.value.y)};
	}

	// The integer rectangle of size (w, h) around the truncated centre, the halves by int32 division.
	[[nodiscard]] inline Rect CentredRect(const Arg::center_Vec2& centre, const int32 w, const int32 h) noexcept
	{
		const Point c = TruncatedCentre(centre);
		return Rect{zlv::detail::WrapSub(c.x, w / 2), zlv::detail::WrapSub(c.y, h / 2), w, h};
	}

	// The double rectangle of size (w, h) around the centre as given: the centre stays where the script put it,
	// so `RectF(Arg::center(10.5, 20.25), 4)` is centred on (10.5, 20.25).
	[[nodiscard]] inline RectF CentredRectF(const Arg::center_Vec2& centre, const int32 w, const int32 h) noexcept
	{
		const double dw = w;
		const double dh = h;
		return RectF{centre.value.x - dw * 0.5, centre.value.y - dh * 0.5, dw, dh};
	}

	// The rectangle (x, y, w, h) sheared vertically by s: the right edge pushed down by s and the left edge up by s,
	// a parallelogram with the corners tl, tr, br, bl in order, as shearedX gives for the horizontal shear.
	[[nodiscard]] inline Quad ShearedYParallelogram(const double x, const double y, const double w, const double h,
	                                                 const double s) noexcept
	{
		return Quad{x, y - s, x + w, y + s, x + w, y + h + s, x, y + h - s};
	}
}

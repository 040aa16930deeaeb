#include "script/bindings/Bindings.hpp"
#include "script/bindings/RectRows.hpp"

// Rect: the integer rectangle. Its sums are the engine's (formed in int32, wrapping), the shape tests the engine's
// shape-pair queries, so a script gets what C++ gets.
namespace zlv::ScriptBinding
{
	namespace
	{
		// The engine has no Rect member for it: the rectangle as a RectF, then RectF's overlap.
		RectF Rect_getOverlapF(const RectF& other, const Rect* self)
		{
			return RectF{*self}.getOverlap(other);
		}
	}

	template <>
	struct RectOf<Rect>
	{
		static constexpr const char* name = "Rect";
		using Scalar = int32;
		using Position = Point;
		static constexpr auto hash = &Rect::hash;

		// What an integer rectangle has beside the shared rows: its blends and overlaps with a RectF.
		static void rowsAt(const RectPlace place, RectRows<Rect>& t)
		{
			switch (place)
			{
			case RectPlace::Lerps:
				t.own({t.rows.method<RectF (Rect::*)(const RectF&, double) const, &Rect::lerp>(
				    "RectF lerp(const RectF& in, double) const")});
				break;
			case RectPlace::Overlaps:
				t.own({t.rows.method<&Rect_getOverlapF>("RectF getOverlap(const RectF& in) const")});
				break;
			default:
				break;
			}
		}
	};

	void BindRect(asIScriptEngine* engine)
	{
		ApplyRectRows<Rect>(engine);
	}
}

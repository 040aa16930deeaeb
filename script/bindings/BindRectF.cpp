#include "script/bindings/Bindings.hpp"
#include "script/bindings/RectRows.hpp"

// RectF: the rectangle of doubles, the engine's members bound directly where their parameters match the rows.
namespace zlv::ScriptBinding
{
	template <>
	struct RectOf<RectF>
	{
		static constexpr const char* name = "RectF";
		using Scalar = double;
		using Position = Vec2;
		static constexpr WordSwap words[] = {{"Rect", "RectF"}, {"int32", "double"}, {"Point", "Vec2"}};
		// Equal rectangles hash alike, -0.0 and 0.0 included.
		static constexpr auto hash = &HashZeroAsPositive<RectF, double>;

		// What a rectangle of doubles has beside the shared rows: its conversions from and to a Rect.
		static void rowsAt(const RectPlace place, RectRows<RectF>& t)
		{
			switch (place)
			{
			case RectPlace::Conversions:
				t.own({t.rows.constructor<const Rect&>("void f(const Rect& in)")});
				break;
			case RectPlace::Sets:
				t.own({t.rows.method<&SetFrom<RectF, const Rect&>::Call>("RectF& set(const Rect& in)")});
				break;
			case RectPlace::Members:
				t.own({t.rows.method<Rect (RectF::*)() const, &RectF::asRect>("Rect asRect() const")});
				break;
			default:
				break;
			}
		}
	};

	void BindRectF(asIScriptEngine* engine)
	{
		ApplyRectRows<RectF>(engine);
	}
}

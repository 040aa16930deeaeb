#include <cstddef>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "zlv/FloatRect.hpp"

// FloatRect: left, top, right, bottom floats, as texture-coordinate rectangles hold them.
namespace zlv::ScriptBinding
{
	namespace
	{
		static_assert(offsetof(FloatRect, left) == 0 && offsetof(FloatRect, top) == 4 && offsetof(FloatRect, right) == 8 &&
		              offsetof(FloatRect, bottom) == 12 && sizeof(FloatRect) == 16);
	}

	void BindFloatRect(asIScriptEngine* engine)
	{
		const ClassRows<FloatRect> rect{"FloatRect"};
		const Row rows[] = {
		    rect.property("float left", offsetof(FloatRect, left)),
		    rect.property("float top", offsetof(FloatRect, top)),
		    rect.property("float right", offsetof(FloatRect, right)),
		    rect.property("float bottom", offsetof(FloatRect, bottom)),

		    // `FloatRect r;` starts as (0, 0, 0, 0) instead of whatever the memory held.
		    rect.zeroConstructor("void f()"),
		    rect.copyConstructor("void f(const FloatRect &in)"),
		    rect.constructor<float, float, float, float>("void f(float, float, float, float)"),
		};
		Apply(engine, rows);
	}
}

#include <cstddef>
#include <new>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/FloatRect.hpp"

// FloatRect: left, top, right, bottom floats, as texture-coordinate rectangles hold them.
namespace zlv::ScriptBinding
{
	namespace
	{
		static_assert(offsetof(FloatRect, left) == 0 && offsetof(FloatRect, top) == 4 && offsetof(FloatRect, right) == 8 &&
		              offsetof(FloatRect, bottom) == 12 && sizeof(FloatRect) == 16);

		void FloatRect_Construct(const float left, const float top, const float right, const float bottom, void* memory)
		{
			new (memory) FloatRect(left, top, right, bottom);
		}
	}

	void BindFloatRect(asIScriptEngine* engine)
	{
		constexpr const char* Type = "FloatRect";
		const Row rows[] = {
		    ObjectProperty(Type, "float left", offsetof(FloatRect, left)),
		    ObjectProperty(Type, "float top", offsetof(FloatRect, top)),
		    ObjectProperty(Type, "float right", offsetof(FloatRect, right)),
		    ObjectProperty(Type, "float bottom", offsetof(FloatRect, bottom)),
		    // `FloatRect r;` starts as (0, 0, 0, 0) instead of whatever the memory held.
		    Behaviour(Type, asBEHAVE_CONSTRUCT, "void f()", ZeroConstructor<FloatRect>(), asCALL_CDECL_OBJLAST),
		    Behaviour(Type, asBEHAVE_CONSTRUCT, "void f(const FloatRect &in)", CopyConstructor<FloatRect>(),
		              asCALL_CDECL_OBJLAST),
		    Behaviour(Type, asBEHAVE_CONSTRUCT, "void f(float, float, float, float)",
		              asFUNCTIONPR(FloatRect_Construct, (float, float, float, float, void*), void), asCALL_CDECL_OBJLAST),
		};
		Apply(engine, rows);
	}
}

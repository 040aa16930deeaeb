#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/containers/ScriptOptional.hpp"

// Registers None_t and the constants none and unspecified.
namespace zlv::ScriptBinding
{
	namespace
	{
		// One constant behind both names. Scripts copy a one-byte value in 4-byte steps, so the constant owns
		// more than its byte.
		alignas(8) constexpr uint8 NoneConstant[8] = {};
	}

	void BindNone(asIScriptEngine* engine)
	{
		const Row rows[] = {
			ClassRows<ScriptNone>{"None_t"}.zeroConstructor("void f()"),
			GlobalProperty("const None_t none", NoneConstant),
			GlobalProperty("const None_t unspecified", NoneConstant),
		};
		Apply(engine, rows);
	}
}

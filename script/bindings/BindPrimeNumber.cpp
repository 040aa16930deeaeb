#include "script/bindings/Bindings.hpp"
#include "zlv/Math.hpp"

// Registers the primality test of namespace Math, exact over the whole unsigned 64-bit range.
namespace zlv::ScriptBinding
{
	void BindPrimeNumber(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    Namespace("Math"),
		    GlobalFunction("bool IsPrime(uint64)", asFUNCTIONPR(Math::IsPrime, (uint64), bool)),
		    Namespace(""),
		};
		Apply(engine, rows);
	}
}

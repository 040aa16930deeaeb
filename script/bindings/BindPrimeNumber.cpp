#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "zlv/Math.hpp"

// Registers the primality test of namespace Math, exact over the whole unsigned 64-bit range.
namespace zlv::ScriptBinding
{
	void BindPrimeNumber(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    Namespace("Math"),
		    Function<&Math::IsPrime>("bool IsPrime(uint64)"),
		    Namespace(""),
		};
		Apply(engine, rows);
	}
}

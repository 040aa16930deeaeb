#include <bit>
#include "script/bindings/Bindings.hpp"

// Registers the bit casts from floating-point values to their IEEE-754 bit patterns.
namespace zlv::ScriptBinding
{
	namespace
	{
		[[nodiscard]] uint32 AsUint32(const float x) noexcept
		{
			return std::bit_cast<uint32>(x);
		}

		[[nodiscard]] uint64 AsUint64(const double x) noexcept
		{
			return std::bit_cast<uint64>(x);
		}
	}

	void BindBitCast(asIScriptEngine* engine)
	{
		const Row rows[] = {
			GlobalFunction("uint32 AsUint32(float)", asFUNCTIONPR(AsUint32, (float), uint32)),
			GlobalFunction("uint64 AsUint64(double)", asFUNCTIONPR(AsUint64, (double), uint64)),
		};
		Apply(engine, rows);
	}
}

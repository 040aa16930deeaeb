#include <bit>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"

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
			Function<&AsUint32>("uint32 AsUint32(float)"),
			Function<&AsUint64>("uint64 AsUint64(double)"),
		};
		Apply(engine, rows);
	}
}

#include <iterator>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/Registration.hpp"
#include "zlv/Audio.hpp"

// The four mix buses, as enum values and as the constants MixBus0 to MixBus3.
namespace zlv::ScriptBinding
{
	namespace ScriptMixBus
	{
		// Script enums are 32 bits wide: the constants are held at that width.
		constexpr int32 Buses[4] = {static_cast<int32>(MixBus0), static_cast<int32>(MixBus1), static_cast<int32>(MixBus2),
		                            static_cast<int32>(MixBus3)};
	}

	void BindMixBus(asIScriptEngine* engine)
	{
		using ScriptMixBus::Buses;
		constexpr const char* T = "MixBus";
		const Row rows[] = {
		    EnumValue(T, "Index0", static_cast<int32>(MixBus::Index0)),
		    EnumValue(T, "Index1", static_cast<int32>(MixBus::Index1)),
		    EnumValue(T, "Index2", static_cast<int32>(MixBus::Index2)),
		    EnumValue(T, "Index3", static_cast<int32>(MixBus::Index3)),
		    GlobalProperty("const MixBus MixBus0", &Buses[0]),
		    GlobalProperty("const MixBus MixBus1", &Buses[1]),
		    GlobalProperty("const MixBus MixBus2", &Buses[2]),
		    GlobalProperty("const MixBus MixBus3", &Buses[3]),
		};
		static_assert(std::size(rows) == 8);
		Apply(engine, rows);
	}
}

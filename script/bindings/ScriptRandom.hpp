#pragma once
// The script functions of random numbers are the engine's random draws (core/random/RandomDraws.hpp); what the
// bindings add is the generic entry of each three-component vector draw.
#include "core/random/RandomDraws.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/Wrappers.hpp"

namespace zlv::ScriptBinding
{
	namespace ScriptRandom
	{
		using namespace ::zlv::RandomDraws;

		template <class X, class Y, class Z>
		[[nodiscard]] asSFuncPtr Vec3Entry()
		{
			return GenericFunction<static_cast<Vec3 (*)(ArgumentOf<X>, ArgumentOf<Y>, ArgumentOf<Z>)>(&RandomVec3Of<X, Y, Z>)>();
		}
	}
}

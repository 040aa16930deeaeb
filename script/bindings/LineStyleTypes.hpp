#pragma once
// LineStyleParameters and LineStyle as scripts hold them: the engine's values, byte for byte, with a destructor of
// their own. A 16-byte class of one double and four bools travels on x86-64 in one floating-point and one integer
// register, a mix the script library cannot describe (it would read the bools as the double's neighbour, or refuse
// the row). A class with a user-provided destructor travels through memory instead, which the library handles once
// it is told (asOBJ_APP_CLASS_DESTRUCTOR, from the traits of these types).
#include "script/bindings/Registration.hpp"
#include "zlv/LineStyle.hpp"

namespace zlv::ScriptBinding
{
	struct ScriptLineStyleParameters : LineStyleParameters
	{
		constexpr ScriptLineStyleParameters() noexcept = default;
		constexpr ScriptLineStyleParameters(const LineStyleParameters& parameters) noexcept
		    : LineStyleParameters{parameters}
		{
		}
		constexpr ScriptLineStyleParameters(const ScriptLineStyleParameters&) noexcept = default;
		constexpr ScriptLineStyleParameters& operator=(const ScriptLineStyleParameters&) noexcept = default;
		// User-provided on purpose: it makes the class travel through memory.
		constexpr ~ScriptLineStyleParameters() noexcept {}
	};

	struct ScriptLineStyle : LineStyle
	{
		constexpr ScriptLineStyle() noexcept = default;
		constexpr ScriptLineStyle(const LineStyle& style) noexcept : LineStyle{style} {}
		constexpr ScriptLineStyle(const ScriptLineStyle&) noexcept = default;
		constexpr ScriptLineStyle& operator=(const ScriptLineStyle&) noexcept = default;
		// User-provided on purpose: it makes the class travel through memory.
		constexpr ~ScriptLineStyle() noexcept {}
	};

	static_assert(sizeof(ScriptLineStyleParameters) == sizeof(LineStyleParameters));
	static_assert(sizeof(ScriptLineStyle) == sizeof(LineStyle));

	template <>
	struct ScriptLayout<ScriptLineStyleParameters>
	    : Members<&LineStyleParameters::dotPhase, &LineStyleParameters::capped, &LineStyleParameters::rounded,
	              &LineStyleParameters::dotted, &LineStyleParameters::alignedDots>
	{
	};
	template <>
	struct ScriptLayout<ScriptLineStyle>
	    : Members<&LineStyle::dotPhase, &LineStyle::capped, &LineStyle::rounded, &LineStyle::dotted, &LineStyle::alignedDots>
	{
	};
}

/*
 * Holds the look of a stroke as a dot phase plus four flags. LineStyleParameters is the form of
 * the named constants, where calling a constant with a phase yields a shifted copy; it converts
 * implicitly to LineStyle, whose predicates sort the flags into cap or dot shapes. The five
 * predicates exclude one another, and an uncapped style that is rounded or dotted matches none of
 * them.
 */
#pragma once
// LineStyle: caps and dots of drawn lines, arcs, line strings and splines.
#include "Common.hpp"

namespace zlv
{
	struct LineStyleParameters
	{
		double dotPhase = 0.0;
		bool capped = false;
		bool rounded = false;
		bool dotted = false;
		bool alignedDots = false;

		constexpr LineStyleParameters() noexcept = default;
		constexpr LineStyleParameters(double phase, bool isCapped, bool isRounded, bool isDotted,
		                              bool isAligned) noexcept
		    : dotPhase{phase}, capped{isCapped}, rounded{isRounded}, dotted{isDotted}, alignedDots{isAligned}
		{
		}

		// The same style with its dot pattern starting at the given phase; explicit phases never align.
		[[nodiscard]] constexpr LineStyleParameters operator()(double phase) const noexcept { return offset(phase); }
		[[nodiscard]] constexpr LineStyleParameters offset(double phase) const noexcept
		{
			return {phase, capped, rounded, dotted, false};
		}
	};

	struct LineStyle
	{
		double dotPhase = 0.0;
		// A default LineStyle is capped and aligned, while default LineStyleParameters has every
		// flag off; LineStyle::Default differs from LineStyle{} in alignedDots.
		bool capped = true;
		bool rounded = false;
		bool dotted = false;
		bool alignedDots = true;

		constexpr LineStyle() noexcept = default;
		constexpr LineStyle(const LineStyleParameters& p) noexcept
		    : dotPhase{p.dotPhase}, capped{p.capped}, rounded{p.rounded}, dotted{p.dotted}, alignedDots{p.alignedDots}
		{
		}

		[[nodiscard]] constexpr bool hasSquareCap() const noexcept { return capped && !rounded && !dotted; }
		[[nodiscard]] constexpr bool hasRoundCap() const noexcept { return capped && rounded && !dotted; }
		[[nodiscard]] constexpr bool hasNoCap() const noexcept { return !capped && !rounded && !dotted; }
		[[nodiscard]] constexpr bool hasSquareDot() const noexcept { return capped && !rounded && dotted; }
		[[nodiscard]] constexpr bool hasRoundDot() const noexcept { return capped && rounded && dotted; }

		// These have the parameter type because LineStyle is still incomplete here and could not
		// hold constexpr members of its own type.
		static constexpr LineStyleParameters SquareCap{0.0, true, false, false, false};
		static constexpr LineStyleParameters RoundCap{0.0, true, true, false, false};
		static constexpr LineStyleParameters Uncapped{0.0, false, false, false, false};
		static constexpr LineStyleParameters SquareDot{0.0, true, false, true, false};
		static constexpr LineStyleParameters RoundDot{0.0, true, true, true, true};
		static constexpr LineStyleParameters Default{0.0, true, false, false, false};
	};
	// 8 bytes of phase, 4 of flags and 4 of tail padding.
	static_assert(sizeof(LineStyleParameters) == 16);
	static_assert(sizeof(LineStyle) == 16);
}

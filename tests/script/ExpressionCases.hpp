#pragma once
// Tables of script expressions and the text each one evaluates to, checked one by one through the host.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"

namespace zlv::test::ExpressionCases
{
	// `expression`, of the script type `type`, evaluates to `expected` (as Evaluate writes it).
	struct Case
	{
		const char* type;
		std::string expression;
		String expected;
	};

	inline void ExpectCases(const std::vector<Case>& cases)
	{
		for (const Case& c : cases)
		{
			EXPECT_EQ(Evaluate(ScriptTestText::Text(c.type), ScriptTestText::Text(c.expression)), c.expected)
			    << c.expression;
		}
	}
}

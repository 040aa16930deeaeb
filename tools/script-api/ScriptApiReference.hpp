#pragma once
// The script API as a script engine holds it, written out twice: as a readable reference (Markdown, one AngelScript
// declaration a line) and as the declarations file that editors' AngelScript support reads for completion. The
// committed pair under docs/ is both the reference and the proof that no declaration changed unnoticed, so
// everything a script can see goes in, in registration order within each namespace, and nothing that varies between
// runs (addresses, type ids, times).
#include <cstddef>
#include <string>
#include <string_view>

namespace AngelScript
{
	class asIScriptEngine;
}

namespace zlv::ScriptApi
{
	inline constexpr std::string_view MarkdownFile = "script-api.md";
	inline constexpr std::string_view PredefinedFile = "as.predefined";
	// What the failure messages tell a developer to run.
	inline constexpr std::string_view RegenerateCommand = "cmake --build --preset dev --target update-script-api";

	struct Counts
	{
		size_t enums = 0;
		size_t enumValues = 0;
		size_t types = 0;
		size_t behaviours = 0;
		size_t factories = 0;
		size_t methods = 0;
		size_t properties = 0;
		size_t functions = 0;
		size_t globalProperties = 0;
		size_t funcdefs = 0;
		size_t typedefs = 0;

		// Every item above: one registration each.
		[[nodiscard]] size_t declarations() const noexcept
		{
			return enums + enumValues + types + behaviours + factories + methods + properties + functions +
			       globalProperties + funcdefs + typedefs;
		}
	};

	struct Reference
	{
		std::string markdown;
		std::string predefined;
		Counts counts;
	};

	[[nodiscard]] Reference Describe(AngelScript::asIScriptEngine* engine);

	// Object type flags by name, one name a bit, lowest bit first ("asOBJ_VALUE | asOBJ_POD | asOBJ_APP_CLASS_ALLINTS");
	// "0" for none.
	[[nodiscard]] std::string TypeFlagNames(unsigned flags);

	// "asBEHAVE_FACTORY"; an unknown value as its number.
	[[nodiscard]] std::string BehaviourName(int behaviour);

	// The first line where two texts differ, counted from 1; 0 when they are the same. A line that one text lacks
	// reads "(end of file)".
	struct Difference
	{
		size_t line = 0;
		std::string expected;
		std::string actual;
	};
	[[nodiscard]] Difference FirstDifference(std::string_view expected, std::string_view actual);

	// "docs/script-api.md:12: the committed file has ... but the script host registers ...; regenerate with ...".
	[[nodiscard]] std::string Explain(std::string_view file, const Difference& difference);
}

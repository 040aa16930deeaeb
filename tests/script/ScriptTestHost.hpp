#pragma once
// Runs script text through the engine's script host and hands back what came out as text, so that tests are tables
// of snippet -> expected text, compared with the same computation in C++.
#include <filesystem>
#include <functional>
#include <string>
#include <angelscript.h>
#include "zlv/Script.hpp"
#include "zlv/String.hpp"

namespace zlv::test
{
	// Text forms the runner uses, also for the C++ side of a comparison.
	[[nodiscard]] String ScriptText(double value);
	[[nodiscard]] String ScriptText(float value);
	[[nodiscard]] String ScriptText(int64 value);
	[[nodiscard]] String ScriptText(uint64 value);
	[[nodiscard]] String ScriptText(bool value);

	// Compiles `code` and runs its function `main` (no arguments) on the script's context. The result:
	//   the return value as text (numbers as ScriptText, a String as it is, a char32 as that character, void as "");
	//   "exception: <text>" when the script raised;
	//   "compile error: <messages joined by \n>" when it did not build.
	// Another return type gives "<type name> value", unless a formatter for the type's declaration is given.
	using ObjectFormatter = std::function<String(const void* object)>;
	[[nodiscard]] String RunScript(StringView code, StringView typeDeclaration = {}, const ObjectFormatter& formatter = {});

	// RunScript of "<type> main() { return <expression>; }".
	[[nodiscard]] String Evaluate(StringView type, StringView expression);

	// RunScript of "<type> main() { <body> }".
	[[nodiscard]] String RunBody(StringView type, StringView body);

	// A folder of script files for one test, removed afterwards.
	class ScriptFiles
	{
	public:
		ScriptFiles();
		~ScriptFiles();
		ScriptFiles(const ScriptFiles&) = delete;
		ScriptFiles& operator=(const ScriptFiles&) = delete;

		// Writes the bytes as they are; returns the full path.
		String write(const std::string& name, const std::string& bytes) const;
		[[nodiscard]] String path(const std::string& name) const;
		[[nodiscard]] const std::filesystem::path& folder() const noexcept { return m_folder; }

	private:
		std::filesystem::path m_folder;
	};

	// Runs `main` of an already compiled script.
	[[nodiscard]] String RunMain(ScriptID id, StringView typeDeclaration = {}, const ObjectFormatter& formatter = {});
}

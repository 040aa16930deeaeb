#pragma once
// Turns script source into one module: reads the top-level source and every file it includes, runs the
// preprocessor over each (conditional blocks, include and pragma directives, shebang lines, metadata brackets) and
// builds the module. What the preprocessor removes becomes spaces with the line feeds kept, so the compiler's rows
// are the source's rows.
#include <set>
#include <string>
#include <vector>
#include <angelscript.h>
#include "zlv/FilePath.hpp"

namespace zlv
{
	class ScriptBuilder
	{
	public:
		using IncludeList = std::vector<std::string>;

		// -1 when the engine is null or gives no module; replaces any module of that name.
		int StartNewModule(AngelScript::asIScriptEngine* engine, const char* moduleName);

		// 0 when a section of that name was added already, a negative result on failure, else 1.
		int AddSectionFromMemory(IncludeList& includes, const char* sectionName, const char* code, size_t length,
		                         int lineOffset = 0);

		// The top-level file, from the file system or the embedded resources: UTF-8 with or without mark, or UTF-16
		// with mark. -1 (the reader logs why) when it cannot be opened.
		int AddSectionFromFile(FilePathView path, IncludeList& includes);

		// An included file (UTF-8 path, relative to the working folder unless absolute), read as its bytes are.
		int AddSectionFromFile(const std::string& fileName, IncludeList& includes);

		// The module's build result when negative, else 0.
		int BuildModule();

		// The text that makes the library read a decimal literal as the nearest double (or float): "0.75" ->
		// "(75.0/100.0)". The library adds up fraction digits in double arithmetic and can end one unit in the last
		// place off; a quotient or product of two exact whole numbers is rounded once, correctly. Literals beyond the
		// exact range (more digits, larger exponents) and every other token come back unchanged.
		[[nodiscard]] static std::string ExactDecimalLiteral(const std::string& token);

		// "/a/./b/../c" -> "/a/c"; a relative name is taken from the working folder.
		[[nodiscard]] static std::string AbsolutePath(const std::string& fileName);

	private:
		AngelScript::asIScriptEngine* m_engine = nullptr;
		AngelScript::asIScriptModule* m_module = nullptr;
		std::string m_code;
		// Section names compare exactly: on this file system a.as and A.as are two files.
		std::set<std::string> m_addedSections;
		std::string m_currentClass;
		std::string m_currentNamespace;

		int processSection(const char* code, size_t length, const std::string& sectionName, int lineOffset,
		                   IncludeList& includes);
		void removeConditionalBlocks();
		size_t excludeBlock(size_t pos);
		int processDirectives(const std::string& sectionName, IncludeList& sectionIncludes);
		void rewriteDecimalLiterals();
		size_t blankMetadata(size_t pos);
		size_t skipStatement(size_t pos);
		void blank(size_t start, size_t length);
		AngelScript::asETokenClass token(size_t pos, size_t& length) const;
	};
}

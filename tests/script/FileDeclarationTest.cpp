// The text-file, INI and file-system declarations as the script engine holds them: enumerators, constructors, members
// and free functions in their registration order, read back through the engine's reflection.
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>
#include <angelscript.h>
#include "DeclarationChecks.hpp"
#include "zlv/Script.hpp"

namespace zlv::test::FileDeclarationTests
{
	namespace
	{
		using namespace AngelScript;
		using DeclarationChecks::ExpectFunctions;
		using DeclarationChecks::ExpectMethods;
		using DeclarationChecks::Normalised;
		using DeclarationChecks::TypeNamed;

		// The engine's (name, value) pairs are gathered by index into one vector and compared
		// whole, so a missing, extra, renamed, renumbered or reordered enumerator fails here.
		// Nothing is keyed by value, so two names may share one, as `UTF8_NO_BOM` and `Default` do
		// at 1.
		void ExpectEnumerators(const char* enumName, const std::vector<std::pair<std::string, int>>& expected)
		{
			const asITypeInfo* type = TypeNamed(enumName);
			// A fatal assertion returns from this helper only: it keeps the loop below off a null
			// type, while the calling test goes on with its next check.
			ASSERT_NE(type, nullptr) << enumName;
			std::vector<std::pair<std::string, int>> got;
			for (asUINT i = 0; i < type->GetEnumValueCount(); ++i)
			{
				// The engine writes the number through the pointer and returns the name, so the
				// call has to come before the pair is stored.
				int value = 0;
				const char* name = type->GetEnumValueByIndex(i, &value);
				got.emplace_back(name, value);
			}
			EXPECT_EQ(got, expected) << enumName;
		}

		// The parameter lists of the factories or constructors, in order.
		void ExpectConstructors(const char* typeName, const std::vector<std::string>& declarations)
		{
			// AngelScript creates reference types through factories and value types through
			// constructors, and lists the two in different places. Both lists are read into one
			// vector so that callers need not know which kind a type is.
			const asITypeInfo* type = TypeNamed(typeName);
			ASSERT_NE(type, nullptr) << typeName;
			std::vector<std::string> got;
			for (asUINT i = 0; i < type->GetFactoryCount(); ++i)
			{
				// Only the text from the first parenthesis is kept, because what stands before it
				// differs by kind: `TextWriterBuffer@ f()` for a factory, `void f()` for a
				// constructor. The engine's pointer refers to a temporary buffer, so it is copied
				// into a string at once.
				const std::string text = type->GetFactoryByIndex(i)->GetDeclaration(false, false, true);
				got.push_back(Normalised(text.substr(text.find('('))));
			}
			for (asUINT i = 0; i < type->GetBehaviourCount(); ++i)
			{
				asEBehaviours behaviour{};
				const asIScriptFunction* function = type->GetBehaviourByIndex(i, &behaviour);
				// The behaviour list also holds entries such as the destructor, so anything but a
				// plain constructor is passed over.
				if (behaviour == asBEHAVE_CONSTRUCT)
				{
					const std::string text = function->GetDeclaration(false, false, true);
					got.push_back(Normalised(text.substr(text.find('('))));
				}
			}
			std::vector<std::string> want;
			for (const std::string& declaration : declarations)
			{
				// The expected text is cut and normalised the same way, so `void f(const INI& in)`
				// becomes its parameter list and the words before it are not compared. An entry
				// without a parenthesis would make `substr` throw.
				want.push_back(Normalised(declaration.substr(declaration.find('('))));
			}
			// Vectors compare by position, so the same overloads in another order fail as well.
			EXPECT_EQ(got, want) << typeName << " constructors";
		}

	}

	TEST(FileDeclarations, EncodingsAndModes)
	{
		// `Default` is a second name for 1 and comes last, so the expected values run 0 to 4 and
		// then back to 1.
		ExpectEnumerators("TextEncoding", {{"Unknown", 0},
		                                   {"UTF8_NO_BOM", 1},
		                                   {"UTF8_WITH_BOM", 2},
		                                   {"UTF16LE", 3},
		                                   {"UTF16BE", 4},
		                                   {"Default", 1}});
		ExpectEnumerators("OpenMode", {{"Trunc", 2}, {"Append", 4}});
		ExpectFunctions("Unicode", {"TextEncoding GetTextEncoding(const String& in path)", "int32 GetBOMSize(TextEncoding)"});
	}

	TEST(FileDeclarations, TextReaderAndTextWriter)
	{
		// The last overload covers a path given alone: its `None_t` parameter defaults to
		// `unspecified`, while an explicit encoding selects the overload before it.
		ExpectConstructors("TextReader", {"void f()", "void f(const TextReader& in)", "void f(const String& in, TextEncoding)",
		                                  "void f(const String& in, None_t = unspecified)"});
		// Each read comes in two shapes, one returning the result and one returning a bool and
		// filling an `&out` parameter. They share a name, so the parameter list alone tells them
		// apart.
		ExpectMethods("TextReader", {
		                                "bool open(const String& in, TextEncoding)",
		                                "bool open(const String& in, None_t = unspecified)",
		                                "void close() const",
		                                "bool isOpen() const",
		                                "bool opImplConv() const",
		                                "Optional<char32> readChar()",
		                                "Optional<String> readLine()",
		                                "String readAll()",
		                                "bool readChar(char32& out)",
		                                "bool readLine(String& out)",
		                                "bool readAll(String& out)",
		                                "TextEncoding encoding() const",
		                                "String path() const",
		                            });
		// The one entry returning a handle: this type is created by a factory, so it is found by
		// the first loop of ExpectConstructors.
		ExpectConstructors("TextWriterBuffer", {"TextWriterBuffer@ f()"});
		// The value operator hands out a handle (see BindTextWriter.cpp).
		ExpectMethods("TextWriterBuffer",
		              {"TextWriterBuffer& opShl(const String&in text)", "TextWriterBuffer@ opShl(const ?&in)"});
		// Default arguments are part of the declaration text the engine returns, so changing
		// `OpenMode::Trunc` or the default encoding fails here even when the parameter types stay
		// the same.
		ExpectConstructors("TextWriter",
		                   {"void f()", "void f(const TextWriter& in)", "void f(const String& in, TextEncoding)",
		                    "void f(const String& in, OpenMode openMode = OpenMode::Trunc, TextEncoding encoding = "
		                    "TextEncoding::UTF8_WITH_BOM)"});
		// `open` takes the same parameters as the constructors above, defaults included, so a
		// change to one list usually needs the other changed too.
		ExpectMethods("TextWriter", {
		                                "bool open(const String& in, TextEncoding)",
		                                "bool open(const String& in, OpenMode openMode = OpenMode::Trunc, TextEncoding "
		                                "encoding = TextEncoding::UTF8_WITH_BOM)",
		                                "void close() const",
		                                "bool isOpen() const",
		                                "bool opImplConv() const",
		                                "void clear() const",
		                                "void write(uint32)",
		                                "void write(const String&)",
		                                "void writeln(uint32)",
		                                "void writeln(const String&)",
		                                "TextWriterBuffer@ opShl(const String&in text) const",
		                                "TextWriterBuffer@ opShl(const ?&in) const",
		                                "TextEncoding encoding() const",
		                                "String path() const",
		                            });
	}

	TEST(FileDeclarations, INI)
	{
		ExpectConstructors("INI", {"void f()", "void f(const INI& in)", "void f(const String& in)"});
		// `opIndex` returns a String by value, so assigning to an indexed entry in a script would
		// not reach the INI; changes go through `write` and `writeGlobal`.
		ExpectMethods("INI", {
		                         "bool load(const String& in)",
		                         "void clear()",
		                         "bool isEmpty() const",
		                         "bool opImplConv() const",
		                         "bool hasSection(const String& in) const",
		                         "bool hasValue(const String& in, const String& in) const",
		                         "String getValue(const String& in, const String& in) const",
		                         "bool hasGlobalValue(const String& in) const",
		                         "String getGlobalValue(const String& in) const",
		                         "String opIndex(const String& in) const",
		                         "void addSection(const String& in)",
		                         "void removeSection(const String& in)",
		                         "void write(const String& in, const String& in, const String& in)",
		                         "void writeGlobal(const String& in, const String& in)",
		                         "bool save(const String& in)",
		                     });
	}

	TEST(FileDeclarations, FileSystemAndResource)
	{
		// `Caches` repeats the 2 of `LocalAppData` and `Movies` the 5 of `Videos`. Both stand in
		// the middle of the list, so the order checked is not numeric order.
		ExpectEnumerators("SpecialFolder", {{"Desktop", 0},
		                                    {"Documents", 1},
		                                    {"LocalAppData", 2},
		                                    {"Pictures", 3},
		                                    {"Music", 4},
		                                    {"Videos", 5},
		                                    {"Caches", 2},
		                                    {"Movies", 5},
		                                    {"SystemFonts", 6},
		                                    {"LocalFonts", 7},
		                                    {"UserFonts", 8},
		                                    {"UserProfile", 9},
		                                    {"ProgramFiles", 10}});
		ExpectEnumerators("CopyOption", {{"Default", 0}, {"SkipExisting", 1}, {"OverwriteExisting", 2}, {"UpdateExisting", 3}});
		// The longer `ParentPath` has no default for `level`, since a parameter without one
		// follows it. The defaults of `UniqueFilePath` and `RelativePath` are calls, evaluated
		// when the script makes the call, so `RelativePath` follows the current directory of that
		// moment.
		const std::vector<std::string> functions = {
		    "bool IsResourcePath(const String& in)",
		    "bool Exists(const String& in)",
		    "bool IsDirectory(const String& in)",
		    "bool IsFile(const String& in)",
		    "bool IsResource(const String& in)",
		    "String FullPath(const String& in)",
		    "String Extension(const String& in)",
		    "String FileName(const String& in)",
		    "String BaseName(const String& in)",
		    "String ParentPath(const String& in, size_t level = 0)",
		    "String ParentPath(const String& in, size_t level, String& out baseFullPath)",
		    "String VolumePath(const String& in)",
		    "bool IsEmptyDirectory(const String& in)",
		    "int64 Size(const String& in)",
		    "int64 FileSize(const String& in)",
		    "const String& InitialDirectory()",
		    "const String& ModulePath()",
		    "String CurrentDirectory()",
		    "bool ChangeCurrentDirectory(const String& in)",
		    "const String& GetFolderPath(SpecialFolder)",
		    "String TemporaryDirectoryPath()",
		    "String UniqueFilePath(const String& in = TemporaryDirectoryPath())",
		    "String RelativePath(const String& in, const String& in = CurrentDirectory())",
		    "bool CreateDirectories(const String& in)",
		    "bool CreateParentDirectories(const String& in)",
		    "bool Copy(const String& in, const String& in, CopyOption = CopyOption::Default)",
		};
		// Guards the table itself: a row dropped by accident shows here whatever the comparison
		// below covers.
		EXPECT_EQ(functions.size(), 26u);
		ExpectFunctions("FileSystem", functions);
		ExpectFunctions("", {"String Resource(const String& in)"});
	}
}

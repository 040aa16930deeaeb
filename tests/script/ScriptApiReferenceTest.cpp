// The script API reference under docs/: the committed files are what the host registers today, and the writer says
// everything a script sees (kinds, sizes, flags, offsets, constants) the same way every time.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <angelscript.h>
#include "ScriptApiReference.hpp"
#include "script/script/CScript.hpp"

namespace zlv::test::ScriptApiReferenceTests
{
	namespace
	{
		using namespace AngelScript;

		// Returns the file's bytes as they are. A file that cannot be opened gives an empty string
		// and no error, which is why the caller checks that it exists first.
		std::string ReadFile(const std::filesystem::path& path)
		{
			// Binary mode keeps line endings from being translated, so the comparison sees what is
			// really on disk.
			std::ifstream file{path, std::ios::binary};
			return std::string{std::istreambuf_iterator<char>{file}, std::istreambuf_iterator<char>{}};
		}

		// Stands behind every function, method and behaviour of the small engine. With the generic
		// calling convention one signature fits them all, and these tests describe the engine
		// without running a script in it.
		void Nothing(asIScriptGeneric*) {}

		// The engine is given the addresses of these three variables, so they must outlive it; at
		// namespace scope they do.
		const double Ratio = 0.75;
		const int Limit = -3;
		int Counter = 5;

		// A small engine of every kind of registration the writer knows, in two namespaces.
		class SmallEngine
		{
		public:
			SmallEngine() : m_engine{asCreateScriptEngine()}
			{
				asIScriptEngine* e = m_engine;
				const asSFuncPtr f = asFUNCTION(Nothing);
				// Holds for every registration that follows, until the namespace is set back to
				// the global one below. Types named without a prefix in between are found in
				// Shapes.
				e->SetDefaultNamespace("Shapes");
				check(e->RegisterEnum("Side"));
				check(e->RegisterEnumValue("Side", "Left", 0));
				// 2 and not 1, so that a writer printing positions in place of values would be
				// caught.
				check(e->RegisterEnumValue("Side", "Right", 2));
				// Eight bytes are the two ints at offsets 0 and 4. The size and flags are repeated
				// in the expected text further down, so they change together.
				check(e->RegisterObjectType("Box", 8, asOBJ_VALUE | asOBJ_POD | asOBJ_APP_CLASS | asOBJ_APP_CLASS_ALLINTS));
				check(e->RegisterObjectProperty("Box", "int w", 0));
				check(e->RegisterObjectProperty("Box", "int h", 4));
				// Carries both a default argument and explicit, two parts of a declaration the
				// writer must not drop.
				check(e->RegisterObjectBehaviour("Box", asBEHAVE_CONSTRUCT, "void f(int w, int h = 1) explicit", f,
				                                 asCALL_GENERIC));
				check(e->RegisterObjectMethod("Box", "int area() const", f, asCALL_GENERIC));
				check(e->RegisterObjectMethod("Box", "int get_size() const property", f, asCALL_GENERIC));
				// A reference type without reference counting, so the engine asks for no
				// add-reference and release behaviours.
				check(e->RegisterObjectType("Node", 0, asOBJ_REF | asOBJ_NOCOUNT));
				// Reference types are made by factories, not constructors. Box has to be
				// registered already, as the declaration names it.
				check(e->RegisterObjectBehaviour("Node", asBEHAVE_FACTORY, "Node@ f(const Box&in)", f, asCALL_GENERIC));
				check(e->RegisterFuncdef("bool Test(Side)"));
				check(e->RegisterGlobalFunction("Box Make(int = 1)", f, asCALL_GENERIC));
				// The engine takes a plain void pointer, hence the const_cast; the const in the
				// declaration is what keeps scripts from writing to it.
				check(e->RegisterGlobalProperty("const double Ratio", const_cast<double*>(&Ratio)));
				// From here on Box is out of reach by its bare name, so show() has to say
				// Shapes::Box.
				e->SetDefaultNamespace("");
				check(e->RegisterGlobalFunction("void show(const Shapes::Box&in)", f, asCALL_GENERIC));
				check(e->RegisterGlobalProperty("const int Limit", const_cast<int*>(&Limit)));
				check(e->RegisterGlobalProperty("int Counter", &Counter));
			}

			~SmallEngine() { m_engine->ShutDownAndRelease(); }
			// A copy would hold the same engine pointer, and both destructors would shut it down.
			SmallEngine(const SmallEngine&) = delete;
			SmallEngine& operator=(const SmallEngine&) = delete;

			// The pointer is borrowed: it is good only while this object lives, and the caller
			// does not release it.
			[[nodiscard]] asIScriptEngine* get() const noexcept { return m_engine; }

		private:
			asIScriptEngine* m_engine;

			// AngelScript reports a failed registration with a negative number; zero and positive
			// ids mean success.
			static void check(const int result) { EXPECT_GE(result, 0); }
		};
	}

	// Both files say what the host registers now; a failure names the first line that differs and how to write them
	// again.
	TEST(ScriptApiReference, CommittedFilesMatchTheHost)
	{
		// A host of its own: other tests add functions to the shared one.
		CScript host;
		host.init();
		ASSERT_TRUE(host.isInitialized());
		const ScriptApi::Reference reference = ScriptApi::Describe(host.getEngine());
		// A floor, not an exact count: a host that registered almost nothing would otherwise match
		// files written from an equally empty one.
		EXPECT_GT(reference.counts.declarations(), 4000u);

		const std::filesystem::path docs = ZELVO_SCRIPT_API_DOCS;
		// Points into reference, which therefore has to stay alive through the loop.
		const std::pair<std::string_view, const std::string*> files[] = {
		    {ScriptApi::MarkdownFile, &reference.markdown},
		    {ScriptApi::PredefinedFile, &reference.predefined},
		};
		for (const auto& [name, text] : files)
		{
			const std::filesystem::path path = docs / name;
			ASSERT_TRUE(std::filesystem::exists(path)) << path << " is missing\nRegenerate with: "
			                                           << ScriptApi::RegenerateCommand;
			// The committed text goes first and the host's second; Explain labels them in that
			// order.
			const ScriptApi::Difference difference = ScriptApi::FirstDifference(ReadFile(path), *text);
			EXPECT_EQ(difference.line, 0u) << ScriptApi::Explain("docs/" + std::string{name}, difference);
		}
	}

	TEST(ScriptApiReference, SameTextFromEveryHost)
	{
		// Both hosts are alive at once, so their objects lie at different addresses. Text ordered
		// by pointer could then differ between the two.
		CScript first;
		first.init();
		CScript second;
		second.init();
		const ScriptApi::Reference a = ScriptApi::Describe(first.getEngine());
		const ScriptApi::Reference b = ScriptApi::Describe(second.getEngine());
		EXPECT_EQ(a.markdown, b.markdown);
		EXPECT_EQ(a.predefined, b.predefined);
	}

	TEST(ScriptApiReference, EditorsFileHoldsScriptDeclarations)
	{
		const SmallEngine engine;
		const ScriptApi::Reference reference = ScriptApi::Describe(engine.get());
		// Skips the heading up to the first blank line. The + 1 drops the first of the two line
		// breaks and keeps the second, which matches the line break the raw string opens with.
		EXPECT_EQ(reference.predefined.substr(reference.predefined.find("\n\n") + 1), R"(
void show(const Shapes::Box&in);
const int Limit = -3;
int Counter;

namespace Shapes {
    enum Side
    {
        Left = 0,
        Right = 2
    }
    funcdef bool Test(Side);
    class Box
    {
        Box(int w, int h = 1) explicit;
        int w;
        int h;
        int area() const;
        int get_size() const property;
    }
    class Node
    {
        Node(const Shapes::Box&in);
    }
    Box Make(int = 1);
    const double Ratio = 0.75;
}
)");
	}

	TEST(ScriptApiReference, ReferenceSaysSizesFlagsOffsetsAndBehaviours)
	{
		const SmallEngine engine;
		const ScriptApi::Reference reference = ScriptApi::Describe(engine.get());
		const ScriptApi::Counts& c = reference.counts;
		EXPECT_EQ(c.enums, 1u);
		EXPECT_EQ(c.enumValues, 2u);
		EXPECT_EQ(c.types, 2u);
		EXPECT_EQ(c.behaviours, 1u);
		EXPECT_EQ(c.factories, 1u);
		EXPECT_EQ(c.methods, 2u);
		EXPECT_EQ(c.properties, 2u);
		EXPECT_EQ(c.functions, 2u);
		EXPECT_EQ(c.globalProperties, 3u);
		EXPECT_EQ(c.funcdefs, 1u);
		// The total is the sum of the ten counts above: 1 + 2 + 2 + 1 + 1 + 2 + 2 + 2 + 3 + 1 =
		// 17. A new registration in SmallEngine changes its own count and this one.
		EXPECT_EQ(c.declarations(), 17u);

		// The closing line break in each entry makes sure nothing follows on that line. The
		// factory is shown with its behaviour's name and its return type, whereas the editor's
		// file above writes it like a constructor.
		for (const char* line : {
		         "Value type, 8 bytes: `asOBJ_VALUE | asOBJ_POD | asOBJ_APP_CLASS | asOBJ_APP_CLASS_ALLINTS`\n",
		         "Reference type, 0 bytes: `asOBJ_REF | asOBJ_NOCOUNT`\n",
		         "    Box(int w, int h = 1) explicit;\n",
		         "    int h; // offset 4\n",
		         "    Shapes::Node@ Node(const Shapes::Box&in); // asBEHAVE_FACTORY\n",
		         "    int get_size() const property;\n",
		         "## Namespace `Shapes`\n",
		         "const double Ratio = 0.75;\n",
		         "- [Namespace `Shapes`](#ns-Shapes): [Box](#ns-Shapes-Box), [Node](#ns-Shapes-Node)\n",
		         "<a id=\"ns-Shapes-Box\"></a>\n#### `Box`\n",
		     })
		{
			EXPECT_NE(reference.markdown.find(line), std::string::npos) << line;
		}
		// The global namespace comes first, the namespaces after it by name.
		EXPECT_LT(reference.markdown.find("## Global namespace"), reference.markdown.find("## Namespace `Shapes`"));
		// A variable's value changes while scripts run: only constants show one.
		EXPECT_NE(reference.markdown.find("int Counter;\n"), std::string::npos);
	}

	TEST(ScriptApiReference, TypeFlagsByName)
	{
		// The names come in a fixed order, whatever order the flags are written in: the third row
		// puts asOBJ_VALUE last and gets it first. That row also shows a combined flag being split
		// into its single bits.
		const std::pair<asDWORD, const char*> cases[] = {
		    {0, "0"},
		    {asOBJ_VALUE | asOBJ_POD | asOBJ_APP_CLASS_ALLINTS, "asOBJ_VALUE | asOBJ_POD | asOBJ_APP_CLASS_ALLINTS"},
		    {asOBJ_APP_CLASS_CDAK | asOBJ_VALUE,
		     "asOBJ_VALUE | asOBJ_APP_CLASS | asOBJ_APP_CLASS_CONSTRUCTOR | asOBJ_APP_CLASS_DESTRUCTOR | "
		     "asOBJ_APP_CLASS_ASSIGNMENT | asOBJ_APP_CLASS_COPY_CONSTRUCTOR"},
		    {asOBJ_REF | asOBJ_GC | asOBJ_TEMPLATE, "asOBJ_REF | asOBJ_GC | asOBJ_TEMPLATE"},
		    {asOBJ_VALUE | asOBJ_APP_ALIGN16, "asOBJ_VALUE | asOBJ_APP_ALIGN16"},
		    {static_cast<asDWORD>(asOBJ_APP_CLASS_MORE_CONSTRUCTORS), "asOBJ_APP_CLASS_MORE_CONSTRUCTORS"},
		};
		for (const auto& [flags, names] : cases)
		{
			EXPECT_EQ(ScriptApi::TypeFlagNames(flags), names);
		}
		EXPECT_EQ(ScriptApi::BehaviourName(asBEHAVE_LIST_FACTORY), "asBEHAVE_LIST_FACTORY");
		EXPECT_EQ(ScriptApi::BehaviourName(asBEHAVE_RELEASEREFS), "asBEHAVE_RELEASEREFS");
		// asBEHAVE_MAX marks the end of the enum and is no behaviour itself, so it gets the
		// fallback text with its number.
		EXPECT_EQ(ScriptApi::BehaviourName(asBEHAVE_MAX), "behaviour 14");
	}

	TEST(ScriptApiReference, FirstDifferenceNamesTheLine)
	{
		// Lines count from 1, and 0 means the texts are equal.
		struct Case
		{
			const char* expected;
			const char* actual;
			size_t line;
			const char* expectedLine;
			const char* actualLine;
		};
		const Case cases[] = {
		    {"a\nb\n", "a\nb\n", 0, "", ""},
		    {"", "", 0, "", ""},
		    {"a\nb\nc\n", "a\nB\nc\n", 2, "b", "B"},
		    {"a\n", "a\nb\n", 2, "(end of file)", "b"},
		    {"a\nb\n", "a\n", 2, "b", "(end of file)"},
		    {"", "x\n", 1, "(end of file)", "x"},
		    {"a\nb", "a\nb\n", 2, "b (no line break at the end)", "b"},
		    {"a\n\nb\n", "a\nb\n", 2, "", "b"},
		};
		for (const Case& c : cases)
		{
			const ScriptApi::Difference difference = ScriptApi::FirstDifference(c.expected, c.actual);
			EXPECT_EQ(difference.line, c.line) << c.expected << " | " << c.actual;
			// For equal texts just the line number is checked.
			if (c.line != 0)
			{
				EXPECT_EQ(difference.expected, c.expectedLine);
				EXPECT_EQ(difference.actual, c.actualLine);
			}
		}
		const std::string message = ScriptApi::Explain("docs/as.predefined", ScriptApi::FirstDifference("x\n", "y\n"));
		EXPECT_EQ(message, "docs/as.predefined:1: out of date\n  committed: x\n  host:      y\nRegenerate with: " +
		                       std::string{ScriptApi::RegenerateCommand});
	}
}

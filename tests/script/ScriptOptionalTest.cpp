// Optional<T> and none through the script host.
#include <gtest/gtest.h>
#include "ScriptTestHost.hpp"
#include "script/containers/ScriptArray.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test::ScriptOptionalTests
{
	namespace
	{
		using namespace AngelScript;
		// Put before each snippet. C has a default constructor because Optional refuses a subtype
		// without one, as the last test here shows. Make gives an empty optional for a negative
		// argument, so Make(-1).value_or(7) is 7.
		constexpr StringView Classes = U"class C { int v; C() { v = 0; } C(int x) { v = x; } }\n"
		                                U"Optional<int> Make(int x) { Optional<int> o; if (x >= 0) o = x; return o; }\n";

		String Snippet(const StringView type, const StringView body)
		{
			return RunScript(String{ Classes } + String{ type } + U" main() { " + String{ body } + U" }");
		}

		// `type` is the return type of main, and `expected` is the text form of its result. A row
		// that expects a script exception therefore spells out the "exception: " prefix.
		struct Case
		{
			const char32* type;
			const char32* body;
			const char32* expected;
		};
	}

	TEST(ScriptOptional, MembersGiveTheirResults)
	{
		// Several rows check that copies are independent: after a = b, changing b from 6 to 7
		// leaves a at 6, so the row gives 6 * 10 + 7 = 67. The rows with o = o.value() assign an
		// optional from its own content, which has to survive the assignment.
		const Case cases[] = {
			{ U"bool", U"Optional<int> o; return !o.has_value() && o == none && !o;", U"true" },
			{ U"int", U"Optional<int> o; return o.value();", U"exception: Optional: Bad Optional access" },
			{ U"int", U"Optional<int> o; return o.value_or(5);", U"5" },
			{ U"int", U"Optional<int> o = 3; return o.value_or(5);", U"3" },
			{ U"int", U"Optional<int> o; o = 3; o = none; o = 4; return o.value();", U"4" },
			{ U"bool", U"Optional<int> o = 3; o.reset(); return o.has_value();", U"false" },
			{ U"int", U"Optional<int> o; o.reset(8); return o.value();", U"8" },
			{ U"bool", U"Optional<int> a = 3; Optional<int> b; a = b; return a.has_value();", U"false" },
			{ U"int", U"Optional<int> a; Optional<int> b = 6; a = b; b = 7; return a.value() * 10 + b.value();", U"67" },
			{ U"bool", U"Optional<int> o(none); return o == none;", U"true" },
			{ U"bool", U"Optional<int> o = none; return o.has_value();", U"false" },
			{ U"bool", U"Optional<int> o = 1; return o == none;", U"false" },
			{ U"int", U"Optional<int> o = 1; if (o) return 1; return 0;", U"1" },
			{ U"double", U"Optional<double> o = 2; o.value() += 1; return o.value();", U"3" },
			{ U"int", U"Optional<C> o = C(4); o = o.value(); return o.value().v;", U"4" },
			{ U"int", U"Optional<C> o; o = C(2); Optional<C> p = o; p.value().v = 9; return o.value().v * 10 + p.value().v;", U"29" },
			{ U"int", U"Optional<Array<int>@> o; Array<int> x = {1}; o = @x; o = o.value(); return o.value()[0];", U"1" },
			{ U"int", U"None_t n; Optional<int> o = 2; o = n; return o.value_or(-1);", U"-1" },
			{ U"int", U"return Make(3).value() * 10 + Make(-1).value_or(7);", U"37" },
			{ U"bool", U"Array<Optional<int>> a(2); a[0] = 5; return a[0].value() == 5 && !a[1].has_value();", U"true" },
			{ U"int", U"Grid<Optional<double>> g(1, 1); return g[0, 0].has_value() ? 1 : 0;", U"0" },
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(Snippet(c.type, c.body), c.expected) << TextCodec::ToUTF8(c.body);
		}
	}

	TEST(ScriptOptional, NoneAndUnspecifiedAreOneConstant)
	{
		asIScriptEngine* engine = Script::GetEngine();
		// Looks up a registered global by name and gives the address of its storage. `pointer`
		// starts as null, so a name the engine does not know leaves null behind, which the ASSERT
		// below catches.
		const auto address = [engine](const char* name) {
			void* pointer = nullptr;
			engine->GetGlobalPropertyByIndex(static_cast<asUINT>(engine->GetGlobalPropertyIndexByName(name)), nullptr,
			                                 nullptr, nullptr, nullptr, nullptr, &pointer);
			return pointer;
		};
		void* none = address("none");
		void* unspecified = address("unspecified");
		ASSERT_NE(none, nullptr);
		// Equal addresses show two names for one object, which is stronger than two constants with
		// equal values.
		EXPECT_EQ(none, unspecified);
		EXPECT_EQ(*static_cast<const uint8*>(none), 0);
		EXPECT_EQ(Snippet(U"bool", U"Optional<int> o = 1; o = unspecified; return o == none;"), U"true");
	}

	TEST(ScriptOptional, AHeldHandleKeepsOneReference)
	{
		// `kept` is a script global, so its content outlives the call to hold(). The local `o`
		// takes the same handle three times, and each assignment has to give back the reference it
		// replaces; a missed release would leave the count above 2.
		const ScriptID id = Script::CreateFromCode(
			U"Optional<Array<int>@> kept;\n"
			U"void hold(Array<int>@ a) { Optional<Array<int>@> o = @a; o = @a; o = @a; kept = o; }\n"
			U"void drop() { kept = none; }\n");
		ASSERT_TRUE(Script::Compiled(id));
		auto* array = AngelScript::CScriptArray::Create(Script::GetEngine()->GetTypeInfoByDecl("Array<int>"));
		asIScriptContext* context = Script::GetModule(id)->context;

		context->Prepare(Script::GetFunction(id, U"hold"));
		context->SetArgObject(0, array);
		ASSERT_EQ(context->Execute(), asEXECUTION_FINISHED);
		context->Unprepare();
		// Counted after Unprepare, when the context holds nothing more for the call. The local
		// optional and the parameter are gone by then, which leaves the creating reference and the
		// one in `kept`.
		EXPECT_EQ(array->getRefCount(), 2) << "this test's and the kept optional's";

		context->Prepare(Script::GetFunction(id, U"drop"));
		ASSERT_EQ(context->Execute(), asEXECUTION_FINISHED);
		context->Unprepare();
		EXPECT_EQ(array->getRefCount(), 1);
		// Gives back the reference that came from Create, the last one left after drop().
		array->release();
		Script::Release(id);
	}

	TEST(ScriptOptional, TemplateRejectsSubtypesWithoutDefaults)
	{
		// Declaring D(int) takes away the default constructor, so the template has nothing to fill
		// a new element with. The test looks for the reason and also for the section name and row
		// that the message carries.
		const String noDefault = RunScript(U"class D { D(int) {} } void main() { Optional<D> o; }");
		EXPECT_NE(noDefault.find(U"compile error"), String::npos) << TextCodec::ToUTF8(noDefault);
		EXPECT_NE(noDefault.find(U"The subtype has no default factory"), String::npos) << TextCodec::ToUTF8(noDefault);
		EXPECT_NE(noDefault.find(U"Optional(0)"), String::npos) << TextCodec::ToUTF8(noDefault);
		const String arrayVoid = RunScript(U"class D { D(int) {} } void main() { Array<D> a; }");
		EXPECT_NE(arrayVoid.find(U"Array(0)"), String::npos) << TextCodec::ToUTF8(arrayVoid);
		const String grid = RunScript(U"class D { D(int) {} } void main() { Grid<D> g; }");
		// The search is case-sensitive: Grid's message names "array(0)" in lower case, Array's own
		// "Array(0)".
		EXPECT_NE(grid.find(U"array(0)"), String::npos) << TextCodec::ToUTF8(grid);
	}
}

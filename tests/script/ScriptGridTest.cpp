// Grid<T> through the script host: dimensions, element access, list construction, resizing and the size limit.
#include <gtest/gtest.h>
#include "ScriptTestHost.hpp"
#include "script/containers/ScriptGrid.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test::ScriptGridTests
{
	namespace
	{
		constexpr StringView Classes = U"class C { int v; C() { v = 0; } C(int x) { v = x; } }\n";

		// Puts the class in front of each body, so any case can use C. The type is the return type
		// of main.
		String Snippet(const StringView type, const StringView body)
		{
			return RunScript(String{ Classes } + String{ type } + U" main() { " + String{ body } + U" }");
		}

		// The expected text is either the printed result or "exception: " followed by the message.
		struct Case
		{
			const char32* type;
			const char32* body;
			const char32* expected;
		};
	}

	TEST(ScriptGrid, MembersGiveTheirResults)
	{
		// Sizes and indexes take the column first, while lists are written row by row: {{1, 2, 3},
		// {4, 5, 6}} has width 3 and height 2, and [0, 1] is 4, giving 324. Resizing it to 2 by 3
		// keeps 1, 2, 4 and 5 in place and zeroes the new row, giving 12450. In 32 bits, 65536 *
		// 65536 wraps to 0 and 4294967295 squared wraps to 1, so a check on the wrapped product
		// would let both through.
		const Case cases[] = {
			{ U"uint", U"Grid<int> g(3, 2); return g.width() * 10 + g.height();", U"32" },
			{ U"int", U"Grid<int> g(3, 2); g[2, 1] = 5; return g[2, 1] * 10 + g[0, 0];", U"50" },
			{ U"int", U"Grid<int> g(3, 2); return g[3, 0];", U"exception: Index out of bounds" },
			{ U"int", U"Grid<int> g(3, 2); return g[0, 2];", U"exception: Index out of bounds" },
			{ U"int", U"Grid<int> g; return g[0, 0];", U"exception: Index out of bounds" },
			{ U"uint", U"Grid<int> g; return g.width() + g.height();", U"0" },
			{ U"int", U"Grid<int> g = {{1, 2, 3}, {4, 5, 6}}; return g.width() * 100 + g.height() * 10 + g[0, 1];", U"324" },
			{ U"int", U"Grid<int8> g = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}; return g[2, 2] * 10 + g[0, 1];", U"94" },
			{ U"int", U"Grid<int16> g = {{1}, {2}, {3}}; return g[0, 2];", U"3" },
			{ U"double", U"Grid<double> g = {{1, 2}, {3, 4}}; return g[1, 1];", U"4" },
			{ U"int", U"Grid<C@> g = {{C(1), C(2)}, {C(3), null}}; return g[1, 0].v * 10 + g[0, 1].v;", U"23" },
			{ U"bool", U"Grid<C@> g = {{C(1), null}}; return g[1, 0] is null;", U"true" },
			{ U"int", U"Grid<C> g = {{C(1), C(2)}, {C(3), C(4)}}; return g[1, 1].v;", U"4" },
			{ U"int", U"Grid<int> g = {{1, 2, 3}, {4, 5, 6}}; g.resize(2, 3);"
			          U" return g[0, 0] * 10000 + g[1, 0] * 1000 + g[0, 1] * 100 + g[1, 1] * 10 + g[1, 2];", U"12450" },
			{ U"int", U"Grid<int> g(3, 2, 7); int before = g[2, 1]; g.fill(9); return before * 10 + g[0, 0];", U"79" },
			{ U"double", U"Grid<double> g(2, 2); g.resize(3, 3); return g[2, 2] + g[0, 0];", U"0" },
			{ U"int", U"Grid<C> g(2, 1); g[1, 0].v = 6; g.resize(3, 1); return g[1, 0].v * 10 + g[2, 0].v;", U"60" },
			{ U"int", U"Grid<double> g(65536, 65536); return 0;", U"exception: Too large grid size" },
			{ U"int", U"Grid<C@> g(65536, 65536); return 0;", U"exception: Too large grid size" },
			{ U"int", U"Grid<int> g(4294967295, 4294967295); return 0;", U"exception: Too large grid size" },
			{ U"uint", U"Grid<int> g(2, 2); g.resize(65536, 65536); return g.width();", U"exception: Too large grid size" },
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(Snippet(c.type, c.body), c.expected) << TextCodec::ToUTF8(c.body);
		}
	}
}

namespace zlv::test::ScriptGridTests
{
	using namespace AngelScript;

	TEST(ScriptGrid, ReleasingItsReferencesForTheCollectorEmptiesIt)
	{
		asIScriptEngine* engine = Script::GetEngine();
		AngelScript::CScriptGrid* grid =
			AngelScript::CScriptGrid::Create(engine->GetTypeInfoByDecl("Grid<Array<int>@>"), 2, 3);
		ASSERT_NE(grid, nullptr);
		EXPECT_EQ(grid->width(), 2u);
		grid->releaseAllHandles(engine);
		EXPECT_EQ(grid->width(), 0u);
		EXPECT_EQ(grid->height(), 0u);
		// With both dimensions at zero no index is valid, and the call returns null instead of an
		// element.
		EXPECT_EQ(grid->opIndex(0, 0), nullptr);
		// Gives up the reference held since Create; emptying the grid did not end its life.
		grid->release();
	}

	TEST(ScriptGrid, CyclesThroughGridsAreCollected)
	{
		// Each node's grid holds a handle to the other node, so their reference counts cannot
		// reach zero when main returns. Only the garbage collector can free them.
		const ScriptID id = Script::CreateFromCode(
			U"class Node { Grid<Node@> links(1, 1); }\n"
			U"void main() { Node a; Node b; @a.links[0, 0] = b; @b.links[0, 0] = a; }\n");
		ASSERT_TRUE(Script::Compiled(id));
		asIScriptEngine* engine = Script::GetEngine();
		// Clears what earlier tests left behind, so the first count is a steady baseline.
		engine->GarbageCollect(asGC_FULL_CYCLE);
		asUINT before = 0;
		engine->GetGCStatistics(&before);
		EXPECT_EQ(RunMain(id), U"");
		engine->GarbageCollect(asGC_FULL_CYCLE);
		asUINT after = 0;
		engine->GetGCStatistics(&after);
		// Equal counts mean that the nodes and their grids are gone. The script is released only
		// afterwards, so that its removal cannot affect the comparison.
		EXPECT_EQ(after, before);
		Script::Release(id);
	}
}

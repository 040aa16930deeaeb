// ScopedViewport2D in scripts, on the OpenGL renderer (the headless one keeps no viewport): a value held by a script sets the viewport the engine's own scope object sets for the
// same arguments, and the viewport before it is back once the value is gone.
#include <gtest/gtest.h>
#include <string>
#include "ScriptTestHost.hpp"
#include "zlv/Graphics2D.hpp"
#include "zlv/Script.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test::ScopedViewport2DGLTests
{
	namespace
	{
		struct Case
		{
			const char* declaration; // of the global `held`
			Optional<Rect> expected;
		};

		// The viewport while a script's global value lives, and after the script is released.
		std::pair<Optional<Rect>, Optional<Rect>> WhileHeld(const std::string& declaration)
		{
			const ScriptID id =
			    Script::CreateFromCode(TextCodec::FromUTF8("ScopedViewport2D held" + declaration + ";\nvoid main() {}\n"));
			EXPECT_TRUE(Script::Compiled(id)) << declaration;
			const Optional<Rect> during = Graphics2D::GetViewport();
			Script::Release(id);
			return {during, Graphics2D::GetViewport()};
		}

		TEST(ScopedViewport2DGL, HeldValuesSetAndRestore)
		{
			const Rect r{10, 10, 100, 100};
			const Case cases[] = {
			    {"(Optional<Rect>(Rect(10, 10, 100, 100)))", r},
			    {"(Optional<Rect>())", none},
			    {"(none)", none},
			    {"(Rect(10, 10, 100, 100))", r},
			    {"(10, 10, 100, 100)", r},
			    {"(Point(10, 10), 100, 100)", r},
			    {"(10, 10, Point(100, 100))", r},
			    {"(Point(10, 10), Point(100, 100))", r},
			};
			for (const Optional<Rect>& outer : {Optional<Rect>{}, Optional<Rect>{Rect{1, 2, 30, 40}}})
			{
				const ScopedViewport2D before{outer};
				for (const Case& c : cases)
				{
					const auto [during, after] = WhileHeld(c.declaration);
					EXPECT_EQ(during, c.expected) << c.declaration;
					EXPECT_EQ(after, outer) << c.declaration;
				}
				// The default value changes nothing and restores nothing.
				{
					const auto [during, after] = WhileHeld("");
					EXPECT_EQ(during, outer);
					EXPECT_EQ(after, outer);
				}
			}
		}

	}
}

// ScopedViewport2D in scripts on the headless renderer: every constructor runs, scopes nest, and nothing copies.
#include <gtest/gtest.h>
#include <string>
#include <angelscript.h>
#include "ShapeDeclarations.hpp"
#include "ScriptTestHost.hpp"
#include "zlv/Graphics2D.hpp"
#include "zlv/Script.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test::ScopedViewport2DBindingTests
{
	namespace
	{
		TEST(ScopedViewport2DBinding, ScopesNestInScripts)
		{
			// Kept as an Optional, so a state without a viewport can be compared too.
			const Optional<Rect> before = Graphics2D::GetViewport();
			EXPECT_EQ(RunBody(U"void", U"{ ScopedViewport2D a(Rect(1, 2, 3, 4)); { ScopedViewport2D b(none); "
			                           U"ScopedViewport2D c(Optional<Rect>(Rect(5, 6, 7, 8))); } ScopedViewport2D d; }"),
			          U"");
			// Four scopes have opened and closed by now, two of them inside another, so the
			// viewport is back to its first value only if each one undid its own change.
			EXPECT_EQ(Graphics2D::GetViewport(), before);
			for (const char* declaration : {"(Optional<Rect>(Rect(10, 10, 100, 100)))", "(Optional<Rect>())", "(none)",
			                                "(Rect(10, 10, 100, 100))", "(10, 10, 100, 100)", "(Point(10, 10), 100, 100)",
			                                "(10, 10, Point(100, 100))", "(Point(10, 10), Point(100, 100))", ""})
			{
				// The script returns 1 only if the declaration both compiles and runs. The leading
				// std::string makes the + signs join text; two bare literals could not be added.
				EXPECT_EQ(RunBody(U"int32", TextCodec::FromUTF8(std::string{"ScopedViewport2D v"} + declaration + "; return 1;")), U"1")
				    << declaration;
			}
			// Neither copies nor assignments.
			EXPECT_TRUE(RunBody(U"void", U"ScopedViewport2D a; ScopedViewport2D b = a;").starts_with(U"compile error:"));
			// Here b already exists, so this tries the assignment operator, while the line above
			// tries the copy constructor.
			EXPECT_TRUE(RunBody(U"void", U"ScopedViewport2D a; ScopedViewport2D b; b = a;").starts_with(U"compile error:"));
		}

		// Constructors and members in the order they are registered, as scripts declare them.
		TEST(ScopedViewport2DBinding, RegisteredInOrderAsWritten)
		{
			// The three constructors that take a single argument are explicit, so a Rect, an
			// Optional or none does not silently become a scope.
			ShapeDeclarations::ExpectDeclarations({
			    .type = "ScopedViewport2D",
			    .constructors = {
			        "void f()",
			        "void f(const Optional<Rect>& in) explicit",
			        "void f(const Rect& in) explicit",
			        "void f(None_t) explicit",
			        "void f(int32, int32, int32, int32)",
			        "void f(const Point& in, int32, int32)",
			        "void f(int32, int32, const Point& in)",
			        "void f(const Point& in, const Point& in)",
			    },
			});
		}
	}
}

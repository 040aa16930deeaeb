// The Rect and RectF declarations as the script engine holds them, in registration order, and registered members
// called from C++ through the native calling convention, their returned bytes compared with the engine's.
#include <gtest/gtest.h>
#include <cctype>
#include <cstring>
#include <functional>
#include <string>
#include <vector>
#include "DeclarationChecks.hpp"
#include "script/bindings/Bindings.hpp"
#include "script/script/CScript.hpp"
#include "zlv/Rect.hpp"
#include "zlv/Script.hpp"

namespace zlv::test::RectDeclarationTests
{
	namespace
	{
		using namespace AngelScript;
		using namespace DeclarationChecks;

		// The declarations as written for registration.
		const std::vector<std::string> RectProperties = {
		    "int32 x",
		    "int32 y",
		    "int32 w",
		    "int32 h",
		    "Point pos",
		    "Point size",
		};

		// AngelScript declares constructors as "void f(...)", where f is only a placeholder name.
		// The keyword explicit marks the two entries that take a lone size, an int32 or a Point,
		// so a script can't turn such a value into a Rect by accident, while the copy constructor
		// stays implicit. No entry takes a RectF; a script goes that way through RectF's asRect().
		const std::vector<std::string> RectConstructors = {
		    "void f()",
		    "void f(const Rect& in)",
		    "void f(int32 size) explicit",
		    "void f(int32 w, int32 h)",
		    "void f(const Point& in) explicit",
		    "void f(int32 x, int32 y, int32 size)",
		    "void f(int32 x, int32 y, int32 w, int32 h)",
		    "void f(int32 x, int32 y, const Point& in)",
		    "void f(const Point& in, int32 size)",
		    "void f(const Point& in, int32 w, int32 h)",
		    "void f(const Point& in, const Point& in)",
		    "void f(Arg::center_Vec2, int32 size)",
		    "void f(Arg::center_Vec2, int32 w, int32 h)",
		    "void f(Arg::center_Vec2, const Point& in)",
		};

		// Parameter names, default values and const are part of each declaration, so changing a
		// default in the binding means changing its string here too. Setters return Rect& so that
		// calls can be chained, while movedBy and stretched are const and return a new Rect. The
		// scaled rows return RectF because a fractional factor leaves the integer grid. opImplConv
		// lets a script use a rect where a bool is wanted, and opCall lets it write a rect
		// followed by a texture in brackets.
		const std::vector<std::string> RectMethods = {
		    "bool opEquals(const Rect& in) const",
		    "Rect& setPos(int32, int32)",
		    "Rect& setPos(Point)",
		    "Rect& setCenter(int32, int32)",
		    "Rect& setCenter(Point)",
		    "Rect& setSize(int32, int32)",
		    "Rect& setSize(Point)",
		    "Rect& set(int32, int32, int32, int32)",
		    "Rect& set(int32, int32, int32)",
		    "Rect& set(int32, int32, Point)",
		    "Rect& set(Point, int32)",
		    "Rect& set(Point, int32, int32)",
		    "Rect& set(Point, Point)",
		    "Rect& set(const Rect& in)",
		    "Rect movedBy(int32, int32) const",
		    "Rect movedBy(Point) const",
		    "Rect& moveBy(int32, int32)",
		    "Rect& moveBy(Point)",
		    "Rect stretched(int32) const",
		    "Rect stretched(int32, int32) const",
		    "Rect stretched(Point) const",
		    "Rect stretched(int32, int32, int32, int32) const",
		    "RectF scaled(double) const",
		    "RectF scaled(double, double) const",
		    "RectF scaled(Vec2) const",
		    "RectF scaledAt(Vec2, double) const",
		    "RectF scaledAt(Vec2, double, double) const",
		    "RectF scaledAt(Vec2, Vec2) const",
		    "bool isEmpty() const",
		    "bool opImplConv() const",
		    "bool hasArea() const",
		    "int32 leftX() const",
		    "int32 rightX() const",
		    "int32 topY() const",
		    "int32 bottomY() const",
		    "double centerX() const",
		    "double centerY() const",
		    "Point tl() const",
		    "Point tr() const",
		    "Point bl() const",
		    "Point br() const",
		    "Vec2 topCenter() const",
		    "Vec2 rightCenter() const",
		    "Vec2 bottomCenter() const",
		    "Vec2 leftCenter() const",
		    "Vec2 center() const",
		    "Line top() const",
		    "Line right() const",
		    "Line bottom() const",
		    "Line left() const",
		    "Point point(size_t) const",
		    "Line side(size_t) const",
		    "Triangle triangle(size_t) const",
		    "int32 area() const",
		    "int32 perimeter() const",
		    "Quad rotated(double) const",
		    "Quad rotatedAt(double, double, double) const",
		    "Quad rotatedAt(Vec2, double) const",
		    "Quad shearedX(double) const",
		    "Quad shearedY(double) const",
		    "RoundRect rounded(double) const",
		    "Polygon rounded(double, double, double, double) const",
		    "Quad asQuad() const",
		    "LineString outline(bool closeRing = CloseRing::No) const",
		    "LineString outline(double, double) const",
		    "Polygon asPolygon() const",
		    "RectF lerp(const Rect& in, double) const",
		    "RectF lerp(const RectF& in, double) const",
		    "Rect getOverlap(const Rect& in) const",
		    "RectF getOverlap(const RectF& in) const",
		    "size_t hash() const",
		    "bool intersects(const Point& in) const",
		    "bool intersects(const Vec2& in) const",
		    "bool intersects(const Line& in) const",
		    "bool intersects(const Bezier2& in) const",
		    "bool intersects(const Rect& in) const",
		    "bool intersects(const RectF& in) const",
		    "bool intersects(const Circle& in) const",
		    "bool intersects(const Ellipse& in) const",
		    "bool intersects(const Triangle& in) const",
		    "bool intersects(const Quad& in) const",
		    "bool intersects(const RoundRect& in) const",
		    "bool intersects(const Polygon& in) const",
		    "bool intersects(const LineString& in) const",
		    "bool contains(const Point& in) const",
		    "bool contains(const Vec2& in) const",
		    "bool contains(const Line& in) const",
		    "bool contains(const Rect& in) const",
		    "bool contains(const RectF& in) const",
		    "bool contains(const Circle& in) const",
		    "bool contains(const Ellipse& in) const",
		    "bool contains(const Triangle& in) const",
		    "bool contains(const Quad& in) const",
		    "bool contains(const RoundRect& in) const",
		    "bool contains(const Polygon& in) const",
		    "bool contains(const LineString& in) const",
		    "bool leftClicked() const",
		    "bool leftPressed() const",
		    "bool leftReleased() const",
		    "bool rightClicked() const",
		    "bool rightPressed() const",
		    "bool rightReleased() const",
		    "bool mouseOver() const",
		    "const Rect& draw(const ColorF& in = Palette::White) const",
		    "const Rect& drawFrame(double thickness = 1.0, const ColorF& in = Palette::White) const",
		    "const Rect& drawFrame(double thickness, const ColorF& in innerColor, const ColorF& in outerColor) const",
		    "const Rect& drawFrame(double inner, double outer, const ColorF& in = Palette::White) const",
		    "const Rect& drawFrame(double inner, double outer, const ColorF& in innerColor, const ColorF& in outerColor) const",
		    "const Rect& drawShadow(const Vec2&in offset, double blurRadius, double spread = 0.0, const ColorF&in color = ColorF(0.0, 0.5)) const",
		    "TexturedQuad opCall(const Texture& in) const",
		    "TexturedQuad opCall(const TextureRegion& in) const",
		};

		// These make a rect without needing one, so they are listed apart from the methods and
		// carry no const. The strings hold no namespace prefix.
		const std::vector<std::string> RectFunctions = {
		    "Rect FromPoints(Point, Point)",
		    "Rect Empty()",
		};

		// The names and their order are those of RectProperties; only the types change, int32 to
		// double and Point to Vec2.
		const std::vector<std::string> RectFProperties = {
		    "double x",
		    "double y",
		    "double w",
		    "double h",
		    "Vec2 pos",
		    "Vec2 size",
		};

		// One entry more than Rect has: the constructor from const Rect& is not explicit, so a
		// script may pass a Rect where a RectF is expected. The lone double and the lone Vec2 stay
		// explicit, as the lone sizes of Rect do.
		const std::vector<std::string> RectFConstructors = {
		    "void f()",
		    "void f(const RectF& in)",
		    "void f(const Rect& in)",
		    "void f(double size) explicit",
		    "void f(double w, double h)",
		    "void f(const Vec2& in) explicit",
		    "void f(double x, double y, double size)",
		    "void f(double x, double y, double w, double h)",
		    "void f(double x, double y, const Vec2& in)",
		    "void f(const Vec2& in, double size)",
		    "void f(const Vec2& in, double w, double h)",
		    "void f(const Vec2& in, const Vec2& in)",
		    "void f(Arg::center_Vec2, int32 size)",
		    "void f(Arg::center_Vec2, int32 w, int32 h)",
		    "void f(Arg::center_Vec2, const Point& in)",
		};

		// This runs parallel to RectMethods with a few differences to keep in mind when editing
		// both. set() accepts a Rect as well as a RectF, asRect() exists only here, and lerp() and
		// getOverlap() have a single RectF overload where Rect has two. Edges, corners, area and
		// perimeter come back as double or Vec2 rather than int32 or Point.
		const std::vector<std::string> RectFMethods = {
		    "bool opEquals(const RectF& in) const",
		    "RectF& setPos(double, double)",
		    "RectF& setPos(Vec2)",
		    "RectF& setCenter(double, double)",
		    "RectF& setCenter(Vec2)",
		    "RectF& setSize(double, double)",
		    "RectF& setSize(Vec2)",
		    "RectF& set(double, double, double, double)",
		    "RectF& set(double, double, double)",
		    "RectF& set(double, double, Vec2)",
		    "RectF& set(Vec2, double)",
		    "RectF& set(Vec2, double, double)",
		    "RectF& set(Vec2, Vec2)",
		    "RectF& set(const Rect& in)",
		    "RectF& set(const RectF& in)",
		    "RectF movedBy(double, double) const",
		    "RectF movedBy(Vec2) const",
		    "RectF& moveBy(double, double)",
		    "RectF& moveBy(Vec2)",
		    "RectF stretched(double) const",
		    "RectF stretched(double, double) const",
		    "RectF stretched(Vec2) const",
		    "RectF stretched(double, double, double, double) const",
		    "RectF scaled(double) const",
		    "RectF scaled(double, double) const",
		    "RectF scaled(Vec2) const",
		    "RectF scaledAt(Vec2, double) const",
		    "RectF scaledAt(Vec2, double, double) const",
		    "RectF scaledAt(Vec2, Vec2) const",
		    "bool isEmpty() const",
		    "bool opImplConv() const",
		    "bool hasArea() const",
		    "double leftX() const",
		    "double rightX() const",
		    "double topY() const",
		    "double bottomY() const",
		    "double centerX() const",
		    "double centerY() const",
		    "Vec2 tl() const",
		    "Vec2 tr() const",
		    "Vec2 bl() const",
		    "Vec2 br() const",
		    "Vec2 topCenter() const",
		    "Vec2 rightCenter() const",
		    "Vec2 bottomCenter() const",
		    "Vec2 leftCenter() const",
		    "Vec2 center() const",
		    "Line top() const",
		    "Line right() const",
		    "Line bottom() const",
		    "Line left() const",
		    "Vec2 point(size_t) const",
		    "Line side(size_t) const",
		    "Triangle triangle(size_t) const",
		    "double area() const",
		    "double perimeter() const",
		    "Quad rotated(double) const",
		    "Quad rotatedAt(double, double, double) const",
		    "Quad rotatedAt(Vec2, double) const",
		    "Quad shearedX(double) const",
		    "Quad shearedY(double) const",
		    "RoundRect rounded(double) const",
		    "Polygon rounded(double, double, double, double) const",
		    "Rect asRect() const",
		    "Quad asQuad() const",
		    "LineString outline(bool closeRing = CloseRing::No) const",
		    "LineString outline(double, double) const",
		    "Polygon asPolygon() const",
		    "RectF lerp(const RectF& in, double) const",
		    "RectF getOverlap(const RectF& in) const",
		    "size_t hash() const",
		    "bool intersects(const Point& in) const",
		    "bool intersects(const Vec2& in) const",
		    "bool intersects(const Line& in) const",
		    "bool intersects(const Bezier2& in) const",
		    "bool intersects(const Rect& in) const",
		    "bool intersects(const RectF& in) const",
		    "bool intersects(const Circle& in) const",
		    "bool intersects(const Ellipse& in) const",
		    "bool intersects(const Triangle& in) const",
		    "bool intersects(const Quad& in) const",
		    "bool intersects(const RoundRect& in) const",
		    "bool intersects(const Polygon& in) const",
		    "bool intersects(const LineString& in) const",
		    "bool contains(const Point& in) const",
		    "bool contains(const Vec2& in) const",
		    "bool contains(const Line& in) const",
		    "bool contains(const Rect& in) const",
		    "bool contains(const RectF& in) const",
		    "bool contains(const Circle& in) const",
		    "bool contains(const Ellipse& in) const",
		    "bool contains(const Triangle& in) const",
		    "bool contains(const Quad& in) const",
		    "bool contains(const RoundRect& in) const",
		    "bool contains(const Polygon& in) const",
		    "bool contains(const LineString& in) const",
		    "bool leftClicked() const",
		    "bool leftPressed() const",
		    "bool leftReleased() const",
		    "bool rightClicked() const",
		    "bool rightPressed() const",
		    "bool rightReleased() const",
		    "bool mouseOver() const",
		    "const RectF& draw(const ColorF& in = Palette::White) const",
		    "const RectF& drawFrame(double thickness = 1.0, const ColorF& in = Palette::White) const",
		    "const RectF& drawFrame(double thickness, const ColorF& in innerColor, const ColorF& in outerColor) const",
		    "const RectF& drawFrame(double inner, double outer, const ColorF& in = Palette::White) const",
		    "const RectF& drawFrame(double inner, double outer, const ColorF& in innerColor, const ColorF& in outerColor) const",
		    "const RectF& drawShadow(const Vec2&in offset, double blurRadius, double spread = 0.0, const ColorF&in color = ColorF(0.0, 0.5)) const",
		    "TexturedQuad opCall(const Texture& in) const",
		    "TexturedQuad opCall(const TextureRegion& in) const",
		};

		// The corner points are Vec2 here, against Point for Rect, so fractional corners can be
		// given.
		const std::vector<std::string> RectFFunctions = {
		    "RectF FromPoints(Vec2, Vec2)",
		    "RectF Empty()",
		};

		// Checks, between registration steps, that each left the global namespace current.
		std::vector<size_t> g_stepsLeavingANamespace;
		// Zero-based position of the step that has just run. It lives outside CheckNamespace, as
		// does the list above, because a step is handed nothing but the engine and has no other
		// place to leave its findings.
		size_t g_stepIndex = 0;

		// Has the signature of a binding step, so it can be put in the list between real ones.
		// AngelScript keeps the default namespace as state of the engine: a step that changes it
		// and does not restore it makes the following steps register their types and functions in
		// the wrong namespace.
		void CheckNamespace(asIScriptEngine* engine)
		{
			// GetDefaultNamespace returns a C string, so it is wrapped in std::string to compare
			// characters rather than pointers.
			if (std::string{engine->GetDefaultNamespace()} != "")
			{
				// Records the position and goes on instead of failing at once, so one run reports
				// every step concerned. Once a step leaves a namespace set, the steps after it may
				// be listed too, which makes the first index the one to look at.
				g_stepsLeavingANamespace.push_back(g_stepIndex);
			}
			// Advances whether or not the check passed, and only after recording, so the first
			// step is reported as 0 and the final value is the number of checks that ran.
			++g_stepIndex;
		}
	}

	// Rect and RectF are compared separately, each with its own four lists, so a failure can be
	// traced to one type and one kind of declaration.
	TEST(RectDeclarations, RegisteredInOrderAsWritten)
	{
		// An ASSERT rather than an EXPECT: it leaves the test at once, as there is nothing to read
		// declarations from without an engine.
		ASSERT_NE(Script::GetEngine(), nullptr);
		// The lists go in by kind: properties, constructors, methods, then functions. The four
		// parameters are all given the same vector type here, so the compiler would not notice two
		// of them swapped.
		ExpectDeclarations("Rect", RectProperties, RectConstructors, RectMethods, RectFunctions);
		ExpectDeclarations("RectF", RectFProperties, RectFConstructors, RectFMethods, RectFFunctions);
	}

	// Runs the whole registration again in a CScript of its own, with a check after each step. Two
	// steps A and B become A, check, B, check, and the check after B records index 1 if B leaves a
	// namespace set.
	TEST(RectDeclarations, EveryStepEndsInTheGlobalNamespace)
	{
		std::vector<ScriptBinding::BindFunction> steps;
		for (const ScriptBinding::BindFunction step : ScriptBinding::RegistrationOrder())
		{
			steps.push_back(step);
			// The check has to follow its step directly; that is what makes the counter equal to
			// the step's index in RegistrationOrder().
			steps.push_back(&CheckNamespace);
		}
		// The globals outlive the test body, so a repeated run in the same process would otherwise
		// start with the old findings and a counter that is already at the end of the previous
		// run.
		g_stepsLeavingANamespace.clear();
		g_stepIndex = 0;
		// The list is handed over here, so it must be complete and the globals reset before this
		// line.
		CScript script{steps};
		script.init();
		EXPECT_TRUE(script.isInitialized());
		// Guards against an empty pass: had registration stopped early or skipped the checks, the
		// list of findings would be empty as well. Equal numbers show that each step was followed
		// by its check.
		EXPECT_EQ(g_stepIndex, ScriptBinding::RegistrationOrder().size());
		// Comparing with an empty vector, rather than testing empty(), makes a failure print the
		// recorded indices.
		EXPECT_EQ(g_stepsLeavingANamespace, std::vector<size_t>{});
	}

	// Members returning plain values by value, called through the script engine's native call: the bytes that
	// come back are those of the same C++ call.
	TEST(RectDeclarations, ValuesReturnedByValueKeepTheirBytes)
	{
		// Four different values, so that swapped or shifted fields change the bytes. The same
		// object serves both the script call and the C++ call; the members used are const, so it
		// stays unchanged from one comparison to the next.
		Rect rect{1, 2, 30, 40};
		// The results in this test differ in size and in whether they hold integers or doubles.
		// Native calling conventions may return such values by different routes, in integer
		// registers, in floating point registers or through a hidden pointer, so one passing type
		// says little about the next.
		ExpectSameBytes(CallMember<Rect>("Rect", "Rect movedBy(int32, int32) const", &rect,
		                                 [](asIScriptContext* c) {
			                                 // SetArgDWord takes an unsigned 32-bit value. The
			                                 // cast keeps the bit pattern, so -5 travels as
			                                 // 0xFFFFFFFB and is read back as -5 by the int32
			                                 // parameter. Moving {1, 2, 30, 40} by (-5, 7) gives
			                                 // {-4, 9, 30, 40}.
			                                 c->SetArgDWord(0, static_cast<asDWORD>(-5));
			                                 c->SetArgDWord(1, 7);
		                                 }),
		                rect.movedBy(-5, 7), "Rect::movedBy");
		// Point holds two int32, a smaller result than Rect. The lambda is empty because the
		// declaration has no parameters to set.
		ExpectSameBytes(CallMember<Point>("Rect", "Point br() const", &rect, [](asIScriptContext*) {}), rect.br(),
		                "Rect::br");
		// An integer object with a floating point result: the bytes returned are doubles although
		// the rect holds int32.
		ExpectSameBytes(CallMember<Vec2>("Rect", "Vec2 center() const", &rect, [](asIScriptContext*) {}), rect.center(),
		                "Rect::center");
		// Takes a double and returns four of them, so both the argument and the result are
		// floating point while the object itself is integer.
		ExpectSameBytes(CallMember<RectF>("Rect", "RectF scaled(double) const", &rect,
		                                  [](asIScriptContext* c) { c->SetArgDouble(0, 1.5); }),
		                rect.scaled(1.5), "Rect::scaled");
		// A primitive result, with no object to return: 30 * 40 = 1200 in an int32.
		ExpectSameBytes(CallMember<int32>("Rect", "int32 area() const", &rect, [](asIScriptContext*) {}), rect.area(),
		                "Rect::area");

		// The fractions 1.25 and -2.5 are exact in binary, and the negative one shows a lost sign.
		RectF rectF{1.25, -2.5, 30, 40};
		// Two double arguments of opposite sign, so exchanged arguments show: x becomes 1.75 and y
		// becomes -2.75.
		ExpectSameBytes(CallMember<RectF>("RectF", "RectF movedBy(double, double) const", &rectF,
		                                  [](asIScriptContext* c) {
			                                  c->SetArgDouble(0, 0.5);
			                                  c->SetArgDouble(1, -0.25);
		                                  }),
		                rectF.movedBy(0.5, -0.25), "RectF::movedBy");
		// The reverse of the scaled case, a floating point object returning integers. Both sides
		// run the same conversion, so this checks how the result travels and not how fractions are
		// rounded.
		ExpectSameBytes(CallMember<Rect>("RectF", "Rect asRect() const", &rectF, [](asIScriptContext*) {}), rectF.asRect(),
		                "RectF::asRect");
		// The name is the same as on Rect, but the result is a Vec2 here and a Point there; the
		// declaration string has to name the right one to find the member.
		ExpectSameBytes(CallMember<Vec2>("RectF", "Vec2 br() const", &rectF, [](asIScriptContext*) {}), rectF.br(),
		                "RectF::br");
		// Quad has eight coordinates, twice as many as RectF, which makes it the largest result
		// tried here.
		ExpectSameBytes(CallMember<Quad>("RectF", "Quad shearedX(double) const", &rectF,
		                                 [](asIScriptContext* c) { c->SetArgDouble(0, 2); }),
		                rectF.shearedX(2), "RectF::shearedX");
	}
}

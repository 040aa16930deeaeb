// Interpolation in scripts: each snippet's value against the formula written out here or the engine's own function
// called in C++ with the same arguments.
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>
#include <fmt/format.h>
#include "HostFunctions.hpp"
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "zlv/Color.hpp"
#include "zlv/Math.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test::InterpolationBindingTests
{
	namespace
	{
		using namespace AngelScript;
		using ScriptTestText::Text;

		// Every double of a value, in order.
		String Doubles(const void* object, const size_t count)
		{
			// Reads the object as count doubles laid out one after another from its start, so
			// count must not exceed what the object holds. Copying into a vector avoids reading
			// the object through a pointer of another type.
			std::vector<double> fields(count);
			std::memcpy(fields.data(), object, count * sizeof(double));
			String text;
			for (const double field : fields)
			{
				text += (text.empty() ? U"" : U", ") + ScriptText(field);
			}
			return text;
		}

		// Turns a table row into a script and runs it. doubles tells how to read the result: 0 for
		// a scalar, otherwise the number of double fields in the returned object.
		String RunSnippet(const std::string& type, const size_t doubles, const std::string& body)
		{
			// A semicolon anywhere marks the body as complete statements that contain their own
			// return; without one it is an expression and gets wrapped. An expression must
			// therefore not have a semicolon even inside a string literal.
			const std::string code =
			    type + " main() { " + ((body.find(';') != std::string::npos) ? body : ("return " + body + ";")) + " }";
			if (doubles == 0)
			{
				return RunScript(Text(code));
			}
			// The type name serves twice, as main's return type and as the type RunScript is told
			// to expect, so the two can't drift apart.
			return RunScript(Text(code), Text(type), [doubles](const void* object) { return Doubles(object, doubles); });
		}

		// Lets expected values be written as plain integers or doubles. At least one value is
		// needed, because the array below can't be empty.
		template <class... D>
		String List(const D... values)
		{
			const double all[] = {static_cast<double>(values)...};
			return Doubles(all, sizeof...(D));
		}

		// (b - a) * t + a per field.
		String Lerped(const std::vector<double>& a, const std::vector<double>& b, const double t)
		{
			// The result takes its length from a, and b is read at the same indexes, so b must be
			// at least as long. For a = 1, b = -8 and t = 0.3 a field becomes -9 * 0.3 + 1, about
			// -1.7.
			std::vector<double> r(a.size());
			for (size_t i = 0; i < a.size(); ++i)
			{
				r[i] = (b[i] - a[i]) * t + a[i];
			}
			return Doubles(r.data(), r.size());
		}

		// One snippet with its expected text. The expected side is computed while the table is
		// built, before any script of that table runs.
		struct Case
		{
			const char* type;
			size_t doubles; // 0: a scalar result
			const char* body;
			String expected;
		};
	}

	TEST(InterpolationBinding, LerpOverEveryType)
	{
		// The scripts write 3.0 / 10 instead. Division rounds to the nearest double, which is the
		// same one the literal 0.3 stands for, so both sides use an identical t.
		const double t = 0.3;
		// Shared pool of fields: a type with n doubles uses the first n of each list, and its
		// script arguments spell out the same numbers. Changing an entry here means changing the
		// snippets too.
		const std::vector<double> a8 = {1, 2, 3, 4, 5, 6, 7, 8};
		const std::vector<double> b8 = {-8, 7, 60, 5, -4, 30, 2, 1};
		const auto first = [](const std::vector<double>& v, size_t n) { return std::vector<double>(v.begin(), v.begin() + n); };
		// Each type is interpolated field by field, including ColorF and HSV with values above 1.
		// Color is the exception, with byte channels: from 0 to 200 at t = 2.0 a channel reaches
		// 400 and is expected as 144, which is 400 - 256, so it wraps round and does not stop at
		// 255.
		const Case cases[] = {
		    {"double", 0, "Math::Lerp(0.0, 10.0, 1.5)", U"15"},
		    {"double", 0, "Math::Lerp(1.0, 8.0, 3.0 / 10)", ScriptText(1.0 + (8.0 - 1.0) * t)},
		    {"Vec2", 2, "Math::Lerp(Vec2(1, 2), Vec2(-8, 7), 3.0 / 10)", Lerped(first(a8, 2), first(b8, 2), t)},
		    {"Vec3", 3, "Math::Lerp(Vec3(1, 2, 3), Vec3(-8, 7, 60), 3.0 / 10)", Lerped(first(a8, 3), first(b8, 3), t)},
		    {"Vec4", 4, "Math::Lerp(Vec4(1, 2, 3, 4), Vec4(-8, 7, 60, 5), 3.0 / 10)", Lerped(first(a8, 4), first(b8, 4), t)},
		    {"ColorF", 4, "Math::Lerp(ColorF(1, 2, 3, 4), ColorF(-8, 7, 60, 5), 3.0 / 10)", Lerped(first(a8, 4), first(b8, 4), t)},
		    {"HSV", 4, "Math::Lerp(HSV(1, 2, 3, 4), HSV(-8, 7, 60, 5), 3.0 / 10)", Lerped(first(a8, 4), first(b8, 4), t)},
		    {"Line", 4, "Math::Lerp(ParseLine(\"((1, 2), (3, 4))\"), ParseLine(\"((-8, 7), (60, 5))\"), 3.0 / 10)",
		     Lerped(first(a8, 4), first(b8, 4), t)},
		    {"RectF", 4, "Math::Lerp(RectF(1, 2, 3, 4), RectF(-8, 7, 60, 5), 3.0 / 10)", Lerped(first(a8, 4), first(b8, 4), t)},
		    {"Circle", 3, "Math::Lerp(Circle(1, 2, 3), Circle(-8, 7, 60), 3.0 / 10)", Lerped(first(a8, 3), first(b8, 3), t)},
		    {"Ellipse", 4, "Math::Lerp(Ellipse(1, 2, 3, 4), Ellipse(-8, 7, 60, 5), 3.0 / 10)", Lerped(first(a8, 4), first(b8, 4), t)},
		    {"Triangle", 6,
		     "Math::Lerp(ParseTriangle(\"((1, 2), (3, 4), (5, 6))\"), ParseTriangle(\"((-8, 7), (60, 5), (-4, 30))\"), 3.0 / 10)",
		     Lerped(first(a8, 6), first(b8, 6), t)},
		    {"Quad", 8,
		     "Math::Lerp(ParseQuad(\"((1, 2), (3, 4), (5, 6), (7, 8))\"), ParseQuad(\"((-8, 7), (60, 5), (-4, 30), (2, 1))\"), 3.0 / 10)",
		     Lerped(a8, b8, t)},
		    // t is not clamped.
		    {"Vec2", 2, "Math::Lerp(Vec2(0, 0), Vec2(10, -10), -1.5)", List(-15, 15)},
		    {"uint32", 0, "Math::Lerp(Color(0, 0, 0, 0), Color(200, 200, 200, 200), 2.0).asUint32()",
		     ScriptText(uint64{Color(144, 144, 144, 144).asUint32()})},
		    {"uint32", 0, "Math::Lerp(Color(10, 20, 30, 40), Color(20, 40, 60, 80), 0.5).asUint32()",
		     ScriptText(uint64{Color(15, 30, 45, 60).asUint32()})},
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(RunSnippet(c.type, c.doubles, c.body), c.expected) << c.body;
		}
	}

	TEST(InterpolationBinding, InverseRemapAngleExponentialAndDamping)
	{
		const double pi = 3.141592653589793;
		const double twoPi = 6.283185307179586;
		// Goes the short way round. From 0 to 3π/2, d is 3π/2, 2d modulo 2π is π, and π - 3π/2
		// leaves -π/2; half of that is -π/4, the literal one row checks. fmod keeps the sign of
		// its first argument, so negative differences work too: from 1 to -5 the step is about
		// +0.283, not -6.
		const auto lerpAngle = [twoPi](double from, double to, double t) {
			const double d = std::fmod(to - from, twoPi);
			return from + (std::fmod(2 * d, twoPi) - d) * t;
		};
		// The share of the distance covered at rate 2.0 in 0.25 seconds, about 0.393. From 1
		// towards 5 that gives about 2.574.
		const double e = 1 - std::exp(-2.0 * 0.25);
		// Damp has two meanings here. With five arguments it maps a value from one range to
		// another without clamping: 1 in the range 3 to 7 is t = -0.5, which lands on 20 between
		// 10 and -10. With four it decays towards a goal. Empty ranges divide by zero, so those
		// rows return a bool; r != r is true only for NaN. The casts to a const reference give C++
		// results an address, and Doubles copies them before the temporaries end.
		const Case cases[] = {
		    {"double", 0, "Math::InvLerp(0.0, 10.0, 15.0)", U"1.5"},
		    {"double", 0, "Math::InvLerp(2.0, 6.0, 3.0)", ScriptText((3.0 - 2.0) / (6.0 - 2.0))},
		    {"bool", 0, "double z = 0; double r = Math::InvLerp(z, z, z); return r != r;", U"true"},
		    {"double", 0, "Math::Damp(5.0, 0.0, 10.0, 100.0, 200.0)", U"150"},
		    {"double", 0, "Math::Damp(1.0, 3.0, 7.0, 10.0, -10.0)", ScriptText((-10.0 - 10.0) * ((1.0 - 3.0) / (7.0 - 3.0)) + 10.0)},
		    {"bool", 0, "double r = Math::Damp(5.0, 1.0, 1.0, 100.0, 200.0); return r != r || r == Math::Inf || r == -Math::Inf;", U"true"},
		    {"Vec2", 2, "Math::Damp(5.0, 0.0, 10.0, Vec2(0, 100), Vec2(10, 300))", List(5, 200)},
		    {"Vec3", 3, "Math::Damp(2.0, 0.0, 8.0, Vec3(0, 100, 1), Vec3(8, 300, 2))",
		     List(8.0 * 0.25, 200.0 * 0.25 + 100, 1.0 * 0.25 + 1)},
		    {"Vec4", 4, "Math::Damp(1.0, 0.0, 2.0, Vec4(0, 0, 0, 0), Vec4(2, 4, 6, 8))", List(1, 2, 3, 4)},
		    {"double", 0, "Math::LerpAngle(0.0, 3 * Math::Pi / 2, 0.5)", ScriptText(lerpAngle(0, 3 * pi / 2, 0.5))},
		    {"double", 0, "Math::LerpAngle(0.0, 3 * Math::Pi / 2, 0.5)", ScriptText(-pi / 4)},
		    {"double", 0, "Math::LerpAngle(0.0, Math::Pi / 2, 1.0)", ScriptText(pi / 2)},
		    {"double", 0, "Math::LerpAngle(1.0, -5.0, 3.0 / 10)", ScriptText(lerpAngle(1, -5, 0.3))},
		    {"double", 0, "Math::Eerp(1.0, 100.0, 0.5)", U"10"},
		    {"double", 0, "Math::Eerp(2.0, 50.0, 3.0 / 10)", ScriptText(std::pow(50.0 / 2.0, 0.3) * 2.0)},
		    {"double", 0, "Math::Damp(1.0, 5.0, 2.0, 0.25)", ScriptText(e * (5.0 - 1.0) + 1.0)},
		    {"Vec2", 2, "Math::Damp(Vec2(1, 2), Vec2(5, -2), 2.0, 0.25)", Doubles(&static_cast<const Vec2&>(Math::Damp(Vec2{1, 2}, Vec2{5, -2}, 2.0, 0.25)), 2)},
		    {"Vec3", 3, "Math::Damp(Vec3(1, 2, 3), Vec3(5, -2, 0), 2.0, 0.25)",
		     Doubles(&static_cast<const Vec3&>(Math::Damp(Vec3{1, 2, 3}, Vec3{5, -2, 0}, 2.0, 0.25)), 3)},
		    {"Vec4", 4, "Math::Damp(Vec4(1, 2, 3, 4), Vec4(5, -2, 0, 4), 2.0, 0.25)",
		     Doubles(&static_cast<const Vec4&>(Math::Damp(Vec4{1, 2, 3, 4}, Vec4{5, -2, 0, 4}, 2.0, 0.25)), 4)},
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(RunSnippet(c.type, c.doubles, c.body), c.expected) << c.body;
		}
	}

	// SmoothDamp returns the new position and changes the velocity passed to it, so most setups
	// appear in two rows, one returning the position and one the velocity.
	TEST(InterpolationBinding, SmoothDampStepsTheEngineSpring)
	{
		// Starts at the same 0.5 as the snippets and is overwritten by the call below, which is
		// why the second call gets a variable of its own.
		double v1 = 0.5;
		const double p1 = Math::SmoothDamp(0.0, 10.0, v1, 0.3, none, 1.0 / 60);
		double v2 = 0.5;
		// The C++ side passes the speed limit as an Optional, with none for no limit; scripts pass
		// a plain number or unspecified in the same place.
		const double p2 = Math::SmoothDamp(0.0, 10.0, v2, 0.3, Optional<double>{2.0}, 1.0 / 60);
		Vec2 w{1, -1};
		const Vec2 q = Math::SmoothDamp(Vec2{0, 0}, Vec2{10, 5}, w, 0.3, none, 1.0 / 60);
		Vec3 w3{0, 0, 0};
		const Vec3 q3 = Math::SmoothDamp(Vec3{0, 0, 0}, Vec3{10, 5, 1}, w3, 0.3, Optional<double>{1.0}, 1.0 / 60);
		Vec4 w4{0, 0, 0, 0};
		const Vec4 q4 = Math::SmoothDamp(Vec4{0, 0, 0, 0}, Vec4{10, 5, 1, 2}, w4, 0.3, none, 1.0 / 60);
		// The table must come after the calls above, since v1, v2, w, w3 and w4 are expected here
		// with their values after the step. Snippets that compare two calls keep a separate
		// velocity for each, because the first call would otherwise alter the input of the second.
		const Case cases[] = {
		    {"double", 0, "double v = 0.5; double p = Math::SmoothDamp(0.0, 10.0, v, 3.0 / 10, unspecified, 1.0 / 60); return p;", ScriptText(p1)},
		    {"double", 0, "double v = 0.5; double p = Math::SmoothDamp(0.0, 10.0, v, 3.0 / 10, unspecified, 1.0 / 60); return v;", ScriptText(v1)},
		    {"double", 0, "double v = 0.5; return Math::SmoothDamp(0.0, 10.0, v, 3.0 / 10, 2.0, 1.0 / 60);", ScriptText(p2)},
		    {"double", 0, "double v = 0.5; Math::SmoothDamp(0.0, 10.0, v, 3.0 / 10, 2.0, 1.0 / 60); return v;", ScriptText(v2)},
		    // A generous limit changes nothing; a small one holds the step back.
		    {"bool", 0, "double v = 0, w = 0; return Math::SmoothDamp(0.0, 10.0, v, 3.0 / 10, unspecified, 1.0 / 60)"
		                " == Math::SmoothDamp(0.0, 10.0, w, 3.0 / 10, 1e9, 1.0 / 60) && v == w;", U"true"},
		    {"bool", 0, "double v = 0, w = 0; return Math::SmoothDamp(0.0, 10.0, v, 3.0 / 10, 1.0 / 10, 1.0 / 60)"
		                " < Math::SmoothDamp(0.0, 10.0, w, 3.0 / 10, unspecified, 1.0 / 60);", U"true"},
		    {"Vec2", 2, "Vec2 w(1, -1); return Math::SmoothDamp(Vec2(0, 0), Vec2(10, 5), w, 3.0 / 10, unspecified, 1.0 / 60);",
		     Doubles(&q, 2)},
		    {"Vec2", 2, "Vec2 w(1, -1); Math::SmoothDamp(Vec2(0, 0), Vec2(10, 5), w, 3.0 / 10, unspecified, 1.0 / 60); return w;",
		     Doubles(&w, 2)},
		    {"Vec3", 3, "Vec3 w(0, 0, 0); return Math::SmoothDamp(Vec3(0, 0, 0), Vec3(10, 5, 1), w, 3.0 / 10, 1.0, 1.0 / 60);",
		     Doubles(&q3, 3)},
		    {"Vec3", 3, "Vec3 w(0, 0, 0); Math::SmoothDamp(Vec3(0, 0, 0), Vec3(10, 5, 1), w, 3.0 / 10, 1.0, 1.0 / 60); return w;",
		     Doubles(&w3, 3)},
		    {"Vec4", 4, "Vec4 w(0, 0, 0, 0); return Math::SmoothDamp(Vec4(0, 0, 0, 0), Vec4(10, 5, 1, 2), w, 3.0 / 10, unspecified, 1.0 / 60);",
		     Doubles(&q4, 4)},
		    {"Vec4", 4, "Vec4 w(0, 0, 0, 0); Math::SmoothDamp(Vec4(0, 0, 0, 0), Vec4(10, 5, 1, 2), w, 3.0 / 10, unspecified, 1.0 / 60); return w;",
		     Doubles(&w4, 4)},
		    // Without a time step the scene's frame time is used, evaluated where the call is.
		    {"bool", 0, "double v = 0, w = 0; return Math::SmoothDamp(0.0, 10.0, v, 3.0 / 10)"
		                " == Math::SmoothDamp(0.0, 10.0, w, 3.0 / 10, unspecified, Scene::DeltaTime());", U"true"},
		    {"bool", 0, "Vec2 v, w; return Math::SmoothDamp(Vec2(0, 0), Vec2(1, 1), v, 3.0 / 10, 5.0)"
		                " == Math::SmoothDamp(Vec2(0, 0), Vec2(1, 1), w, 3.0 / 10, 5.0, Scene::DeltaTime());", U"true"},
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(RunSnippet(c.type, c.doubles, c.body), c.expected) << c.body;
		}
	}

	TEST(InterpolationBinding, RegistersThirtyTwoFunctionsInMath)
	{
		// Counting only these six names keeps the total below independent of whatever else is
		// registered in Math.
		const auto inMath = [](const std::string& nameSpace, const std::string& name) {
			return (nameSpace == "Math") && (name == "Lerp" || name == "InvLerp" || name == "Damp" || name == "LerpAngle" ||
			                                 name == "Eerp" || name == "SmoothDamp");
		};
		const std::vector<std::string> declarations = HostFunctionDeclarations(inMath, false, true);
		// Has to stop the test on a mismatch, since the checks below index up to 31.
		ASSERT_EQ(declarations.size(), 32u);
		// Spot checks at fixed positions: they pin the order of registration as well as the
		// signatures, so inserting an overload shifts the later ones.
		EXPECT_EQ(declarations[0], "double Lerp(double, double, double)");
		EXPECT_EQ(declarations[12], "Quad Lerp(const Quad&in, const Quad&in, double)");
		EXPECT_EQ(declarations[14], "double Damp(double value, double a, double b, const double&in, const double&in)");
		// The script engine keeps a default argument as its tokens, blank-separated.
		EXPECT_EQ(declarations[24],
		          "double SmoothDamp(double from, double to, double&inout velocity, double smoothTime, None_t = unspecified, "
		          "double deltaTime = Scene :: DeltaTime ( ))");
		// A double maxSpeed has no default, whereas the None_t parameter at 24 does. The optional
		// limit is thus spread over separate overloads, and leaving it out selects the None_t
		// kind.
		EXPECT_EQ(declarations[31],
		          "Vec4 SmoothDamp(const Vec4&in from, const Vec4&in to, Vec4&inout velocity, double smoothTime, "
		          "double maxSpeed, double deltaTime = Scene :: DeltaTime ( ))");
	}
}

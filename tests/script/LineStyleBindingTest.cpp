// LineStyleParameters and LineStyle in scripts: the named styles, their phase calls and the five predicates, each
// compared with the engine's own values; the declarations in registration order; values returned by value keep
// their bytes.
#include <gtest/gtest.h>
#include <cstddef>
#include <cstring>
#include <string>
#include "ScriptTestHost.hpp"
#include "ShapeDeclarations.hpp"
#include "zlv/LineStyle.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test::LineStyleBindingTests
{
	namespace
	{
		// The five fields, as the script's value holds them.
		template <class Style>
		String StyleText(const Style& s)
		{
			// LineStyleParameters and LineStyle use the same field names, so one template writes
			// both. The order is that of the braces in LineStyleParameters{2.0, true, true, true,
			// false}: the phase first, alignedDots last.
			return U"(" + ScriptText(s.dotPhase) + U", " + ScriptText(s.capped) + U", " + ScriptText(s.rounded) + U", " +
			       ScriptText(s.dotted) + U", " + ScriptText(s.alignedDots) + U")";
		}

		// The type names the return type of main() in the script and has to name the same type as
		// Style, because the result is read by the field offsets of Style.
		template <class Style>
		String RunStyle(const char* type, const std::string& body, const std::string& prelude = {})
		{
			// The prelude stands before main(), so it can define functions for the body to call.
			// Unlike in RunLineString, the body is placed as it is and needs its own return.
			const std::string code = prelude + std::string{type} + " main() { " + body + " }";
			// The reader gets the address of the returned object and turns it into text at once,
			// so nothing keeps a pointer to the script's value after the run.
			return RunScript(TextCodec::FromUTF8(code), TextCodec::FromUTF8(type), [](const void* object) {
				// The fields sit where the engine type keeps them.
				Style s;
				std::memcpy(&s.dotPhase, static_cast<const std::byte*>(object) + offsetof(Style, dotPhase), sizeof(double));
				// A bool takes one byte on the platforms in use, so its byte offset also serves as
				// an index into an array of bool. The double above is copied with memcpy instead.
				s.capped = static_cast<const bool*>(object)[offsetof(Style, capped)];
				s.rounded = static_cast<const bool*>(object)[offsetof(Style, rounded)];
				s.dotted = static_cast<const bool*>(object)[offsetof(Style, dotted)];
				s.alignedDots = static_cast<const bool*>(object)[offsetof(Style, alignedDots)];
				return StyleText(s);
			});
		}

		struct StyleCase
		{
			const char* body;
			// Also holds the results of phase calls such as LineStyle::SquareDot(4.0), which are
			// parameters and not a LineStyle.
			LineStyleParameters expected;
		};

		TEST(LineStyleBinding, NamedStylesAndTheirPhaseCalls)
		{
			// Most expected values are engine expressions. The RoundDot(2.0) case spells out its
			// fields instead, so that the false in alignedDots is checked against a written value.
			// RoundCap(1.0 / 4).offset(-3) calls offset on the result of the first call, with a
			// fraction and a negative phase.
			const StyleCase cases[] = {
			    {"return LineStyle::SquareCap;", LineStyle::SquareCap},
			    {"return LineStyle::RoundCap;", LineStyle::RoundCap},
			    {"return LineStyle::Uncapped;", LineStyle::Uncapped},
			    {"return LineStyle::SquareDot;", LineStyle::SquareDot},
			    {"return LineStyle::RoundDot;", LineStyle::RoundDot},
			    {"return LineStyle::Default;", LineStyle::Default},
			    {"LineStyleParameters p; return p;", LineStyleParameters{}},
			    {"return LineStyle::SquareDot(4.0);", LineStyle::SquareDot(4.0)},
			    {"return LineStyle::SquareDot.offset(4.0);", LineStyle::SquareDot.offset(4.0)},
			    // The only aligned named style: a phase call ends the alignment.
			    {"return LineStyle::RoundDot(2.0);", LineStyleParameters{2.0, true, true, true, false}},
			    {"return LineStyle::RoundCap(1.0 / 4).offset(-3);", LineStyle::RoundCap(0.25).offset(-3)},
			    {"LineStyleParameters p(LineStyle::RoundDot); return p;", LineStyle::RoundDot},
			};
			for (const StyleCase& c : cases)
			{
				EXPECT_EQ(RunStyle<LineStyleParameters>("LineStyleParameters", c.body), StyleText(c.expected)) << c.body;
			}
		}

		TEST(LineStyleBinding, StylesFromParameters)
		{
			// The last case copies a style built from parameters, so the phase of 7 has to survive
			// two constructors.
			const std::pair<const char*, LineStyle> cases[] = {
			    {"LineStyle s; return s;", LineStyle{}},
			    {"return LineStyle(LineStyle::Default);", LineStyle{LineStyle::Default}},
			    {"LineStyle a(LineStyle::SquareDot(7)); LineStyle b(a); return b;", LineStyle{LineStyle::SquareDot(7)}},
			};
			for (const auto& [body, expected] : cases)
			{
				EXPECT_EQ(RunStyle<LineStyle>("LineStyle", body), StyleText(expected)) << body;
			}
			// Parameters go wherever a style is expected.
			EXPECT_EQ(RunStyle<LineStyle>("LineStyle", "return pass(LineStyle::RoundDot);",
			                              "LineStyle pass(const LineStyle& in s) { return s; } "),
			          StyleText(LineStyle{LineStyle::RoundDot}));
			// The default style differs from LineStyle::Default in alignment only.
			EXPECT_TRUE(LineStyle{}.alignedDots);
			EXPECT_FALSE(LineStyle{LineStyle::Default}.alignedDots);
		}

		TEST(LineStyleBinding, PredicatesAnswerAsTheEngine)
		{
			const char* const styles[] = {"SquareCap", "RoundCap", "Uncapped", "SquareDot", "RoundDot", "Default"};
			// The same styles in the same order as the names above. The loop pairs them by index,
			// so a style added to one array has to be added to the other at the same place.
			const LineStyleParameters values[] = {LineStyle::SquareCap, LineStyle::RoundCap, LineStyle::Uncapped,
			                                      LineStyle::SquareDot, LineStyle::RoundDot, LineStyle::Default};
			for (size_t i = 0; i < std::size(styles); ++i)
			{
				const LineStyle s{values[i]};
				const std::string made = std::string{"LineStyle s(LineStyle::"} + styles[i] + "); ";
				// One decimal digit per predicate, in declaration order.
				const std::string body = made +
				                         "return (s.hasSquareCap() ? 10000 : 0) + (s.hasRoundCap() ? 1000 : 0) + "
				                         "(s.hasNoCap() ? 100 : 0) + (s.hasSquareDot() ? 10 : 0) + (s.hasRoundDot() ? 1 : 0);";
				// The sum shows which predicates hold, not just how many: hasRoundCap() alone
				// gives 1000, and hasNoCap() with hasRoundDot() gives 101. The weights have to
				// match those in the script text above.
				const int64 expected = (s.hasSquareCap() ? 10000 : 0) + (s.hasRoundCap() ? 1000 : 0) + (s.hasNoCap() ? 100 : 0) +
				                       (s.hasSquareDot() ? 10 : 0) + (s.hasRoundDot() ? 1 : 0);
				EXPECT_EQ(RunBody(U"int32", TextCodec::FromUTF8(body)), ScriptText(expected)) << styles[i];
			}
			// A style from default parameters has no cap, as Uncapped; one with dots but no cap has no name.
			EXPECT_EQ(RunBody(U"bool", U"LineStyleParameters p; LineStyle s(p); return s.hasNoCap();"), ScriptText(true));
			// A LineStyle made without arguments has a square cap, while one made from default
			// parameters, as in the check before, has none. The two default constructors are not
			// interchangeable.
			EXPECT_EQ(RunBody(U"bool", U"LineStyle s; return s.hasSquareCap();"), ScriptText(true));
		}

		TEST(LineStyleBinding, NamedStylesCannotBeChanged)
		{
			// The named styles are registered as const globals, so the assignment is refused when
			// the script is compiled and main() does not run. Only the start of the message is
			// compared, as the rest is the compiler's own wording.
			const String result = RunScript(U"void main() { LineStyle::RoundDot = LineStyle::SquareCap; }");
			EXPECT_TRUE(result.starts_with(U"compile error")) << TextCodec::ToUTF8(result);
		}

		TEST(LineStyleBinding, RegisteredInOrderAsWritten)
		{
			ShapeDeclarations::ExpectDeclarations({
			    .type = "LineStyleParameters",
			    .constructors = {"void f()", "void f(const LineStyleParameters& in)"},
			    .methods = {"LineStyleParameters opCall(double) const", "LineStyleParameters offset(double) const"},
			});
			// The named styles are listed as globals of LineStyle although their type is
			// LineStyleParameters, which is why scripts can call a phase on LineStyle::RoundDot.
			ShapeDeclarations::ExpectDeclarations({
			    .type = "LineStyle",
			    .constructors = {"void f()", "void f(const LineStyle& in)", "void f(const LineStyleParameters& in)"},
			    .methods = {"bool hasSquareCap() const", "bool hasRoundCap() const", "bool hasNoCap() const",
			                "bool hasSquareDot() const", "bool hasRoundDot() const"},
			    .globals = {"const LineStyleParameters SquareCap", "const LineStyleParameters RoundCap",
			                "const LineStyleParameters Uncapped", "const LineStyleParameters SquareDot",
			                "const LineStyleParameters RoundDot", "const LineStyleParameters Default"},
			});
			// The float rectangle of the same group; the first constructor starts every field at 0.
			ShapeDeclarations::ExpectDeclarations({
			    .type = "FloatRect",
			    .properties = {"float left", "float top", "float right", "float bottom"},
			    .constructors = {"void f()", "void f(const FloatRect &in)", "void f(float, float, float, float)"},
			});
		}

		// The bytes that hold the five fields (the rest is padding).
		constexpr size_t FieldBytes = offsetof(LineStyleParameters, alignedDots) + 1;

		TEST(LineStyleBinding, ValuesReturnedByValueKeepTheirBytes)
		{
			// RoundDot matters most here: it is aligned and its phase call must clear alignedDots,
			// the last byte compared. A result that merely repeated the source would fail.
			for (const LineStyleParameters& named : {LineStyle::SquareDot, LineStyle::RoundDot, LineStyle::Uncapped})
			{
				LineStyleParameters source = named;
				const LineStyleParameters want = named(4.0);
				// Calling a style and calling offset on it have to give the same bytes, so both
				// are held against the one value made in C++.
				for (const char* declaration :
				     {"LineStyleParameters opCall(double) const", "LineStyleParameters offset(double) const"})
				{
					const LineStyleParameters got = ShapeDeclarations::CallMember<LineStyleParameters>(
					    "LineStyleParameters", declaration, &source, [](AngelScript::asIScriptContext* c) { c->SetArgDouble(0, 4.0); });
					// Only the bytes up to alignedDots are compared. Padding after it has no
					// defined content, and comparing sizeof could fail for equal styles.
					EXPECT_EQ(std::memcmp(&got, &want, FieldBytes), 0) << declaration;
				}
			}
		}
	}
}

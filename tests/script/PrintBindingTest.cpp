// Print, PutText and Say from scripts: the lines read back from the overlay, one per statement, with each value in
// the text the same C++ Format gives; placed texts against the same C++ calls; Say heard, never printed.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "audio/tts/CTextToSpeech.hpp"
#include "core/engine/EngineCore.hpp"
#include "font/print/CPrint.hpp"
#include "zlv/Circular.hpp"
#include "zlv/Color.hpp"
#include "zlv/Date.hpp"
#include "zlv/Duration.hpp"
#include "zlv/Stopwatch.hpp"
#include "zlv/Format.hpp"
#include "zlv/PointVector.hpp"
#include "zlv/Print.hpp"
#include "zlv/Rect.hpp"
#include "zlv/System.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/TextToSpeech.hpp"

namespace zlv::test::PrintBindingTests
{
	namespace
	{
		using ScriptTestText::Text;

		CPrint& Overlay()
		{
			auto* print = dynamic_cast<CPrint*>(ZELVO_ENGINE(Print));
			EXPECT_NE(print, nullptr);
			return *print;
		}

		// The finished lines: the overlay keeps the one being written last, empty after a whole line.
		std::vector<String> Lines()
		{
			const Array<String> lines = Overlay().getLines();
			std::vector<String> finished(lines.begin(), lines.end());
			if ((not finished.empty()) && finished.back().empty())
			{
				finished.pop_back();
			}
			return finished;
		}

		// The lines a script body writes on an emptied overlay.
		std::vector<String> LinesOf(const std::string& body)
		{
			ClearPrint();
			const String result = RunBody(U"void", Text(body));
			EXPECT_EQ(result, U"") << body;
			std::vector<String> lines = Lines();
			ClearPrint();
			return lines;
		}

		struct PlacedText
		{
			String text;
			double x, y;
			int32 placement;

			bool operator==(const PlacedText&) const = default;
		};

		std::vector<PlacedText> Placed()
		{
			std::vector<PlacedText> placed;
			for (const PutTextEntry& entry : Overlay().getPutTexts())
			{
				placed.push_back(PlacedText{entry.text, entry.pos.x, entry.pos.y, entry.placement});
			}
			return placed;
		}

		std::ostream& operator<<(std::ostream& stream, const PlacedText& p)
		{
			return stream << TextCodec::ToUTF8(p.text) << " at (" << p.x << ", " << p.y << ") placement " << p.placement;
		}
	}

	TEST(PrintBinding, OneLinePerStatement)
	{
		using Lines = std::vector<String>;
		EXPECT_EQ(LinesOf(R"(Print << "abc";)"), (Lines{U"abc"}));
		EXPECT_EQ(LinesOf(R"(Print << "a"; Print << "b";)"), (Lines{U"a", U"b"}));
		EXPECT_EQ(LinesOf(R"(Print << 1.5 << " " << true;)"), (Lines{Format(1.5, U" ", true)}));
		EXPECT_EQ(LinesOf(R"(Print << 1.5 << " " << true;)"), (Lines{U"1.5 true"}));
		// Empty lines: an empty text, and a buffer from the factory that nothing was shifted into.
		EXPECT_EQ(LinesOf(R"(Print << "";)"), (Lines{U""}));
		EXPECT_EQ(LinesOf(R"(Print << ""; Print << "x";)"), (Lines{U"", U"x"}));
		EXPECT_EQ(LinesOf(R"(PrintBuffer@ b = PrintBuffer(); @b = null; Print << "x";)"), (Lines{U"", U"x"}));
		// A kept handle delays its line until it goes; appends through it extend the same line.
		EXPECT_EQ(LinesOf(R"(PrintBuffer@ h = Print << "a"; h << "b" << 2; Print << "c"; @h = null; Print << "d";)"),
		          (Lines{U"c", U"ab2", U"d"}));
		EXPECT_EQ(LinesOf(R"(PrintBuffer@ h = Print << "a"; PrintBuffer@ g = h; @h = null; g << "b";)"), (Lines{U"ab"}));
		EXPECT_EQ(LinesOf(R"(Print << "a"; ClearPrint(); Print << "b";)"), (Lines{U"b"}));
	}

	TEST(PrintBinding, ATemporaryShiftedInTheMiddleOfAStatement)
	{
		// The temporary is destroyed before the next "<<" runs on the buffer the value operator handed out.
		const std::vector<String> lines = LinesOf(R"(Print << "<" << TextReader() << ">" << 1;)");
		ASSERT_EQ(lines.size(), 1u);
		const std::u32string_view line{lines.front().data(), lines.front().size()};
		EXPECT_TRUE(line.starts_with(U"<") && line.ends_with(U">1")) << lines.front();
		EXPECT_EQ(RunBody(U"void", U"Say << \"<\" << TextReader() << \">\";"), U"");
	}

	TEST(PrintBinding, ValuesInTheirTextForms)
	{
		struct Case
		{
			const char* expression;
			String expected;
		};
		const Case cases[] = {
		    {"42", Format(42)},
		    {"-7", U"-7"},
		    {"uint8(200)", U"200"},
		    {"int64(-9000000000)", U"-9000000000"},
		    {"uint64(18000000000000000000)", U"18000000000000000000"},
		    {"2.0 / 3", Format(2.0 / 3)},
		    {"0.5f", Format(0.5f)},
		    {"false", U"false"},
		    {"String(\"text\")", U"text"},
		    {"Vec2(1.5, -2)", Format(Vec2{1.5, -2})},
		    {"Point(3, -4)", Format(Point{3, -4})},
		    {"Color(1, 2, 3, 4)", Format(Color{1, 2, 3, 4})},
		    {"ColorF(1, 0.5, 0.25, 1)", Format(ColorF{1, 0.5, 0.25, 1})},
		    {"Rect(1, 2, 3, 4)", Format(Rect{1, 2, 3, 4})},
		    {"Duration(1.5)", Format(Duration{1.5})},
		    {"Circular(2, 0.5)", Format(Vec2{2, 0.5})},
		    {"Date(2023, 4, 5)", Format(Date{2023, 4, 5})},
		    {"Stopwatch()", Format(Stopwatch{})},
		    {"KeyA", U"[Input value (Format not implemented)]"},
		    {"Array<int32>()", U"[Array<> value (Format not implemented)]"},
		};
		for (const Case& c : cases)
		{
			const std::vector<String> lines = LinesOf(std::string{"Print << "} + c.expression + ";");
			ASSERT_EQ(lines.size(), 1u) << c.expression;
			EXPECT_EQ(lines.front(), c.expected) << c.expression;
			// The same through a buffer's own member.
			const std::vector<String> appended = LinesOf(std::string{"Print << \"\" << "} + c.expression + ";");
			ASSERT_EQ(appended.size(), 1u) << c.expression;
			EXPECT_EQ(appended.front(), c.expected) << c.expression;
		}
	}

	TEST(PrintBinding, EnumsByTheNameOfTheirValue)
	{
		const std::string fruit = "enum Fruit { Apple, Pear = 2, Plum = 2 } ";
		auto linesOf = [&](const std::string& body) {
			ClearPrint();
			EXPECT_EQ(RunScript(Text(fruit + "void main() { " + body + " }")), U"");
			std::vector<String> lines = Lines();
			ClearPrint();
			return lines;
		};
		// Of two names for one value the later one is written; a value without a name writes none.
		EXPECT_EQ(linesOf("Print << Fruit::Apple;"), std::vector<String>{U"Fruit::Apple"});
		EXPECT_EQ(linesOf("Print << Fruit::Pear;"), std::vector<String>{U"Fruit::Plum"});
		EXPECT_EQ(linesOf("Print << Fruit(7);"), std::vector<String>{U"Fruit::"});
	}

	TEST(PrintBinding, PutTextPlacesAsTheEngineDoes)
	{
		struct Case
		{
			const char* statement;
			void (*cpp)();
		};
		const Case cases[] = {
		    {"PutText(\"xy\", 100, 50);", [] { PutText(U"xy", 100, 50); }},
		    {"PutText(\"v\", Vec2(100, 50));", [] { PutText(U"v", Vec2{100, 50}); }},
		    {"PutText(\"c\", Arg::center = Vec2(30, 40));", [] { PutText(U"c", Arg::center = Vec2{30, 40}); }},
		    {"PutText(\"t\", Arg::topLeft = Vec2(30, 40));", [] { PutText(U"t", Arg::topLeft = Vec2{30, 40}); }},
		    {"PutText(\"t2\", Arg::topLeft(7, 8));", [] { PutTextTopLeft(U"t2", Vec2{7, 8}); }},
		};
		for (const Case& c : cases)
		{
			ASSERT_TRUE(System::Update());
			ASSERT_EQ(Placed(), std::vector<PlacedText>{});
			c.cpp();
			const std::vector<PlacedText> expected = Placed();
			ASSERT_EQ(expected.size(), 1u) << c.statement;
			ASSERT_TRUE(System::Update());
			EXPECT_EQ(RunBody(U"void", Text(c.statement)), U"");
			EXPECT_EQ(Placed(), expected) << c.statement;
		}
		// (x, y) and Vec2(x, y) place alike, centred; the top-left form keeps its own placement.
		ASSERT_TRUE(System::Update());
		EXPECT_EQ(RunBody(U"void", U"PutText(\"a\", 10, 20); PutText(\"a\", Vec2(10, 20)); "
		                           U"PutText(\"a\", Arg::topLeft = Vec2(10, 20));"),
		          U"");
		const std::vector<PlacedText> placed = Placed();
		ASSERT_EQ(placed.size(), 3u);
		EXPECT_EQ(placed[0], placed[1]);
		EXPECT_EQ(placed[0].placement, 0);
		EXPECT_EQ(placed[2].placement, 1);
		ASSERT_TRUE(System::Update());
	}

	TEST(SayBinding, SpokenNeverPrinted)
	{
		auto* speech = dynamic_cast<CTextToSpeech*>(ZELVO_ENGINE(TextToSpeech));
		ASSERT_NE(speech, nullptr);
		if (not TextToSpeech::HasLanguage(LanguageCode::Unspecified))
		{
			GTEST_SKIP() << "no speech voice";
		}

		// The synthesiser's length varies by a few samples from run to run; the two texts differ by a fifth.
		auto heard = [speech](auto&& speak) {
			speak();
			return static_cast<double>(speech->lastSpeech().size());
		};
		const double sentence = heard([] { SayBuffer{} << U"hello 1.5"; });
		const double number = heard([] { SayBuffer{} << 1.5; });
		ASSERT_GT(sentence, number * 1.1);

		for (const char* statement : {"Say << \"hello 1.5\";", "Say << \"hello \" << 1.5;", "Say << \"hello\" << \" \" << 1.5;"})
		{
			heard([] { SayBuffer{} << 1.5; });
			EXPECT_EQ(LinesOf(statement), std::vector<String>{}) << statement;
			EXPECT_NEAR(static_cast<double>(speech->lastSpeech().size()), sentence, sentence / 100) << statement;
		}

		// A value on its own is spoken too, through a buffer of its own: not a Print line.
		heard([] { SayBuffer{} << U"hello 1.5"; });
		EXPECT_EQ(LinesOf("Say << 1.5;"), std::vector<String>{});
		EXPECT_NEAR(static_cast<double>(speech->lastSpeech().size()), number, number / 100);
		heard([] { SayBuffer{} << U"hello 1.5"; });
		EXPECT_EQ(LinesOf("SayBuffer@ b = SayBuffer(); b << 1.5;"), std::vector<String>{});
		EXPECT_NEAR(static_cast<double>(speech->lastSpeech().size()), number, number / 100);
	}
}

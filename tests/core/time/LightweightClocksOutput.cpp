// Runs inside a headless engine: the clocks' log and console output need the logger and console components.
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>
#include "EngineTest.hpp"
#include "core/engine/EngineCore.hpp"
#include "font/print/IZelvoPrint.hpp"
#include "zlv/Font.hpp"
#include "zlv/Stopwatch.hpp"
#include "zlv/TextCodec.hpp"

namespace
{
	using namespace zlv;

	// A decimal count directly followed by the unit, as in «12345cycles».
	bool IsCountWithUnit(const std::string_view text, const std::string_view unit)
	{
		// The <= also turns away a bare unit: "ms" without digits is not a count.
		if (text.size() <= unit.size() || !text.ends_with(unit))
		{
			return false;
		}
		// Every character before the unit must be a digit, so a sign, a space or a decimal point
		// fails: "12ms" passes, "12 ms" and "-1ms" do not.
		for (const char ch : text.substr(0, text.size() - unit.size()))
		{
			if (ch < '0' || '9' < ch)
			{
				return false;
			}
		}
		return true;
	}

	TEST(LightweightClocksOutput, LogWritesOneAppLineWithTheUnit)
	{
		test::LogCapture capture;
		MillisecClock ms;
		MicrosecClock us;
		RDTSCClock cycles;
		ms.log();
		us.log();
		cycles.log();

		const auto lines = capture.lines();
		// ASSERT and not EXPECT, because the loop below indexes three entries and must not run on
		// a shorter list.
		ASSERT_EQ(lines.size(), 3u);
		// Same order as the log calls above, since line i is matched with unit i.
		const std::string_view units[] = {"ms", "us", "cycles"};
		for (size_t i = 0; i < 3; ++i)
		{
			EXPECT_EQ(lines[i].level, EngineLogLevel::App);
			const std::string text = TextCodec::ToUTF8(lines[i].text);
			EXPECT_TRUE(IsCountWithUnit(text, units[i])) << text;
		}
	}

	TEST(LightweightClocksOutput, ConsoleWritesTheTextAndALineEnd)
	{
		MillisecClock ms;
		MicrosecClock us;
		RDTSCClock cycles;
		::testing::internal::CaptureStdout();
		ms.console();
		us.console();
		cycles.console();
		const std::string out = ::testing::internal::GetCapturedStdout();

		const std::string_view units[] = {"ms", "us", "cycles"};
		std::string_view rest = out;
		// Each pass takes one line off the front: for "3ms\n40us\n" the first pass checks "3ms"
		// and leaves "40us\n" for the next.
		for (const std::string_view unit : units)
		{
			const size_t end = rest.find('\n');
			// A missing line end stops here, before npos is used as a length.
			ASSERT_NE(end, std::string_view::npos) << out;
			EXPECT_TRUE(IsCountWithUnit(rest.substr(0, end), unit)) << out;
			rest.remove_prefix(end + 1);
		}
		// Anything left over would be extra output after the third line.
		EXPECT_TRUE(rest.empty()) << out;
	}

	// Records what reaches the overlay, in place of the engine's own print component.
	class RecordingPrint final : public IZelvoPrint
	{
	public:
		struct Call
		{
			// True when the text came through writeln, false when it came through write.
			bool line;
			std::string text;
		};
		// In call order, so an index matches the order in which the clocks printed.
		std::vector<Call> calls;

		void init() override {}
		void write(const String& text) override { calls.push_back({false, TextCodec::ToUTF8(text)}); }
		void writeln(const String& text) override { calls.push_back({true, TextCodec::ToUTF8(text)}); }
		void put(const String&, const Vec2&, int32) override {}
		void draw() override {}
		void clear() override {}
		void setFont(const Font&) override {}
		[[nodiscard]] const Font& getFont() const override { return font; }
		void showUnhandledEditingText(StringView) override {}

		// Held as a member because getFont returns a reference, which must stay valid after the
		// call.
		Font font;
	};

	TEST(LightweightClocksOutput, PrintWritesTheTextAndALineEndToTheOverlay)
	{
		RecordingPrint recorder;
		// A reference to the engine's own pointer, not a copy, so assigning to it changes which
		// component print reaches.
		IZelvoPrint*& slot = detail::GetEngineCore()->pPrint;
		IZelvoPrint* const original = slot;
		slot = &recorder;

		MillisecClock ms;
		MicrosecClock us;
		RDTSCClock cycles;
		ms.print();
		us.print();
		cycles.print();
		// Put back before the checks: a failed ASSERT leaves the function at once, and the engine
		// would keep a pointer to a destroyed local recorder.
		slot = original;

		ASSERT_EQ(recorder.calls.size(), 3u);
		// The millisecond and microsecond clocks send their line end inside the text through
		// write, while the cycle clock uses writeln and sends none.
		EXPECT_FALSE(recorder.calls[0].line);
		ASSERT_TRUE(recorder.calls[0].text.ends_with('\n'));
		// The line end is removed first, since the helper expects the text to end with the unit.
		EXPECT_TRUE(IsCountWithUnit(
		    std::string_view(recorder.calls[0].text).substr(0, recorder.calls[0].text.size() - 1), "ms"));
		EXPECT_FALSE(recorder.calls[1].line);
		ASSERT_TRUE(recorder.calls[1].text.ends_with('\n'));
		EXPECT_TRUE(IsCountWithUnit(
		    std::string_view(recorder.calls[1].text).substr(0, recorder.calls[1].text.size() - 1), "us"));
		EXPECT_TRUE(recorder.calls[2].line);
		EXPECT_TRUE(IsCountWithUnit(recorder.calls[2].text, "cycles")) << recorder.calls[2].text;
	}
}

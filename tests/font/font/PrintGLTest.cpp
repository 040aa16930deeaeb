// The Print overlay drawn on the OpenGL renderer and read back: lines white over a dark shadow from the top-left,
// placed texts at their anchors for one frame, the scrolled look once lines overflow, the IME composition box,
// and a bitmap or null font set in place of the overlay's own.
#include <gtest/gtest.h>
#include "core/engine/EngineCore.hpp"
#include "font/print/CPrint.hpp"
#include "graphics/gl4/CRenderer_GL4.hpp"
#include "zlv/DrawableText.hpp"
#include "zlv/Font.hpp"
#include "zlv/Graphics2D.hpp"
#include "zlv/Print.hpp"
#include "zlv/Scene.hpp"
#include "zlv/Stopwatch.hpp"

using namespace zlv;

namespace
{
	// Counts of white (text) and black (shadow) pixels inside and outside a rectangle.
	struct Ink
	{
		int32 whiteIn = 0, whiteOut = 0, darkIn = 0, darkOut = 0;
	};

	class PrintGL : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Scene::SetBackground(ColorF{0.5, 0.5, 0.5, 1});
			Overlay().clear();
			Overlay().showUnhandledEditingText(U"");
			Renderer().clear();
		}

		void TearDown() override
		{
			Overlay().clear();
			Overlay().showUnhandledEditingText(U"");
			Renderer().flush();
			Scene::SetBackground(Scene::DefaultBackgroundColor);
		}

		[[nodiscard]] static CPrint& Overlay() { return *static_cast<CPrint*>(ZELVO_ENGINE(Print)); }

		[[nodiscard]] static CRenderer_GL4& Renderer() { return *static_cast<CRenderer_GL4*>(ZELVO_ENGINE(Renderer)); }

		// The overlay drawn over a fresh grey frame, as the end of a frame draws it.
		[[nodiscard]] static Image DrawnFrame()
		{
			Renderer().clear();
			Overlay().draw();
			Renderer().flush();
			EXPECT_TRUE(Renderer().captureScreenshot());
			return Renderer().getScreenCapture();
		}

		[[nodiscard]] static bool White(const Color c) { return (c.r > 230) && (c.g > 230) && (c.b > 230); }
		[[nodiscard]] static bool Dark(const Color c) { return (c.r < 60) && (c.g < 60) && (c.b < 60); }

		// Inside means within the rectangle grown by `margin` pixels.
		[[nodiscard]] static Ink Count(const Image& frame, const RectF& r, const double margin = 1.0)
		{
			Ink ink;
			for (int32 y = 0; y < static_cast<int32>(frame.height()); ++y)
			{
				for (int32 x = 0; x < static_cast<int32>(frame.width()); ++x)
				{
					const Color c = frame[y][x];
					const bool in = (r.x - margin <= x) && (x < r.x + r.w + margin) && (r.y - margin <= y) &&
					                (y < r.y + r.h + margin);
					if (White(c))
					{
						(in ? ink.whiteIn : ink.whiteOut) += 1;
					}
					else if (Dark(c))
					{
						(in ? ink.darkIn : ink.darkOut) += 1;
					}
				}
			}
			return ink;
		}

		[[nodiscard]] static int32 WhiteInRows(const Image& frame, const int32 y0, const int32 y1)
		{
			int32 n = 0;
			for (int32 y = std::max(y0, 0); y < std::min(y1, static_cast<int32>(frame.height())); ++y)
			{
				for (int32 x = 0; x < static_cast<int32>(frame.width()); ++x)
				{
					n += White(frame[y][x]);
				}
			}
			return n;
		}
	};
}

TEST_F(PrintGL, LinesAreWhiteOverADarkShadowFromTheTopLeftOneRowEach)
{
	const Font& font = Overlay().getFont();
	ASSERT_EQ(font.method(), FontMethod::MSDF);
	ASSERT_EQ(font.fontSize(), 18);
	EXPECT_EQ(font.getBufferThickness(), 2);
	const int32 h = font.height();

	Print.writeln(U"HHHH");
	Print.writeln(U"");
	Print.writeln(U"WWWWWW");
	const Image frame = DrawnFrame();

	// Line 0 at y 10, the empty line 1 takes its row, line 2 at y 10 + 2h.
	const RectF first = font(U"HHHH").region(10, 10);
	const RectF third = font(U"WWWWWW").region(10, 10 + 2 * h);
	const Ink a = Count(frame, RectF{first.x, first.y, first.w + 2, first.h + 2});
	const Ink c = Count(frame, RectF{third.x, third.y, third.w + 2, third.h + 2});
	EXPECT_GT(a.whiteIn, 40);
	EXPECT_GT(a.darkIn, 10) << "the shadow";
	EXPECT_GT(c.whiteIn, 60);
	EXPECT_EQ(a.whiteIn + c.whiteIn, a.whiteIn + a.whiteOut) << "no white outside the two lines";
	EXPECT_EQ(WhiteInRows(frame, 10 + h, 10 + 2 * h - 1), 0) << "the empty line draws nothing";
	EXPECT_EQ(WhiteInRows(frame, 0, 9), 0);

	// The shadow lies below and right of the text: dark pixels follow white ones down and to the right far more
	// often than they precede them.
	int32 darkAfter = 0, darkBefore = 0;
	for (int32 y = static_cast<int32>(first.y); y < static_cast<int32>(first.y + first.h); ++y)
	{
		for (int32 x = static_cast<int32>(first.x); x < static_cast<int32>(first.x + first.w); ++x)
		{
			if (White(frame[y][x]))
			{
				darkAfter += (frame[y + 1][x + 1].r < 100);
				darkBefore += (frame[y - 1][x - 1].r < 100);
			}
		}
	}
	EXPECT_GT(darkAfter, 8);
	EXPECT_GT(darkAfter, 3 * darkBefore) << darkAfter << " " << darkBefore;

	// Drawing again draws the same lines: they stay until cleared.
	EXPECT_EQ(Count(DrawnFrame(), RectF{0, 0, 1, 1}, 0).whiteOut, a.whiteIn + c.whiteIn);
	ClearPrint();
	EXPECT_EQ(Count(DrawnFrame(), RectF{0, 0, 1, 1}, 0).whiteOut, 0);
}

TEST_F(PrintGL, TheClocksPrintOntoTheOverlay)
{
	const MillisecClock clock;
	clock.print();
	ASSERT_EQ(Overlay().getLines().size(), 2u);
	const String line = Overlay().getLines()[0];
	ASSERT_TRUE((line.size() > 2) && (line.substr(line.size() - 2) == U"ms"));
	const Image frame = DrawnFrame();
	const Ink ink = Count(frame, Overlay().getFont()(line).region(10, 10));
	EXPECT_GT(ink.whiteIn, 30);
	EXPECT_EQ(ink.whiteOut, 0);
}

TEST_F(PrintGL, PutTextsSitAtTheirAnchorForOneFrame)
{
	const Font& font = Overlay().getFont();
	const RectF r0 = font(U"Put").region();
	struct Case
	{
		int32 placement;
		Vec2 pos;
		RectF expected;
	};
	const Case cases[] = {
	    {0, {400, 300}, RectF{400 - r0.w / 2, 300 - r0.h / 2, r0.w, r0.h}},
	    {1, {100, 400}, RectF{100, 400, r0.w, r0.h}},
	    {5, {700, 550}, RectF{700 - r0.w, 550 - r0.h, r0.w, r0.h}},
	    {8, {50, 200}, RectF{50, 200 - r0.h / 2, r0.w, r0.h}},
	};
	for (const Case& c : cases)
	{
		Overlay().put(U"Put", c.pos, c.placement);
		const Image frame = DrawnFrame();
		const Ink ink = Count(frame, c.expected, 2.0);
		EXPECT_GT(ink.whiteIn, 30) << c.placement;
		EXPECT_EQ(ink.whiteOut, 0) << c.placement;
		// The next frame no longer has it.
		EXPECT_TRUE(Overlay().getPutTexts().empty());
		EXPECT_EQ(Count(DrawnFrame(), c.expected).whiteIn, 0) << c.placement;
	}

	// PutText goes through the current 2D transform: a translation moves the text with the program's drawing.
	Graphics2D::Internal::SetLocalTransform(Mat3x2::Translate(100, 50));
	PutText(U"Put", Vec2{300, 250});
	Graphics2D::Internal::SetLocalTransform(Mat3x2::Identity());
	const Ink moved = Count(DrawnFrame(), cases[0].expected, 2.0);
	EXPECT_GT(moved.whiteIn, 30);
}

TEST_F(PrintGL, OverflowKeepsTheNewestLinesAndScrollsHalfARow)
{
	const int32 h = Overlay().getFont().height();
	const size_t capacity = static_cast<size_t>(std::max(1, (Scene::Height() - 20) / h)) + 1;
	for (int32 i = 0; i < 100; ++i)
	{
		Print.writeln(U"HHHHHHHH");
	}
	const Image frame = DrawnFrame();
	EXPECT_TRUE(Overlay().isOverflowed());
	EXPECT_EQ(Overlay().getLines().size(), capacity);
	// The first row starts h/2 above the top edge, so the topmost pixel rows carry ink, which an overlay that
	// fits never has there.
	EXPECT_GT(WhiteInRows(frame, 0, 3), 0);

	ClearPrint();
	Print.writeln(U"HHHHHHHH");
	EXPECT_EQ(WhiteInRows(DrawnFrame(), 0, 9), 0);
}

TEST_F(PrintGL, TheCompositionShowsInABoxAtTheTopLeftOnlyWithSomethingElseToDraw)
{
	Overlay().showUnhandledEditingText(U"HHH");
	EXPECT_EQ(Count(DrawnFrame(), RectF{0, 0, 1, 1}, 0).whiteOut, 0) << "an empty overlay shows no composition";

	Overlay().put(U"x", Vec2{600, 500}, 0);
	const Image frame = DrawnFrame();
	const RectF box = Overlay().getFont()(U"HHH").region(1, 1);
	int32 white = 0, dark = 0;
	for (int32 y = static_cast<int32>(box.y) + 1; y < static_cast<int32>(box.y + box.h) - 1; ++y)
	{
		for (int32 x = static_cast<int32>(box.x) + 1; x < static_cast<int32>(box.x + box.w) - 1; ++x)
		{
			white += White(frame[y][x]);
			dark += Dark(frame[y][x]);
		}
	}
	const int32 area = static_cast<int32>((box.w - 2) * (box.h - 2));
	EXPECT_GT(white, area / 2) << "the box is white";
	EXPECT_GT(dark, 20) << "the composition is black";
}

TEST_F(PrintGL, ABitmapFontDrawsItsOwnShadowAndTheNullFontDrawsNothing)
{
	const Font original = Overlay().getFont();
	const Font bitmap{20, Typeface::Regular};
	Overlay().setFont(bitmap);
	EXPECT_EQ(Overlay().getFont(), bitmap);

	Print.writeln(U"HHHH");
	const RectF r = bitmap(U"HHHH").region(10, 10);
	const Ink ink = Count(DrawnFrame(), RectF{r.x, r.y, r.w + 1, r.h + 1});
	EXPECT_GT(ink.whiteIn, 40);
	EXPECT_GT(ink.darkIn, 5);
	EXPECT_EQ(ink.whiteOut, 0);

	// Height 0: every row is at the same place and nothing has a size; the overlay neither crashes nor draws.
	Overlay().setFont(Font{});
	for (int32 i = 0; i < 5; ++i)
	{
		Print.writeln(U"HHHH");
	}
	Overlay().put(U"HHHH", Vec2{300, 300}, 5);
	EXPECT_EQ(Count(DrawnFrame(), RectF{0, 0, 1, 1}, 0).whiteOut, 0);

	Overlay().setFont(original);
	EXPECT_EQ(Overlay().getLines(), Array<String>{String{}});
}

TEST_F(PrintGL, StreamedValuesBecomeOneLineWhenTheStatementEnds)
{
	Print << U"a" << 1 << U" " << 2.5;
	EXPECT_EQ(Overlay().getLines(), (Array<String>{U"a1 2.5", U""}));
	const Image streamed = DrawnFrame();

	// Pixel for pixel the frame of that one line written whole.
	ClearPrint();
	Print.writeln(U"a1 2.5");
	const Image whole = DrawnFrame();
	ASSERT_EQ(streamed.size(), whole.size());
	int32 differing = 0;
	for (int32 y = 0; y < static_cast<int32>(whole.height()); ++y)
	{
		for (int32 x = 0; x < static_cast<int32>(whole.width()); ++x)
		{
			differing += (streamed[y][x] != whole[y][x]);
		}
	}
	EXPECT_EQ(differing, 0);

	// The text is in the first row and nothing is below it.
	const int32 h = Overlay().getFont().height();
	const Ink ink = Count(streamed, Overlay().getFont()(U"a1 2.5").region(10, 10), 2.0);
	EXPECT_GT(ink.whiteIn, 30);
	EXPECT_EQ(ink.whiteOut, 0);
	EXPECT_EQ(WhiteInRows(streamed, 10 + h + 2, Scene::Height()), 0);

	// Each statement is a line of its own; a buffer kept alive writes when it goes.
	ClearPrint();
	{
		PrintBuffer kept = Print << U"x";
		Print << U"y";
		kept << U"z";
		EXPECT_EQ(Overlay().getLines(), (Array<String>{U"y", U""}));
	}
	EXPECT_EQ(Overlay().getLines(), (Array<String>{U"y", U"xz", U""}));
	Print.write(U"p");
	Print.write(U"q\nr");
	EXPECT_EQ(Overlay().getLines(), (Array<String>{U"y", U"xz", U"pq", U"r"}));
}

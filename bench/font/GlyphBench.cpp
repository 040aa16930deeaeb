// Glyph generation per glyph at 45 pixels over 2,000 ideographs of M+ 1 Regular: the engine's bitmap, SDF and MSDF
// glyphs beside FreeType's own SDF renderer on the same glyphs. Runs inside a headless engine.
#include <benchmark/benchmark.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <string>
#include <vector>
#include "core/engine/EngineProcess.hpp"
#include "font/font/GlyphRenderer.hpp"
#include "zlv/EngineOptions.hpp"

namespace
{
	// The comma expression sets the option during static initialisation, before Main is entered;
	// the bool only gives the call somewhere to run.
	[[maybe_unused]] const bool g_headless = (zlv::SetEngineOption(zlv::EngineOption::Renderer::Headless), true);

	constexpr int PixelSize = 45;
	constexpr size_t GlyphCount = 2000;

	struct Face
	{
		FT_Library library = nullptr;
		FT_Face face = nullptr;
		zlv::FaceMetrics metrics;
		std::vector<zlv::GlyphIndex> glyphs;

		Face()
		{
			FT_Init_FreeType(&library);
			// FreeType's SDF spread in pixels, the same range as the engine's single-channel field.
			FT_Int spread = 8;
			// The property belongs to the library's "sdf" module, so it holds for every later
			// FT_RENDER_MODE_SDF render.
			FT_Property_Set(library, "sdf", "spread", &spread);
			FT_New_Face(library, "/usr/share/fonts/opentype/mplus/Mplus1-Regular.otf", 0, &face);
			// A width of 0 means the same as the height. The size is state of the face that each
			// later FT_Load_Glyph uses.
			FT_Set_Pixel_Sizes(face, 0, PixelSize);
			metrics.fontPixelSize = PixelSize;
			zlv::ReadSizeMetrics(face, metrics);
			for (char32_t ch = U'\u4E00'; (glyphs.size() < GlyphCount) && (ch < U'\u9FFF'); ++ch)
			{
				// Index 0 means the font has no glyph for the character; skipping it keeps the
				// missing-glyph box out of the timings.
				if (const FT_UInt index = FT_Get_Char_Index(face, ch))
				{
					glyphs.push_back(index);
				}
			}
		}
	};

	// Built on the first call and then shared, so every benchmark renders the same glyph list.
	Face& TheFace()
	{
		static Face face;
		return face;
	}

	// Fetches the face before the timed loop, so opening the font is not measured, then renders
	// one glyph per iteration, starting again at the first after the last.
	template <class Render>
	void PerGlyph(benchmark::State& state, Render render)
	{
		Face& f = TheFace();
		size_t i = 0;
		for (auto _ : state)
		{
			render(f, f.glyphs[i]);
			i = (i + 1) % f.glyphs.size();
		}
		// Rate and invert together give CPU seconds per iteration: 2,000 glyphs in 0.1 s come to
		// 0.00005, which is 50 us.
		state.counters["us_per_glyph"] =
		    benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
		                       benchmark::Counter::kIs1000);
		state.SetLabel(std::to_string(f.glyphs.size()) + " ideographs at 45 px");
	}

	void EngineBitmapGlyph(benchmark::State& state)
	{
		PerGlyph(state, [](Face& f, zlv::GlyphIndex g) {
			benchmark::DoNotOptimize(zlv::RenderBitmapGlyph(f.face, g, f.metrics));
		});
	}
	BENCHMARK(EngineBitmapGlyph)->Unit(benchmark::kMicrosecond);

	void EngineSDFGlyph(benchmark::State& state)
	{
		PerGlyph(state, [](Face& f, zlv::GlyphIndex g) {
			benchmark::DoNotOptimize(zlv::RenderSDFGlyph(f.face, g, 2, f.metrics));
		});
	}
	BENCHMARK(EngineSDFGlyph)->Unit(benchmark::kMicrosecond);

	void EngineMSDFGlyph(benchmark::State& state)
	{
		PerGlyph(state, [](Face& f, zlv::GlyphIndex g) {
			benchmark::DoNotOptimize(zlv::RenderMSDFGlyph(f.face, g, 2, f.metrics));
		});
	}
	BENCHMARK(EngineMSDFGlyph)->Unit(benchmark::kMicrosecond);

	// The peer: FreeType's own signed distance field of the same outline.
	void FreeTypeSDFGlyph(benchmark::State& state)
	{
		PerGlyph(state, [](Face& f, zlv::GlyphIndex g) {
			// Loading refills the face's one glyph slot and rendering replaces its outline with a
			// bitmap, so each iteration must load again. Without FT_LOAD_NO_BITMAP an embedded
			// bitmap could take the outline's place.
			FT_Load_Glyph(f.face, g, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING | FT_LOAD_NO_AUTOHINT);
			FT_Render_Glyph(f.face->glyph, FT_RENDER_MODE_SDF);
			benchmark::DoNotOptimize(f.face->glyph->bitmap.buffer);
		});
	}
	BENCHMARK(FreeTypeSDFGlyph)->Unit(benchmark::kMicrosecond);

	// The peer of the bitmap path: FreeType's coverage rasteriser alone.
	void FreeTypeBitmapGlyph(benchmark::State& state)
	{
		PerGlyph(state, [](Face& f, zlv::GlyphIndex g) {
			// The same load flags as in FreeTypeSDFGlyph, so the two differ only in render mode.
			FT_Load_Glyph(f.face, g, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING | FT_LOAD_NO_AUTOHINT);
			FT_Render_Glyph(f.face->glyph, FT_RENDER_MODE_NORMAL);
			benchmark::DoNotOptimize(f.face->glyph->bitmap.buffer);
		});
	}
	BENCHMARK(FreeTypeBitmapGlyph)->Unit(benchmark::kMicrosecond);
}

void Main()
{
	zlv::detail::CommandLineArgv arguments;
	// Takes the library's own flags out of the arguments, so it must come before the run that
	// obeys them.
	benchmark::Initialize(arguments.argc(), arguments.argv());
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
}

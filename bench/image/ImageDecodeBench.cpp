// PNG and JPEG decoding: the engine's decoders against the libraries called directly and stb_image,
// on the same bytes. Each variant checks its checksum against the engine's result once before timing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <png.h>
#include <stb/stb_image.h>
#include <string>
#include <turbojpeg.h>

#include "zlv/TextCodec.hpp"
#include "zlv/ImageCodecs.hpp"
#include "zlv/MemoryViewReader.hpp"

using namespace zlv;

namespace
{
	// Smooth gradients with fine noise, like a photograph.
	Image PhotoLike()
	{
		Image image(2048, 1536);
		// The fixed seed and the row-by-row order give the same pixels on each run; changing
		// either changes both encoded files and their checksums.
		uint32 noise = 1;
		for (int32 y = 0; y < image.height(); ++y)
		{
			for (int32 x = 0; x < image.width(); ++x)
			{
				noise = noise * 1664525u + 1013904223u;
				// The top three bits give 0 to 7, so n runs from -4 to 3, and the three channels
				// of a pixel share it. At x = 0 with n = -4 red would be -4 and clamps to 0; at x
				// = 2047 with n = 3 it would be 258 and clamps to 255.
				const int32 n = int32(noise >> 29) - 4;
				const auto clamp = [](int32 v) { return uint8(std::min(255, std::max(0, v))); };
				image[y][x] = Color(clamp(x / 8 + n), clamp(y / 6 + n), clamp((x + y) / 14 + n), 255);
			}
		}
		return image;
	}

	// Flat panels, sharp edges and small glyph-like marks, like a screenshot.
	Image ScreenshotLike()
	{
		Image image(1920, 1080, Color(240, 240, 240, 255));
		for (int32 y = 0; y < image.height(); ++y)
		{
			for (int32 x = 0; x < image.width(); ++x)
			{
				if (y < 40)
				{
					image[y][x] = Color(40, 44, 52, 255);
				}
				else if (x < 300)
				{
					image[y][x] = Color(60, 63, 65, 255);
				}
				else if ((y % 18) < 12 && (x % 9) < 6 && ((x * 7 + y * 3) % 11) < 6 && (y / 18) % 3 != 2)
				{
					// Marks cover parts of 9 x 18 cells, and every third band of 18 rows stays
					// blank. At y = 54, x = 301 the three remainders are 0, 4 and 3 and the band
					// is 3, so the pixel turns dark. Rows 40 to 53 lie in band 2 and get no marks.
					image[y][x] = Color(20, 20, 20, 255);
				}
			}
		}
		return image;
	}

	// One picture in both encodings. The sums cover the pixels the engine decodes from these
	// bytes, not the bytes themselves.
	struct Input
	{
		ByteArray png, jpeg;
		uint64 pngSum = 0, jpegSum = 0;
	};

	uint64 Checksum(const void* data, size_t size)
	{
		return HashFNV1a64(data, size);
	}

	// Builds each picture on first use and keeps it in static storage, so the returned reference
	// stays valid. The index must be 0 or 1. Benchmarks call this before their timing loop, which
	// keeps generating and encoding out of the measurement.
	const Input& GetInput(const int which)
	{
		static Input inputs[2];
		static bool made[2] = {false, false};
		if (!made[which])
		{
			const Image image = (which == 0) ? PhotoLike() : ScreenshotLike();
			inputs[which].png = PNGEncoder{}.encode(image);
			inputs[which].jpeg = JPEGEncoder{}.encode(image);
			MemoryViewReader r1{inputs[which].png.data(), int64(inputs[which].png.size())};
			const Image p = PNGDecoder{}.decode(r1, U"");
			inputs[which].pngSum = Checksum(p.data(), p.size_bytes());
			MemoryViewReader r2{inputs[which].jpeg.data(), int64(inputs[which].jpeg.size())};
			// The reference is the decoded JPEG rather than the source picture, because JPEG is
			// lossy and no decoder would give the source pixels back.
			const Image j = JPEGDecoder{}.decode(r2, U"");
			inputs[which].jpegSum = Checksum(j.data(), j.size_bytes());
			made[which] = true;
		}
		return inputs[which];
	}

	struct PNGSource
	{
		const uint8* data;
		size_t size, pos;
	};

	// Read callback for libpng, which expects exactly n bytes or an error. png_error does not
	// return: it jumps back to the setjmp in DecodePNGDirect, so neither the copy nor the advance
	// happens on short input.
	void ReadMemory(png_structp png, png_bytep out, png_size_t n)
	{
		auto* src = static_cast<PNGSource*>(png_get_io_ptr(png));
		if (src->pos + n > src->size)
		{
			png_error(png, "short");
		}
		std::memcpy(out, src->data + src->pos, n);
		src->pos += n;
	}

	// libpng on its own, with the same transformations to 8-bit RGBA; returns the byte count.
	uint64 DecodePNGDirect(const ByteArray& bytes, std::vector<uint8>& pixels)
	{
		png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
		png_infop info = png_create_info_struct(png);
		PNGSource src{bytes.data(), bytes.size(), 0};
		std::vector<png_bytep> rows;
		// libpng errors land here, including those raised by ReadMemory. The source and the row
		// vector are declared above this point, so they are still alive after the jump and are
		// destroyed normally on return.
		if (setjmp(png_jmpbuf(png)))
		{
			png_destroy_read_struct(&png, &info, nullptr);
			return 0;
		}
		png_set_read_fn(png, &src, ReadMemory);
		png_read_info(png, info);
		const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
		const int type = png_get_color_type(png, info), depth = png_get_bit_depth(png, info);
		if (type == PNG_COLOR_TYPE_PALETTE)
		{
			png_set_palette_to_rgb(png);
		}
		if (png_get_valid(png, info, PNG_INFO_tRNS))
		{
			png_set_tRNS_to_alpha(png);
		}
		if (depth == 16)
		{
			png_set_scale_16(png);
		}
		if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA)
		{
			png_set_gray_to_rgb(png);
		}
		// Images without alpha get an opaque fourth byte, so that each pixel takes four bytes as
		// the buffer size and row offsets below assume.
		png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
		// This must follow the transformation calls and precede the row reads, since it makes
		// libpng apply them to its row layout.
		png_read_update_info(png, info);
		// Widening w first keeps the product out of 32-bit arithmetic. The rows are packed without
		// padding: 2048 x 1536 needs 12,582,912 bytes, and row 1 starts at byte 8192. The row
		// pointers are taken only after this resize, which may move the storage.
		pixels.resize(size_t(w) * h * 4);
		rows.resize(h);
		for (png_uint_32 y = 0; y < h; ++y)
		{
			rows[y] = pixels.data() + size_t(y) * w * 4;
		}
		png_read_image(png, rows.data());
		png_read_end(png, nullptr);
		png_destroy_read_struct(&png, &info, nullptr);
		return pixels.size();
	}

	uint64 DecodeJPEGDirect(const ByteArray& bytes, std::vector<uint8>& pixels)
	{
		tjhandle tj = tjInitDecompress();
		int w = 0, h = 0, sub = 0, cs = 0;
		// The header is read first because its width and height size the output buffer; the
		// decoder then writes rows at a pitch of w * 4, without padding, so one checksum can run
		// over the whole buffer.
		tjDecompressHeader3(tj, bytes.data(), static_cast<unsigned long>(bytes.size()), &w, &h, &sub, &cs);
		pixels.resize(size_t(w) * h * 4);
		tjDecompress2(tj, bytes.data(), static_cast<unsigned long>(bytes.size()), pixels.data(), w, w * 4, h, TJPF_RGBX,
		              0);
		tjDestroy(tj);
		return pixels.size();
	}

	uint64 DecodeStb(const ByteArray& bytes)
	{
		int w = 0, h = 0, n = 0;
		stbi_uc* pixels = stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &n, 4);
		// A failed decode gives 0 in place of a checksum. The size uses four bytes per pixel
		// because the load call asks for four channels, whatever the file's own count in n.
		const uint64 sum = pixels ? Checksum(pixels, size_t(w) * h * 4) : 0;
		stbi_image_free(pixels);
		return sum;
	}

	void CheckSum(benchmark::State& state, uint64 got, uint64 expected)
	{
		if (got != expected)
		{
			// Marking the state before the timing loop makes that loop run no iterations, so a
			// variant with differing pixels reports an error instead of a time.
			state.SkipWithError("checksum differs from the engine's decoder");
		}
	}

	// There is no checksum test here, since this decoder supplies the reference that the other PNG
	// variants are compared with.
	void EnginePNG(benchmark::State& state)
	{
		const Input& in = GetInput(int(state.range(0)));
		for (auto _ : state)
		{
			MemoryViewReader reader{in.png.data(), int64(in.png.size())};
			const Image image = PNGDecoder{}.decode(reader, U"");
			benchmark::DoNotOptimize(image.data());
		}
	}

	void LibpngDirect(benchmark::State& state)
	{
		const Input& in = GetInput(int(state.range(0)));
		std::vector<uint8> pixels;
		DecodePNGDirect(in.png, pixels);
		CheckSum(state, Checksum(pixels.data(), pixels.size()), in.pngSum);
		for (auto _ : state)
		{
			// A new vector in each iteration keeps allocating and zero-filling the output inside
			// the timing; reusing one would drop that cost after the first decode.
			std::vector<uint8> fresh;
			benchmark::DoNotOptimize(DecodePNGDirect(in.png, fresh));
		}
	}

	void StbPNG(benchmark::State& state)
	{
		const Input& in = GetInput(int(state.range(0)));
		CheckSum(state, DecodeStb(in.png), in.pngSum);
		for (auto _ : state)
		{
			int w = 0, h = 0, n = 0;
			// The loop calls stb_image directly because DecodeStb also hashes the pixels, which
			// would add to the measured time.
			stbi_uc* pixels = stbi_load_from_memory(in.png.data(), int(in.png.size()), &w, &h, &n, 4);
			benchmark::DoNotOptimize(pixels);
			stbi_image_free(pixels);
		}
	}

	void EngineJPEG(benchmark::State& state)
	{
		const Input& in = GetInput(int(state.range(0)));
		for (auto _ : state)
		{
			MemoryViewReader reader{in.jpeg.data(), int64(in.jpeg.size())};
			const Image image = JPEGDecoder{}.decode(reader, U"");
			benchmark::DoNotOptimize(image.data());
		}
	}

	void TurboJPEGDirect(benchmark::State& state)
	{
		const Input& in = GetInput(int(state.range(0)));
		std::vector<uint8> pixels;
		DecodeJPEGDirect(in.jpeg, pixels);
		CheckSum(state, Checksum(pixels.data(), pixels.size()), in.jpegSum);
		for (auto _ : state)
		{
			std::vector<uint8> fresh;
			benchmark::DoNotOptimize(DecodeJPEGDirect(in.jpeg, fresh));
		}
	}

	// stb_image has its own IDCT and chroma upsampling, so its JPEG pixels differ by a few units; no checksum.
	void StbJPEG(benchmark::State& state)
	{
		const Input& in = GetInput(int(state.range(0)));
		for (auto _ : state)
		{
			int w = 0, h = 0, n = 0;
			stbi_uc* pixels = stbi_load_from_memory(in.jpeg.data(), int(in.jpeg.size()), &w, &h, &n, 4);
			benchmark::DoNotOptimize(pixels);
			stbi_image_free(pixels);
		}
	}
}

// Argument 0: photo-like 2048 x 1536; 1: screenshot-like 1920 x 1080.
BENCHMARK(EnginePNG)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LibpngDirect)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(StbPNG)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineJPEG)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(TurboJPEGDirect)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(StbJPEG)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

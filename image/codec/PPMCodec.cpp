// Portable bitmaps, graymaps and pixmaps, plain ("P1" to "P3") and raw ("P4" to "P6").
// The plain parsers place values by counting separators; values beyond the image are dropped.
#include <cmath>
#include <string>

#include "image/codec/CodecUtil.hpp"
#include "zlv/BinaryWriter.hpp"
#include "zlv/ImageCodecs.hpp"
#include "zlv/MemoryWriter.hpp"

namespace zlv
{
	namespace
	{
		// Only these four bytes separate header fields; form feed and vertical tab are taken as
		// part of a number.
		[[nodiscard]] constexpr bool IsSpace(const uint8 c) noexcept
		{
			return c == ' ' || c == '\t' || c == '\n' || c == '\r';
		}

		// Maps a sample from 0..maxValue to 0..255, rounding to nearest: 7 of 15 gives 119. Values
		// at or above the maximum become 255. The test is written as !(x > 0.0) so that 0 / 0,
		// which is NaN, also lands on 0 instead of reaching the cast.
		[[nodiscard]] uint8 Scale(const double v, const double maxValue) noexcept
		{
			const double x = v / maxValue;
			if (x >= 1.0)
			{
				return 255;
			}
			if (!(x > 0.0))
			{
				return 0;
			}
			return static_cast<uint8>(x * 255.0 + 0.5);
		}

		[[nodiscard]] bool ReadByte(IReader& reader, uint8& c)
		{
			return reader.read(&c, 1) == 1;
		}

		void SkipSpaces(IReader& reader)
		{
			uint8 c = 0;
			while (ReadByte(reader, c))
			{
				if (!IsSpace(c))
				{
					// The byte that ended the run belongs to the next field, so it is handed back.
					// The reader must therefore be able to step backwards.
					reader.skip(-1);
					return;
				}
			}
		}

		// Digits up to the next white space (without checking they are digits), then further white space.
		[[nodiscard]] uint64 ReadNumber(IReader& reader)
		{
			uint8 c = 0;
			if (!ReadByte(reader, c))
			{
				return 0;
			}
			uint64 value = 0;
			while (!IsSpace(c))
			{
				// The cap of 48 one-bits leaves room for the next multiplication by ten in 64
				// bits, so a long run of digits sticks at a huge value instead of wrapping to a
				// small one. It also converts to double exactly.
				value = std::min<uint64>(value * 10 + uint64(uint8(c - 48)), 0xFFFF'FFFF'FFFFull);
				if (!ReadByte(reader, c))
				{
					return value;
				}
			}
			SkipSpaces(reader);
			return value;
		}

		void SkipComments(IReader& reader)
		{
			uint8 c = 0;
			// Peeking leaves the byte unread when it is not '#', so the first digit of the width
			// is still there for ReadSize.
			if (reader.lookahead(&c, 1) != 1 || c != '#')
			{
				return;
			}
			for (;;)
			{
				if (!ReadByte(reader, c))
				{
					return;
				}
				if (c == '\n')
				{
					// Another '#' straight after the line feed keeps the loop going, so a block of
					// comment lines is consumed in one call.
					uint8 next = 0;
					if (reader.lookahead(&next, 1) != 1 || next != '#')
					{
						return;
					}
				}
			}
		}

		// Width and height separated and followed by white space.
		void ReadSize(IReader& reader, uint64& width, uint64& height)
		{
			width = height = 0;
			// Digits go to the width until the first white space, then to the height until the
			// second: "640 480" and a line feed gives 640 and 480. If the data ends early, the
			// numbers gathered so far stand, and a height not yet reached stays 0.
			uint64* target = &width;
			uint8 c = 0;
			while (ReadByte(reader, c))
			{
				if (IsSpace(c))
				{
					SkipSpaces(reader);
					if (target == &height)
					{
						return;
					}
					target = &height;
					continue;
				}
				*target = std::min<uint64>(*target * 10 + uint64(uint8(c - 48)), 0xFFFF'FFFF'FFFFull);
			}
		}

		// Plain graymap and pixmap values: a space or a line feed ends each value.
		template <class Put>
		void ReadPlainValues(IReader& reader, Put&& put)
		{
			uint8 c = 0;
			uint32 value = 0;
			while (ReadByte(reader, c))
			{
				if (c == ' ' || c == '\n')
				{
					// The second argument tells whether a line feed ended the value. The graymap
					// caller starts a new row on it; the pixmap caller ignores it.
					put(value, c == '\n');
					value = 0;
				}
				else
				{
					value = std::min<uint32>(value * 10 + uint8(c - 48), 0x7FFF'FFFF);
				}
			}
		}

		void WriteText(IWriter& writer, const std::string& text)
		{
			writer.write(text.data(), int64(text.size()));
		}

		// Weighted brightness with the fraction cut off, alpha ignored: pure red is 76.245 and
		// becomes 76.
		[[nodiscard]] uint8 Luminance(const Color c) noexcept
		{
			return static_cast<uint8>(c.g * 0.587 + c.r * 0.299 + c.b * 0.114);
		}
	}

	StringView PPMDecoder::name() const
	{
		return U"PPM";
	}

	ImageFormat PPMDecoder::imageFormat() const noexcept
	{
		return ImageFormat::PPM;
	}

	// The first 16 bytes are never used to claim a file for this decoder.
	bool PPMDecoder::isHeader(const uint8 (&)[16]) const
	{
		return false;
	}

	const Array<String>& PPMDecoder::possibleExtensions() const
	{
		static const Array<String> extensions = codec::MakeExtensions({U"ppm", U"pgm", U"pbm", U"pnm"});
		return extensions;
	}

	Optional<ImageInfo> PPMDecoder::getImageInfo(IReader& reader, FilePathView) const
	{
		int64 width = 0, height = 0;
		int64* target = &width;
		bool comment = false;
		uint8 c = 0;
		// Peeks at growing offsets, so the reader's position does not move and decode can still
		// start from the magic number. Offset 3 skips the two magic bytes and one separator.
		for (int64 pos = 3; reader.lookahead(&c, pos, 1) == 1; ++pos)
		{
			if (comment)
			{
				comment = (c != '\n');
				continue;
			}
			if (c == '#')
			{
				comment = true;
			}
			else if (c == ' ' || c == '\t')
			{
				target = &height;
			}
			else if (c == '\n' && target == &height)
			{
				break;
			}
			else
			{
				*target = std::clamp<int64>(*target * 10 + (int64(c) - 48), INT32_MIN, INT32_MAX);
			}
		}
		return ImageInfo{Point{int32(width), int32(height)}, ImageFormat::PPM, ImagePixelFormat::R8G8B8, false};
	}

	Image PPMDecoder::decode(IReader& reader, const FilePathView pathHint) const
	{
		const auto fail = [pathHint](const StringView reason)
		{
			codec::LogDecodeFail(Fmt(U"❌ PPMDecoder::decode(): {}", reason), pathHint);
			return Image{};
		};
		uint8 magic[2];
		if (!ReadByte(reader, magic[0]) || !ReadByte(reader, magic[1]))
		{
			return fail(U"The file has no magic number");
		}

		uint8 sep[2] = {};
		const int64 got = reader.lookahead(sep, 2);
		// A line feed in the second place means a two-byte line end such as CR LF, and both bytes
		// go. Otherwise just one separator is dropped, since the next byte may already be a digit
		// or '#'.
		reader.skip((got == 2 && sep[1] == '\n') ? 2 : 1);
		SkipComments(reader);

		uint64 w = 0, h = 0;
		ReadSize(reader, w, h);
		if (magic[0] != 'P' || magic[1] < '1' || magic[1] > '6')
		{
			return fail(U"The magic number is not one of P1 to P6");
		}
		// Checked on the 64-bit numbers, before they are narrowed to uint32; the other way round,
		// an oversized value could wrap into the allowed range.
		if (w > Image::MaxSide || h > Image::MaxSide)
		{
			codec::LogDecodeFail(Fmt(U"PPMDecoder::decode(): Image size {}x{} is not supported", w, h), pathHint);
			return Image{};
		}
		const uint32 width = uint32(w), height = uint32(h);
		const char form = char(magic[1]);

		if (form == '1')
		{
			Image image(width, height);
			uint32 row = 0, col = 0;
			uint8 c = 0;
			while (ReadByte(reader, c))
			{
				if (c == '\n')
				{
					++row;
					col = 0;
				}
				else if (c != ' ')
				{
					// Every byte other than a space or line feed counts as one pixel, so "0110"
					// and "0 1 1 0" read alike. Columns past the width still count but are not
					// stored.
					if (row < height && col < width)
					{
						image[row][col] = (c == '0') ? Color(255, 255, 255, 255) : Color(0, 0, 0, 255);
					}
					++col;
				}
			}
			return image;
		}

		if (form == '4')
		{
			Image image(width, height);
			// Each row starts on a new byte. A width of 10 takes 2 bytes, and the col < width test
			// below ignores the last 6 bits. The highest bit is the leftmost pixel, and a set bit
			// is black.
			const uint32 rowBytes = (width + 7) / 8;
			for (uint32 y = 0; y < height; ++y)
			{
				uint32 col = 0;
				for (uint32 i = 0; i < rowBytes; ++i)
				{
					uint8 byte = 0;
					if (!ReadByte(reader, byte))
					{
						break;
					}
					for (int32 bit = 7; bit >= 0 && col < width; --bit, ++col)
					{
						image[y][col] = ((byte >> bit) & 1) ? Color(0, 0, 0, 255) : Color(255, 255, 255, 255);
					}
				}
			}
			return image;
		}

		// Bitmaps have returned by now because their header has no maximum value; reading one
		// earlier would eat their pixels.
		const double maxValue = double(ReadNumber(reader));

		if (form == '2' || form == '3')
		{
			Image image(width, height);
			const size_t pixels = size_t(width) * height;
			if (form == '2')
			{
				uint32 row = 0, col = 0;
				ReadPlainValues(reader,
				                [&](const uint32 value, const bool newline)
				                {
					                if (row < height && col < width)
					                {
						                const uint8 g = Scale(value, maxValue);
						                image[row][col] = Color(g, g, g, 255);
					                }
					                // The column advances even for a dropped value, and only a
					                // line feed moves to the next row, so the text's lines must
					                // match the image's rows.
					                ++col;
					                if (newline)
					                {
						                ++row;
						                col = 0;
					                }
				                });
			}
			else
			{
				size_t channel = 0;
				ReadPlainValues(reader,
				                [&](const uint32 value, bool)
				                {
					                // Pixmaps are placed by a running sample count, so line breaks
					                // do not matter. Sample 7 belongs to pixel 2 (7 / 3) and is
					                // its green (7 % 3 = 1).
					                const size_t pixel = channel / 3;
					                if (pixel < pixels)
					                {
						                Color& c = image.data()[pixel];
						                const uint8 v = Scale(value, maxValue);
						                switch (channel % 3)
						                {
							                case 0:
								                c.r = v;
								                break;
							                case 1:
								                c.g = v;
								                break;
							                default:
								                c.b = v;
								                c.a = 255;
								                break;
						                }
					                }
					                ++channel;
				                });
			}
			return image;
		}

		// Raw graymaps and pixmaps: the pixels are the last bytes of the stream.
		if (maxValue > 255)
		{
			return fail(U"Raw samples of more than 8 bits are not supported");
		}
		const int64 bpp = (form == '5') ? 1 : 3;
		const int64 bytes = int64(width) * height * bpp;
		// Counting back from the end makes it harmless that ReadNumber may have skipped pixel
		// bytes that look like white space. Nothing may follow the pixels: a 640x480 pixmap is
		// exactly the last 921600 bytes.
		if (!reader.setPos(reader.size() - bytes))
		{
			return fail(U"The file is shorter than its pixels");
		}
		Array<uint8> data(static_cast<size_t>(bytes));
		if (reader.read(data.data(), bytes) != bytes)
		{
			return fail(U"The file is shorter than its pixels");
		}
		Image image(width, height);
		const uint8* src = data.data();
		for (Color& c : image)
		{
			if (bpp == 1)
			{
				const uint8 g = Scale(src[0], maxValue);
				c = Color(g, g, g, 255);
			}
			else
			{
				c = Color(Scale(src[0], maxValue), Scale(src[1], maxValue), Scale(src[2], maxValue), 255);
			}
			src += bpp;
		}
		return image;
	}

	StringView PPMEncoder::name() const
	{
		return U"PPM";
	}

	ImageFormat PPMEncoder::imageFormat() const noexcept
	{
		return ImageFormat::PPM;
	}

	const Array<String>& PPMEncoder::possibleExtensions() const
	{
		static const Array<String> extensions = codec::MakeExtensions({U"ppm", U"pgm", U"pbm", U"pnm"});
		return extensions;
	}

	bool PPMEncoder::Write(const Image& image, IWriter& writer, const PPMType type)
	{
		// The range check matters because the value plus one becomes the digit after 'P', and the
		// switch below treats whatever is left over as a raw pixmap.
		if (!writer.isOpen() || uint8(type) > 5)
		{
			return false;
		}
		const int32 form = int32(type);
		const int32 width = image.width(), height = image.height();
		WriteText(writer, "P" + std::to_string(form + 1) + "\n");
		WriteText(writer, std::to_string(width) + " " + std::to_string(height) + "\n");
		if (type != PPMType::AsciiPBM && type != PPMType::BinaryPBM)
		{
			WriteText(writer, "255\n");
		}

		for (int32 y = 0; y < height; ++y)
		{
			const Color* row = image[y];
			switch (type)
			{
				case PPMType::AsciiPBM:
					for (int32 x = 0; x < width; ++x)
					{
						WriteText(writer, Luminance(row[x]) < 128 ? "1" : "0");
						WriteText(writer, (x + 1 < width) ? " " : "\n");
					}
					break;
				case PPMType::AsciiPGM:
					for (int32 x = 0; x < width; ++x)
					{
						WriteText(writer, std::to_string(Luminance(row[x])));
						// The line feed after the last value of a row both ends that value and
						// moves the decoder's graymap branch to the next row, so it cannot be
						// swapped for a space.
						WriteText(writer, (x + 1 < width) ? " " : "\n");
					}
					break;
				case PPMType::AsciiPPM:
					for (int32 x = 0; x < width; ++x)
					{
						WriteText(writer, std::to_string(row[x].r) + " " + std::to_string(row[x].g) + " " +
						                      std::to_string(row[x].b) + ((x + 1 < width) ? " " : "\n"));
					}
					break;
				case PPMType::BinaryPBM:
					for (int32 x = 0; x < width; x += 8)
					{
						uint8 byte = 0;
						for (int32 bit = 0; bit < 8 && x + bit < width; ++bit)
						{
							const Color c = row[x + bit];
							// Luminance's weights times 1000, compared in whole numbers without
							// rounding: grey 127 gives 127000 and is black, grey 128 gives 128000
							// and stays white.
							if (299 * c.r + 587 * c.g + 114 * c.b < 128000)
							{
								// Leftmost pixel in the highest bit, as decode expects. When the
								// width is not a multiple of 8, the unused low bits of the last
								// byte stay 0.
								byte |= uint8(0x80 >> bit);
							}
						}
						writer.write(&byte, 1);
					}
					break;
				case PPMType::BinaryPGM:
					for (int32 x = 0; x < width; ++x)
					{
						const uint8 g = Luminance(row[x]);
						writer.write(&g, 1);
					}
					break;
				default:
					for (int32 x = 0; x < width; ++x)
					{
						const uint8 rgb[3] = {row[x].r, row[x].g, row[x].b};
						writer.write(rgb, 3);
					}
					break;
			}
		}
		return true;
	}

	// Always writes the plain pixmap form, P3, as do the other overload and save; the remaining
	// forms are reached by calling Write with a type.
	ByteArray PPMEncoder::encode(const Image& image) const
	{
		MemoryWriter writer;
		if (!Write(image, writer, PPMType::AsciiPPM))
		{
			return ByteArray{};
		}
		return writer.retrieve();
	}

	bool PPMEncoder::encode(const Image& image, IWriter& writer) const
	{
		return Write(image, writer, PPMType::AsciiPPM);
	}

	bool PPMEncoder::save(const Image& image, const FilePathView path) const
	{
		BinaryWriter writer{path, OpenMode::Trunc};
		if (!writer.isOpen())
		{
			return false;
		}
		return Write(image, writer, PPMType::AsciiPPM);
	}
}

/*
 * Keeps a picture as one tightly packed array of colours plus its two sides, and gives access to
 * it by row, by point, by iterator or as raw bytes. Sources such as files, emoji and icons enter
 * through the constructors, and the result leaves through save, by being drawn onto another image,
 * or as polygons. Processing comes mostly in pairs: a member returning Image& for work on the
 * object itself, and a const member returning a new image. The small enums and named booleans
 * before the class are the options of those members. Every accessor depends on the sides matching
 * the pixel array.
 */
#pragma once
// Image: the engine's CPU-side raster, 8-bit RGBA pixels row after row.
// The unit of exchange between codecs, textures, fonts, the clipboard and screenshots.
#include "Array.hpp"
#include "Color.hpp"
#include "Common.hpp"
#include "ImageFormat.hpp"
#include "Palette.hpp"
#include "PointVector.hpp"
#include "String.hpp"
#include "Rect.hpp"
#include "Quad.hpp"

namespace zlv
{
	// Forward declarations are enough, as these types appear here only as const references.
	// Icon.hpp itself includes this header, so including it from here would make a cycle.
	struct Mat3x2;
	struct Emoji;
	struct Icon;

	// How Image::getPixel answers for a position outside the image.
	enum class ImageAddressMode : uint8
	{
		Repeat = 0,
		Mirror = 1,
		Clamp = 2,
		BorderBlack = 3,
		BorderWhite = 4,
	};

	// Option of the blur, gaussianBlur and bilateralFilter families, which default to Reflect_101;
	// medianBlur takes none.
	enum class BorderType : uint8
	{
		Replicate = 0,
		Reflect = 1,
		Reflect_101 = 2,
	};

	enum class AdaptiveThresholdMethod : uint8
	{
		Mean = 0,
		Gaussian = 1,
	};

	// The values are the neighbour counts themselves, 4 and 8, so they must not be used as
	// consecutive indices.
	enum class FloodFillConnectivity : uint8
	{
		Value4 = 4,
		Value8 = 8,
	};

	enum class InterpolationAlgorithm : uint8
	{
		Nearest = 0,
		Linear = 1,
		Cubic = 2,
		Area = 3,
		Lanczos = 4,
		// Lanczos when enlarging or shrinking gently, Area when shrinking a lot.
		Auto = 5,
	};

	// Named boolean arguments of the processing members.
	struct InvertColor
	{
		bool value = false;
		// Explicit, so a bare true or false does not convert: a call has to spell out
		// InvertColor::Yes or InvertColor::No, which keeps it readable.
		constexpr explicit InvertColor(bool v) noexcept : value(v) {}
		constexpr explicit operator bool() const noexcept { return value; }
		// Only declared here, because the struct is still incomplete inside its own body and a
		// constexpr member of its own type could not be defined yet.
		static const InvertColor Yes;
		static const InvertColor No;
	};
	// Being inline, the definition may appear in every source file that includes the header
	// without clashing at link time.
	inline constexpr InvertColor InvertColor::Yes{true};
	inline constexpr InvertColor InvertColor::No{false};

	// Taken by fit and fitted, where it defaults to Yes. As a type of its own it cannot be mixed
	// up with the interpolation argument that follows it.
	struct AllowScaleUp
	{
		bool value = true;
		constexpr explicit AllowScaleUp(bool v) noexcept : value(v) {}
		constexpr explicit operator bool() const noexcept { return value; }
		static const AllowScaleUp Yes;
		static const AllowScaleUp No;
	};
	inline constexpr AllowScaleUp AllowScaleUp::Yes{true};
	inline constexpr AllowScaleUp AllowScaleUp::No{false};

	// Whether outlines traced from an image keep their holes.
	struct AllowHoles
	{
		bool value = true;
		constexpr explicit AllowHoles(bool v) noexcept : value(v) {}
		constexpr explicit operator bool() const noexcept { return value; }
		static const AllowHoles Yes;
		static const AllowHoles No;
	};
	inline constexpr AllowHoles AllowHoles::Yes{true};
	inline constexpr AllowHoles AllowHoles::No{false};

	// Polygon appears below only in return types of declarations, which may be incomplete. Code
	// that calls those members needs Polygon.hpp.
	class Polygon;

	class Image
	{
	public:
		// Longest side an image may have; larger requests give an empty image.
		static constexpr uint32 MaxSide = 16384;

		using iterator = Array<Color>::iterator;
		using const_iterator = Array<Color>::const_iterator;

		Image() = default;
		// Explicit, so a plain number is not silently turned into an image when a function expects
		// one.
		explicit Image(size_t size);
		Image(size_t size, Color color);
		// The sides are unsigned: a negative int passed here becomes a value far above MaxSide and
		// falls under that limit's rule.
		Image(size_t width, size_t height);
		Image(size_t width, size_t height, Color color);
		explicit Image(Point size);
		Image(Point size, Color color);
		// Decodes a file or an embedded resource ("//name"); empty when it cannot be decoded.
		explicit Image(StringView path, ImageFormat format = ImageFormat::Unspecified);
		// Every pixel takes the colour's r, g, b and the alpha file's red value as alpha.
		Image(Color rgb, StringView alphaPath);
		// Two paths select this overload; a path followed by an ImageFormat selects the
		// single-file one.
		Image(StringView rgbPath, StringView alphaPath);
		// The emoji from the colour emoji face; empty when the face has no glyph for it.
		explicit Image(const Emoji& emoji);
		// The icon at the pixel size, from the face of the icon's own type.
		Image(const Icon& icon, int32 size);

		Image(const Image&) = default;
		// Written out because a memberwise move would leave the source's m_width and m_height at
		// their old values beside a pixel array that has been moved away.
		Image(Image&& other) noexcept;
		Image& operator=(const Image& other);
		Image& operator=(Image&& other) noexcept;
		~Image() = default;

		// Signed, so that expressions such as x - width() can go below zero without wrapping.
		// Sides up to MaxSide fit easily.
		[[nodiscard]] int32 width() const noexcept { return static_cast<int32>(m_width); }
		[[nodiscard]] int32 height() const noexcept { return static_cast<int32>(m_height); }
		[[nodiscard]] Point size() const noexcept { return Point{width(), height()}; }
		// The 32-bit product cannot overflow within MaxSide: 16384 x 16384 is 268435456 pixels.
		[[nodiscard]] uint32 num_pixels() const noexcept { return m_width * m_height; }
		// Bytes per row at 4 bytes a pixel, with no padding between rows; a width of 3 gives 12.
		[[nodiscard]] uint32 stride() const noexcept { return m_width * 4; }
		// Widened to size_t before multiplying, so the byte count is not limited to 32 bits where
		// size_t is larger. A 3 x 2 image gives 12 * 2 = 24.
		[[nodiscard]] size_t size_bytes() const noexcept { return size_t(stride()) * m_height; }
		// Looks at the pixel array and not at the sides, so whatever changes one has to change the
		// other.
		[[nodiscard]] bool isEmpty() const noexcept { return m_pixels.empty(); }
		explicit operator bool() const noexcept { return !isEmpty(); }

		// Row y; image[y][x] is pixel (x, y).
		[[nodiscard]] Color* operator[](size_t y) noexcept { return m_pixels.data() + y * m_width; }
		[[nodiscard]] const Color* operator[](size_t y) const noexcept { return m_pixels.data() + y * m_width; }
		// Does no range check of its own; pos has to lie inside the image. For positions that may
		// fall outside, getPixel takes an address mode.
		[[nodiscard]] Color& operator[](Point pos) noexcept
		{
			return m_pixels[size_t(pos.y) * m_width + size_t(pos.x)];
		}
		[[nodiscard]] const Color& operator[](Point pos) const noexcept
		{
			return m_pixels[size_t(pos.y) * m_width + size_t(pos.x)];
		}

		// The pointer lasts only until the pixel array is reallocated or replaced, for instance by
		// assigning a larger image.
		[[nodiscard]] Color* data() noexcept { return m_pixels.data(); }
		[[nodiscard]] const Color* data() const noexcept { return m_pixels.data(); }
		// Pixel (x, y) starts at byte y * stride() + x * 4; with a width of 3, pixel (1, 1) starts
		// at byte 12 + 4 = 16.
		[[nodiscard]] uint8* dataAsUint8() noexcept { return reinterpret_cast<uint8*>(m_pixels.data()); }
		[[nodiscard]] const uint8* dataAsUint8() const noexcept
		{
			return reinterpret_cast<const uint8*>(m_pixels.data());
		}
		// Const only, so the number of pixels cannot be changed behind the back of the two sides.
		[[nodiscard]] const Array<Color>& asArray() const noexcept { return m_pixels; }
		// Counted in pixels, not bytes.
		[[nodiscard]] size_t capacity() const noexcept { return m_pixels.capacity(); }

		// Iteration runs through row 0 from left to right, then row 1, and so on, with no marker
		// between rows.
		[[nodiscard]] iterator begin() noexcept { return m_pixels.begin(); }
		[[nodiscard]] iterator end() noexcept { return m_pixels.end(); }
		[[nodiscard]] const_iterator begin() const noexcept { return m_pixels.begin(); }
		[[nodiscard]] const_iterator end() const noexcept { return m_pixels.end(); }

		void fill(Color color) noexcept;
		void clear() noexcept;
		void release();
		void shrink_to_fit();
		void swap(Image& other) noexcept;
		// Copies through the copy constructor, for places where the copy should be visible in the
		// code.
		[[nodiscard]] Image cloned() const { return *this; }

		// Reinterprets the pixels in memory order under the new size (the picture is not rescaled).
		void resize(size_t width, size_t height);
		void resize(Point size);
		// Every pixel, old and new, becomes the colour.
		void resize(size_t width, size_t height, Color fill);
		void resize(Point size, Color fill);
		// With rows stored one after another, a change in the row count alone leaves index y *
		// width + x of every kept pixel as it was, which a change of width does not.
		void resizeRows(size_t rows, Color fill);

		// No field records the channel order, so the caller has to remember which order the pixels
		// are in.
		Image& RGBAtoBGRA() noexcept;
		bool applyAlphaFromRChannel(StringView alphaPath);
		// Returns a copy, not a reference, since a position outside the image has no pixel to
		// refer to. The mode comes with each call, so one image can be read under different rules.
		[[nodiscard]] Color getPixel(Point pos, ImageAddressMode mode) const noexcept;
		[[nodiscard]] Color getPixel(int32 x, int32 y, ImageAddressMode mode) const noexcept
		{
			return getPixel(Point{x, y}, mode);
		}

		// The result may be ignored without a compiler warning, so callers that care about failure
		// must test it.
		bool save(StringView path, ImageFormat format = ImageFormat::Unspecified) const;
		bool saveWithDialog() const;

		// Copying onto another image, clipped to it; nothing happens when dst is this image.
		const Image& overwrite(Image& dst, Point pos) const;
		const Image& overwrite(Image& dst, int32 x, int32 y) const { return overwrite(dst, Point{x, y}); }
		// Here and in the drawing members below, the object is the source and stays const; dst is
		// the image that changes. The int32 overloads only pack x and y into a Point.
		const Image& paint(Image& dst, Point pos, Color color = Palette::White) const;
		const Image& paint(Image& dst, int32 x, int32 y, Color color = Palette::White) const
		{
			return paint(dst, Point{x, y}, color);
		}
		const Image& stamp(Image& dst, Point pos, Color color = Palette::White) const;
		const Image& stamp(Image& dst, int32 x, int32 y, Color color = Palette::White) const
		{
			return stamp(dst, Point{x, y}, color);
		}
		const Image& overwriteAt(Image& dst, Point pos) const;
		const Image& overwriteAt(Image& dst, int32 x, int32 y) const { return overwriteAt(dst, Point{x, y}); }
		const Image& paintAt(Image& dst, Point pos, Color color = Palette::White) const;
		const Image& paintAt(Image& dst, int32 x, int32 y, Color color = Palette::White) const
		{
			return paintAt(dst, Point{x, y}, color);
		}
		const Image& stampAt(Image& dst, Point pos, Color color = Palette::White) const;
		const Image& stampAt(Image& dst, int32 x, int32 y, Color color = Palette::White) const
		{
			return stampAt(dst, Point{x, y}, color);
		}

		// Colour and pixel processing.
		Image& negate();
		// The const form hands back its result by value, so dropping it loses the work; hence the
		// nodiscard on these members. The Image& forms can be chained.
		[[nodiscard]] Image negated() const;
		Image& grayscale();
		[[nodiscard]] Image grayscaled() const;
		Image& sepia();
		[[nodiscard]] Image sepiaed() const;
		Image& posterize(int32 level);
		[[nodiscard]] Image posterized(int32 level) const;
		Image& brighten(int32 level);
		[[nodiscard]] Image brightened(int32 level) const;
		Image& gammaCorrect(double gamma);
		[[nodiscard]] Image gammaCorrected(double gamma) const;
		// The threshold is a uint8, so a larger integer wraps before the call: 300 arrives as 44.
		Image& threshold(uint8 threshold, InvertColor invertColor = InvertColor::No);
		[[nodiscard]] Image thresholded(uint8 threshold, InvertColor invertColor = InvertColor::No) const;
		// Takes no threshold because Otsu's method derives one from the image's own histogram.
		Image& threshold_Otsu(InvertColor invertColor = InvertColor::No);
		[[nodiscard]] Image thresholded_Otsu(InvertColor invertColor = InvertColor::No) const;
		Image& adaptiveThreshold(AdaptiveThresholdMethod method, int32 blockSize, double c,
		                         InvertColor invertColor = InvertColor::No);
		[[nodiscard]] Image adaptiveThresholded(AdaptiveThresholdMethod method, int32 blockSize, double c,
		                                        InvertColor invertColor = InvertColor::No) const;
		Image& blur(int32 size, BorderType borderType = BorderType::Reflect_101);
		// Two integers always mean x and y here. A BorderType is a scoped enum, so no integer can
		// land in its place by accident.
		Image& blur(int32 x, int32 y, BorderType borderType = BorderType::Reflect_101);
		[[nodiscard]] Image blurred(int32 size, BorderType borderType = BorderType::Reflect_101) const;
		[[nodiscard]] Image blurred(int32 x, int32 y, BorderType borderType = BorderType::Reflect_101) const;
		Image& gaussianBlur(int32 size, BorderType borderType = BorderType::Reflect_101);
		Image& gaussianBlur(int32 x, int32 y, BorderType borderType = BorderType::Reflect_101);
		[[nodiscard]] Image gaussianBlurred(int32 size, BorderType borderType = BorderType::Reflect_101) const;
		[[nodiscard]] Image gaussianBlurred(int32 x, int32 y, BorderType borderType = BorderType::Reflect_101) const;
		Image& medianBlur(int32 apertureSize);
		[[nodiscard]] Image medianBlurred(int32 apertureSize) const;
		// sigmaColor and sigmaSpace are neighbouring doubles; swapping them still compiles, so
		// mind the order.
		Image& bilateralFilter(int32 d, double sigmaColor, double sigmaSpace,
		                       BorderType borderType = BorderType::Reflect_101);
		[[nodiscard]] Image bilateralFiltered(int32 d, double sigmaColor, double sigmaSpace,
		                                      BorderType borderType = BorderType::Reflect_101) const;
		Image& dilate(int32 iterations = 1);
		[[nodiscard]] Image dilated(int32 iterations = 1) const;
		Image& erode(int32 iterations = 1);
		[[nodiscard]] Image eroded(int32 iterations = 1) const;
		// Both differences default to 0, which leaves no tolerance around the colour being
		// replaced.
		Image& floodFill(Point pos, Color color, FloodFillConnectivity connectivity = FloodFillConnectivity::Value4,
		                 int32 lowerDifference = 0, int32 upperDifference = 0);
		[[nodiscard]] Image floodFilled(Point pos, Color color,
		                                FloodFillConnectivity connectivity = FloodFillConnectivity::Value4,
		                                int32 lowerDifference = 0, int32 upperDifference = 0) const;
		Image& mosaic(int32 size);
		Image& mosaic(int32 width, int32 height);
		[[nodiscard]] Image mosaiced(int32 size) const;
		[[nodiscard]] Image mosaiced(int32 width, int32 height) const;
		Image& spread(int32 size);
		Image& spread(int32 x, int32 y);
		[[nodiscard]] Image spreaded(int32 size) const;
		[[nodiscard]] Image spreaded(int32 x, int32 y) const;

		// Geometry.
		Image& flip();
		[[nodiscard]] Image flipped() const;
		Image& mirror();
		[[nodiscard]] Image mirrored() const;
		// A quarter turn exchanges the sides, 3 x 2 becoming 2 x 3, so a width, stride or row
		// pointer read earlier must be fetched again.
		Image& rotate90();
		[[nodiscard]] Image rotated90() const;
		Image& rotate180();
		[[nodiscard]] Image rotated180() const;
		Image& rotate270();
		[[nodiscard]] Image rotated270() const;
		// Rotation by a free angle and the two warps exist only as const members that return a new
		// image; background defaults to Color(0, 0).
		[[nodiscard]] Image rotated(double angle, Color background = Color(0, 0)) const;
		[[nodiscard]] Image warpAffine(const Mat3x2& mat, Color background = Color(0, 0)) const;
		[[nodiscard]] Image warpPerspective(const Quad& quad, Color background = Color(0, 0)) const;
		Image& scale(int32 width, int32 height, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto);
		Image& scale(Point size, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto);
		// A single number is a factor, so scale(2) doubles and does not mean 2 pixels. Two numbers
		// are pixel sides: scale(0.5, 0.5) picks the int32 overload and truncates both to 0.
		Image& scale(double scaling, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto);
		[[nodiscard]] Image scaled(int32 width, int32 height,
		                           InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto) const;
		[[nodiscard]] Image scaled(Point size,
		                           InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto) const;
		[[nodiscard]] Image scaled(double scaling,
		                           InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto) const;
		Image& fit(int32 width, int32 height, AllowScaleUp allowScaleUp = AllowScaleUp::Yes,
		           InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto);
		Image& fit(Point size, AllowScaleUp allowScaleUp = AllowScaleUp::Yes,
		           InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto);
		[[nodiscard]] Image fitted(int32 width, int32 height, AllowScaleUp allowScaleUp = AllowScaleUp::Yes,
		                           InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto) const;
		[[nodiscard]] Image fitted(Point size, AllowScaleUp allowScaleUp = AllowScaleUp::Yes,
		                           InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto) const;
		[[nodiscard]] Image clipped(const Rect& rect) const;
		[[nodiscard]] Image clipped(int32 x, int32 y, int32 w, int32 h) const;
		[[nodiscard]] Image clipped(Point pos, int32 w, int32 h) const;
		[[nodiscard]] Image clipped(int32 x, int32 y, Point size) const;
		[[nodiscard]] Image clipped(Point pos, Point size) const;
		[[nodiscard]] Image squareClipped() const;
		Image& border(int32 thickness, Color color = Palette::White);
		// The widths go clockwise from the top, and all four are plain integers, so a wrong order
		// is not caught by the compiler.
		Image& border(int32 top, int32 right, int32 bottom, int32 left, Color color = Palette::White);
		[[nodiscard]] Image bordered(int32 thickness, Color color = Palette::White) const;
		[[nodiscard]] Image bordered(int32 top, int32 right, int32 bottom, int32 left,
		                             Color color = Palette::White) const;

		// Outlines of the pixels whose alpha (or red value) is above the threshold, in image coordinates; the
		// single forms give the largest polygon.
		[[nodiscard]] Array<Polygon> alphaToPolygons(uint32 threshold, AllowHoles allowHoles) const;
		[[nodiscard]] Array<Polygon> grayscaleToPolygons(uint32 threshold, AllowHoles allowHoles) const;
		// Above means strictly greater: with the default of 160, an alpha of 160 is outside and
		// 161 inside. A threshold of 255 or more leaves no pixel, as channels have 8 bits.
		[[nodiscard]] Polygon alphaToPolygon(uint32 threshold = 160, AllowHoles allowHoles = AllowHoles::Yes) const;
		[[nodiscard]] Polygon alphaToPolygonCentered(uint32 threshold = 160, AllowHoles allowHoles = AllowHoles::Yes) const;
		[[nodiscard]] Polygon grayscaleToPolygon(uint32 threshold = 160, AllowHoles allowHoles = AllowHoles::Yes) const;
		[[nodiscard]] Polygon grayscaleToPolygonCentered(uint32 threshold = 160,
		                                                 AllowHoles allowHoles = AllowHoles::Yes) const;

	private:
		// Must hold exactly m_width * m_height pixels in row order; the row, point and byte
		// accessors all compute positions from that.
		Array<Color> m_pixels;
		uint32 m_width = 0;
		uint32 m_height = 0;
	};

	// Found by argument-dependent lookup when generic code calls swap unqualified, so it uses the
	// member and not the moves of std::swap.
	inline void swap(Image& a, Image& b) noexcept
	{
		a.swap(b);
	}

	namespace ImageProcessing
	{
		// Every level of the mipmap chain below the image (the image itself is not included).
		[[nodiscard]] Array<Image> GenerateMips(const Image& src);
		// As src is not part of the result, entry 0 is already the first smaller level.
		[[nodiscard]] Array<Image> GenerateMips(const Image& src, size_t maxLevels);
		// The next smaller level of one image.
		[[nodiscard]] Image GenerateMip(const Image& src);
	}
}

/*
 * Holds a colour as four bytes, as four doubles or as hue, saturation and value, and lets each
 * form convert implicitly to the others. Byte colours widen by dividing by 255, while ColorF
 * narrows with clamping and rounding. HSV goes straight to bytes with its own rounding, which
 * wraps out-of-range channels instead of clamping them. The three types refer to one another, so
 * conversions that need a later type are only declared in the class and defined after HSV. Free
 * functions at the end repeat some static factories and build colours from a bare hue.
 */
#pragma once
// Color (8-bit RGBA, the pixel type of Image), ColorF (double RGBA) and HSV, with the conversions between them.
#include <cmath>
#include <type_traits>
#if defined(__x86_64__) && defined(__SSE2__)
#include <emmintrin.h>
#endif
#include "Common.hpp"
#include "PointVector.hpp"
#include "String.hpp"
#include "TextCodec.hpp"

namespace zlv
{
	struct Color;
	struct ColorF;
	struct HSV;

	namespace detail
	{
		// Truncates towards zero and keeps the low eight bits. NaN and values beyond the int64 range give 0,
		// so out-of-range inputs never reach an undefined float-to-integer conversion.
		[[nodiscard]] constexpr uint8 TruncToLow8(double v) noexcept
		{
#if defined(__x86_64__) && defined(__SSE2__)
			// Intrinsics cannot run during constant evaluation, so compile-time calls fall through
			// to the portable code below, which has to give the same bytes.
			if (not std::is_constant_evaluated())
			{
				// The hardware conversion answers 0x8000000000000000 (low byte 0) for NaN and overflow.
				return static_cast<uint8>(static_cast<uint64>(_mm_cvttsd_si64(_mm_set_sd(v))) & 0xFF);
			}
#endif
			// Written as a negated range test so that NaN, which fails both comparisons, is caught
			// too. The limit sits just under 2^63; doubles between the two are multiples of 1024,
			// so their low byte is 0 in the hardware path as well.
			if (!(v > -9.2e18 && v < 9.2e18))
			{
				return 0;
			}
			// Going through uint64 makes negative values wrap in two's complement: -1.5 truncates
			// to -1 and gives 255, while 300.0 gives 44.
			return static_cast<uint8>(static_cast<uint64>(static_cast<int64>(v)) & 0xFF);
		}
	}

	// Four 8-bit channels in the memory order r, g, b, a (a little-endian uint32 reads r | g << 8 | b << 16 | a << 24).
	struct Color
	{
		using value_type = uint8;

		// A default-constructed colour is transparent black, whereas the constructors taking
		// channel values default to an opaque alpha.
		value_type r = 0;
		value_type g = 0;
		value_type b = 0;
		value_type a = 0;

		Color() = default;
		constexpr Color(value_type _r, value_type _g, value_type _b, value_type _a = 255) noexcept
		    : r{_r}, g{_g}, b{_b}, a{_a}
		{
		}
		constexpr explicit Color(value_type rgb, value_type _a = 255) noexcept : r{rgb}, g{rgb}, b{rgb}, a{_a} {}
		// Replaces the alpha of rgb; the two alphas are not multiplied.
		constexpr Color(Color rgb, value_type _a) noexcept : r{rgb.r}, g{rgb.g}, b{rgb.b}, a{_a} {}
		constexpr Color(const ColorF& color) noexcept;
		constexpr Color(const ColorF& color, value_type _a) noexcept;
		constexpr Color(const HSV& hsv) noexcept;
		constexpr Color(const HSV& hsv, value_type _a) noexcept;
		// Parses a colour code ("#rgb", "#rgba", "#rrggbb", "#rrggbbaa"); anything else gives opaque black.
		explicit Color(StringView code) noexcept;

		constexpr Color& operator=(const ColorF& color) noexcept;
		constexpr Color& operator=(const HSV& hsv) noexcept;

		[[nodiscard]] constexpr Color operator~() const noexcept
		{
			// The subtraction is done in int and lies in 0 to 255, so the casts lose nothing.
			// Alpha is left alone, so inverting twice restores the colour.
			return {static_cast<value_type>(255 - r), static_cast<value_type>(255 - g),
			        static_cast<value_type>(255 - b), a};
		}
		[[nodiscard]] friend constexpr bool operator==(const Color&, const Color&) noexcept = default;

		// Channel setters keep the low eight bits of their argument; nothing is clamped.
		constexpr Color& setR(uint32 _r) noexcept
		{
			r = static_cast<value_type>(_r);
			return *this;
		}
		constexpr Color& setG(uint32 _g) noexcept
		{
			g = static_cast<value_type>(_g);
			return *this;
		}
		constexpr Color& setB(uint32 _b) noexcept
		{
			b = static_cast<value_type>(_b);
			return *this;
		}
		constexpr Color& setA(uint32 _a) noexcept
		{
			a = static_cast<value_type>(_a);
			return *this;
		}
		constexpr Color& setRGB(uint32 rgb) noexcept
		{
			r = g = b = static_cast<value_type>(rgb);
			return *this;
		}
		constexpr Color& setRGB(uint32 _r, uint32 _g, uint32 _b) noexcept
		{
			r = static_cast<value_type>(_r);
			g = static_cast<value_type>(_g);
			b = static_cast<value_type>(_b);
			return *this;
		}
		// Unlike setRGB, this also writes alpha, and resets it to 255 when the argument is left
		// out.
		constexpr Color& set(uint32 rgb, uint32 _a = 255) noexcept
		{
			setRGB(rgb);
			return setA(_a);
		}
		constexpr Color& set(uint32 _r, uint32 _g, uint32 _b, uint32 _a = 255) noexcept
		{
			setRGB(_r, _g, _b);
			return setA(_a);
		}
		constexpr Color& set(Color color) noexcept { return *this = color; }
		[[nodiscard]] constexpr Color withAlpha(uint32 _a) const noexcept
		{
			return {r, g, b, static_cast<value_type>(_a)};
		}

		[[nodiscard]] constexpr value_type grayscale0_255() const noexcept
		{
			// The weights add up to 1 and the fraction is dropped, not rounded: (10, 20, 30) gives
			// 11.74 + 2.99 + 3.42 = 18.15, stored as 18.
			return static_cast<value_type>((g * 0.587 + r * 0.299) + b * 0.114);
		}
		[[nodiscard]] constexpr double grayscale() const noexcept
		{
			// Dividing the weights by 255 brings the result to the unit range without a separate
			// division of the sum.
			return (g * (0.587 / 255.0) + r * (0.299 / 255.0)) + b * (0.114 / 255.0);
		}
		[[nodiscard]] constexpr value_type minRGBComponent() const noexcept
		{
			value_type m = (g < r) ? g : r;
			return (b < m) ? b : m;
		}
		[[nodiscard]] constexpr value_type maxRGBComponent() const noexcept
		{
			value_type m = (g > r) ? g : r;
			return (b > m) ? b : m;
		}
		[[nodiscard]] constexpr value_type minComponent() const noexcept
		{
			const value_type m = minRGBComponent();
			return (a < m) ? a : m;
		}
		[[nodiscard]] constexpr value_type maxComponent() const noexcept
		{
			const value_type m = maxRGBComponent();
			return (a > m) ? a : m;
		}
		[[nodiscard]] constexpr uint32 asUint32() const noexcept
		{
			// Built with shifts, so the value does not depend on the machine's byte order: (1, 2,
			// 3, 4) gives 0x04030201. FromABGR is the inverse; FromRGBA expects the opposite
			// order.
			return static_cast<uint32>(r) | (static_cast<uint32>(g) << 8) | (static_cast<uint32>(b) << 16) |
			       (static_cast<uint32>(a) << 24);
		}
		[[nodiscard]] constexpr Color lerp(Color other, double t) const noexcept
		{
			// The bytes promote to int, so the differences may be negative. Results are truncated,
			// giving 127 halfway from 0 to 255, and t is not limited: t = 2 over the same span
			// gives 510, which wraps to 254.
			return {detail::TruncToLow8((other.r - r) * t + r), detail::TruncToLow8((other.g - g) * t + g),
			        detail::TruncToLow8((other.b - b) * t + b), detail::TruncToLow8((other.a - a) * t + a)};
		}
		[[nodiscard]] Color gamma(double gammaValue) const noexcept
		{
			// Handled apart because the exponent below is a reciprocal; a zero gamma would divide
			// by zero.
			if (gammaValue <= 0)
			{
				return {0, 0, 0, a};
			}
			// A gamma above 1 makes the exponent smaller than 1 and brightens the middle tones:
			// channel 64 with gamma 2 becomes about 127.7 and is stored as 127. Channels 0 and 255
			// stay put.
			const double e = 1.0 / gammaValue;
			return {detail::TruncToLow8(std::pow(r / 255.0, e) * 255.0),
			        detail::TruncToLow8(std::pow(g / 255.0, e) * 255.0),
			        detail::TruncToLow8(std::pow(b / 255.0, e) * 255.0), a};
		}
		// Returns ColorF so that the curve's result is not rounded back to 8 bits.
		[[nodiscard]] ColorF applySRGBCurve() const noexcept;
		[[nodiscard]] ColorF removeSRGBCurve() const noexcept;
		// Six upper-case hexadecimal digits of r, g, b (alpha omitted), no prefix.
		[[nodiscard]] String toHex() const;
		[[nodiscard]] uint64 hash() const noexcept { return HashFNV1a64(this, sizeof(*this)); }

		[[nodiscard]] static constexpr Color Zero() noexcept { return {0, 0, 0, 0}; }
		// Unit value to channel: 1 and above give 255, 0 and below (and NaN) give 0, otherwise x·255 + 0.5 truncated.
		[[nodiscard]] static constexpr value_type ToUint8(double x) noexcept
		{
			if (x >= 1.0)
			{
				return 255;
			}
			if (!(x > 0.0))
			{
				return 0;
			}
			// Since x is below 1 here, the sum stays under 255.5 and the cast cannot overflow a
			// byte. An x of 0.5 gives 128.
			return static_cast<value_type>(x * 255.0 + 0.5);
		}
		[[nodiscard]] static constexpr value_type ToUint8(float x) noexcept
		{
			if (x >= 1.0f)
			{
				return 255;
			}
			if (!(x > 0.0f))
			{
				return 0;
			}
			// Widened to double first, so a float rounds the same way as the equal double does in
			// the other overload.
			return static_cast<value_type>(static_cast<double>(x) * 255.0 + 0.5);
		}
		[[nodiscard]] static constexpr Color FromRGBA(uint32 rgba) noexcept
		{
			// Red is in the top byte, as in a hexadecimal literal written in reading order:
			// 0x11223344 gives r 0x11, g 0x22, b 0x33 and a 0x44.
			return {static_cast<value_type>(rgba >> 24), static_cast<value_type>((rgba >> 16) & 0xFF),
			        static_cast<value_type>((rgba >> 8) & 0xFF), static_cast<value_type>(rgba & 0xFF)};
		}
		[[nodiscard]] static constexpr Color FromABGR(uint32 abgr) noexcept
		{
			// Red is in the low byte, so this undoes asUint32.
			return {static_cast<value_type>(abgr & 0xFF), static_cast<value_type>((abgr >> 8) & 0xFF),
			        static_cast<value_type>((abgr >> 16) & 0xFF), static_cast<value_type>(abgr >> 24)};
		}
		// (255, 255, 255, alpha), the alpha keeping its low eight bits.
		[[nodiscard]] static constexpr Color Alpha(uint32 alpha) noexcept
		{
			return {255, 255, 255, static_cast<value_type>(alpha)};
		}
		// Grey from a unit value.
		[[nodiscard]] static constexpr Color ToColor(double x) noexcept
		{
			const value_type u = ToUint8(x);
			return {u, u, u, 255};
		}
		[[nodiscard]] static constexpr Color ToColor(float x) noexcept
		{
			const value_type u = ToUint8(x);
			return {u, u, u, 255};
		}
	};
	// Also guarantees that there is no padding, which matters because hash() reads the raw bytes
	// of the object.
	static_assert(sizeof(Color) == 4);

	// Double-precision RGBA, nominally 0 to 1 (not enforced). Same layout as Vec4.
	struct ColorF
	{
		using value_type = double;

		value_type r = 0;
		value_type g = 0;
		value_type b = 0;
		value_type a = 0;

		ColorF() = default;
		constexpr ColorF(value_type _r, value_type _g, value_type _b, value_type _a = 1.0) noexcept
		    : r{_r}, g{_g}, b{_b}, a{_a}
		{
		}
		constexpr explicit ColorF(value_type rgb, value_type _a = 1.0) noexcept : r{rgb}, g{rgb}, b{rgb}, a{_a} {}
		constexpr ColorF(const ColorF& rgb, value_type _a) noexcept : r{rgb.r}, g{rgb.g}, b{rgb.b}, a{_a} {}
		constexpr explicit ColorF(const Vec3& rgb, value_type _a = 1.0) noexcept : r{rgb.x}, g{rgb.y}, b{rgb.z}, a{_a}
		{
		}
		constexpr explicit ColorF(const Vec4& rgba) noexcept : r{rgba.x}, g{rgba.y}, b{rgba.z}, a{rgba.w} {}
		// Dividing by 255 maps 0 and 255 exactly to 0 and 1, and ToUint8 brings every byte value
		// back unchanged.
		constexpr ColorF(Color color) noexcept
		    : r{color.r / 255.0}, g{color.g / 255.0}, b{color.b / 255.0}, a{color.a / 255.0}
		{
		}
		constexpr ColorF(Color color, value_type _a) noexcept
		    : r{color.r / 255.0}, g{color.g / 255.0}, b{color.b / 255.0}, a{_a}
		{
		}
		constexpr ColorF(const HSV& hsv) noexcept;
		constexpr ColorF(const HSV& hsv, value_type _a) noexcept;
		// Parses through Color, so the channels are multiples of 1/255 and a code that cannot be
		// parsed gives opaque black.
		explicit ColorF(StringView code) noexcept : ColorF(Color(code)) {}

		ColorF(const ColorF&) = default;
		ColorF& operator=(const ColorF&) = default;
		constexpr ColorF& operator=(Color color) noexcept { return *this = ColorF(color); }
		constexpr ColorF& operator=(const HSV& hsv) noexcept;

		[[nodiscard]] constexpr value_type elem(size_t index) const noexcept
		{
			// An index past 3 reads as 0.0 instead of running out of the object.
			return (index == 0) ? r : (index == 1) ? g : (index == 2) ? b : (index == 3) ? a : 0.0;
		}

		// Sums, differences and scalar products act on r, g, b; alpha stays the left operand's.
		[[nodiscard]] constexpr ColorF operator+(const ColorF& c) const noexcept
		{
			return {r + c.r, g + c.g, b + c.b, a};
		}
		[[nodiscard]] constexpr ColorF operator-(const ColorF& c) const noexcept
		{
			return {r - c.r, g - c.g, b - c.b, a};
		}
		[[nodiscard]] constexpr ColorF operator*(double s) const noexcept { return {r * s, g * s, b * s, a}; }
		// Unlike the sum and the scalar product, this multiplies alpha too, so it can serve as a
		// tint: multiplying by (1, 1, 1, 0.5) halves the opacity and keeps the colour.
		[[nodiscard]] constexpr ColorF operator*(const ColorF& c) const noexcept
		{
			return {r * c.r, g * c.g, b * c.b, a * c.a};
		}
		[[nodiscard]] friend constexpr ColorF operator*(double s, const ColorF& c) noexcept
		{
			return {s * c.r, s * c.g, s * c.b, c.a};
		}
		constexpr ColorF& operator+=(const ColorF& c) noexcept { return *this = *this + c; }
		constexpr ColorF& operator-=(const ColorF& c) noexcept { return *this = *this - c; }
		constexpr ColorF& operator*=(double s) noexcept { return *this = *this * s; }
		constexpr ColorF& operator*=(const ColorF& c) noexcept { return *this = *this * c; }
		[[nodiscard]] friend constexpr bool operator==(const ColorF&, const ColorF&) noexcept = default;

		constexpr ColorF& setR(double _r) noexcept
		{
			r = _r;
			return *this;
		}
		constexpr ColorF& setG(double _g) noexcept
		{
			g = _g;
			return *this;
		}
		constexpr ColorF& setB(double _b) noexcept
		{
			b = _b;
			return *this;
		}
		constexpr ColorF& setA(double _a) noexcept
		{
			a = _a;
			return *this;
		}
		constexpr ColorF& setRGB(double rgb) noexcept
		{
			r = g = b = rgb;
			return *this;
		}
		constexpr ColorF& setRGB(double _r, double _g, double _b) noexcept
		{
			r = _r;
			g = _g;
			b = _b;
			return *this;
		}
		// Alpha is written as well and becomes 1 when omitted; use setRGB to keep the current one.
		constexpr ColorF& set(double rgb, double _a = 1.0) noexcept { return *this = ColorF{rgb, _a}; }
		constexpr ColorF& set(double _r, double _g, double _b, double _a = 1.0) noexcept
		{
			return *this = ColorF{_r, _g, _b, _a};
		}
		constexpr ColorF& set(const ColorF& color) noexcept { return *this = color; }
		[[nodiscard]] constexpr ColorF withAlpha(double _a) const noexcept { return {r, g, b, _a}; }

		[[nodiscard]] constexpr double grayscale() const noexcept { return (g * 0.587 + r * 0.299) + b * 0.114; }
		// Scans r, g, b (, a) in order and keeps the first extreme.
		[[nodiscard]] constexpr double minRGBComponent() const noexcept
		{
			// The comparisons are false for NaN, so a NaN in g or b is passed over, while a NaN in
			// r stays to the end.
			double m = r;
			m = (g < m) ? g : m;
			return (b < m) ? b : m;
		}
		[[nodiscard]] constexpr double maxRGBComponent() const noexcept
		{
			double m = r;
			m = (g > m) ? g : m;
			return (b > m) ? b : m;
		}
		[[nodiscard]] constexpr double minComponent() const noexcept
		{
			const double m = minRGBComponent();
			return (a < m) ? a : m;
		}
		[[nodiscard]] constexpr double maxComponent() const noexcept
		{
			const double m = maxRGBComponent();
			return (a > m) ? a : m;
		}
		[[nodiscard]] constexpr ColorF lerp(const ColorF& other, double t) const noexcept
		{
			// Neither t nor the result is clamped, so a t outside 0 to 1 extrapolates beyond the
			// two colours.
			return {(other.r - r) * t + r, (other.g - g) * t + g, (other.b - b) * t + b, (other.a - a) * t + a};
		}
		[[nodiscard]] ColorF gamma(double gammaValue) const noexcept
		{
			if (gammaValue <= 0)
			{
				return {0, 0, 0, a};
			}
			const double e = 1.0 / gammaValue;
			// Nothing is clamped, so channels above 1 stay above 1. A negative channel gives NaN
			// for a fractional exponent, and toColor turns NaN into 0.
			return {std::pow(r, e), std::pow(g, e), std::pow(b, e), a};
		}
		// Linear light to sRGB.
		[[nodiscard]] ColorF applySRGBCurve() const noexcept { return {ApplySRGB(r), ApplySRGB(g), ApplySRGB(b), a}; }
		// sRGB to linear light.
		[[nodiscard]] ColorF removeSRGBCurve() const noexcept
		{
			return {RemoveSRGB(r), RemoveSRGB(g), RemoveSRGB(b), a};
		}

		[[nodiscard]] constexpr Color toColor() const noexcept
		{
			// This is where out-of-range channels are clamped: 1.2 becomes 255 and -0.1 becomes 0.
			return {Color::ToUint8(r), Color::ToUint8(g), Color::ToUint8(b), Color::ToUint8(a)};
		}
		[[nodiscard]] constexpr Float4 toFloat4() const noexcept
		{
			return {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a)};
		}
		[[nodiscard]] constexpr Vec4 toVec4() const noexcept { return {r, g, b, a}; }

		[[nodiscard]] constexpr Vec2 rg() const noexcept { return {r, g}; }
		[[nodiscard]] constexpr Vec2 gb() const noexcept { return {g, b}; }
		[[nodiscard]] constexpr Vec2 ba() const noexcept { return {b, a}; }
		[[nodiscard]] constexpr Vec3 rgb() const noexcept { return {r, g, b}; }
		[[nodiscard]] constexpr Vec3 gba() const noexcept { return {g, b, a}; }
		[[nodiscard]] constexpr Vec3 bgr() const noexcept { return {b, g, r}; }
		[[nodiscard]] constexpr Vec4 rgba() const noexcept { return {r, g, b, a}; }
		[[nodiscard]] constexpr Vec4 rgb0() const noexcept { return {r, g, b, 0.0}; }
		[[nodiscard]] constexpr Vec4 rgb1() const noexcept { return {r, g, b, 1.0}; }
		[[nodiscard]] constexpr Vec4 argb() const noexcept { return {a, r, g, b}; }
		[[nodiscard]] constexpr Vec4 abgr() const noexcept { return {a, b, g, r}; }

		[[nodiscard]] uint64 hash() const noexcept { return HashFNV1a64(this, sizeof(*this)); }

		[[nodiscard]] static constexpr ColorF Zero() noexcept { return {0.0, 0.0, 0.0, 0.0}; }
		[[nodiscard]] static constexpr ColorF One() noexcept { return {1.0, 1.0, 1.0, 1.0}; }
		[[nodiscard]] static constexpr ColorF AlphaF(double alpha) noexcept { return {1.0, 1.0, 1.0, alpha}; }
		[[nodiscard]] static constexpr ColorF Transparency(double transparency) noexcept
		{
			return {1.0, 1.0, 1.0, 1.0 - transparency};
		}

	private:
		// A linear piece near black joins a power curve; at the threshold the linear piece reaches
		// about 0.04045, the limit RemoveSRGB tests. Negative values take the linear piece, so pow
		// gets no negative base. An input of 0.5 gives about 0.735.
		[[nodiscard]] static double ApplySRGB(double c) noexcept
		{
			// A NaN channel takes the power branch on purpose (the comparison is false).
			return (c < 0.0031308) ? (c * 12.92) : (1.055 * std::pow(c, 1.0 / 2.4) - 0.055);
		}
		[[nodiscard]] static double RemoveSRGB(double c) noexcept
		{
			// The inverse of ApplySRGB, piece by piece: 0.5 gives about 0.214, and negative values
			// again stay on the linear piece.
			return (c < 0.04045) ? (c / 12.92) : std::pow((c + 0.055) / 1.055, 2.4);
		}
	};
	static_assert(sizeof(ColorF) == sizeof(Vec4));

	// Hue in degrees (any value, taken modulo 360), saturation, value and alpha.
	struct HSV
	{
		using value_type = double;

		value_type h = 0;
		value_type s = 0;
		value_type v = 0;
		// Alpha starts at 1 here, so a default HSV is opaque black, while default Color and ColorF
		// are transparent.
		value_type a = 1;

		HSV() = default;
		// A lone number is a hue at full saturation and value, not a grey as in Color and ColorF.
		constexpr explicit HSV(value_type _h, value_type _a = 1.0) noexcept : h{_h}, s{1.0}, v{1.0}, a{_a} {}
		constexpr HSV(value_type _h, value_type _s, value_type _v, value_type _a = 1.0) noexcept
		    : h{_h}, s{_s}, v{_v}, a{_a}
		{
		}
		constexpr HSV(const HSV& hsv, value_type _a) noexcept : h{hsv.h}, s{hsv.s}, v{hsv.v}, a{_a} {}
		constexpr HSV(Color color) noexcept : HSV(ColorF(color)) {}
		constexpr HSV(const ColorF& color) noexcept;
		HSV(const HSV&) = default;
		HSV& operator=(const HSV&) = default;

		[[nodiscard]] constexpr value_type elem(size_t index) const noexcept
		{
			return (index == 0) ? h : (index == 1) ? s : (index == 2) ? v : (index == 3) ? a : 0.0;
		}

		// Hue is summed without wrapping; saturation and value are clamped to [0, 1]; alpha stays the left operand's.
		[[nodiscard]] constexpr HSV operator+(const HSV& o) const noexcept
		{
			// 350 + 20 is kept as 370; HueSector reduces it to 10 when the colour is converted.
			return {h + o.h, Clamp01(s + o.s), Clamp01(v + o.v), a};
		}
		[[nodiscard]] constexpr HSV operator-(const HSV& o) const noexcept
		{
			return {h - o.h, Clamp01(s - o.s), Clamp01(v - o.v), a};
		}
		[[nodiscard]] friend constexpr bool operator==(const HSV&, const HSV&) noexcept = default;

		constexpr HSV& setH(double _h) noexcept
		{
			h = _h;
			return *this;
		}
		constexpr HSV& setS(double _s) noexcept
		{
			s = _s;
			return *this;
		}
		constexpr HSV& setV(double _v) noexcept
		{
			v = _v;
			return *this;
		}
		constexpr HSV& setA(double _a) noexcept
		{
			a = _a;
			return *this;
		}
		constexpr HSV& setHSV(double _h, double _s, double _v) noexcept
		{
			h = _h;
			s = _s;
			v = _v;
			return *this;
		}
		constexpr HSV& set(double _h, double _s, double _v, double _a = 1.0) noexcept
		{
			return *this = HSV{_h, _s, _v, _a};
		}
		constexpr HSV& set(const HSV& hsv) noexcept { return *this = hsv; }
		[[nodiscard]] constexpr HSV withAlpha(double _a) const noexcept { return {h, s, v, _a}; }
		// The hue is interpolated numerically, not along the shorter arc.
		[[nodiscard]] constexpr HSV lerp(const HSV& o, double t) const noexcept
		{
			// Going from hue 350 to hue 10 passes through 180 at t = 0.5. For the short way round,
			// give the end as 370.
			return {(o.h - h) * t + h, (o.s - s) * t + s, (o.v - v) * t + v, (o.a - a) * t + a};
		}

		[[nodiscard]] constexpr ColorF toColorF() const noexcept { return toColorF(a); }
		[[nodiscard]] constexpr ColorF toColorF(double alpha) const noexcept;
		// Alpha is clamped by ToUint8, whereas the three colour channels go through ToByte, which
		// wraps.
		[[nodiscard]] constexpr Color toColor() const noexcept { return ToColorBytes(Color::ToUint8(a)); }
		[[nodiscard]] constexpr Color toColor(uint32 alpha) const noexcept
		{
			// Takes alpha as a byte value from 0 to 255 and keeps its low eight bits, unlike
			// toColorF(double), which takes a unit value.
			return ToColorBytes(static_cast<uint8>(alpha));
		}
		[[nodiscard]] ColorF applySRGBCurve() const noexcept { return toColorF().applySRGBCurve(); }
		[[nodiscard]] ColorF removeSRGBCurve() const noexcept { return toColorF().removeSRGBCurve(); }

		[[nodiscard]] constexpr Vec3 hsv() const noexcept { return {h, s, v}; }
		[[nodiscard]] constexpr Vec4 hsva() const noexcept { return {h, s, v, a}; }
		[[nodiscard]] uint64 hash() const noexcept { return HashFNV1a64(this, sizeof(*this)); }

		[[nodiscard]] static constexpr HSV Zero() noexcept { return {0.0, 0.0, 0.0, 0.0}; }

		// The six candidate channels of a hue: sector 0..5 and the fraction within it.
		struct Sector
		{
			int32 index;
			double fraction;
		};
		[[nodiscard]] static constexpr Sector HueSector(double hue) noexcept
		{
			const double H = hue / 360.0;
			// The negated test also catches NaN. A finite hue this large is a whole number of
			// turns as a double, so H - H = 0 is its true fraction, while for infinity and NaN the
			// same expression gives NaN.
			if (!(H > -9.2e18 && H < 9.2e18))
			{
				// NaN and infinite hues have no sector; the NaN fraction carries through to the channels.
				return {0, H - H};
			}
			// Subtracting the floor wraps negative hues upwards: -30 is -1/12 of a turn, becomes
			// 11/12 and then 5.5, meaning sector 5 with fraction 0.5.
			const double F = (H - std::floor(H)) * 6.0;
			int32 i = static_cast<int32>(F);
			double f = F - i;
			// H - floor(H) can round to exactly 1 for a hue just below a multiple of 360: that is sector 0.
			if (i >= 6)
			{
				i = 0;
				f = 0.0;
			}
			return {i, f};
		}

	private:
		[[nodiscard]] static constexpr double Clamp01(double x) noexcept
		{
			// NaN passes both comparisons unchanged and is returned as NaN.
			x = (x < 0.0) ? 0.0 : x;
			return (x > 1.0) ? 1.0 : x;
		}
		// Rounds like Color::ToUint8 but does not clamp: 1.2 gives 306.5, truncated to 306 and
		// wrapped to 50. NaN gives 0.
		[[nodiscard]] static constexpr uint8 ToByte(double x) noexcept { return detail::TruncToLow8(x * 255.0 + 0.5); }
		[[nodiscard]] constexpr Color ToColorBytes(uint8 alpha) const noexcept
		{
			const Sector sec = HueSector(h);
			const double f = sec.fraction;
			// For s and v in the unit range, v is the largest channel and p the smallest; q falls
			// from v to p across a sector and t rises from p to v. Hue 30 at full saturation and
			// value has fraction 0.5, so t is 0.5 and the bytes are (255, 128, 0).
			const double p = (1.0 - s) * v;
			const double q = (1.0 - s * f) * v;
			const double t = (1.0 - (1.0 - f) * s) * v;
			const uint8 P = ToByte(p), Q = ToByte(q), T = ToByte(t), V = ToByte(v);
			// Even sectors use the rising T and odd ones the falling Q, which makes neighbouring
			// sectors meet without a jump. The default case is sector 5. HSV::toColorF has the
			// same table in doubles, so change both together.
			switch (sec.index)
			{
				case 0:
					return {V, T, P, alpha};
				case 1:
					return {Q, V, P, alpha};
				case 2:
					return {P, V, T, alpha};
				case 3:
					return {P, Q, V, alpha};
				case 4:
					return {T, P, V, alpha};
				default:
					return {V, P, Q, alpha};
			}
		}
	};
	static_assert(sizeof(HSV) == sizeof(Vec4));

	constexpr ColorF HSV::toColorF(double alpha) const noexcept
	{
		// Hue 210, saturation 0.5 and value 0.8 fall in sector 3 with fraction 0.5, so p is 0.4, q
		// is 0.6 and the result is (0.4, 0.6, 0.8). Saturation and value are not clamped, and the
		// alpha argument replaces the stored one.
		const Sector sec = HueSector(h);
		const double f = sec.fraction;
		const double p = (1.0 - s) * v;
		const double q = (1.0 - s * f) * v;
		const double t = (1.0 - (1.0 - f) * s) * v;
		switch (sec.index)
		{
			case 0:
				return {v, t, p, alpha};
			case 1:
				return {q, v, p, alpha};
			case 2:
				return {p, v, t, alpha};
			case 3:
				return {p, q, v, alpha};
			case 4:
				return {t, p, v, alpha};
			default:
				return {v, p, q, alpha};
		}
	}

	constexpr HSV::HSV(const ColorF& color) noexcept : a{color.a}
	{
		double R = color.r, G = color.g, B = color.b;
		// The two swaps below put the largest channel in R, and K records the hue offset that
		// undoes them. It is 0 or -360 when red is largest, -120 for green and 240 for blue.
		double K = 0.0;
		if (G < B)
		{
			const double tmp = G;
			G = B;
			B = tmp;
			K = -360.0;
		}
		if (R < G)
		{
			const double tmp = R;
			R = G;
			G = tmp;
			// Without the first swap K becomes -120; after it, -120 + 360 = 240.
			K = -120.0 - K;
		}
		const double chroma = R - ((G < B) ? G : B);
		// The tiny term prevents 0 / 0 for black, and in the hue below for greys, which get
		// saturation 0 and hue 0. It is too small to affect ordinary channel values.
		s = chroma / (R + 1e-20);
		// For (0.4, 0.6, 0.8) both swaps happen and chroma is 0.4, so this gives (0.4 - 0.6) * 60
		// / 0.4 + 240 = 210.
		const double hh = (G - B) * 60.0 / (chroma + 1e-20) + K;
		// The negative offsets yield the hue with its sign reversed: (1, 0, 0.5) gives 30 - 360 =
		// -330, hence hue 330.
		h = (hh < 0.0) ? -hh : hh;
		v = R;
	}

	constexpr Color::Color(const ColorF& color) noexcept
	    : r{ToUint8(color.r)}, g{ToUint8(color.g)}, b{ToUint8(color.b)}, a{ToUint8(color.a)}
	{
	}
	constexpr Color::Color(const ColorF& color, value_type _a) noexcept
	    : r{ToUint8(color.r)}, g{ToUint8(color.g)}, b{ToUint8(color.b)}, a{_a}
	{
	}
	// Goes straight to bytes without passing through ColorF, so value or saturation outside the
	// unit range wraps here, while Color(ColorF(hsv)) clamps.
	constexpr Color::Color(const HSV& hsv) noexcept : Color(hsv.toColor()) {}
	// The given byte stands in for the alpha held in hsv, which is ignored.
	constexpr Color::Color(const HSV& hsv, value_type _a) noexcept : Color(hsv.toColor(_a)) {}
	constexpr Color& Color::operator=(const ColorF& color) noexcept
	{
		return *this = Color(color);
	}
	constexpr Color& Color::operator=(const HSV& hsv) noexcept
	{
		return *this = hsv.toColor();
	}
	inline ColorF Color::applySRGBCurve() const noexcept
	{
		return ColorF(*this).applySRGBCurve();
	}
	inline ColorF Color::removeSRGBCurve() const noexcept
	{
		return ColorF(*this).removeSRGBCurve();
	}

	constexpr ColorF::ColorF(const HSV& hsv) noexcept : ColorF(hsv.toColorF()) {}
	constexpr ColorF::ColorF(const HSV& hsv, value_type _a) noexcept : ColorF(hsv.toColorF(_a)) {}
	constexpr ColorF& ColorF::operator=(const HSV& hsv) noexcept
	{
		return *this = hsv.toColorF();
	}

	// The free forms of the static members (the script bindings use these).
	[[nodiscard]] constexpr Color Alpha(uint32 alpha) noexcept { return Color::Alpha(alpha); }
	[[nodiscard]] constexpr Color ToColor(double x) noexcept { return Color::ToColor(x); }
	[[nodiscard]] constexpr Color ToColor(float x) noexcept { return Color::ToColor(x); }
	[[nodiscard]] constexpr ColorF AlphaF(double alpha) noexcept { return ColorF::AlphaF(alpha); }
	[[nodiscard]] constexpr ColorF Transparency(double transparency) noexcept { return ColorF::Transparency(transparency); }
	[[nodiscard]] constexpr Color HueToColor(double hue) noexcept
	{
		// The unsigned literal selects the overload that takes alpha as a byte, so the result is
		// opaque. Hue 120 gives (0, 255, 0).
		return HSV{hue, 1.0, 1.0}.toColor(255u);
	}
	[[nodiscard]] constexpr ColorF HueToColorF(double hue) noexcept
	{
		// Here alpha is a unit value, so 1.0 is the opaque counterpart of the 255 used in
		// HueToColor.
		return HSV{hue, 1.0, 1.0}.toColorF(1.0);
	}

	// The colour-code parser behind Color(StringView): opaque black unless the length is 4, 5, 7 or 9.
	[[nodiscard]] Color ParseColorCode(StringView code) noexcept;

	struct FormatState;
	// "(r, g, b, a)": integers for Color, reals with the state's decimal places for ColorF and HSV.
	void FormatTo(FormatState& state, const Color& value);
	void FormatTo(FormatState& state, const ColorF& value);
	void FormatTo(FormatState& state, const HSV& value);
}

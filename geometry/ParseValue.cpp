/*
 * Parses geometry and colour values from text such as "(1, 2)" or "((0, 0), (1, 1))". A Scanner
 * walks the text once and remembers the first failure, so the readers can run through a whole
 * value and test ok() once before building the result. Flat and nested readers fill plain arrays,
 * a Read specialisation per type turns the array into the value, and a macro at the end wraps each
 * of them as a throwing Parse and a ParseOpt that returns none.
 */
#include "zlv/ParseValue.hpp"
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include "zlv/Bezier2.hpp"
#include "zlv/Bezier3.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Circular.hpp"
#include "zlv/Color.hpp"
#include "zlv/Ellipse.hpp"
#include "zlv/Line.hpp"
#include "zlv/Mat3x2.hpp"
#include "zlv/Parse.hpp"
#include "zlv/PointVector.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/Triangle.hpp"

namespace zlv
{
	namespace
	{
		// Reads text the way a classic-locale input stream extracts items: blanks are skipped before every item,
		// the first failure sticks, and every later read fails too.
		class Scanner
		{
		public:
			explicit Scanner(StringView text) noexcept : m_text{text} {}

			[[nodiscard]] bool ok() const noexcept { return m_ok; }

			// Returns the next non-blank character, or 0 on failure. The text itself could hold a
			// 0, so ok() is what tells the two apart.
			char32 readChar() noexcept
			{
				skipBlanks();
				if (not m_ok || m_pos >= m_text.size())
				{
					m_ok = false;
					return 0;
				}
				return m_text[m_pos++];
			}

			// Brackets and commas pass through here without being compared to anything: one
			// non-blank character must be present, but which one does not matter, so "[1; 2]"
			// reads like "(1, 2)".
			void skipChar() noexcept { (void)readChar(); }

			// A white-space-delimited word; empty (and failing) when none follows.
			std::u32string readWord() noexcept
			{
				skipBlanks();
				std::u32string word;
				while (m_ok && m_pos < m_text.size() && not IsBlank(m_text[m_pos]))
				{
					word.push_back(m_text[m_pos++]);
				}
				if (word.empty())
				{
					m_ok = false;
				}
				return word;
			}

			// takeNumber() has already settled which characters belong to the number, so words
			// such as "inf" or "nan" and hexadecimal forms never reach the C library.
			template <class Float>
			Float readFloat() noexcept
			{
				const std::string number = takeNumber(true);
				if (not m_ok)
				{
					return 0;
				}
				// The C functions set errno on a range error but do not clear it on success, so an
				// old value has to be wiped first.
				errno = 0;
				char* end = nullptr;
				const Float value = std::is_same_v<Float, float>
				                        ? static_cast<Float>(std::strtof(number.c_str(), &end))
				                        : static_cast<Float>(std::strtod(number.c_str(), &end));
				// Overflow comes back as infinity and fails. Underflow may also report ERANGE, but
				// its tiny or zero value is kept.
				if (end != number.c_str() + number.size() || (errno == ERANGE && std::isinf(value)))
				{
					m_ok = false;
					return 0;
				}
				return value;
			}

			// Takes whole digits only: "1.5" gives 1 and leaves ".5" unread.
			int32 readInt32() noexcept
			{
				const std::string number = takeNumber(false);
				if (not m_ok)
				{
					return 0;
				}
				errno = 0;
				char* end = nullptr;
				const long long value = std::strtoll(number.c_str(), &end, 10);
				// long long is wider than the target, so values such as 2147483648 convert without
				// ERANGE and have to be caught by the explicit limits.
				if (end != number.c_str() + number.size() || errno == ERANGE ||
				    value < std::numeric_limits<int32>::min() || value > std::numeric_limits<int32>::max())
				{
					m_ok = false;
					return 0;
				}
				return static_cast<int32>(value);
			}

			// Unsigned extraction accepts a minus sign and negates modulo 2^32, as the standard streams do.
			uint32 readUint32() noexcept
			{
				std::string number = takeNumber(false);
				if (not m_ok)
				{
					return 0;
				}
				bool negative = false;
				// number[0] exists because a successful takeNumber() holds at least one digit. The
				// sign is cut off so that the magnitude alone is checked against the 32-bit limit.
				if (number[0] == '-' || number[0] == '+')
				{
					negative = (number[0] == '-');
					number.erase(0, 1);
				}
				errno = 0;
				char* end = nullptr;
				const unsigned long long value = std::strtoull(number.c_str(), &end, 10);
				if (end != number.c_str() + number.size() || errno == ERANGE ||
				    value > std::numeric_limits<uint32>::max())
				{
					m_ok = false;
					return 0;
				}
				const uint32 v = static_cast<uint32>(value);
				// "-1" becomes 4294967295 and "-4294967295" becomes 1.
				return negative ? (0u - v) : v;
			}

		private:
			StringView m_text;
			// Never passes the end of the text: it moves on only after a bounds check or after
			// peek() matched a real character.
			size_t m_pos = 0;
			// Goes from true to false and never back.
			bool m_ok = true;

			[[nodiscard]] static bool IsBlank(char32 ch) noexcept
			{
				// Just these six ASCII characters count; wider Unicode spaces such as U+3000 are
				// ordinary characters and end up as separators or errors.
				return ch == U' ' || ch == U'\t' || ch == U'\n' || ch == U'\v' || ch == U'\f' || ch == U'\r';
			}

			[[nodiscard]] static bool IsDigit(char32 ch) noexcept { return U'0' <= ch && ch <= U'9'; }

			void skipBlanks() noexcept
			{
				while (m_pos < m_text.size() && IsBlank(m_text[m_pos]))
				{
					++m_pos;
				}
			}

			// The 0 returned at the end matches no digit, sign, point or exponent letter, so the
			// loops in takeNumber() stop there without a bounds check of their own.
			[[nodiscard]] char32 peek() const noexcept { return (m_pos < m_text.size()) ? m_text[m_pos] : 0; }

			// Collects "[+-]digits" and, for reals, "[.digits][e[+-]digits]"; no digits at all is a failure.
			std::string takeNumber(const bool real) noexcept
			{
				skipBlanks();
				std::string number;
				if (not m_ok)
				{
					return number;
				}
				if (peek() == U'+' || peek() == U'-')
				{
					// Narrowing to char loses nothing, here and below, because each character was
					// first matched against an ASCII one.
					number.push_back(static_cast<char>(m_text[m_pos++]));
				}
				bool digits = false;
				while (IsDigit(peek()))
				{
					number.push_back(static_cast<char>(m_text[m_pos++]));
					digits = true;
				}
				if (real)
				{
					// Digits may stand on either side of the point, so "5." and ".5" both pass
					// while "." alone fails.
					if (peek() == U'.')
					{
						number.push_back(static_cast<char>(m_text[m_pos++]));
						while (IsDigit(peek()))
						{
							number.push_back(static_cast<char>(m_text[m_pos++]));
							digits = true;
						}
					}
					// Once the letter is taken there is no way back: "1e" and "1e+" fail as a
					// whole and do not fall back to 1. Without earlier digits the letter is left
					// unread.
					if (digits && (peek() == U'e' || peek() == U'E'))
					{
						number.push_back(static_cast<char>(m_text[m_pos++]));
						if (peek() == U'+' || peek() == U'-')
						{
							number.push_back(static_cast<char>(m_text[m_pos++]));
						}
						bool exponentDigits = false;
						while (IsDigit(peek()))
						{
							number.push_back(static_cast<char>(m_text[m_pos++]));
							exponentDigits = true;
						}
						if (not exponentDigits)
						{
							m_ok = false;
						}
					}
				}
				if (not digits)
				{
					m_ok = false;
				}
				return number;
			}
		};

		// c n c n ... c: one opening character, then each number followed by one character.
		template <class Element, size_t N>
		void ReadFlat(Scanner& in, Element (&values)[N])
		{
			// For "(1, 2)" the skips take "(", "," and ")", which makes the closing character
			// compulsory. After a failure the loop still runs on, storing zeros, so callers must
			// test ok() before they use values.
			in.skipChar();
			for (size_t i = 0; i < N; ++i)
			{
				if constexpr (std::is_same_v<Element, int32>)
				{
					values[i] = in.readInt32();
				}
				else
				{
					values[i] = in.template readFloat<Element>();
				}
				in.skipChar();
			}
		}

		// An opening character, then per point one character and the point as "(x, y)", then a closing one.
		template <class Element, size_t Points>
		void ReadNested(Scanner& in, Element (&values)[Points * 2])
		{
			// For "((0, 1), (2, 3))" this takes the outer bracket, ReadFlat() takes each inner
			// pair with its own brackets, and the skip after it takes the comma or the final
			// bracket. Spaces between pairs are optional.
			in.skipChar();
			for (size_t i = 0; i < Points; ++i)
			{
				Element pair[2];
				ReadFlat(in, pair);
				values[i * 2] = pair[0];
				values[i * 2 + 1] = pair[1];
				in.skipChar();
			}
		}

		// Has no general body, so a type without a specialisation below does not build. Each
		// specialisation has to come before the macro lines that cause its use.
		template <class T>
		Optional<T> Read(Scanner& in);

		template <>
		Optional<Point> Read<Point>(Scanner& in)
		{
			int32 v[2];
			ReadFlat(in, v);
			return in.ok() ? Optional<Point>{Point{v[0], v[1]}} : none;
		}

		template <class V, class Element, size_t N>
		Optional<V> ReadVector(Scanner& in)
		{
			Element v[N];
			ReadFlat(in, v);
			if (not in.ok())
			{
				return none;
			}
			// N selects the constructor at compile time; the branches not taken are discarded, so
			// V needs no other argument count.
			if constexpr (N == 2)
			{
				return V{v[0], v[1]};
			}
			else if constexpr (N == 3)
			{
				return V{v[0], v[1], v[2]};
			}
			else
			{
				return V{v[0], v[1], v[2], v[3]};
			}
		}

		template <>
		Optional<Float2> Read<Float2>(Scanner& in)
		{
			return ReadVector<Float2, float, 2>(in);
		}
		template <>
		Optional<Vec2> Read<Vec2>(Scanner& in)
		{
			return ReadVector<Vec2, double, 2>(in);
		}
		template <>
		Optional<Float3> Read<Float3>(Scanner& in)
		{
			return ReadVector<Float3, float, 3>(in);
		}
		template <>
		Optional<Vec3> Read<Vec3>(Scanner& in)
		{
			return ReadVector<Vec3, double, 3>(in);
		}
		template <>
		Optional<Float4> Read<Float4>(Scanner& in)
		{
			return ReadVector<Float4, float, 4>(in);
		}
		template <>
		Optional<Vec4> Read<Vec4>(Scanner& in)
		{
			return ReadVector<Vec4, double, 4>(in);
		}
		// All four numbers are required here; alpha has no default, unlike in ReadColor().
		template <>
		Optional<HSV> Read<HSV>(Scanner& in)
		{
			double v[4];
			ReadFlat(in, v);
			return in.ok() ? Optional<HSV>{HSV{v[0], v[1], v[2], v[3]}} : none;
		}
		template <>
		Optional<Circular> Read<Circular>(Scanner& in)
		{
			double v[2];
			ReadFlat(in, v);
			return in.ok() ? Optional<Circular>{Circular{v[0], v[1]}} : none;
		}
		// The text is flat, with four numbers in one pair of brackets, although the first two form
		// a nested Vec2 in the value.
		template <>
		Optional<OffsetCircular> Read<OffsetCircular>(Scanner& in)
		{
			double v[4];
			ReadFlat(in, v);
			return in.ok() ? Optional<OffsetCircular>{OffsetCircular{Vec2{v[0], v[1]}, v[2], v[3]}} : none;
		}
		// Read as three bracketed pairs, the same shape in which FormatTo() writes a matrix.
		template <>
		Optional<Mat3x2> Read<Mat3x2>(Scanner& in)
		{
			float v[6];
			ReadNested<float, 3>(in, v);
			return in.ok() ? Optional<Mat3x2>{Mat3x2{v[0], v[1], v[2], v[3], v[4], v[5]}} : none;
		}
		template <>
		Optional<Bezier2> Read<Bezier2>(Scanner& in)
		{
			double v[6];
			ReadNested<double, 3>(in, v);
			return in.ok() ? Optional<Bezier2>{Bezier2{{v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}}} : none;
		}
		template <>
		Optional<Bezier3> Read<Bezier3>(Scanner& in)
		{
			double v[8];
			ReadNested<double, 4>(in, v);
			return in.ok() ? Optional<Bezier3>{Bezier3{{v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}, {v[6], v[7]}}} : none;
		}

		template <>
		Optional<Rect> Read<Rect>(Scanner& in)
		{
			int32 v[4];
			ReadFlat(in, v);
			return in.ok() ? Optional<Rect>{Rect{v[0], v[1], v[2], v[3]}} : none;
		}
		template <>
		Optional<RectF> Read<RectF>(Scanner& in)
		{
			double v[4];
			ReadFlat(in, v);
			return in.ok() ? Optional<RectF>{RectF{v[0], v[1], v[2], v[3]}} : none;
		}
		template <>
		Optional<Circle> Read<Circle>(Scanner& in)
		{
			double v[3];
			ReadFlat(in, v);
			return in.ok() ? Optional<Circle>{Circle{v[0], v[1], v[2]}} : none;
		}
		template <>
		Optional<Ellipse> Read<Ellipse>(Scanner& in)
		{
			double v[4];
			ReadFlat(in, v);
			return in.ok() ? Optional<Ellipse>{Ellipse{v[0], v[1], v[2], v[3]}} : none;
		}
		template <>
		Optional<RoundRect> Read<RoundRect>(Scanner& in)
		{
			double v[5];
			ReadFlat(in, v);
			return in.ok() ? Optional<RoundRect>{RoundRect{v[0], v[1], v[2], v[3], v[4]}} : none;
		}
		// Shapes made of corner points use the nested form, two pairs here, while the rectangles
		// and round shapes above list their numbers flat.
		template <>
		Optional<Line> Read<Line>(Scanner& in)
		{
			double v[4];
			ReadNested<double, 2>(in, v);
			return in.ok() ? Optional<Line>{Line{v[0], v[1], v[2], v[3]}} : none;
		}
		template <>
		Optional<Triangle> Read<Triangle>(Scanner& in)
		{
			double v[6];
			ReadNested<double, 3>(in, v);
			return in.ok() ? Optional<Triangle>{Triangle{v[0], v[1], v[2], v[3], v[4], v[5]}} : none;
		}
		template <>
		Optional<Quad> Read<Quad>(Scanner& in)
		{
			double v[8];
			ReadNested<double, 4>(in, v);
			return in.ok() ? Optional<Quad>{Quad{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]}} : none;
		}

		// "#code" through the colour-code rule, else "(r, g, b)" or "(r, g, b, a)".
		template <class Channel, class Result>
		Optional<Result> ReadColor(Scanner& in)
		{
			const char32 first = in.readChar();
			if (not in.ok())
			{
				return none;
			}
			if (first == U'#')
			{
				// The "#" was consumed as the first character and is put back because
				// ParseColorCode() counts it in the length and starts at index 1: "#F80" has
				// length 4 and gives 255, 136, 0. A length other than 4, 5, 7 or 9 is not a
				// failure and yields opaque black.
				const std::u32string word = U"#" + in.readWord();
				if (not in.ok())
				{
					return none;
				}
				return Result{ParseColorCode(StringView{word})};
			}
			Channel c[4];
			const auto read = [&]() -> Channel
			{
				if constexpr (std::is_same_v<Channel, uint32>)
				{
					return in.readUint32();
				}
				else
				{
					return in.template readFloat<double>();
				}
			};
			c[0] = read();
			in.skipChar();
			c[1] = read();
			in.skipChar();
			c[2] = read();
			const char32 separator = in.readChar();
			// This character decides between the two forms: a comma promises a fourth channel,
			// anything else closes the value and leaves alpha opaque, 255 for integer channels and
			// 1 for real ones.
			if (separator == U',')
			{
				c[3] = read();
				in.skipChar();
			}
			else
			{
				c[3] = std::is_same_v<Channel, uint32> ? Channel(255) : Channel(1);
			}
			if (not in.ok())
			{
				return none;
			}
			if constexpr (std::is_same_v<Channel, uint32>)
			{
				// Only the low eight bits of each channel are kept, so 256 becomes 0 and "-1",
				// read as 4294967295, becomes 255.
				return Result{static_cast<uint8>(c[0]), static_cast<uint8>(c[1]), static_cast<uint8>(c[2]),
				              static_cast<uint8>(c[3])};
			}
			else
			{
				return Result{c[0], c[1], c[2], c[3]};
			}
		}

		template <>
		Optional<Color> Read<Color>(Scanner& in)
		{
			return ReadColor<uint32, Color>(in);
		}
		template <>
		Optional<ColorF> Read<ColorF>(Scanner& in)
		{
			return ReadColor<double, ColorF>(in);
		}

		// Reading stops as soon as the value is complete. What follows is not looked at, so "(1,
		// 2) rest" still gives the point 1, 2.
		template <class T>
		Optional<T> ReadWhole(StringView text)
		{
			Scanner in{text};
			return Read<T>(in);
		}
	}

// Defines both entry points for one type over the same reader, so they accept exactly the same
// text and differ only in how they report failure. ThrowParseError() must not return, since
// nothing after it supplies a T.
#define ZLV_DEFINE_PARSE(T, NAME)                                                                                      \
	template <>                                                                                                        \
	T Parse<T>(StringView text)                                                                                        \
	{                                                                                                                  \
		if (auto value = ReadWhole<T>(text))                                                                           \
		{                                                                                                              \
			return *value;                                                                                             \
		}                                                                                                              \
		ThrowParseError(NAME, text);                                                                                   \
	}                                                                                                                  \
	template <>                                                                                                        \
	Optional<T> ParseOpt<T>(StringView text)                                                                           \
	{                                                                                                                  \
		return ReadWhole<T>(text);                                                                                     \
	}

	// A new type needs its Read specialisation above as well as a line here. The string is passed
	// on to ThrowParseError() and plays no part in choosing the reader.
	ZLV_DEFINE_PARSE(Point, "struct zlv::Point")
	ZLV_DEFINE_PARSE(Float2, "struct zlv::Vector2D<float>")
	ZLV_DEFINE_PARSE(Vec2, "struct zlv::Vector2D<double>")
	ZLV_DEFINE_PARSE(Float3, "struct zlv::Vector3D<float>")
	ZLV_DEFINE_PARSE(Vec3, "struct zlv::Vector3D<double>")
	ZLV_DEFINE_PARSE(Float4, "struct zlv::Vector4D<float>")
	ZLV_DEFINE_PARSE(Vec4, "struct zlv::Vector4D<double>")
	ZLV_DEFINE_PARSE(Color, "struct zlv::Color")
	ZLV_DEFINE_PARSE(ColorF, "struct zlv::ColorF")
	ZLV_DEFINE_PARSE(HSV, "struct zlv::HSV")
	ZLV_DEFINE_PARSE(Mat3x2, "struct zlv::Mat3x2")
	ZLV_DEFINE_PARSE(Circular, "struct zlv::CircularBase<double,0>")
	ZLV_DEFINE_PARSE(OffsetCircular, "struct zlv::OffsetCircularBase<double,0>")
	ZLV_DEFINE_PARSE(Bezier2, "struct zlv::Bezier2")
	ZLV_DEFINE_PARSE(Bezier3, "struct zlv::Bezier3")
	ZLV_DEFINE_PARSE(Rect, "struct zlv::Rect")
	ZLV_DEFINE_PARSE(RectF, "struct zlv::RectF")
	ZLV_DEFINE_PARSE(Line, "struct zlv::Line")
	ZLV_DEFINE_PARSE(Circle, "struct zlv::Circle")
	ZLV_DEFINE_PARSE(Ellipse, "struct zlv::Ellipse")
	ZLV_DEFINE_PARSE(RoundRect, "struct zlv::RoundRect")
	ZLV_DEFINE_PARSE(Triangle, "struct zlv::Triangle")
	ZLV_DEFINE_PARSE(Quad, "struct zlv::Quad")

#undef ZLV_DEFINE_PARSE
}

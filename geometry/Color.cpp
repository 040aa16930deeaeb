#include "zlv/Color.hpp"

namespace zlv
{
	namespace
	{
		// Digits are not validated: a character with bit 6 set (every letter, but also "@", "_", "~" and many
		// characters beyond ASCII) counts as its low four bits plus 9, anything else as its low four bits.
		[[nodiscard]] constexpr uint8 HexDigit(char32 ch) noexcept
		{
			const bool letterBit = (ch & 0x40) != 0;
			return static_cast<uint8>((ch & 0xF) + (letterBit ? 9 : 0));
		}

		[[nodiscard]] constexpr uint8 HexByte(char32 high, char32 low) noexcept
		{
			return static_cast<uint8>((HexDigit(high) << 4) + HexDigit(low));
		}
	}

	Color ParseColorCode(const StringView code) noexcept
	{
		Color result{0, 0, 0, 255};
		switch (code.size())
		{
			case 4:
			case 5:
				result.r = static_cast<uint8>(HexDigit(code[1]) * 17);
				result.g = static_cast<uint8>(HexDigit(code[2]) * 17);
				result.b = static_cast<uint8>(HexDigit(code[3]) * 17);
				if (code.size() == 5)
				{
					result.a = static_cast<uint8>(HexDigit(code[4]) * 17);
				}
				break;
			case 7:
			case 9:
				result.r = HexByte(code[1], code[2]);
				result.g = HexByte(code[3], code[4]);
				result.b = HexByte(code[5], code[6]);
				if (code.size() == 9)
				{
					result.a = HexByte(code[7], code[8]);
				}
				break;
			default:
				break;
		}
		return result;
	}

	Color::Color(const StringView code) noexcept : Color(ParseColorCode(code)) {}

	String Color::toHex() const
	{
		static constexpr char32 digits[] = U"0123456789ABCDEF";
		const uint32 value = (static_cast<uint32>(r) << 16) | (static_cast<uint32>(g) << 8) | b;
		String text(6, U'0');
		for (size_t i = 0; i < 6; ++i)
		{
			text[5 - i] = digits[(value >> (4 * i)) & 0xF];
		}
		return text;
	}
}

/*
 * Builds two lookup arrays on first use and answers both directions of the key translation by
 * indexing into them. Letter, digit and function keys are filled in by loops, the rest from a
 * table of pairs, all through one helper. Several scancodes may share a virtual key, and the
 * reverse array keeps the first one added, so the order of filling decides what
 * VirtualKeyToScancode returns.
 */
#include "platform/sdl/SDLKeyMap.hpp"
#include <SDL2/SDL_scancode.h>
#include <array>

namespace zlv::Platform::SDL
{
	namespace
	{
		struct KeyPair
		{
			SDL_Scancode scancode;
			uint8 virtualKey;
		};

		// Positional keys follow the US layout, as the virtual-key codes do.
		constexpr KeyPair KeyTable[] = {
		    {SDL_SCANCODE_RETURN, 13},
		    {SDL_SCANCODE_ESCAPE, 27},
		    {SDL_SCANCODE_BACKSPACE, 8},
		    {SDL_SCANCODE_TAB, 9},
		    {SDL_SCANCODE_SPACE, 32},
		    {SDL_SCANCODE_MINUS, 189},
		    {SDL_SCANCODE_EQUALS, 187},
		    {SDL_SCANCODE_LEFTBRACKET, 219},
		    {SDL_SCANCODE_RIGHTBRACKET, 221},
		    {SDL_SCANCODE_BACKSLASH, 220},
		    {SDL_SCANCODE_NONUSHASH, 220},
		    {SDL_SCANCODE_SEMICOLON, 186},
		    {SDL_SCANCODE_APOSTROPHE, 222},
		    {SDL_SCANCODE_GRAVE, 192},
		    {SDL_SCANCODE_COMMA, 188},
		    {SDL_SCANCODE_PERIOD, 190},
		    {SDL_SCANCODE_SLASH, 191},
		    {SDL_SCANCODE_CAPSLOCK, 20},
		    {SDL_SCANCODE_PRINTSCREEN, 44},
		    {SDL_SCANCODE_SCROLLLOCK, 145},
		    {SDL_SCANCODE_PAUSE, 19},
		    {SDL_SCANCODE_INSERT, 45},
		    {SDL_SCANCODE_HOME, 36},
		    {SDL_SCANCODE_PAGEUP, 33},
		    {SDL_SCANCODE_DELETE, 46},
		    {SDL_SCANCODE_END, 35},
		    {SDL_SCANCODE_PAGEDOWN, 34},
		    {SDL_SCANCODE_RIGHT, 39},
		    {SDL_SCANCODE_LEFT, 37},
		    {SDL_SCANCODE_DOWN, 40},
		    {SDL_SCANCODE_UP, 38},
		    {SDL_SCANCODE_NUMLOCKCLEAR, 144},
		    {SDL_SCANCODE_KP_DIVIDE, 111},
		    {SDL_SCANCODE_KP_MULTIPLY, 106},
		    {SDL_SCANCODE_KP_MINUS, 109},
		    {SDL_SCANCODE_KP_PLUS, 107},
		    {SDL_SCANCODE_KP_ENTER, 108},
		    {SDL_SCANCODE_KP_PERIOD, 110},
		    {SDL_SCANCODE_KP_0, 96},
		    {SDL_SCANCODE_NONUSBACKSLASH, 226},
		    {SDL_SCANCODE_APPLICATION, 93},
		    {SDL_SCANCODE_CLEAR, 12},
		    {SDL_SCANCODE_CANCEL, 3},
		    {SDL_SCANCODE_INTERNATIONAL1, 226},
		    {SDL_SCANCODE_INTERNATIONAL3, 220},
		    {SDL_SCANCODE_INTERNATIONAL4, 28},
		    {SDL_SCANCODE_INTERNATIONAL5, 29},
		    {SDL_SCANCODE_LCTRL, 162},
		    {SDL_SCANCODE_LSHIFT, 160},
		    {SDL_SCANCODE_LALT, 164},
		    {SDL_SCANCODE_LGUI, 91},
		    {SDL_SCANCODE_RCTRL, 163},
		    {SDL_SCANCODE_RSHIFT, 161},
		    {SDL_SCANCODE_RALT, 165},
		    {SDL_SCANCODE_RGUI, 92},
		    {SDL_SCANCODE_MUTE, 173},
		    {SDL_SCANCODE_VOLUMEDOWN, 174},
		    {SDL_SCANCODE_VOLUMEUP, 175},
		    {SDL_SCANCODE_AUDIONEXT, 176},
		    {SDL_SCANCODE_AUDIOPREV, 177},
		    {SDL_SCANCODE_AUDIOSTOP, 178},
		    {SDL_SCANCODE_AUDIOPLAY, 179},
		};

		struct Tables
		{
			// Both arrays start zeroed, so a slot that `add` never touches reads as no mapping.
			std::array<uint8, SDL_NUM_SCANCODES> toVirtual{};
			std::array<int, 256> toScancode{};

			Tables()
			{
				auto add = [this](int scancode, uint8 vk)
				{
					toVirtual[static_cast<size_t>(scancode)] = vk;
					// BACKSLASH, NONUSHASH and INTERNATIONAL3 all give 220. BACKSLASH is added
					// first, so 220 leads back to it.
					if (toScancode[vk] == 0)
					{
						toScancode[vk] = scancode;
					}
				};
				for (int i = 0; i < 26; ++i)
				{
					add(SDL_SCANCODE_A + i, static_cast<uint8>('A' + i));
				}
				// SDL places 0 after 9 on both the main row and the keypad, so zero cannot join
				// this loop. The last pass, i = 8, adds '9' and 105.
				for (int i = 0; i < 9; ++i)
				{
					add(SDL_SCANCODE_1 + i, static_cast<uint8>('1' + i));
					add(SDL_SCANCODE_KP_1 + i, static_cast<uint8>(97 + i));
				}
				add(SDL_SCANCODE_0, '0');
				for (int i = 0; i < 12; ++i)
				{
					// The last pass, i = 11, gives 123 for F12 and 135 for F24, so the two runs of
					// codes meet without overlapping.
					add(SDL_SCANCODE_F1 + i, static_cast<uint8>(112 + i));
					add(SDL_SCANCODE_F13 + i, static_cast<uint8>(124 + i));
				}
				for (const auto& pair : KeyTable)
				{
					add(pair.scancode, pair.virtualKey);
				}
			}
		};

		const Tables& GetTables()
		{
			// The language runs this initialisation once even when threads race for it. Afterwards
			// the tables are only read, so lookups need no lock.
			static const Tables tables;
			return tables;
		}
	}

	uint8 ScancodeToVirtualKey(const int scancode) noexcept
	{
		if ((scancode <= 0) || (SDL_NUM_SCANCODES <= scancode))
		{
			return 0;
		}
		return GetTables().toVirtual[static_cast<size_t>(scancode)];
	}

	int VirtualKeyToScancode(const uint8 virtualKey) noexcept
	{
		// No range check is needed: a uint8 cannot go past the array's 256 entries.
		return GetTables().toScancode[virtualKey];
	}
}

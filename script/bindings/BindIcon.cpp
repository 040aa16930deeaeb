#include <cstddef>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ImageHeld.hpp"
#include "zlv/Icon.hpp"
#include "zlv/Image.hpp"

// Icon: a code point of the engine's icon faces with the face it selects, and the functions of namespace Icon that
// render a code as a bitmap or a distance field. Codes up to 0xFFFF select the Font Awesome faces, codes from
// 0x10000 on the Material Design face, in the constructor and in every function alike.
namespace zlv::ScriptBinding
{
	namespace ScriptIcon
	{
		static_assert(sizeof(Icon) == 8);
		static_assert(offsetof(Icon, type) == 0 && offsetof(Icon, code) == 4);

		// The margin of the distance fields, in pixels.
		constexpr int32 FieldBuffer = 3;

		ImageBytes CreateImage(const uint32 code, const int32 size)
		{
			return HandImage(Icon::CreateImage(code, size));
		}

		ImageBytes CreateSDFImage(const uint32 code, const int32 size)
		{
			return HandImage(Icon::CreateSDFImage(code, size, FieldBuffer));
		}

		ImageBytes CreateMSDFImage(const uint32 code, const int32 size)
		{
			return HandImage(Icon::CreateMSDFImage(code, size, FieldBuffer));
		}

		Icon MakeIcon(const uint32 code)
		{
			return Icon{code};
		}
	}

	void BindIcon(asIScriptEngine* engine)
	{
		const ClassRows<Icon> icon{"Icon"};
		const Row rows[] = {
		    icon.property("uint8 type", offsetof(Icon, type)),
		    icon.property("uint32 code", offsetof(Icon, code)),
		    icon.copyConstructor("void f(const Icon &in)"),
		    icon.constructor<uint32>("void f(uint32 code) explicit"),

		    Namespace("Icon"),
		    Function<bool (*)(uint32), &Icon::HasGlyph>("bool HasGlyph(uint32)"),
		    Function<&ScriptIcon::CreateImage>("Image CreateImage(uint32 code, int32 size)"),
		    Function<&ScriptIcon::CreateSDFImage>("Image CreateSDFImage(uint32 code, int32 size)"),
		    Function<&ScriptIcon::CreateMSDFImage>("Image CreateMSDFImage(uint32 code, int32 size)"),
		    Namespace(""),

		    Function<&ScriptIcon::MakeIcon>("Icon _icon(uint32)"),
		};
		Apply(engine, rows);
	}
}

#include <cstddef>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ImageHeld.hpp"
#include "script/bindings/Wrappers.hpp"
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
		using namespace ScriptIcon;
		constexpr asDWORD OBJLAST = asCALL_CDECL_OBJLAST;
		constexpr const char* T = "Icon";
		const Row rows[] = {
		    ObjectProperty(T, "uint8 type", offsetof(Icon, type)),
		    ObjectProperty(T, "uint32 code", offsetof(Icon, code)),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Icon &in)", CopyConstructor<Icon>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(uint32 code) explicit", Constructor<Icon, uint32>(), OBJLAST),

		    Namespace("Icon"),
		    GlobalFunction("bool HasGlyph(uint32)", asFUNCTIONPR(Icon::HasGlyph, (uint32), bool)),
		    GlobalFunction("Image CreateImage(uint32 code, int32 size)",
		                   asFUNCTIONPR(CreateImage, (uint32, int32), ImageBytes)),
		    GlobalFunction("Image CreateSDFImage(uint32 code, int32 size)",
		                   asFUNCTIONPR(CreateSDFImage, (uint32, int32), ImageBytes)),
		    GlobalFunction("Image CreateMSDFImage(uint32 code, int32 size)",
		                   asFUNCTIONPR(CreateMSDFImage, (uint32, int32), ImageBytes)),
		    Namespace(""),

		    GlobalFunction("Icon _icon(uint32)", asFUNCTIONPR(MakeIcon, (uint32), Icon)),
		};
		Apply(engine, rows);
	}
}

#include <iterator>
#include <vector>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/TextureRows.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/Emoji.hpp"
#include "zlv/Icon.hpp"
#include "zlv/Texture.hpp"
#include "zlv/TextureFormat.hpp"

// The texture vocabulary: the pixel formats, TextureFormat with its table queries and constants, TextureDesc, and
// the Texture handle with its constructors, handle operations and the query, region and drawing rows it shares with
// the dynamic and video textures (TextureRows.hpp).
namespace zlv::ScriptBinding
{
	namespace ScriptTexture
	{
		static_assert(sizeof(TextureFormat) == 1);
		static_assert(sizeof(Texture) == 24);

		constexpr const char* PixelFormatNames[] = {
		    "Unknown",           "R8G8B8A8_Unorm",   "R8G8B8A8_Unorm_SRGB", "R16G16_Float",      "R32_Float",
		    "R10G10B10A2_Unorm", "R11G11B10_UFloat", "R16G16B16A16_Float",  "R32G32_Float", "R32G32B32A32_Float",
		};
		constexpr int32 PixelFormatCount = static_cast<int32>(std::size(PixelFormatNames));

		// The constants of namespace TextureFormat, at the width of a script enumeration.
		constexpr int32 PixelFormatValues[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
		static_assert(std::size(PixelFormatValues) == std::size(PixelFormatNames));

		constexpr const char* DescNames[] = {"Unmipped", "UnmippedSRGB", "Mipped", "MippedSRGB", "SDF"};
		static_assert(std::size(DescNames) == static_cast<size_t>(TextureDesc::SDF) + 1);

		// A script enumeration holds any integer: a value outside the table is the Unknown format.
		[[nodiscard]] TexturePixelFormat PixelFormatOf(const int32 value) noexcept
		{
			return ((0 <= value) && (value < PixelFormatCount)) ? static_cast<TexturePixelFormat>(value)
			                                                    : TexturePixelFormat::Unknown;
		}

		void ConstructFormat(const int32 format, TextureFormat* self)
		{
			new (self) TextureFormat{PixelFormatOf(format)};
		}

		using TextureAccess::DescOf;
		using TextureAccess::IdOf;

		void ConstructPath(const String& path, const int32 desc, void* memory)
		{
			MoveInto(Texture{FilePathView{path}, DescOf(desc)}, memory);
		}

		void ConstructPaths(const String& rgb, const String& alpha, const int32 desc, void* memory)
		{
			MoveInto(Texture{FilePathView{rgb}, FilePathView{alpha}, DescOf(desc)}, memory);
		}

		void ConstructColorPath(const Color& rgb, const String& alpha, const int32 desc, void* memory)
		{
			MoveInto(Texture{rgb, FilePathView{alpha}, DescOf(desc)}, memory);
		}

		// The engine reads the code points of an aligned copy (the script's emoji may sit at a 4-byte step).
		void ConstructEmoji(const Emoji& emoji, const int32 desc, void* memory)
		{
			const Emoji aligned{emoji.codePoints};
			MoveInto(Texture{aligned, DescOf(desc)}, memory);
		}

		void ConstructIcon(const Icon& icon, const int32 size, const int32 desc, void* memory)
		{
			MoveInto(Texture{icon, size, DescOf(desc)}, memory);
		}

		void Release(Texture* self)
		{
			AlignedInPlace<Texture> texture(self);
			texture.get().release();
		}

		bool NotEmpty(const Texture* self)
		{
			return IdOf(self) != 0;
		}

		bool IsEmpty(const Texture* self)
		{
			return IdOf(self) == 0;
		}

		bool Equals(const Texture& other, const Texture* self)
		{
			return IdOf(self) == IdOf(&other);
		}
	}

	void BindTexturePixelFormat(asIScriptEngine* engine)
	{
		using namespace ScriptTexture;
		std::vector<Row> rows;
		for (int32 i = 0; i < PixelFormatCount; ++i)
		{
			rows.push_back(EnumValue("TexturePixelFormat", PixelFormatNames[i], i));
		}
		Apply(engine, rows);
	}

	void BindTextureFormat(asIScriptEngine* engine)
	{
		using namespace ScriptTexture;
		constexpr asDWORD OBJLAST = asCALL_CDECL_OBJLAST;
		constexpr asDWORD THISCALL = asCALL_THISCALL;
		constexpr const char* T = "TextureFormat";
		std::vector<Row> rows = {
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f()", ZeroConstructor<TextureFormat>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const TextureFormat &in)", CopyConstructor<TextureFormat>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(TexturePixelFormat)",
		              asFUNCTIONPR(ConstructFormat, (int32, TextureFormat*), void), OBJLAST),
		    Method(T, "int32 DXGIFormat() const", asMETHODPR(TextureFormat, DXGIFormat, () const, int32), THISCALL),
		    Method(T, "int32 GLInternalFormat() const", asMETHODPR(TextureFormat, GLInternalFormat, () const, int32),
		           THISCALL),
		    Method(T, "int32 GLFormat() const", asMETHODPR(TextureFormat, GLFormat, () const, int32), THISCALL),
		    Method(T, "int32 GLType() const", asMETHODPR(TextureFormat, GLType, () const, int32), THISCALL),
		    Method(T, "uint32 pixelSize() const", asMETHODPR(TextureFormat, pixelSize, () const, uint32), THISCALL),
		    Method(T, "uint32 num_channels() const", asMETHODPR(TextureFormat, num_channels, () const, uint32), THISCALL),
		    Method(T, "bool isSRGB() const", asMETHODPR(TextureFormat, isSRGB, () const, bool), THISCALL),
		    Method(T, "bool opEquals(const TextureFormat& in) const", EqualsMethod<TextureFormat>(), OBJLAST),
		    Namespace("TextureFormat"),
		};
		static const std::string declarations[] = {
		    "const TexturePixelFormat Unknown",           "const TexturePixelFormat R8G8B8A8_Unorm",
		    "const TexturePixelFormat R8G8B8A8_Unorm_SRGB", "const TexturePixelFormat R16G16_Float",
		    "const TexturePixelFormat R32_Float",         "const TexturePixelFormat R10G10B10A2_Unorm",
		    "const TexturePixelFormat R11G11B10_UFloat",  "const TexturePixelFormat R16G16B16A16_Float",
		    "const TexturePixelFormat R32G32_Float",      "const TexturePixelFormat R32G32B32A32_Float",
		};
		static_assert(std::size(declarations) == std::size(PixelFormatValues));
		for (size_t i = 0; i < std::size(declarations); ++i)
		{
			rows.push_back(GlobalProperty(declarations[i].c_str(), &PixelFormatValues[i]));
		}
		rows.push_back(Namespace(""));
		Apply(engine, rows);
	}

	void BindTextureDesc(asIScriptEngine* engine)
	{
		using namespace ScriptTexture;
		std::vector<Row> rows;
		for (int32 i = 0; i < static_cast<int32>(std::size(DescNames)); ++i)
		{
			rows.push_back(EnumValue("TextureDesc", DescNames[i], i));
		}
		Apply(engine, rows);
	}

	void BindTexture(asIScriptEngine* engine)
	{
		using namespace ScriptTexture;
		constexpr asDWORD OBJLAST = asCALL_CDECL_OBJLAST;
		constexpr const char* T = "Texture";
		std::vector<Row> rows = {
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f()", HandleDefaultConstructor<Texture>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Texture& in)", HandleCopyConstructor<Texture>(), OBJLAST),
		    Behaviour(T, asBEHAVE_DESTRUCT, "void f()", HandleDestructor<Texture>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Image& in, TextureDesc = TextureDesc::Unmipped) explicit",
		              HandleConstructor<Texture, const Image&, TextureDesc>(), asCALL_GENERIC),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const String& in, TextureDesc = TextureDesc::Unmipped) explicit",
		              asFUNCTIONPR(ConstructPath, (const String&, int32, void*), void), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT,
		              "void f(const String& in, const String& in, TextureDesc = TextureDesc::Unmipped)",
		              asFUNCTIONPR(ConstructPaths, (const String&, const String&, int32, void*), void), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Color& in, const String& in, TextureDesc = TextureDesc::Unmipped)",
		              asFUNCTIONPR(ConstructColorPath, (const Color&, const String&, int32, void*), void), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Emoji& in, TextureDesc = TextureDesc::Mipped) explicit",
		              asFUNCTIONPR(ConstructEmoji, (const Emoji&, int32, void*), void), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT,
		              "void f(const Icon& in, int32 size, TextureDesc = TextureDesc::Mipped) explicit",
		              asFUNCTIONPR(ConstructIcon, (const Icon&, int32, int32, void*), void), OBJLAST),
		    Method(T, "Texture& opAssign(const Texture& in)", HandleAssignment<Texture>(), OBJLAST),
		    Method(T, "void release()", asFUNCTIONPR(Release, (Texture*), void), OBJLAST),
		    Method(T, "bool opImplConv() const", asFUNCTIONPR(NotEmpty, (const Texture*), bool), OBJLAST),
		    Method(T, "bool isEmpty() const", asFUNCTIONPR(IsEmpty, (const Texture*), bool), OBJLAST),
		    Method(T, "bool opEquals(const Texture& in)", asFUNCTIONPR(Equals, (const Texture&, const Texture*), bool),
		           OBJLAST),
		};
		AppendTextureRows<Texture>(rows, T, true);
		rows.push_back(Method(T, "void swap(Texture& inout)", HandleSwap<Texture>(), OBJLAST));
		Apply(engine, rows);
	}
}

/*
 * Describes the texture types to the script engine as rows, which each Bind function gathers and
 * hands to Apply in one go. Two name tables drive the enumerations: a name's place in its table is
 * its script value. Enumeration arguments of the wrapper functions arrive as int32 and pass
 * through PixelFormatOf or DescOf before the engine sees them. The Construct functions build an
 * object from script arguments and put it in memory the caller supplies, while the handle tests
 * compare texture ids.
 */
#include <iterator>
#include <string>
#include <vector>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/TextureRows.hpp"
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

		// The index is the script value, and PixelFormatOf casts it straight to the engine's
		// enumerator, so the order must be that of TexturePixelFormat. For example, R32_Float
		// stands at index 4 and is registered as 4.
		constexpr const char* PixelFormatNames[] = {
		    "Unknown",           "R8G8B8A8_Unorm",   "R8G8B8A8_Unorm_SRGB", "R16G16_Float",      "R32_Float",
		    "R10G10B10A2_Unorm", "R11G11B10_UFloat", "R16G16B16A16_Float",  "R32G32_Float", "R32G32B32A32_Float",
		};
		constexpr int32 PixelFormatCount = static_cast<int32>(std::size(PixelFormatNames));

		// The constants of namespace TextureFormat, at the width of a script enumeration.
		constexpr int32 PixelFormatValues[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
		// BindTextureFormat uses one index for both arrays; with fewer values than names it would
		// take an address past the end.
		static_assert(std::size(PixelFormatValues) == std::size(PixelFormatNames));

		constexpr const char* DescNames[] = {"Unmipped", "UnmippedSRGB", "Mipped", "MippedSRGB", "SDF"};
		// Ties the table to the enumeration's last entry used here: SDF has to be 4 for the five
		// names to fit.
		static_assert(std::size(DescNames) == static_cast<size_t>(TextureDesc::SDF) + 1);

		// A script enumeration holds any integer: a value outside the table is the Unknown format.
		[[nodiscard]] TexturePixelFormat PixelFormatOf(const int32 value) noexcept
		{
			// The range is tested before the cast: 9 gives R32G32B32A32_Float, while 10 and -1
			// both give Unknown.
			return ((0 <= value) && (value < PixelFormatCount)) ? static_cast<TexturePixelFormat>(value)
			                                                    : TexturePixelFormat::Unknown;
		}

		void ConstructFormat(const int32 format, void* memory)
		{
			new (memory) TextureFormat{PixelFormatOf(format)};
		}

		using HeldAccess::DescOf;
		using TextureAccess::IdOf;

		void ConstructPath(const String& path, const int32 desc, void* memory)
		{
			// The texture is first built as a temporary, which the compiler aligns, and then moved
			// to the script's memory, which may lack that alignment. The other Texture
			// constructors here take the same route.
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
			// Releasing changes the script's own handle, so the call goes through AlignedInPlace
			// on self and not through a throwaway copy.
			AlignedInPlace<Texture> texture(self);
			texture.get().release();
		}

		// Registered as opImplConv, so a script can write if (texture). Id 0 means no texture,
		// which makes this the exact opposite of IsEmpty.
		bool NotEmpty(const Texture* self)
		{
			return IdOf(self) != 0;
		}

		bool IsEmpty(const Texture* self)
		{
			return IdOf(self) == 0;
		}

		// Compares identity, not pixels: two handles with one id are equal, and so are two empty
		// handles, since both have id 0.
		bool SameTexture(const Texture& other, const Texture* self)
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
		using F = TextureFormat;
		const ClassRows<F> format{"TextureFormat"};
		// A vector, because the constants are appended below. The Namespace row has to stay last
		// here so that they fall inside TextureFormat.
		std::vector<Row> rows = {
		    format.zeroConstructor("void f()"),
		    format.copyConstructor("void f(const TextureFormat &in)"),
		    format.behaviour<&ConstructFormat>(asBEHAVE_CONSTRUCT, "void f(TexturePixelFormat)"),
		    format.method<&F::DXGIFormat>("int32 DXGIFormat() const"),
		    format.method<&F::GLInternalFormat>("int32 GLInternalFormat() const"),
		    format.method<&F::GLFormat>("int32 GLFormat() const"),
		    format.method<&F::GLType>("int32 GLType() const"),
		    format.method<&F::pixelSize>("uint32 pixelSize() const"),
		    format.method<&F::num_channels>("uint32 num_channels() const"),
		    format.method<&F::isSRGB>("bool isSRGB() const"),
		    format.equals("bool opEquals(const TextureFormat& in) const"),
		    Namespace("TextureFormat"),
		};
		// The constants, one for each pixel format and named as it is.
		std::vector<std::string> declarations;
		// Every string is finished before the next loop takes a c_str(): a growing vector moves
		// its strings, which could leave earlier pointers dangling. The vector also lives until
		// Apply has run.
		for (const char* name : PixelFormatNames)
		{
			declarations.push_back(std::string{"const TexturePixelFormat "} + name);
		}
		for (size_t i = 0; i < declarations.size(); ++i)
		{
			// The engine keeps this address and reads the constant through it, so it must point to
			// static storage such as PixelFormatValues, not to a local. The const in the
			// declaration stops scripts from writing there.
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
		const ClassRows<Texture> texture{"Texture"};
		std::vector<Row> rows = {
		    texture.constructor<>("void f()"),
		    texture.copyConstructor("void f(const Texture& in)"),
		    texture.destructor("void f()"),
		    texture.constructor<const Image&, TextureDesc>(
		        "void f(const Image& in, TextureDesc = TextureDesc::Unmipped) explicit"),
		    texture.behaviour<&ConstructPath>(asBEHAVE_CONSTRUCT,
		                                      "void f(const String& in, TextureDesc = TextureDesc::Unmipped) explicit"),
		    texture.behaviour<&ConstructPaths>(asBEHAVE_CONSTRUCT,
		                                       "void f(const String& in, const String& in, TextureDesc = TextureDesc::Unmipped)"),
		    texture.behaviour<&ConstructColorPath>(
		        asBEHAVE_CONSTRUCT, "void f(const Color& in, const String& in, TextureDesc = TextureDesc::Unmipped)"),
		    texture.behaviour<&ConstructEmoji>(asBEHAVE_CONSTRUCT,
		                                       "void f(const Emoji& in, TextureDesc = TextureDesc::Mipped) explicit"),
		    texture.behaviour<&ConstructIcon>(asBEHAVE_CONSTRUCT,
		                                      "void f(const Icon& in, int32 size, TextureDesc = TextureDesc::Mipped) explicit"),
		    texture.method<&AssignAligned<Texture>>("Texture& opAssign(const Texture& in)"),
		    texture.method<&Release>("void release()"),
		    texture.method<&NotEmpty>("bool opImplConv() const"),
		    texture.method<&IsEmpty>("bool isEmpty() const"),
		    texture.method<&SameTexture>("bool opEquals(const Texture& in)"),
		};
		// Adds the shared rows to the same vector, so all of its calls have to come before Apply.
		const TextureRows<Texture> shared{texture, rows};
		shared.handleRows();
		shared.add(texture.method<&HeldAccess::Swap<Texture>>("void swap(Texture& inout)"));
		Apply(engine, rows);
	}
}

/*
 * Gives scripts a value type for a texture they can refill, by gathering pairs of declaration and
 * native function and applying them to the AngelScript engine in one call. Most rows bind engine
 * members or shared templates as they are. The local functions step in where an image format has
 * to be checked, where the object must be viewed at an aligned address, or where a question is
 * answered from the texture's id. The rows shared with Texture go into the same list, so it has to
 * be complete before it is applied.
 */
#include <vector>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/TextureRows.hpp"
#include "zlv/DynamicTexture.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/Image.hpp"
#include "zlv/Format.hpp"

// DynamicTexture: a texture whose pixels a script replaces from an image or a colour. Besides its constructors and
// fills it answers Texture's queries and draws (TextureRows.hpp), bound to the same engine members.
namespace zlv::ScriptBinding
{
	namespace ScriptDynamicTexture
	{
		// IdOf and the shared rows read a DynamicTexture as they read a Texture, which relies on
		// the two having the same size. The build stops here if they ever part.
		static_assert(sizeof(DynamicTexture) == sizeof(Texture));

		using TextureAccess::IdOf;

		// An image holds four bytes per pixel: a format of eight or sixteen would have the component read twice or
		// four times the image's pixels, so it is refused with the null texture. The engine reads an aligned view of
		// the script's image.
		void ConstructFromImage(const Image& image, const TextureFormat& format, const int32 desc, void* memory)
		{
			// Four bytes or fewer pass: R8G8B8A8_Unorm gives 4 > 4, which is false, while an
			// eight-byte format gives 8 > 4 and is refused.
			if (format.pixelSize() > sizeof(Color))
			{
				ZLV_LOG_FAIL(U"DynamicTexture: an Image has 4 bytes per pixel; the format " + String{format.name()} +
				             U" needs " + ToString(static_cast<int32>(format.pixelSize())));
				// Even a refused call must leave a constructed object in `memory`, because the
				// script will later run the registered destructor on it.
				MoveInto(DynamicTexture{}, memory);
				return;
			}
			// A named local, so that the view lasts until the texture below has been built from
			// it.
			HeldAccess::Bytes<Image> aligned(&image);
			MoveInto(DynamicTexture{aligned.get(), format, HeldAccess::DescOf(desc)}, memory);
		}

		// Works through AlignedInPlace because release changes the texture itself, where the image
		// above is just read.
		void Release(DynamicTexture* self)
		{
			AlignedInPlace<DynamicTexture> texture(self);
			texture.get().release();
		}

		// Backs the implicit conversion to bool. Id 0 marks the null texture, so one left by a
		// refused format converts to false.
		bool NotEmpty(const DynamicTexture* self)
		{
			return IdOf(self) != 0;
		}

		bool IsEmpty(const DynamicTexture* self)
		{
			return IdOf(self) == 0;
		}

		// Compares ids and not pixels: two empty textures are equal (0 == 0), and two with
		// different ids differ even if filled from the same image. The object comes last, after
		// the script's argument.
		bool SameTexture(const Texture& other, const DynamicTexture* self)
		{
			return IdOf(self) == IdOf(&other);
		}
	}

	// The types named in the declarations, such as Image, Rect and TextureFormat, must already be
	// registered, since AngelScript parses a declaration when it is added.
	void BindDynamicTexture(asIScriptEngine* engine)
	{
		using namespace ScriptDynamicTexture;
		using D = DynamicTexture;
		using F = const TextureFormat&;
		const ClassRows<D> dynamic{"DynamicTexture"};
		// fill and fillRegion are overloaded for a colour and an image, so their rows spell out
		// the member pointer type to pick one. The Image constructor without a format is bound
		// directly; the one with a format goes through ConstructFromImage for its size check.
		std::vector<Row> rows = {
		    dynamic.constructor<>("void f()"),
		    dynamic.copyConstructor("void f(const DynamicTexture& in)"),
		    dynamic.destructor("void f()"),
		    dynamic.constructor<uint32, uint32, F, TextureDesc>(
		        "void f(uint32, uint32, const TextureFormat& in format = TextureFormat::R8G8B8A8_Unorm, TextureDesc "
		        "desc = TextureDesc::Unmipped)"),
		    dynamic.constructor<uint32, uint32, const ColorF&, F, TextureDesc>(
		        "void f(uint32, uint32, const ColorF& color, const TextureFormat& in format = "
		        "TextureFormat::R8G8B8A8_Unorm, TextureDesc desc = TextureDesc::Unmipped)"),
		    dynamic.constructor<const Point&, F, TextureDesc>(
		        "void f(const Point&in, const TextureFormat& in format = TextureFormat::R8G8B8A8_Unorm, TextureDesc "
		        "desc = TextureDesc::Unmipped)"),
		    dynamic.constructor<const Point&, const ColorF&, F, TextureDesc>(
		        "void f(const Point&in, const ColorF& color, const TextureFormat& in format = "
		        "TextureFormat::R8G8B8A8_Unorm, TextureDesc desc = TextureDesc::Unmipped)"),
		    dynamic.constructor<const Image&, TextureDesc>("void f(const Image& in, TextureDesc desc)"),
		    dynamic.behaviour<&ConstructFromImage>(
		        asBEHAVE_CONSTRUCT,
		        "void f(const Image& in, const TextureFormat& in format = TextureFormat::R8G8B8A8_Unorm, TextureDesc "
		        "desc = TextureDesc::Unmipped) explicit"),

		    dynamic.method<bool (D::*)(const ColorF&), &D::fill>("bool fill(const ColorF& in)"),
		    dynamic.method<bool (D::*)(const ColorF&, const Rect&), &D::fillRegion>(
		        "bool fillRegion(const ColorF& in, const Rect& in)"),
		    dynamic.method<bool (D::*)(const Image&), &D::fill>("bool fill(const Image& in)"),
		    dynamic.method<bool (D::*)(const Image&, const Rect&), &D::fillRegion>(
		        "bool fillRegion(const Image& in, const Rect& in)"),
		    dynamic.method<&D::fillIfNotBusy>("bool fillIfNotBusy(const Image& in)"),
		    dynamic.method<&D::fillRegionIfNotBusy>("bool fillRegionIfNotBusy(const Image& in, const Rect& in)"),
		    dynamic.method<&HeldAccess::Swap<D>>("void swap(DynamicTexture& inout)"),
		    dynamic.method<&AssignAligned<D>>("DynamicTexture& opAssign(const DynamicTexture& in)"),
		    dynamic.method<&Release>("void release()"),
		    dynamic.method<&NotEmpty>("bool opImplConv() const"),
		    dynamic.method<&IsEmpty>("bool isEmpty() const"),
		    dynamic.method<&SameTexture>("bool opEquals(const Texture& in)"),
		};
		TextureRows<D, Texture>{dynamic, rows}.handleRows();
		Apply(engine, rows);
	}
}

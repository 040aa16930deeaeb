#include <vector>
#include "script/bindings/Bindings.hpp"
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
		static_assert(sizeof(DynamicTexture) == sizeof(Texture));

		using TextureAccess::IdOf;

		// An image holds four bytes per pixel: a format of eight or sixteen would have the component read twice or
		// four times the image's pixels, so it is refused with the null texture.
		void ConstructFromImage(asIScriptGeneric* generic)
		{
			TextureAccess::Argument<const Image&> image(generic, 0);
			TextureAccess::Argument<const TextureFormat&> format(generic, 1);
			TextureAccess::Argument<TextureDesc> desc(generic, 2);
			if (format.get().pixelSize() > sizeof(Color))
			{
				ZLV_LOG_FAIL(U"DynamicTexture: an Image has 4 bytes per pixel; the format " + String{format.get().name()} +
				             U" needs " + ToString(static_cast<int32>(format.get().pixelSize())));
				MoveInto(DynamicTexture{}, generic->GetObject());
				return;
			}
			MoveInto(DynamicTexture{image.get(), format.get(), desc.get()}, generic->GetObject());
		}

		void Release(DynamicTexture* self)
		{
			AlignedInPlace<DynamicTexture> texture(self);
			texture.get().release();
		}

		bool NotEmpty(const DynamicTexture* self)
		{
			return IdOf(self) != 0;
		}

		bool IsEmpty(const DynamicTexture* self)
		{
			return IdOf(self) == 0;
		}

		bool Equals(const Texture& other, const DynamicTexture* self)
		{
			return IdOf(self) == IdOf(&other);
		}
	}

	void BindDynamicTexture(asIScriptEngine* engine)
	{
		using namespace ScriptDynamicTexture;
		using D = DynamicTexture;
		using F = const TextureFormat&;
		constexpr asDWORD OBJLAST = asCALL_CDECL_OBJLAST;
		constexpr asDWORD G = asCALL_GENERIC;
		constexpr const char* T = "DynamicTexture";
		std::vector<Row> rows = {
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f()", HandleDefaultConstructor<D>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const DynamicTexture& in)", HandleCopyConstructor<D>(), OBJLAST),
		    Behaviour(T, asBEHAVE_DESTRUCT, "void f()", HandleDestructor<D>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT,
		              "void f(uint32, uint32, const TextureFormat& in format = TextureFormat::R8G8B8A8_Unorm, TextureDesc "
		              "desc = TextureDesc::Unmipped)",
		              HandleConstructor<D, uint32, uint32, F, TextureDesc>(), G),
		    Behaviour(T, asBEHAVE_CONSTRUCT,
		              "void f(uint32, uint32, const ColorF& color, const TextureFormat& in format = "
		              "TextureFormat::R8G8B8A8_Unorm, TextureDesc desc = TextureDesc::Unmipped)",
		              HandleConstructor<D, uint32, uint32, const ColorF&, F, TextureDesc>(), G),
		    Behaviour(T, asBEHAVE_CONSTRUCT,
		              "void f(const Point&in, const TextureFormat& in format = TextureFormat::R8G8B8A8_Unorm, TextureDesc "
		              "desc = TextureDesc::Unmipped)",
		              HandleConstructor<D, const Point&, F, TextureDesc>(), G),
		    Behaviour(T, asBEHAVE_CONSTRUCT,
		              "void f(const Point&in, const ColorF& color, const TextureFormat& in format = "
		              "TextureFormat::R8G8B8A8_Unorm, TextureDesc desc = TextureDesc::Unmipped)",
		              HandleConstructor<D, const Point&, const ColorF&, F, TextureDesc>(), G),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Image& in, TextureDesc desc)",
		              HandleConstructor<D, const Image&, TextureDesc>(), G),
		    Behaviour(T, asBEHAVE_CONSTRUCT,
		              "void f(const Image& in, const TextureFormat& in format = TextureFormat::R8G8B8A8_Unorm, TextureDesc "
		              "desc = TextureDesc::Unmipped) explicit",
		              asFUNCTION(ConstructFromImage), G),

		    Method(T, "bool fill(const ColorF& in)", HandleMethod<static_cast<bool (D::*)(const ColorF&)>(&D::fill)>(), G),
		    Method(T, "bool fillRegion(const ColorF& in, const Rect& in)",
		           HandleMethod<static_cast<bool (D::*)(const ColorF&, const Rect&)>(&D::fillRegion)>(), G),
		    Method(T, "bool fill(const Image& in)", HandleMethod<static_cast<bool (D::*)(const Image&)>(&D::fill)>(), G),
		    Method(T, "bool fillRegion(const Image& in, const Rect& in)",
		           HandleMethod<static_cast<bool (D::*)(const Image&, const Rect&)>(&D::fillRegion)>(), G),
		    Method(T, "bool fillIfNotBusy(const Image& in)", HandleMethod<&D::fillIfNotBusy>(), G),
		    Method(T, "bool fillRegionIfNotBusy(const Image& in, const Rect& in)", HandleMethod<&D::fillRegionIfNotBusy>(),
		           G),
		    Method(T, "void swap(DynamicTexture& inout)", HandleSwap<D>(), OBJLAST),
		    Method(T, "DynamicTexture& opAssign(const DynamicTexture& in)", HandleAssignment<D>(), OBJLAST),
		    Method(T, "void release()", asFUNCTIONPR(Release, (D*), void), OBJLAST),
		    Method(T, "bool opImplConv() const", asFUNCTIONPR(NotEmpty, (const D*), bool), OBJLAST),
		    Method(T, "bool isEmpty() const", asFUNCTIONPR(IsEmpty, (const D*), bool), OBJLAST),
		    Method(T, "bool opEquals(const Texture& in)", asFUNCTIONPR(Equals, (const Texture&, const D*), bool), OBJLAST),
		};
		AppendTextureRows<Texture>(rows, T, true);
		Apply(engine, rows);
	}
}

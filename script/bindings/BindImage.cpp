#include <type_traits>
#include <utility>
#include "script/bindings/AlignedCall.hpp"
#include "script/bindings/Bindings.hpp"
#include "script/bindings/DrawableTextHeld.hpp"
#include "script/bindings/ImageHeld.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/EngineOptions.hpp"
#include "zlv/Circle.hpp"
#include "zlv/DrawableText.hpp"
#include "zlv/Ellipse.hpp"
#include "zlv/Emoji.hpp"
#include "zlv/Icon.hpp"
#include "zlv/Image.hpp"
#include "zlv/Line.hpp"
#include "zlv/LineString.hpp"
#include "zlv/Polygon.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/Triangle.hpp"

// Image: the engine's RGBA pixel buffer as a script value, with its processing, painting and the painting members
// of the shapes. Every call reaches the engine's Image through a HeldImage (see ImageHeld.hpp).
namespace zlv::ScriptBinding
{
	namespace ScriptImage
	{
		static_assert(sizeof(Image) == 32);

		constexpr const char* OutOfBounds = "Image::operator[]: Index out of bounds";

		template <class M>
		struct MemberOf;
		template <class R, class C, class... P>
		struct MemberOf<R (C::*)(P...)>
		{
			using Self = C;
		};
		template <class R, class C, class... P>
		struct MemberOf<R (C::*)(P...) const>
		{
			using Self = const C;
		};
		template <class R, class C, class... P>
		struct MemberOf<R (C::*)(P...) noexcept>
		{
			using Self = C;
		};
		template <class R, class C, class... P>
		struct MemberOf<R (C::*)(P...) const noexcept>
		{
			using Self = const C;
		};

		// What a row gives back for what the member returns: an Image by value as its bytes, the image itself as
		// the script's object.
		template <class R>
		struct Returned
		{
			using type = R;
		};
		template <>
		struct Returned<Image>
		{
			using type = ImageBytes;
		};
		template <>
		struct Returned<Image&>
		{
			using type = Image*;
		};

		// An engine member of Image called on the held image with the script's arguments (small classes as aligned
		// copies, whether the member takes them by value or by reference); R is what the row declares (void drops
		// the member's result).
		template <auto Member, class R, class... A>
		struct Caller
		{
			using Self = typename MemberOf<decltype(Member)>::Self;

			static typename Returned<R>::type Call(A... args, Self* self)
			{
				HeldImage held(self);
				Image& image = held.get();
				if constexpr (std::is_void_v<R>)
				{
					(image.*Member)(detail::AlignedArgument<A>(args)...);
				}
				else if constexpr (std::is_same_v<R, Image>)
				{
					return HandImage((image.*Member)(detail::AlignedArgument<A>(args)...));
				}
				else if constexpr (std::is_same_v<R, Image&>)
				{
					(image.*Member)(detail::AlignedArgument<A>(args)...);
					return const_cast<Image*>(self);
				}
				else
				{
					return (image.*Member)(detail::AlignedArgument<A>(args)...);
				}
			}
		};

		// A script enumeration arrives as 32 bits; the engine's are one byte. A value beyond a byte reaches the
		// engine as 255, which names nothing in any of its tables, instead of wrapping onto a value that does.
		template <class E>
		struct ScriptEnum
		{
			int32 value;

			operator E() const noexcept
			{
				return static_cast<E>((value >= 0 && value <= 255) ? value : 255);
			}
		};

		// OpenCV refuses these arguments; the script hears of it as an exception it can catch, and the image is
		// left as it was.
		[[nodiscard]] bool AdaptiveArgumentsValid(const int32 method, const int32 blockSize)
		{
			if (method != static_cast<int32>(AdaptiveThresholdMethod::Mean) &&
			    method != static_cast<int32>(AdaptiveThresholdMethod::Gaussian))
			{
				RaiseScriptException("Image::adaptiveThreshold(): unknown AdaptiveThresholdMethod");
				return false;
			}
			// An even block size is taken as the next odd one; 1 and less leave no neighbourhood.
			if (blockSize <= 1)
			{
				RaiseScriptException("Image::adaptiveThreshold(): blockSize must be greater than 1");
				return false;
			}
			return true;
		}

		Image* AdaptiveThreshold(const int32 method, const int32 blockSize, const double c, const bool invertColor,
		                         Image* self)
		{
			if (AdaptiveArgumentsValid(method, blockSize))
			{
				HeldImage held(self);
				held.get().adaptiveThreshold(static_cast<AdaptiveThresholdMethod>(method), blockSize, c,
				                             InvertColor{invertColor});
			}
			return self;
		}

		// The copy, thresholded; the image itself stays as it is.
		ImageBytes AdaptiveThresholded(const int32 method, const int32 blockSize, const double c,
		                               const bool invertColor, const Image* self)
		{
			HeldImage held(self);
			Image copy = held.get();
			if (AdaptiveArgumentsValid(method, blockSize))
			{
				copy.adaptiveThreshold(static_cast<AdaptiveThresholdMethod>(method), blockSize, c,
				                       InvertColor{invertColor});
			}
			return HandImage(std::move(copy));
		}

		[[nodiscard]] bool FloodArgumentsValid(const int32 connectivity, const int32 lower, const int32 upper)
		{
			if (connectivity != static_cast<int32>(FloodFillConnectivity::Value4) &&
			    connectivity != static_cast<int32>(FloodFillConnectivity::Value8))
			{
				RaiseScriptException("Image::floodFill(): connectivity must be 4 or 8");
				return false;
			}
			if (lower < 0 || upper < 0)
			{
				RaiseScriptException("Image::floodFill(): lowerDifference and upperDifference must not be negative");
				return false;
			}
			return true;
		}

		Image* FloodFill(const Point& pos, const Color& color, const int32 connectivity, const int32 lower,
		                 const int32 upper, Image* self)
		{
			if (FloodArgumentsValid(connectivity, lower, upper))
			{
				HeldImage held(self);
				held.get().floodFill(Point{pos}, Color{color}, static_cast<FloodFillConnectivity>(connectivity), lower,
				                     upper);
			}
			return self;
		}

		ImageBytes FloodFilled(const Point& pos, const Color& color, const int32 connectivity, const int32 lower,
		                       const int32 upper, const Image* self)
		{
			HeldImage held(self);
			Image copy = held.get();
			if (FloodArgumentsValid(connectivity, lower, upper))
			{
				copy.floodFill(Point{pos}, Color{color}, static_cast<FloodFillConnectivity>(connectivity), lower, upper);
			}
			return HandImage(std::move(copy));
		}

		// Painting this image into another. Into itself it does nothing (the engine's rule), which also keeps the
		// two held copies of one script object apart.
		template <auto Member, class... A>
		struct PaintInto
		{
			static void Call(Image& target, A... args, const Image* self)
			{
				if (&target == self)
				{
					return;
				}
				HeldImage source(self);
				HeldImage destination(&target);
				(source.get().*Member)(destination.get(), detail::AlignedArgument<A>(args)...);
			}
		};

		// A shape's painting member called on an aligned copy of the shape (it may lie in a script frame) and on the
		// held image; the row returns the script's shape.
		template <class Shape>
		using ShapeCopy = std::conditional_t<std::is_trivially_copyable_v<Shape>, AlignedCopy<Shape>, HeldValue<Shape>>;

		template <class Shape, auto Member, class... A>
		struct ShapePaint
		{
			static const Shape* Call(Image& target, A... args, const Shape* self)
			{
				ShapeCopy<Shape> shape(self);
				HeldImage image(&target);
				(shape.get().*Member)(image.get(), detail::AlignedArgument<A>(args)...);
				return self;
			}
		};

		// A DrawableText's painting member called on the text at an aligned place (DrawableTextHeld.hpp) and on the
		// held image.
		template <auto Member, class... A>
		struct TextPaint
		{
			static void Call(Image& target, A... args, const DrawableText* self)
			{
				HeldText text(self);
				HeldImage image(&target);
				(static_cast<const DrawableText&>(text.get()).*Member)(image.get(), detail::AlignedArgument<A>(args)...);
			}
		};

		// An outline traced from the image, built here and moved into the script's return slot.
		template <Polygon (Image::*Member)(uint32, AllowHoles) const>
		void TracePolygon(asIScriptGeneric* generic)
		{
			HeldImage held(generic->GetObject());
			const uint32 threshold = generic->GetArgDWord(0);
			const bool allowHoles = (generic->GetArgByte(1) != 0);
			RelocateInto(generic->GetAddressOfReturnLocation(), (held.get().*Member)(threshold, AllowHoles{allowHoles}));
		}

		template <class... A>
		struct Builder
		{
			static void Call(A... args, void* memory)
			{
				BuildImageAt(memory, detail::AlignedArgument<A>(args)...);
			}
		};

		void DefaultConstruct(void* memory)
		{
			BuildImageAt(memory);
		}

		void CopyConstruct(const Image& other, void* memory)
		{
			HeldImage source(&other);
			BuildImageAt(memory, static_cast<const Image&>(source.get()));
		}

		void ConstructFile(const String& path, void* memory)
		{
			BuildImageAt(memory, StringView{path}, ImageFormat::Unspecified);
		}

		void ConstructFileAlpha(const String& rgbPath, const String& alphaPath, void* memory)
		{
			BuildImageAt(memory, StringView{rgbPath}, StringView{alphaPath});
		}

		void ConstructColorAlpha(const Color& rgb, const String& alphaPath, void* memory)
		{
			BuildImageAt(memory, Color{rgb}, StringView{alphaPath});
		}

		// The engine reads the code points of an aligned copy (the script's emoji may sit at a 4-byte step).
		void ConstructEmoji(const Emoji& emoji, void* memory)
		{
			const Emoji aligned{emoji.codePoints};
			BuildImageAt(memory, aligned);
		}

		void ConstructIcon(const Icon& icon, const int32 size, void* memory)
		{
			BuildImageAt(memory, detail::AlignedArgument<const Icon&>(icon), size);
		}

		void Destruct(Image* self)
		{
			DestroyImageAt(self);
		}

		Image* Assign(const Image& other, Image* self)
		{
			if (&other != self)
			{
				HeldImage source(&other);
				HeldImage target(self);
				target.get() = source.get();
			}
			return self;
		}

		void Swap(Image& other, Image* self)
		{
			if (&other != self)
			{
				HeldImage a(&other);
				HeldImage b(self);
				b.get().swap(a.get());
			}
		}

		bool ImplConv(const Image* self)
		{
			HeldImage held(self);
			return !held.get().isEmpty();
		}

		// Both coordinates are checked against their own side, so (width, 0) never reaches into the next row.
		Color* At(const uint32 x, const uint32 y, Image* self)
		{
			HeldImage held(self);
			const Image& image = held.get();
			if (x < static_cast<uint32>(image.width()) && y < static_cast<uint32>(image.height()))
			{
				// The pixels stay where they are while the image moves, so the address holds.
				return const_cast<Color*>(image.data()) + (size_t(y) * static_cast<uint32>(image.width()) + x);
			}
			RaiseScriptException(OutOfBounds);
			return nullptr;
		}

		Color* AtPoint(const Point& pos, Image* self)
		{
			if (pos.x >= 0 && pos.y >= 0)
			{
				return At(static_cast<uint32>(pos.x), static_cast<uint32>(pos.y), self);
			}
			RaiseScriptException(OutOfBounds);
			return nullptr;
		}

		// The script's enumeration is 32 bits wide; a value outside the table names no format and writes nothing.
		bool Save(const String& path, const int32 format, const Image* self)
		{
			if (format < 0 || format > static_cast<int32>(ImageFormat::SVG))
			{
				return false;
			}
			HeldImage held(self);
			return held.get().save(StringView{path}, static_cast<ImageFormat>(format));
		}

		// A headless run has nobody to answer a dialog: it saves nothing instead of waiting for ever.
		bool SaveWithDialog(const Image* self)
		{
			HeldImage held(self);
			const Image& image = held.get();
			if (!image.isEmpty() && (GetEngineRendererOption() == EngineOption::Renderer::Headless))
			{
				return false;
			}
			return image.saveWithDialog();
		}
	}

// A row bound to the Image member of exact signature `Sig` (its const included); R is the row's result and the
// rest are the row's parameters as the script hands them over.
#define ZLV_IMAGE_ROW(declaration, Sig, member, R, ...)                                                                \
	Method(T, declaration,                                                                                            \
	       asFUNCTION((ScriptImage::Caller<static_cast<Sig>(&Image::member), R __VA_OPT__(, ) __VA_ARGS__>::Call)),            \
	       asCALL_CDECL_OBJLAST)

// A row painting this image into the destination with the Image member of signature `Sig`.
#define ZLV_IMAGE_PAINT_ROW(declaration, Sig, member, ...)                                                             \
	Method(T, declaration, asFUNCTION((ScriptImage::PaintInto<static_cast<ZLV_UNPAREN Sig>(&Image::member), __VA_ARGS__>::Call)), \
	       asCALL_CDECL_OBJLAST)
#define ZLV_UNPAREN(...) __VA_ARGS__

// A row of a shape type painting the shape into the image with the member of signature `Sig`.
#define ZLV_SHAPE_PAINT_ROW(Shape, declaration, Sig, member, ...)                                                      \
	Method(#Shape, declaration,                                                                                       \
	       asFUNCTION((ScriptImage::ShapePaint<Shape, static_cast<ZLV_UNPAREN Sig>(&Shape::member), __VA_ARGS__>::Call)), \
	       asCALL_CDECL_OBJLAST)

// A DrawableText row painting the text into the image with the member of signature `Sig`.
#define ZLV_TEXT_PAINT_ROW(declaration, Sig, member, ...)                                                              \
	Method("DrawableText", declaration,                                                                               \
	       asFUNCTION((ScriptImage::TextPaint<static_cast<ZLV_UNPAREN Sig>(&DrawableText::member), __VA_ARGS__>::Call)), \
	       asCALL_CDECL_OBJLAST)

	void BindImage(asIScriptEngine* engine)
	{
		using namespace ScriptImage;
		constexpr const char* T = "Image";
		const Row rows[] = {
		    // Construction, storage, pixel access, saving.
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f()", asFUNCTIONPR(ScriptImage::DefaultConstruct, (void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Image& in)",
		              asFUNCTIONPR(ScriptImage::CopyConstruct, (const Image&, void*), void), asCALL_CDECL_OBJLAST),
		    // Sides arrive as 64-bit counts and are judged whole: a side above the limit, however many bits it
		    // needs, gives the empty image.
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(size_t size) explicit",
		              asFUNCTIONPR((Builder<size_t>::Call), (size_t, void*), void), asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(size_t size, const Color& in)",
		              asFUNCTIONPR((Builder<size_t, const Color&>::Call), (size_t, const Color&, void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Point& in) explicit",
		              asFUNCTIONPR((Builder<const Point&>::Call), (const Point&, void*), void), asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Point& in, const Color& in)",
		              asFUNCTIONPR((Builder<const Point&, const Color&>::Call), (const Point&, const Color&, void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(size_t w, size_t h)",
		              asFUNCTIONPR((Builder<size_t, size_t>::Call), (size_t, size_t, void*), void), asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(size_t w, size_t h, const Color& in)",
		              asFUNCTIONPR((Builder<size_t, size_t, const Color&>::Call), (size_t, size_t, const Color&, void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const String& in) explicit",
		              asFUNCTIONPR(ConstructFile, (const String&, void*), void), asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const String& in, const String& in)",
		              asFUNCTIONPR(ConstructFileAlpha, (const String&, const String&, void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Color& in, const String& in)",
		              asFUNCTIONPR(ConstructColorAlpha, (const Color&, const String&, void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Emoji& in) explicit",
		              asFUNCTIONPR(ConstructEmoji, (const Emoji&, void*), void), asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Icon& in, int32)",
		              asFUNCTIONPR(ConstructIcon, (const Icon&, int32, void*), void), asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_DESTRUCT, "void f()", asFUNCTIONPR(ScriptImage::Destruct, (Image*), void),
		              asCALL_CDECL_OBJLAST),

		    Method(T, "Image& opAssign(const Image& in)", asFUNCTIONPR(Assign, (const Image&, Image*), Image*),
		           asCALL_CDECL_OBJLAST),
		    ZLV_IMAGE_ROW("int32 width() const", int32 (Image::*)() const noexcept, width, int32),
		    ZLV_IMAGE_ROW("int32 height() const", int32 (Image::*)() const noexcept, height, int32),
		    ZLV_IMAGE_ROW("Point size() const", Point (Image::*)() const noexcept, size, Point),
		    ZLV_IMAGE_ROW("uint32 stride() const", uint32 (Image::*)() const noexcept, stride, uint32),
		    ZLV_IMAGE_ROW("uint32 num_pixels() const", uint32 (Image::*)() const noexcept, num_pixels, uint32),
		    ZLV_IMAGE_ROW("size_t size_bytes() const", size_t (Image::*)() const noexcept, size_bytes, size_t),
		    ZLV_IMAGE_ROW("bool isEmpty() const", bool (Image::*)() const noexcept, isEmpty, bool),
		    Method(T, "bool opImplConv() const", asFUNCTIONPR(ImplConv, (const Image*), bool), asCALL_CDECL_OBJLAST),
		    ZLV_IMAGE_ROW("void shrink_to_fit()", void (Image::*)(), shrink_to_fit, void),
		    ZLV_IMAGE_ROW("void clear()", void (Image::*)() noexcept, clear, void),
		    ZLV_IMAGE_ROW("void release()", void (Image::*)(), release, void),
		    Method(T, "void swap(Image& inout)", asFUNCTIONPR(Swap, (Image&, Image*), void), asCALL_CDECL_OBJLAST),
		    ZLV_IMAGE_ROW("Image cloned() const", Image (Image::*)() const, cloned, Image),
		    Method(T, "Color& opIndex(uint32 x, uint32 y)", asFUNCTIONPR(At, (uint32, uint32, Image*), Color*),
		           asCALL_CDECL_OBJLAST),
		    Method(T, "const Color& opIndex(uint32 x, uint32 y) const", asFUNCTIONPR(At, (uint32, uint32, Image*), Color*),
		           asCALL_CDECL_OBJLAST),
		    Method(T, "Color& opIndex(const Point& in)", asFUNCTIONPR(AtPoint, (const Point&, Image*), Color*),
		           asCALL_CDECL_OBJLAST),
		    Method(T, "const Color& opIndex(const Point& in) const", asFUNCTIONPR(AtPoint, (const Point&, Image*), Color*),
		           asCALL_CDECL_OBJLAST),
		    ZLV_IMAGE_ROW("void fill(Color)", void (Image::*)(Color) noexcept, fill, void, Color),
		    ZLV_IMAGE_ROW("void resize(size_t x, size_t y)", void (Image::*)(size_t, size_t), resize, void, size_t, size_t),
		    ZLV_IMAGE_ROW("void resize(Point)", void (Image::*)(Point), resize, void, Point),
		    ZLV_IMAGE_ROW("void resize(size_t x, size_t y, const Color& in)", void (Image::*)(size_t, size_t, Color), resize,
		                  void, size_t, size_t, const Color&),
		    ZLV_IMAGE_ROW("void resize(Point, Color)", void (Image::*)(Point, Color), resize, void, Point, Color),
		    ZLV_IMAGE_ROW("void resizeRows(size_t, Color)", void (Image::*)(size_t, Color), resizeRows, void, size_t, Color),
		    ZLV_IMAGE_ROW("Image clipped(const Rect& in) const", Image (Image::*)(const Rect&) const, clipped, Image,
		                  const Rect&),
		    ZLV_IMAGE_ROW("Image clipped(int32 x, int32 y, int32 w, int32 h) const",
		                  Image (Image::*)(int32, int32, int32, int32) const, clipped, Image, int32, int32, int32, int32),
		    ZLV_IMAGE_ROW("Image clipped(const Point& in pos, int32 w, int32 h) const",
		                  Image (Image::*)(Point, int32, int32) const, clipped, Image, const Point&, int32, int32),
		    ZLV_IMAGE_ROW("Image clipped(int32 x, int32 y, const Point& in size) const",
		                  Image (Image::*)(int32, int32, Point) const, clipped, Image, int32, int32, const Point&),
		    ZLV_IMAGE_ROW("Image clipped(const Point& in pos, const Point& in size) const",
		                  Image (Image::*)(Point, Point) const, clipped, Image, const Point&, const Point&),
		    ZLV_IMAGE_ROW("Image squareClipped() const", Image (Image::*)() const, squareClipped, Image),
		    ZLV_IMAGE_ROW("Image& RGBAtoBGRA()", Image& (Image::*)() noexcept, RGBAtoBGRA, Image&),
		    Method(T, "bool save(const String& in, ImageFormat format = ImageFormat::Unspecified) const",
		           asFUNCTIONPR(Save, (const String&, int32, const Image*), bool), asCALL_CDECL_OBJLAST),
		    Method(T, "bool saveWithDialog() const", asFUNCTIONPR(SaveWithDialog, (const Image*), bool),
		           asCALL_CDECL_OBJLAST),

		    // Processing: the in-place form changes the image and returns it, the participle gives a changed copy.
		    ZLV_IMAGE_ROW("Image& negate()",
		                  Image& (Image::*)(), negate, Image&),
		    ZLV_IMAGE_ROW("Image negated() const",
		                  Image (Image::*)() const, negated, Image),
		    ZLV_IMAGE_ROW("Image& grayscale()",
		                  Image& (Image::*)(), grayscale, Image&),
		    ZLV_IMAGE_ROW("Image grayscaled() const",
		                  Image (Image::*)() const, grayscaled, Image),
		    ZLV_IMAGE_ROW("Image& sepia()",
		                  Image& (Image::*)(), sepia, Image&),
		    ZLV_IMAGE_ROW("Image sepiaed() const",
		                  Image (Image::*)() const, sepiaed, Image),
		    ZLV_IMAGE_ROW("Image& posterize(int32)",
		                  Image& (Image::*)(int32), posterize, Image&, int32),
		    ZLV_IMAGE_ROW("Image posterized(int32) const",
		                  Image (Image::*)(int32) const, posterized, Image, int32),
		    ZLV_IMAGE_ROW("Image& brighten(int32)",
		                  Image& (Image::*)(int32), brighten, Image&, int32),
		    ZLV_IMAGE_ROW("Image brightened(int32) const",
		                  Image (Image::*)(int32) const, brightened, Image, int32),
		    ZLV_IMAGE_ROW("Image& mirror()",
		                  Image& (Image::*)(), mirror, Image&),
		    ZLV_IMAGE_ROW("Image mirrored() const",
		                  Image (Image::*)() const, mirrored, Image),
		    ZLV_IMAGE_ROW("Image& flip()",
		                  Image& (Image::*)(), flip, Image&),
		    ZLV_IMAGE_ROW("Image flipped() const",
		                  Image (Image::*)() const, flipped, Image),
		    ZLV_IMAGE_ROW("Image& rotate90()",
		                  Image& (Image::*)(), rotate90, Image&),
		    ZLV_IMAGE_ROW("Image rotated90() const",
		                  Image (Image::*)() const, rotated90, Image),
		    ZLV_IMAGE_ROW("Image& rotate180()",
		                  Image& (Image::*)(), rotate180, Image&),
		    ZLV_IMAGE_ROW("Image rotated180() const",
		                  Image (Image::*)() const, rotated180, Image),
		    ZLV_IMAGE_ROW("Image& rotate270()",
		                  Image& (Image::*)(), rotate270, Image&),
		    ZLV_IMAGE_ROW("Image rotated270() const",
		                  Image (Image::*)() const, rotated270, Image),
		    ZLV_IMAGE_ROW("Image& gammaCorrect(double)",
		                  Image& (Image::*)(double), gammaCorrect, Image&, double),
		    ZLV_IMAGE_ROW("Image gammaCorrected(double) const",
		                  Image (Image::*)(double) const, gammaCorrected, Image, double),
		    ZLV_IMAGE_ROW("Image& threshold(uint8, bool invertColor = InvertColor::No)",
		                  Image& (Image::*)(uint8, InvertColor), threshold, Image&, uint8, InvertColor),
		    ZLV_IMAGE_ROW("Image thresholded(uint8, bool invertColor = InvertColor::No) const",
		                  Image (Image::*)(uint8, InvertColor) const, thresholded, Image, uint8, InvertColor),
		    ZLV_IMAGE_ROW("Image& threshold_Otsu(bool invertColor = InvertColor::No)",
		                  Image& (Image::*)(InvertColor), threshold_Otsu, Image&, InvertColor),
		    ZLV_IMAGE_ROW("Image thresholded_Otsu(bool invertColor = InvertColor::No) const",
		                  Image (Image::*)(InvertColor) const, thresholded_Otsu, Image, InvertColor),
		    Method(T, "Image& adaptiveThreshold(AdaptiveThresholdMethod method, int32 blockSize, double c, bool invertColor = InvertColor::No)",
		           asFUNCTIONPR(AdaptiveThreshold, (int32, int32, double, bool, Image*), Image*), asCALL_CDECL_OBJLAST),
		    Method(T, "Image adaptiveThresholded(AdaptiveThresholdMethod method, int32 blockSize, double c, bool invertColor = InvertColor::No) const",
		           asFUNCTIONPR(AdaptiveThresholded, (int32, int32, double, bool, const Image*), ImageBytes),
		           asCALL_CDECL_OBJLAST),
		    ZLV_IMAGE_ROW("Image& mosaic(int32)",
		                  Image& (Image::*)(int32), mosaic, Image&, int32),
		    ZLV_IMAGE_ROW("Image& mosaic(int32, int32)",
		                  Image& (Image::*)(int32, int32), mosaic, Image&, int32, int32),
		    ZLV_IMAGE_ROW("Image mosaiced(int32) const",
		                  Image (Image::*)(int32) const, mosaiced, Image, int32),
		    ZLV_IMAGE_ROW("Image mosaiced(int32, int32) const",
		                  Image (Image::*)(int32, int32) const, mosaiced, Image, int32, int32),
		    ZLV_IMAGE_ROW("Image& spread(int32)",
		                  Image& (Image::*)(int32), spread, Image&, int32),
		    ZLV_IMAGE_ROW("Image& spread(int32, int32)",
		                  Image& (Image::*)(int32, int32), spread, Image&, int32, int32),
		    ZLV_IMAGE_ROW("Image spreaded(int32) const",
		                  Image (Image::*)(int32) const, spreaded, Image, int32),
		    ZLV_IMAGE_ROW("Image spreaded(int32, int32) const",
		                  Image (Image::*)(int32, int32) const, spreaded, Image, int32, int32),
		    ZLV_IMAGE_ROW("Image& blur(int32, BorderType borderType = BorderType::Reflect_101)",
		                  Image& (Image::*)(int32, BorderType), blur, Image&, int32, ScriptEnum<BorderType>),
		    ZLV_IMAGE_ROW("Image& blur(int32, int32, BorderType borderType = BorderType::Reflect_101)",
		                  Image& (Image::*)(int32, int32, BorderType), blur, Image&, int32, int32, ScriptEnum<BorderType>),
		    ZLV_IMAGE_ROW("Image blurred(int32, BorderType borderType = BorderType::Reflect_101) const",
		                  Image (Image::*)(int32, BorderType) const, blurred, Image, int32, ScriptEnum<BorderType>),
		    ZLV_IMAGE_ROW("Image blurred(int32, int32, BorderType borderType = BorderType::Reflect_101) const",
		                  Image (Image::*)(int32, int32, BorderType) const, blurred, Image, int32, int32, ScriptEnum<BorderType>),
		    ZLV_IMAGE_ROW("Image& medianBlur(int32)",
		                  Image& (Image::*)(int32), medianBlur, Image&, int32),
		    ZLV_IMAGE_ROW("Image medianBlurred(int32) const",
		                  Image (Image::*)(int32) const, medianBlurred, Image, int32),
		    ZLV_IMAGE_ROW("Image& gaussianBlur(int32, BorderType borderType = BorderType::Reflect_101)",
		                  Image& (Image::*)(int32, BorderType), gaussianBlur, Image&, int32, ScriptEnum<BorderType>),
		    ZLV_IMAGE_ROW("Image& gaussianBlur(int32, int32, BorderType borderType = BorderType::Reflect_101)",
		                  Image& (Image::*)(int32, int32, BorderType), gaussianBlur, Image&, int32, int32, ScriptEnum<BorderType>),
		    ZLV_IMAGE_ROW("Image gaussianBlurred(int32, BorderType borderType = BorderType::Reflect_101) const",
		                  Image (Image::*)(int32, BorderType) const, gaussianBlurred, Image, int32, ScriptEnum<BorderType>),
		    ZLV_IMAGE_ROW("Image gaussianBlurred(int32, int32, BorderType borderType = BorderType::Reflect_101) const",
		                  Image (Image::*)(int32, int32, BorderType) const, gaussianBlurred, Image, int32, int32, ScriptEnum<BorderType>),
		    ZLV_IMAGE_ROW("Image& bilateralFilter(int32 d, double sigmaColor, double sigmaSpace, BorderType borderType = BorderType::Reflect_101)",
		                  Image& (Image::*)(int32, double, double, BorderType), bilateralFilter, Image&, int32, double, double, ScriptEnum<BorderType>),
		    ZLV_IMAGE_ROW("Image bilateralFiltered(int32 d, double sigmaColor, double sigmaSpace, BorderType borderType = BorderType::Reflect_101) const",
		                  Image (Image::*)(int32, double, double, BorderType) const, bilateralFiltered, Image, int32, double, double, ScriptEnum<BorderType>),
		    ZLV_IMAGE_ROW("Image& dilate(int32 iterations = 1)",
		                  Image& (Image::*)(int32), dilate, Image&, int32),
		    ZLV_IMAGE_ROW("Image dilated(int32 iterations = 1) const",
		                  Image (Image::*)(int32) const, dilated, Image, int32),
		    ZLV_IMAGE_ROW("Image& erode(int32 iterations = 1)",
		                  Image& (Image::*)(int32), erode, Image&, int32),
		    ZLV_IMAGE_ROW("Image eroded(int32 iterations = 1) const",
		                  Image (Image::*)(int32) const, eroded, Image, int32),
		    Method(T, "Image& floodFill(const Point& in, const Color& in, FloodFillConnectivity connectivity = FloodFillConnectivity::Value4, int32 lowerDifference = 0, int32 upperDifference = 0)",
		           asFUNCTIONPR(FloodFill, (const Point&, const Color&, int32, int32, int32, Image*), Image*),
		           asCALL_CDECL_OBJLAST),
		    Method(T, "Image floodFilled(const Point& in, const Color& in, FloodFillConnectivity connectivity = FloodFillConnectivity::Value4, int32 lowerDifference = 0, int32 upperDifference = 0) const",
		           asFUNCTIONPR(FloodFilled, (const Point&, const Color&, int32, int32, int32, const Image*), ImageBytes),
		           asCALL_CDECL_OBJLAST),
		    ZLV_IMAGE_ROW("Image& scale(int32 width, int32 height, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto)",
		                  Image& (Image::*)(int32, int32, InterpolationAlgorithm), scale, Image&, int32, int32, ScriptEnum<InterpolationAlgorithm>),
		    ZLV_IMAGE_ROW("Image scaled(int32 width, int32 height, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto) const",
		                  Image (Image::*)(int32, int32, InterpolationAlgorithm) const, scaled, Image, int32, int32, ScriptEnum<InterpolationAlgorithm>),
		    ZLV_IMAGE_ROW("Image& scale(const Point& in, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto)",
		                  Image& (Image::*)(Point, InterpolationAlgorithm), scale, Image&, const Point&, ScriptEnum<InterpolationAlgorithm>),
		    ZLV_IMAGE_ROW("Image scaled(const Point& in, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto) const",
		                  Image (Image::*)(Point, InterpolationAlgorithm) const, scaled, Image, const Point&, ScriptEnum<InterpolationAlgorithm>),
		    ZLV_IMAGE_ROW("Image& scale(double scaling, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto)",
		                  Image& (Image::*)(double, InterpolationAlgorithm), scale, Image&, double, ScriptEnum<InterpolationAlgorithm>),
		    ZLV_IMAGE_ROW("Image scaled(double scaling, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto) const",
		                  Image (Image::*)(double, InterpolationAlgorithm) const, scaled, Image, double, ScriptEnum<InterpolationAlgorithm>),
		    ZLV_IMAGE_ROW("Image& fit(int32 width, int32 height, bool allowScaleUp = AllowScaleUp::Yes, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto)",
		                  Image& (Image::*)(int32, int32, AllowScaleUp, InterpolationAlgorithm), fit, Image&, int32, int32, AllowScaleUp, ScriptEnum<InterpolationAlgorithm>),
		    ZLV_IMAGE_ROW("Image fitted(int32 width, int32 height, bool allowScaleUp = AllowScaleUp::Yes, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto) const",
		                  Image (Image::*)(int32, int32, AllowScaleUp, InterpolationAlgorithm) const, fitted, Image, int32, int32, AllowScaleUp, ScriptEnum<InterpolationAlgorithm>),
		    ZLV_IMAGE_ROW("Image& fit(const Point& in, bool allowScaleUp = AllowScaleUp::Yes, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto)",
		                  Image& (Image::*)(Point, AllowScaleUp, InterpolationAlgorithm), fit, Image&, const Point&, AllowScaleUp, ScriptEnum<InterpolationAlgorithm>),
		    ZLV_IMAGE_ROW("Image fitted(const Point& in, bool allowScaleUp = AllowScaleUp::Yes, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto) const",
		                  Image (Image::*)(Point, AllowScaleUp, InterpolationAlgorithm) const, fitted, Image, const Point&, AllowScaleUp, ScriptEnum<InterpolationAlgorithm>),
		    ZLV_IMAGE_ROW("Image& border(int32, const Color& in = Palette::White)",
		                  Image& (Image::*)(int32, Color), border, Image&, int32, const Color&),
		    ZLV_IMAGE_ROW("Image bordered(int32, const Color& in = Palette::White) const",
		                  Image (Image::*)(int32, Color) const, bordered, Image, int32, const Color&),
		    ZLV_IMAGE_ROW("Image& border(int32 top, int32 right, int32 bottom, int32 left, const Color& in = Palette::White)",
		                  Image& (Image::*)(int32, int32, int32, int32, Color), border, Image&, int32, int32, int32, int32, const Color&),
		    ZLV_IMAGE_ROW("Image bordered(int32 top, int32 right, int32 bottom, int32 left, const Color& in = Palette::White) const",
		                  Image (Image::*)(int32, int32, int32, int32, Color) const, bordered, Image, int32, int32, int32, int32, const Color&),
		    ZLV_IMAGE_ROW("Image warpAffine(const Mat3x2& in, const Color& in = Color(0, 0)) const",
		                  Image (Image::*)(const Mat3x2&, Color) const, warpAffine, Image, const Mat3x2&, const Color&),
		    ZLV_IMAGE_ROW("Image rotated(double, const Color& in = Color(0, 0)) const",
		                  Image (Image::*)(double, Color) const, rotated, Image, double, const Color&),
		    ZLV_IMAGE_ROW("Image warpPerspective(const Quad& in, const Color& in = Color(0, 0)) const",
		                  Image (Image::*)(const Quad&, Color) const, warpPerspective, Image, const Quad&, const Color&),

		    // Painting into another image.
		    ZLV_IMAGE_PAINT_ROW("void paint(Image& inout, int32, int32, const Color& in = Palette::White) const",
		                        (const Image& (Image::*)(Image&, int32, int32, Color) const), paint, int32, int32, const Color&),
		    ZLV_IMAGE_PAINT_ROW("void paint(Image& inout, const Point& in, const Color& in = Palette::White) const",
		                        (const Image& (Image::*)(Image&, Point, Color) const), paint, const Point&, const Color&),
		    ZLV_IMAGE_PAINT_ROW("void stamp(Image& inout, int32, int32, const Color& in = Palette::White) const",
		                        (const Image& (Image::*)(Image&, int32, int32, Color) const), stamp, int32, int32, const Color&),
		    ZLV_IMAGE_PAINT_ROW("void stamp(Image& inout, const Point& in, const Color& in = Palette::White) const",
		                        (const Image& (Image::*)(Image&, Point, Color) const), stamp, const Point&, const Color&),
		    ZLV_IMAGE_PAINT_ROW("void overwrite(Image& inout, int32, int32) const",
		                        (const Image& (Image::*)(Image&, int32, int32) const), overwrite, int32, int32),
		    ZLV_IMAGE_PAINT_ROW("void overwrite(Image& inout, Point) const", (const Image& (Image::*)(Image&, Point) const),
		                        overwrite, Point),
		    ZLV_IMAGE_PAINT_ROW("void paintAt(Image& inout, int32, int32, const Color& in = Palette::White) const",
		                        (const Image& (Image::*)(Image&, int32, int32, Color) const), paintAt, int32, int32, const Color&),
		    ZLV_IMAGE_PAINT_ROW("void paintAt(Image& inout, const Point& in, const Color& in = Palette::White) const",
		                        (const Image& (Image::*)(Image&, Point, Color) const), paintAt, const Point&, const Color&),
		    ZLV_IMAGE_PAINT_ROW("void stampAt(Image& inout, int32, int32, const Color& in = Palette::White) const",
		                        (const Image& (Image::*)(Image&, int32, int32, Color) const), stampAt, int32, int32, const Color&),
		    ZLV_IMAGE_PAINT_ROW("void stampAt(Image& inout, const Point& in, const Color& in = Palette::White) const",
		                        (const Image& (Image::*)(Image&, Point, Color) const), stampAt, const Point&, const Color&),
		    ZLV_IMAGE_PAINT_ROW("void overwriteAt(Image& inout, int32, int32) const",
		                        (const Image& (Image::*)(Image&, int32, int32) const), overwriteAt, int32, int32),
		    ZLV_IMAGE_PAINT_ROW("void overwriteAt(Image& inout, Point) const", (const Image& (Image::*)(Image&, Point) const),
		                        overwriteAt, Point),

		    // Outlines.
		    Method(T, "Polygon alphaToPolygon(uint32 threshold = 160, bool allowHoles = AllowHoles::Yes) const",
		           asFUNCTION(TracePolygon<&Image::alphaToPolygon>), asCALL_GENERIC),
		    Method(T, "Polygon alphaToPolygonCentered(uint32 threshold = 160, bool allowHoles = AllowHoles::Yes) const",
		           asFUNCTION(TracePolygon<&Image::alphaToPolygonCentered>), asCALL_GENERIC),
		    Method(T, "Polygon grayscaleToPolygon(uint32 threshold = 160, bool allowHoles = AllowHoles::Yes) const",
		           asFUNCTION(TracePolygon<&Image::grayscaleToPolygon>), asCALL_GENERIC),
		    Method(T, "Polygon grayscaleToPolygonCentered(uint32 threshold = 160, bool allowHoles = AllowHoles::Yes) const",
		           asFUNCTION(TracePolygon<&Image::grayscaleToPolygonCentered>), asCALL_GENERIC),

		    // The values of the processing enumerations.
		    EnumValue("AdaptiveThresholdMethod", "Mean", static_cast<int32>(AdaptiveThresholdMethod::Mean)),
		    EnumValue("AdaptiveThresholdMethod", "Gaussian", static_cast<int32>(AdaptiveThresholdMethod::Gaussian)),
		    EnumValue("BorderType", "Replicate", static_cast<int32>(BorderType::Replicate)),
		    EnumValue("BorderType", "Reflect", static_cast<int32>(BorderType::Reflect)),
		    EnumValue("BorderType", "Reflect_101", static_cast<int32>(BorderType::Reflect_101)),
		    EnumValue("FloodFillConnectivity", "Value4", static_cast<int32>(FloodFillConnectivity::Value4)),
		    EnumValue("FloodFillConnectivity", "Value8", static_cast<int32>(FloodFillConnectivity::Value8)),
		    EnumValue("InterpolationAlgorithm", "Nearest", static_cast<int32>(InterpolationAlgorithm::Nearest)),
		    EnumValue("InterpolationAlgorithm", "Linear", static_cast<int32>(InterpolationAlgorithm::Linear)),
		    EnumValue("InterpolationAlgorithm", "Cubic", static_cast<int32>(InterpolationAlgorithm::Cubic)),
		    EnumValue("InterpolationAlgorithm", "Area", static_cast<int32>(InterpolationAlgorithm::Area)),
		    EnumValue("InterpolationAlgorithm", "Lanczos", static_cast<int32>(InterpolationAlgorithm::Lanczos)),
		    EnumValue("InterpolationAlgorithm", "Auto", static_cast<int32>(InterpolationAlgorithm::Auto)),

		    // The shapes' painting members, each returning the shape for chained calls.
		    ZLV_SHAPE_PAINT_ROW(Point, "const Point& paint(Image& inout, const Color& in) const",
		                        (const Point& (Point::*)(Image&, const Color&) const), paint, const Color&),
		    ZLV_SHAPE_PAINT_ROW(Point, "const Point& overwrite(Image& inout, const Color& in) const",
		                        (const Point& (Point::*)(Image&, const Color&) const), overwrite, const Color&),
		    ZLV_SHAPE_PAINT_ROW(Line, "const Line& paint(Image& inout, const Color& in) const",
		                        (const Line& (Line::*)(Image&, const Color&) const), paint, const Color&),
		    ZLV_SHAPE_PAINT_ROW(Line, "const Line& paint(Image& inout, int32, const Color& in) const",
		                        (const Line& (Line::*)(Image&, int32, const Color&) const), paint, int32, const Color&),
		    ZLV_SHAPE_PAINT_ROW(Line, "const Line& overwrite(Image& inout, const Color& in, bool antialiased = Antialiased::Yes) const",
		                        (const Line& (Line::*)(Image&, const Color&, bool) const), overwrite, const Color&, bool),
		    ZLV_SHAPE_PAINT_ROW(Line, "const Line& overwrite(Image& inout, int32, const Color& in, bool antialiased = Antialiased::Yes) const",
		                        (const Line& (Line::*)(Image&, int32, const Color&, bool) const), overwrite, int32, const Color&, bool),
		    ZLV_SHAPE_PAINT_ROW(Line, "const Line& paintArrow(Image& inout, double, const Vec2& in, const Color& in) const",
		                        (const Line& (Line::*)(Image&, double, const Vec2&, const Color&) const), paintArrow, double, const Vec2&, const Color&),
		    ZLV_SHAPE_PAINT_ROW(Line, "const Line& overwriteArrow(Image& inout, double, const Vec2& in, const Color& in) const",
		                        (const Line& (Line::*)(Image&, double, const Vec2&, const Color&) const), overwriteArrow, double, const Vec2&, const Color&),
		    ZLV_SHAPE_PAINT_ROW(Line, "const Line& paintDoubleHeadedArrow(Image& inout, double, const Vec2& in, const Color& in) const",
		                        (const Line& (Line::*)(Image&, double, const Vec2&, const Color&) const), paintDoubleHeadedArrow, double, const Vec2&, const Color&),
		    ZLV_SHAPE_PAINT_ROW(Line, "const Line& overwriteDoubleHeadedArrow(Image& inout, double, const Vec2& in, const Color& in) const",
		                        (const Line& (Line::*)(Image&, double, const Vec2&, const Color&) const), overwriteDoubleHeadedArrow, double, const Vec2&, const Color&),
		    ZLV_SHAPE_PAINT_ROW(Rect, "const Rect& paint(Image& inout, const Color& in) const",
		                        (const Rect& (Rect::*)(Image&, const Color&) const), paint, const Color&),
		    ZLV_SHAPE_PAINT_ROW(Rect, "const Rect& overwrite(Image& inout, const Color& in) const",
		                        (const Rect& (Rect::*)(Image&, const Color&) const), overwrite, const Color&),
		    ZLV_SHAPE_PAINT_ROW(Rect, "const Rect& paintFrame(Image& inout, int32, int32, const Color& in) const",
		                        (const Rect& (Rect::*)(Image&, int32, int32, const Color&) const), paintFrame, int32, int32, const Color&),
		    ZLV_SHAPE_PAINT_ROW(Rect, "const Rect& overwriteFrame(Image& inout, int32, int32, const Color& in) const",
		                        (const Rect& (Rect::*)(Image&, int32, int32, const Color&) const), overwriteFrame, int32, int32, const Color&),
		    ZLV_SHAPE_PAINT_ROW(RectF, "const RectF& paint(Image& inout, const Color& in) const",
		                        (const RectF& (RectF::*)(Image&, const Color&) const), paint, const Color&),
		    ZLV_SHAPE_PAINT_ROW(RectF, "const RectF& overwrite(Image& inout, const Color& in) const",
		                        (const RectF& (RectF::*)(Image&, const Color&) const), overwrite, const Color&),
		    ZLV_SHAPE_PAINT_ROW(RectF, "const RectF& paintFrame(Image& inout, int32, int32, const Color& in) const",
		                        (const RectF& (RectF::*)(Image&, int32, int32, const Color&) const), paintFrame, int32, int32, const Color&),
		    ZLV_SHAPE_PAINT_ROW(RectF, "const RectF& overwriteFrame(Image& inout, int32, int32, const Color& in) const",
		                        (const RectF& (RectF::*)(Image&, int32, int32, const Color&) const), overwriteFrame, int32, int32, const Color&),
		    ZLV_SHAPE_PAINT_ROW(Circle, "const Circle& paint(Image& inout, const Color& in, bool antialiased = Antialiased::Yes) const",
		                        (const Circle& (Circle::*)(Image&, const Color&, bool) const), paint, const Color&, bool),
		    ZLV_SHAPE_PAINT_ROW(Circle, "const Circle& overwrite(Image& inout, const Color& in, bool antialiased = Antialiased::Yes) const",
		                        (const Circle& (Circle::*)(Image&, const Color&, bool) const), overwrite, const Color&, bool),
		    ZLV_SHAPE_PAINT_ROW(Circle, "const Circle& paintFrame(Image& inout, double, double, const Color& in, bool antialiased = Antialiased::Yes) const",
		                        (const Circle& (Circle::*)(Image&, double, double, const Color&, bool) const), paintFrame, double, double, const Color&, bool),
		    ZLV_SHAPE_PAINT_ROW(Circle, "const Circle& overwriteFrame(Image& inout, double, double, const Color& in, bool antialiased = Antialiased::Yes) const",
		                        (const Circle& (Circle::*)(Image&, double, double, const Color&, bool) const), overwriteFrame, double, double, const Color&, bool),
		    ZLV_SHAPE_PAINT_ROW(Ellipse, "const Ellipse& paint(Image& inout, const Color& in) const",
		                        (const Ellipse& (Ellipse::*)(Image&, const Color&) const), paint, const Color&),
		    ZLV_SHAPE_PAINT_ROW(Ellipse, "const Ellipse& overwrite(Image& inout, const Color& in) const",
		                        (const Ellipse& (Ellipse::*)(Image&, const Color&) const), overwrite, const Color&),
		    ZLV_SHAPE_PAINT_ROW(Triangle, "const Triangle& paint(Image& inout, const Color& in) const",
		                        (const Triangle& (Triangle::*)(Image&, const Color&) const), paint, const Color&),
		    ZLV_SHAPE_PAINT_ROW(Triangle, "const Triangle& overwrite(Image& inout, const Color& in, bool antialiased = Antialiased::Yes) const",
		                        (const Triangle& (Triangle::*)(Image&, const Color&, bool) const), overwrite, const Color&, bool),
		    ZLV_SHAPE_PAINT_ROW(Triangle, "const Triangle& paintFrame(Image& inout, int32, const Color& in) const",
		                        (const Triangle& (Triangle::*)(Image&, int32, const Color&) const), paintFrame, int32, const Color&),
		    ZLV_SHAPE_PAINT_ROW(Triangle, "const Triangle& overwriteFrame(Image& inout, int32, const Color& in, bool antialiased = Antialiased::Yes) const",
		                        (const Triangle& (Triangle::*)(Image&, int32, const Color&, bool) const), overwriteFrame, int32, const Color&, bool),
		    ZLV_SHAPE_PAINT_ROW(Quad, "const Quad& paint(Image& inout, const Color& in) const",
		                        (const Quad& (Quad::*)(Image&, const Color&) const), paint, const Color&),
		    ZLV_SHAPE_PAINT_ROW(Quad, "const Quad& overwrite(Image& inout, const Color& in, bool antialiased = Antialiased::Yes) const",
		                        (const Quad& (Quad::*)(Image&, const Color&, bool) const), overwrite, const Color&, bool),
		    ZLV_SHAPE_PAINT_ROW(Quad, "const Quad& paintFrame(Image& inout, int32, const Color& in) const",
		                        (const Quad& (Quad::*)(Image&, int32, const Color&) const), paintFrame, int32, const Color&),
		    ZLV_SHAPE_PAINT_ROW(Quad, "const Quad& overwriteFrame(Image& inout, int32, const Color& in, bool antialiased = Antialiased::Yes) const",
		                        (const Quad& (Quad::*)(Image&, int32, const Color&, bool) const), overwriteFrame, int32, const Color&, bool),
		    ZLV_SHAPE_PAINT_ROW(RoundRect, "const RoundRect& paint(Image& inout, const Color& in) const",
		                        (const RoundRect& (RoundRect::*)(Image&, const Color&) const), paint, const Color&),
		    ZLV_SHAPE_PAINT_ROW(RoundRect, "const RoundRect& overwrite(Image& inout, const Color& in, bool antialiased = Antialiased::Yes) const",
		                        (const RoundRect& (RoundRect::*)(Image&, const Color&, bool) const), overwrite, const Color&, bool),
		    ZLV_SHAPE_PAINT_ROW(RoundRect, "const RoundRect& paintFrame(Image& inout, int32, int32, const Color& in) const",
		                        (const RoundRect& (RoundRect::*)(Image&, int32, int32, const Color&) const), paintFrame, int32, int32, const Color&),
		    ZLV_SHAPE_PAINT_ROW(RoundRect, "const RoundRect& overwriteFrame(Image& inout, int32, int32, const Color& in, bool antialiased = Antialiased::Yes) const",
		                        (const RoundRect& (RoundRect::*)(Image&, int32, int32, const Color&, bool) const), overwriteFrame, int32, int32, const Color&, bool),
		    ZLV_SHAPE_PAINT_ROW(Polygon, "const Polygon& paint(Image& inout, const Color& in) const",
		                        (const Polygon& (Polygon::*)(Image&, const Color&) const), paint, const Color&),
		    ZLV_SHAPE_PAINT_ROW(Polygon, "const Polygon& paint(Image& inout, double, double, const Color& in) const",
		                        (const Polygon& (Polygon::*)(Image&, double, double, const Color&) const), paint, double, double, const Color&),
		    ZLV_SHAPE_PAINT_ROW(Polygon, "const Polygon& paint(Image& inout, const Vec2& in, const Color& in) const",
		                        (const Polygon& (Polygon::*)(Image&, const Vec2&, const Color&) const), paint, const Vec2&, const Color&),
		    ZLV_SHAPE_PAINT_ROW(Polygon, "const Polygon& overwrite(Image& inout, const Color& in, bool antialiased = Antialiased::Yes) const",
		                        (const Polygon& (Polygon::*)(Image&, const Color&, bool) const), overwrite, const Color&, bool),
		    ZLV_SHAPE_PAINT_ROW(Polygon, "const Polygon& overwrite(Image& inout, double, double, const Color& in, bool antialiased = Antialiased::Yes) const",
		                        (const Polygon& (Polygon::*)(Image&, double, double, const Color&, bool) const), overwrite, double, double, const Color&, bool),
		    ZLV_SHAPE_PAINT_ROW(Polygon, "const Polygon& overwrite(Image& inout, const Vec2& in, const Color& in, bool antialiased = Antialiased::Yes) const",
		                        (const Polygon& (Polygon::*)(Image&, const Vec2&, const Color&, bool) const), overwrite, const Vec2&, const Color&, bool),
		    ZLV_SHAPE_PAINT_ROW(LineString, "const LineString& paint(Image& inout, const Color& in) const",
		                        (const LineString& (LineString::*)(Image&, const Color&) const), paint, const Color&),
		    ZLV_SHAPE_PAINT_ROW(LineString, "const LineString& paint(Image& inout, int32, const Color& in) const",
		                        (const LineString& (LineString::*)(Image&, int32, const Color&) const), paint, int32, const Color&),
		    ZLV_SHAPE_PAINT_ROW(LineString, "const LineString& paintClosed(Image& inout, const Color& in) const",
		                        (const LineString& (LineString::*)(Image&, const Color&) const), paintClosed, const Color&),
		    ZLV_SHAPE_PAINT_ROW(LineString, "const LineString& paintClosed(Image& inout, int32, const Color& in) const",
		                        (const LineString& (LineString::*)(Image&, int32, const Color&) const), paintClosed, int32, const Color&),
		    ZLV_SHAPE_PAINT_ROW(LineString, "const LineString& overwrite(Image& inout, const Color& in, bool antialiased = Antialiased::Yes) const",
		                        (const LineString& (LineString::*)(Image&, const Color&, bool) const), overwrite, const Color&, bool),
		    ZLV_SHAPE_PAINT_ROW(LineString, "const LineString& overwrite(Image& inout, int32, const Color& in, bool antialiased = Antialiased::Yes) const",
		                        (const LineString& (LineString::*)(Image&, int32, const Color&, bool) const), overwrite, int32, const Color&, bool),
		    ZLV_SHAPE_PAINT_ROW(LineString, "const LineString& overwriteClosed(Image& inout, const Color& in, bool antialiased = Antialiased::Yes) const",
		                        (const LineString& (LineString::*)(Image&, const Color&, bool) const), overwriteClosed, const Color&, bool),
		    ZLV_SHAPE_PAINT_ROW(LineString, "const LineString& overwriteClosed(Image& inout, int32, const Color& in, bool antialiased = Antialiased::Yes) const",
		                        (const LineString& (LineString::*)(Image&, int32, const Color&, bool) const), overwriteClosed, int32, const Color&, bool),
		    ZLV_TEXT_PAINT_ROW("void paint(Image& inout, double, double, const Color& in = Palette::White) const",
		                       (void (DrawableText::*)(Image&, double, double, const Color&) const), paint, double, double,
		                       const Color&),
		    ZLV_TEXT_PAINT_ROW("void paint(Image& inout, const Vec2& in pos, const Color& in = Palette::White) const",
		                       (void (DrawableText::*)(Image&, const Vec2&, const Color&) const), paint, const Vec2&,
		                       const Color&),
		    ZLV_TEXT_PAINT_ROW("void paintAt(Image& inout, double, double, const Color& in = Palette::White) const",
		                       (void (DrawableText::*)(Image&, double, double, const Color&) const), paintAt, double, double,
		                       const Color&),
		    ZLV_TEXT_PAINT_ROW("void paintAt(Image& inout, const Vec2& in pos, const Color& in = Palette::White) const",
		                       (void (DrawableText::*)(Image&, const Vec2&, const Color&) const), paintAt, const Vec2&,
		                       const Color&),
		    ZLV_TEXT_PAINT_ROW("void stamp(Image& inout, double, double, const Color& in = Palette::White) const",
		                       (void (DrawableText::*)(Image&, double, double, const Color&) const), stamp, double, double,
		                       const Color&),
		    ZLV_TEXT_PAINT_ROW("void stamp(Image& inout, const Vec2& in pos, const Color& in = Palette::White) const",
		                       (void (DrawableText::*)(Image&, const Vec2&, const Color&) const), stamp, const Vec2&,
		                       const Color&),
		    ZLV_TEXT_PAINT_ROW("void stampAt(Image& inout, double, double, const Color& in = Palette::White) const",
		                       (void (DrawableText::*)(Image&, double, double, const Color&) const), stampAt, double, double,
		                       const Color&),
		    ZLV_TEXT_PAINT_ROW("void stampAt(Image& inout, const Vec2& in pos, const Color& in = Palette::White) const",
		                       (void (DrawableText::*)(Image&, const Vec2&, const Color&) const), stampAt, const Vec2&,
		                       const Color&),
		    ZLV_TEXT_PAINT_ROW("void overwrite(Image& inout, double, double) const",
		                       (void (DrawableText::*)(Image&, double, double) const), overwrite, double, double),
		    ZLV_TEXT_PAINT_ROW("void overwrite(Image& inout, const Vec2& in pos) const",
		                       (void (DrawableText::*)(Image&, const Vec2&) const), overwrite, const Vec2&),
		    ZLV_TEXT_PAINT_ROW("void overwriteAt(Image& inout, double, double) const",
		                       (void (DrawableText::*)(Image&, double, double) const), overwriteAt, double, double),
		    ZLV_TEXT_PAINT_ROW("void overwriteAt(Image& inout, const Vec2& in pos) const",
		                       (void (DrawableText::*)(Image&, const Vec2&) const), overwriteAt, const Vec2&),
		};
		Apply(engine, rows);
	}

#undef ZLV_IMAGE_ROW
#undef ZLV_IMAGE_PAINT_ROW
#undef ZLV_UNPAREN
#undef ZLV_SHAPE_PAINT_ROW
#undef ZLV_TEXT_PAINT_ROW
}

/*
 * Lets scripts use Image as a value and paint with images, shapes and texts. Templates turn an
 * engine member's type into a plain function: Signature splits the type, RowParameter adapts its
 * parameters, and HeldCall, PaintIntoCall, ShapePaintCall or TextPaintCall makes the call on held
 * or aligned objects. Hand-written functions step in where arguments are checked first or where
 * two script images meet. Images are built in script memory by BuildImageAt and ended by
 * DestroyImageAt, while an Image result travels back as the ImageBytes made by HandImage.
 * BindImage lists all of this as rows and applies them once.
 */
#include <tuple>
#include <type_traits>
#include <utility>
#include "script/bindings/AlignedCall.hpp"
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/DrawableTextHeld.hpp"
#include "script/bindings/ImageHeld.hpp"
#include "script/bindings/Signature.hpp"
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
		// The wrappers carry Images into and out of script memory, so the size is pinned: when the
		// engine's Image grows or shrinks, the build stops here and the code that handles its
		// bytes must be looked at again.
		static_assert(sizeof(Image) == 32);

		// Shared by At and AtPoint, so that a script sees the same message whichever form of index
		// it used.
		constexpr const char* OutOfBounds = "Image::operator[]: Index out of bounds";

		// A script enumeration arrives as 32 bits; the engine's are one byte. A value beyond a byte reaches the
		// engine as 255, which names nothing in any of its tables, instead of wrapping onto a value that does.
		template <class E>
		struct ScriptEnum
		{
			// Being the only member, it gives the struct the size of the script's 32-bit argument,
			// and it keeps the full number until the conversion below judges it.
			int32 value;

			// Implicit on purpose: the forwarding calls pass a ScriptEnum where the engine member
			// expects E, and this conversion bridges the two without a special case in the
			// templates.
			operator E() const noexcept
			{
				// The range is tested on the 32-bit number, before the cast can drop bits. 3 stays
				// 3, while 256, which a bare cast to one byte would turn into 0, becomes 255, and
				// so does -1.
				return static_cast<E>((value >= 0 && value <= 255) ? value : 255);
			}
		};

		// The row's parameter for a member's parameter P: a class the member takes by value arrives by reference
		// (`const Color& in`), except the one-byte flags the script passes as bool (`bool invertColor`); a one-byte
		// enumeration arrives as the script's 32 bits.
		template <class P>
		using RowParameter =
		    std::conditional_t<std::is_enum_v<P>, ScriptEnum<P>,
		                       std::conditional_t<std::is_class_v<P> && (sizeof(P) > 1), const P&, P>>;

		// The row's parameters for all of a member's parameters, or for those after the image it paints into.
		template <class Arguments>
		struct RowParametersOf;
		// The general case, for members that do not begin with an Image&. It has no AfterTarget,
		// so using such a member in a painting row fails to compile instead of producing a wrong
		// parameter list.
		template <class... P>
		struct RowParametersOf<std::tuple<P...>>
		{
			using All = Parameters<RowParameter<P>...>;
		};
		// More specialised than the case above, so it wins whenever the first parameter is an
		// Image&. For (Image&, Point, Color), AfterTarget is (const Point&, const Color&), and the
		// target is left for the painting wrapper to declare itself.
		template <class... P>
		struct RowParametersOf<std::tuple<Image&, P...>>
		{
			using All = Parameters<RowParameter<Image&>, RowParameter<P>...>;
			using AfterTarget = Parameters<RowParameter<P>...>;
		};

		// The default parameter list for OnHeld, taken from the member's own type. A row overrides
		// it when its script declaration passes a class by value, because the wrapper's parameters
		// must match the declaration and not the engine member.
		template <class F>
		using MemberParameters = typename RowParametersOf<typename Signature<F>::Arguments>::All;

		// The default list for the painting wrappers. They name the target as their own first
		// parameter because it has to be held, not forwarded like an ordinary argument.
		template <class F>
		using PaintParameters = typename RowParametersOf<typename Signature<F>::Arguments>::AfterTarget;

		// What a row gives back for what the member returns: an Image by value as its bytes, the image itself as
		// the script's object.
		template <class R>
		struct Returned
		{
			using type = R;
		};
		// An Image returned by value is handed over as ImageBytes, so HeldCall has to pass such a
		// result through HandImage before it can return it.
		template <>
		struct Returned<Image>
		{
			using type = ImageBytes;
		};
		// A reference result reaches the script as an address. HeldCall fills it with the script's
		// own object and not with the reference the engine member returned.
		template <>
		struct Returned<Image&>
		{
			using type = Image*;
		};

		// An engine member of Image called on the held image with the script's arguments (small classes as aligned
		// copies, whether the member takes them by value or by reference).
		template <class F, F Member, class RowParameters>
		struct HeldCall;

		// Unpacks the parameter list into A, which lets Call spell out its arguments one by one. A
		// is fixed by the class and not deduced from a call, so the pack may stand before the
		// trailing self parameter.
		template <class F, F Member, class... A>
		struct HeldCall<F, Member, Parameters<A...>>
		{
			using R = typename Signature<F>::Result;
			using Self = std::conditional_t<Signature<F>::constant, const Image, Image>;

			// The object comes last, after the script's arguments, as in the other native wrappers
			// here. Self is const just when the engine member is, so a row for a const member can
			// take a const script object.
			static typename Returned<R>::type Call(A... args, Self* self)
			{
				// Must outlive the member call below, since image refers to what it holds; it is
				// released when Call returns.
				HeldImage held(self);
				// Taken as non-const even for a const Self, so that one line serves both kinds of
				// member; a const member can still be called through it.
				Image& image = held.get();
				if constexpr (std::is_same_v<R, Image>)
				{
					// HandImage receives the new Image straight from the call, so the result does
					// not depend on the held object once this statement is done.
					return HandImage((image.*Member)(detail::AlignedArgument<A>(args)...));
				}
				else if constexpr (std::is_same_v<R, Image&>)
				{
					(image.*Member)(detail::AlignedArgument<A>(args)...);
					// The member's own reference names the held image, which is tied to this call,
					// so it is dropped and the script's address is returned; that is what makes
					// chains such as image.negate().mirror() work on the same script object. The
					// const_cast lets the line compile for a const Self as well.
					return const_cast<Image*>(self);
				}
				else
				{
					// Covers plain results such as width() and also members returning void, since
					// C++ allows a void expression in the return statement of a void function.
					return (image.*Member)(detail::AlignedArgument<A>(args)...);
				}
			}
		};

		// The entry of a row calling the Image member of type F on the held image; a row whose declaration takes a
		// class by value names its parameters (Parameters<Color>).
		template <class F, F Member, class RowParameters = MemberParameters<F>>
		constexpr auto OnHeld = &HeldCall<F, Member, RowParameters>::Call;

		// OpenCV refuses these arguments; the script hears of it as an exception it can catch, and the image is
		// left as it was.
		[[nodiscard]] bool AdaptiveArgumentsValid(const int32 method, const int32 blockSize)
		{
			// Compared as 32-bit numbers, before any cast to the engine's enumeration, so a large
			// value cannot be cut down to one that happens to match Mean or Gaussian.
			if (method != static_cast<int32>(AdaptiveThresholdMethod::Mean) &&
			    method != static_cast<int32>(AdaptiveThresholdMethod::Gaussian))
			{
				// Raising the exception does not replace the return: the false that follows is
				// what keeps the caller from reaching the engine.
				RaiseScriptException("Image::adaptiveThreshold(): unknown AdaptiveThresholdMethod");
				return false;
			}
			// An even block size is taken as the next odd one; 1 and less leave no neighbourhood.
			if (blockSize <= 1)
			{
				// A blockSize of 1, 0 or -5 ends here, while 2 and 3 both pass.
				RaiseScriptException("Image::adaptiveThreshold(): blockSize must be greater than 1");
				// Both refusals look alike to the caller; only the exception's text tells them
				// apart.
				return false;
			}
			// Nothing is said here about c or invertColor: every value of those two goes on to the
			// engine.
			return true;
		}

		// Written by hand and not through OnHeld, because the arguments are judged before the
		// image is touched. The method stays an int32 here: a ScriptEnum would already have folded
		// unknown values to 255 when converted.
		Image* AdaptiveThreshold(const int32 method, const int32 blockSize, const double c, const bool invertColor,
		                         Image* self)
		{
			// The check comes before the image is held, so a refused call never gets as far as the
			// script's object.
			if (AdaptiveArgumentsValid(method, blockSize))
			{
				// Limited to this block, so the held image is released before self is returned to
				// the script.
				HeldImage held(self);
				// The cast is sound only because the check above has limited method to the two
				// known values. The bool is wrapped in InvertColor, the flag type the engine
				// member takes.
				held.get().adaptiveThreshold(static_cast<AdaptiveThresholdMethod>(method), blockSize, c,
				                             InvertColor{invertColor});
			}
			// Returned after a refusal too, so the reference result is a real object even when an
			// exception is pending.
			return self;
		}

		// The copy, thresholded; the image itself stays as it is.
		ImageBytes AdaptiveThresholded(const int32 method, const int32 blockSize, const double c,
		                               const bool invertColor, const Image* self)
		{
			// Held before the arguments are checked, because the copy is needed on both paths: a
			// function returning an Image has to hand back a value even when it refuses.
			HeldImage held(self);
			// A separate Image, so the in-place engine member can be used without changing the
			// script's object, which is const here.
			Image copy = held.get();
			if (AdaptiveArgumentsValid(method, blockSize))
			{
				// Works on copy, not on the held image. When the arguments were refused this step
				// is skipped and copy leaves the function unprocessed, with the exception already
				// raised.
				copy.adaptiveThreshold(static_cast<AdaptiveThresholdMethod>(method), blockSize, c,
				                       InvertColor{invertColor});
			}
			// Moved, because copy is not needed after this and its pixels would otherwise be
			// duplicated a second time.
			return HandImage(std::move(copy));
		}

		// Shared by the in-place and the copying flood fill, so both refuse the same arguments
		// with the same messages. The connectivity is tested first, so a call wrong in both
		// respects reports only that.
		[[nodiscard]] bool FloodArgumentsValid(const int32 connectivity, const int32 lower, const int32 upper)
		{
			// The number itself is compared with the two enumerators: 4 and 8 pass, while 0, 6 or
			// 260 do not, although 260 cut down to one byte would be 4.
			if (connectivity != static_cast<int32>(FloodFillConnectivity::Value4) &&
			    connectivity != static_cast<int32>(FloodFillConnectivity::Value8))
			{
				// The exception is raised once, here; the wrappers add no message of their own.
				RaiseScriptException("Image::floodFill(): connectivity must be 4 or 8");
				return false;
			}
			// One negative difference is enough to refuse the call. 0 is allowed for both and is
			// the default in the script declarations.
			if (lower < 0 || upper < 0)
			{
				// The message names both differences because the test does not record which one
				// was negative.
				RaiseScriptException("Image::floodFill(): lowerDifference and upperDifference must not be negative");
				return false;
			}
			// Reached only with a known connectivity and two differences of 0 or more, which is
			// what the casts in the callers rely on.
			return true;
		}

		// Follows the pattern of AdaptiveThreshold: check, hold, change in place, return the
		// script's own object. Position and colour come by reference from script memory.
		Image* FloodFill(const Point& pos, const Color& color, const int32 connectivity, const int32 lower,
		                 const int32 upper, Image* self)
		{
			// A refused fill leaves the pixels alone, since the image is held only inside this
			// branch.
			if (FloodArgumentsValid(connectivity, lower, upper))
			{
				// Gives the engine member an Image it can work on; the script's address in self is
				// kept only for the return.
				HeldImage held(self);
				// Point{pos} and Color{color} make local copies with proper alignment, because the
				// script's values may lie at addresses the engine's types do not allow. The
				// connectivity may be cast now that it is known to be 4 or 8.
				held.get().floodFill(Point{pos}, Color{color}, static_cast<FloodFillConnectivity>(connectivity), lower,
				                     upper);
			}
			// The same address that came in, so the script can chain further calls on its image.
			return self;
		}

		// The copying twin of FloodFill. It shares the check but cannot return early, because its
		// result is a whole image and not a reference to an existing one.
		ImageBytes FloodFilled(const Point& pos, const Color& color, const int32 connectivity, const int32 lower,
		                       const int32 upper, const Image* self)
		{
			// Only read from: the fill below goes to copy, which keeps the promise of the const
			// declaration.
			HeldImage held(self);
			// Made before the check, so a refused call still has an image to return, equal to the
			// original.
			Image copy = held.get();
			if (FloodArgumentsValid(connectivity, lower, upper))
			{
				// The same call as in FloodFill, aimed at the copy.
				copy.floodFill(Point{pos}, Color{color}, static_cast<FloodFillConnectivity>(connectivity), lower, upper);
			}
			// Reached on both paths; moving spares another copy of the pixels.
			return HandImage(std::move(copy));
		}

		// Painting this image into another. Into itself it does nothing (the engine's rule), which also keeps the
		// two held copies of one script object apart.
		template <class F, F Member, class RowParameters>
		struct PaintIntoCall;

		// A holds the parameters after the target, so the target is named once in Call and can be
		// compared and held apart from the forwarded arguments.
		template <class F, F Member, class... A>
		struct PaintIntoCall<F, Member, Parameters<A...>>
		{
			// Returns nothing, although the engine members return the source image: that reference
			// would name the held source, which ends with this call, and the script declarations
			// say void accordingly.
			static void Call(Image& target, A... args, const Image* self)
			{
				// The script's addresses are compared here, before anything is held; afterwards
				// the two held images would have to be told apart in some other way.
				if (&target == self)
				{
					// A silent return, not an exception: painting an image into itself counts as a
					// call without effect.
					return;
				}
				// The image being painted, which the engine member only reads.
				HeldImage source(self);
				// The image that receives the pixels. It is declared second and so released first,
				// while the source is still held.
				HeldImage destination(&target);
				(source.get().*Member)(destination.get(), detail::AlignedArgument<A>(args)...);
			}
		};

		// RowParameters is given by hand only where the script passes a class by value, as in
		// overwrite(Image& inout, Point). In the other painting rows the derived list, with its
		// const references, already agrees with the declaration.
		template <class F, F Member, class RowParameters = PaintParameters<F>>
		constexpr auto PaintedInto = &PaintIntoCall<F, Member, RowParameters>::Call;

		// A shape's painting member called on an aligned copy of the shape (it may lie in a script frame) and on the
		// held image; the row returns the script's shape.
		template <class Shape>
		using ShapeCopy = std::conditional_t<std::is_trivially_copyable_v<Shape>, AlignedCopy<Shape>, HeldValue<Shape>>;

		// Declared without a body: only the form below, with a Parameters list, can be used, and
		// anything else fails to compile.
		template <class F, F Member, class RowParameters>
		struct ShapePaintCall;

		// Shape comes from the member pointer's class, so one template serves Point as well as
		// Polygon and a row does not have to name the shape again.
		template <class F, F Member, class... A>
		struct ShapePaintCall<F, Member, Parameters<A...>>
		{
			using Shape = typename Signature<F>::Class;

			// The engine member returns a reference to the shape it was called on, which here is a
			// local copy, so the result is built from self instead.
			static const Shape* Call(Image& target, A... args, const Shape* self)
			{
				// ShapeCopy picks the way by type: a trivially copyable shape is copied as bytes
				// into an aligned place, another one goes through HeldValue because copying its
				// bytes would not make a second valid object.
				ShapeCopy<Shape> shape(self);
				// Held for this call only. The shape and the image are different script types, so
				// no test for the same object is needed here, unlike in PaintIntoCall.
				HeldImage image(&target);
				(shape.get().*Member)(image.get(), detail::AlignedArgument<A>(args)...);
				// The script's own shape, so calls can be chained: circle.paint(image,
				// a).paintFrame(image, 1.0, 1.0, b) works on one circle throughout.
				return self;
			}
		};

		// Takes no list of its own, so a shape row must declare its classes as const references; a
		// declaration passing one by value would not agree with the function made here.
		template <class F, F Member>
		constexpr auto ShapePainted = &ShapePaintCall<F, Member, PaintParameters<F>>::Call;

		// A DrawableText's painting member called on the text at an aligned place (DrawableTextHeld.hpp) and on the
		// held image.
		template <class F, F Member, class RowParameters>
		struct TextPaintCall;

		// Kept apart from ShapePaintCall because the text is held in a different way and these
		// members return nothing.
		template <class F, F Member, class... A>
		struct TextPaintCall<F, Member, Parameters<A...>>
		{
			// Returns void like the engine members, so there is no reference to exchange for the
			// script's object.
			static void Call(Image& target, A... args, const DrawableText* self)
			{
				// Takes the place of the shape copy: the text is reached through this object for
				// the length of the call.
				HeldText text(self);
				// The painting target, held beside the text; both are released at the end of the
				// function, the image first.
				HeldImage image(&target);
				(static_cast<const DrawableText&>(text.get()).*Member)(image.get(), detail::AlignedArgument<A>(args)...);
			}
		};

		// Like ShapePainted it derives the parameters from the member, so (Image&, const Vec2&,
		// const Color&) leaves the position and the colour to be forwarded after the target.
		template <class F, F Member>
		constexpr auto TextPainted = &TextPaintCall<F, Member, PaintParameters<F>>::Call;

		// An outline traced from the image, built here and moved into the script's return slot.
		template <Polygon (Image::*Member)(uint32, AllowHoles) const>
		void TracePolygon(asIScriptGeneric* generic)
		{
			// With the generic convention the object and the arguments are fetched from the call
			// record and are not parameters of the function, so their order and widths have to
			// follow the script declaration by hand.
			HeldImage held(generic->GetObject());
			// Argument 0, a uint32 in the declaration, read as 32 bits. Its default of 160 is
			// filled in by the script side, so it is present in every call.
			const uint32 threshold = generic->GetArgDWord(0);
			// Argument 1 is a script bool and takes one byte; whatever is not zero counts as true.
			const bool allowHoles = (generic->GetArgByte(1) != 0);
			// The return location is raw memory without a Polygon in it, so the result has to be
			// constructed there; assigning to it would treat unset bytes as a living object.
			RelocateInto(generic->GetAddressOfReturnLocation(), (held.get().*Member)(threshold, AllowHoles{allowHoles}));
		}

		// Image(A...) built at an aligned place and moved into the script's memory (the script's memory may lie off
		// the Image's alignment, so the image is never built there in place).
		template <class... A>
		void Build(A... args, void* memory)
		{
			// Each argument goes through AlignedArgument with its declared type, so Build<size_t,
			// const Color&> passes the side as a plain number and the colour as an aligned copy.
			BuildImageAt(memory, detail::AlignedArgument<A>(args)...);
		}

		// Serves a plain `Image img;` in a script.
		void DefaultConstruct(void* memory)
		{
			// With no further arguments this makes a default Image. Even that one has to be truly
			// built, since Destruct will later run on the same memory.
			BuildImageAt(memory);
		}

		// The constructor form of copying: memory holds no image yet, so nothing is released or
		// compared here, unlike in Assign.
		void CopyConstruct(const Image& other, void* memory)
		{
			// The source is a script object as well and needs the same care with alignment as the
			// new one.
			HeldImage source(&other);
			// The cast to a const reference makes this a copy: a const source can neither be moved
			// from nor changed, so the other image keeps its pixels.
			BuildImageAt(memory, static_cast<const Image&>(source.get()));
		}

		// The path is a script String; the view made from it borrows its characters and is needed
		// only while the image is being built.
		void ConstructFile(const String& path, void* memory)
		{
			// The format is left Unspecified, as the script declaration offers no parameter for
			// it.
			BuildImageAt(memory, StringView{path}, ImageFormat::Unspecified);
		}

		// The order of the two paths matters and both have the same type: colours come from the
		// first, alpha from the second, and swapping them would still compile.
		void ConstructFileAlpha(const String& rgbPath, const String& alphaPath, void* memory)
		{
			// Two views and no format select the engine constructor that combines two sources.
			BuildImageAt(memory, StringView{rgbPath}, StringView{alphaPath});
		}

		// Here the colour is one fixed value and only the alpha comes from a file.
		void ConstructColorAlpha(const Color& rgb, const String& alphaPath, void* memory)
		{
			// Color{rgb} is a local aligned copy of the script's colour, which may lie at an
			// address less aligned than the engine expects.
			BuildImageAt(memory, Color{rgb}, StringView{alphaPath});
		}

		// The engine reads the code points of an aligned copy (the script's emoji may sit at a 4-byte step).
		void ConstructEmoji(const Emoji& emoji, void* memory)
		{
			const Emoji aligned{emoji.codePoints};
			BuildImageAt(memory, aligned);
		}

		// The size is the script's second argument and goes on unchanged; no range is checked
		// here.
		void ConstructIcon(const Icon& icon, const int32 size, void* memory)
		{
			// The icon is passed as an aligned copy, by the same helper the templates use, since
			// this function is written by hand and does not get that from Build.
			BuildImageAt(memory, detail::AlignedArgument<const Icon&>(icon), size);
		}

		// The partner of all the constructors above, whichever of them built the image.
		void Destruct(void* memory)
		{
			// Ends the Image but leaves the memory itself to the script engine, which supplied it.
			DestroyImageAt(memory);
		}

		// Unlike CopyConstruct it works on an image that already exists, whose old content the
		// engine's assignment replaces.
		Image* Assign(const Image& other, Image* self)
		{
			// Holding one script object twice would give two held images for the same memory, so
			// assigning an image to itself is skipped altogether.
			if (&other != self)
			{
				// Only read from, which is why the parameter can be const.
				HeldImage source(&other);
				// Declared after the source and therefore released before it.
				HeldImage target(self);
				// A copy and not a move: source.get() is a named object, so the other image keeps
				// its pixels.
				target.get() = source.get();
			}
			// Returning the object lets scripts chain assignments as in a = b = c.
			return self;
		}

		// The other image is declared inout because both objects change.
		void Swap(Image& other, Image* self)
		{
			// The same guard as in Assign: two held images must not stand for one script object.
			// Swapping an image with itself changes nothing anyway.
			if (&other != self)
			{
				// Both images have to be held before the swap, since each of them is read and
				// written by it.
				HeldImage a(&other);
				// The script object the method was called on; it exchanges its content with the
				// one held above.
				HeldImage b(self);
				// The contents change places between the held images; the script's addresses, and
				// so its references to the two objects, stay the same.
				b.get().swap(a.get());
			}
		}

		// Lets a script write `if (image)`; the result is true when the image is not empty.
		bool ImplConv(const Image* self)
		{
			// Needed even for this small question, because isEmpty() is a member of the engine's
			// Image and must not run on a possibly misaligned script object.
			HeldImage held(self);
			return !held.get().isEmpty();
		}

		// Both coordinates are checked against their own side, so (width, 0) never reaches into the next row.
		Color* At(const uint32 x, const uint32 y, Image* self)
		{
			// Released when the function returns, while the pixel address handed to the script
			// goes on being used.
			HeldImage held(self);
			// The const reference selects the read-only data(); the const_cast below gives back
			// write access for the non-const index.
			const Image& image = held.get();
			// In a 4 by 3 image (3, 2) passes and gives offset 2 * 4 + 3 = 11, the last of 12
			// pixels. (4, 0) is refused, though its offset 4 would lie inside the buffer. With
			// sides of 0 no coordinate passes, so an empty image has no pixel to return.
			if (x < static_cast<uint32>(image.width()) && y < static_cast<uint32>(image.height()))
			{
				// The pixels stay where they are while the image moves, so the address holds.
				return const_cast<Color*>(image.data()) + (size_t(y) * static_cast<uint32>(image.width()) + x);
			}
			// Raised for either coordinate; the message does not say which one was too large.
			RaiseScriptException(OutOfBounds);
			// Only fills the return value; the exception raised before it is what the script has
			// to deal with.
			return nullptr;
		}

		// The form taking a Point, whose coordinates are signed. It adds the test for negative
		// numbers and leaves the upper limits to At.
		Color* AtPoint(const Point& pos, Image* self)
		{
			// Tested before the casts, because -1 as a uint32 would be 4294967295 and the sign
			// would be lost.
			if (pos.x >= 0 && pos.y >= 0)
			{
				// Both casts keep the value now that neither coordinate is negative. At may still
				// refuse the position and then raises the exception itself.
				return At(static_cast<uint32>(pos.x), static_cast<uint32>(pos.y), self);
			}
			// The same text as in At, so scripts cannot tell, and need not know, which of the two
			// functions refused.
			RaiseScriptException(OutOfBounds);
			// As in At, a value for the return only, after the exception.
			return nullptr;
		}

		// The script's enumeration is 32 bits wide; a value outside the table names no format and writes nothing.
		bool Save(const String& path, const int32 format, const Image* self)
		{
			// The test takes SVG as the highest format value: a format added behind it in the
			// enumeration would be refused here until this line is changed. It runs on the 32-bit
			// number, before the cast narrows it.
			if (format < 0 || format > static_cast<int32>(ImageFormat::SVG))
			{
				// An unknown format is reported as an ordinary failed save, not as a script
				// exception as in the threshold and fill functions.
				return false;
			}
			// Taken only once the format is accepted.
			HeldImage held(self);
			// The view borrows the script's path for the length of the call, and the engine's
			// answer goes back to the script unchanged.
			return held.get().save(StringView{path}, static_cast<ImageFormat>(format));
		}

		// A headless run has nobody to answer a dialog: it saves nothing instead of waiting for ever.
		bool SaveWithDialog(const Image* self)
		{
			// Held first, because the test below already asks the image whether it is empty.
			HeldImage held(self);
			const Image& image = held.get();
			// Both conditions are needed for the early exit: an empty image passes on to the
			// engine's function even in a headless run.
			if (!image.isEmpty() && (GetEngineRendererOption() == EngineOption::Renderer::Headless))
			{
				// Looks to the script like any other save that did not take place.
				return false;
			}
			// Opens the dialog in a run with a renderer; the result tells the script whether the
			// image was saved.
			return image.saveWithDialog();
		}
	}

	// Besides Image it adds painting members to the shapes and to DrawableText, whose script
	// types, like the others named in the declarations, must be known to the engine when the rows
	// are applied.
	void BindImage(asIScriptEngine* engine)
	{
		using namespace ScriptImage;
		// The rows made from it belong to the script class Image; the name has to match the
		// registered type exactly.
		const ClassRows<Image> image{"Image"};
		// Text rows use TextPainted and not ShapePainted, and return void, so text painting cannot
		// be chained as painting with the shapes can.
		const ClassRows<DrawableText> text{"DrawableText"};
		// From here to LineString each builder ties an engine shape to its script class, and the
		// painting rows near the end of the table hang on these names.
		const ClassRows<Point> point{"Point"};
		const ClassRows<Line> line{"Line"};
		// Paints with whole-number coordinates; RectF below is a separate script class with its
		// own four rows, so a change to one set does not reach the other.
		const ClassRows<Rect> rect{"Rect"};
		const ClassRows<RectF> rectF{"RectF"};
		const ClassRows<Circle> circle{"Circle"};
		const ClassRows<Ellipse> ellipse{"Ellipse"};
		const ClassRows<Triangle> triangle{"Triangle"};
		const ClassRows<Quad> quad{"Quad"};
		const ClassRows<RoundRect> roundRect{"RoundRect"};
		// Polygon and LineString go through the same ShapePainted wrapper as the small shapes;
		// ShapeCopy decides by their type how they are reached.
		const ClassRows<Polygon> polygon{"Polygon"};
		const ClassRows<LineString> lineString{"LineString"};
		// In each row the wrapper's parameters and the script declaration must agree; the compiler
		// checks the first against the engine member but cannot read the text of the second. Rows
		// that declare a class by value therefore give Parameters explicitly. The const and
		// non-const opIndex share one function, and only the declaration makes one result
		// read-only. Default arguments may name enumeration values listed further down, because
		// AngelScript keeps a default as text and compiles it where the function is called.
		const Row rows[] = {
		    // Construction, storage, pixel access, saving.
		    image.behaviour<&ScriptImage::DefaultConstruct>(asBEHAVE_CONSTRUCT, "void f()"),
		    image.behaviour<&ScriptImage::CopyConstruct>(asBEHAVE_CONSTRUCT, "void f(const Image& in)"),
		    // Sides arrive as 64-bit counts and are judged whole: a side above the limit, however many bits it
		    // needs, gives the empty image.
		    image.behaviour<&Build<size_t>>(asBEHAVE_CONSTRUCT, "void f(size_t size) explicit"),
		    image.behaviour<&Build<size_t, const Color&>>(asBEHAVE_CONSTRUCT, "void f(size_t size, const Color& in)"),
		    image.behaviour<&Build<const Point&>>(asBEHAVE_CONSTRUCT, "void f(const Point& in) explicit"),
		    image.behaviour<&Build<const Point&, const Color&>>(asBEHAVE_CONSTRUCT, "void f(const Point& in, const Color& in)"),
		    image.behaviour<&Build<size_t, size_t>>(asBEHAVE_CONSTRUCT, "void f(size_t w, size_t h)"),
		    image.behaviour<&Build<size_t, size_t, const Color&>>(asBEHAVE_CONSTRUCT, "void f(size_t w, size_t h, const Color& in)"),
		    image.behaviour<&ConstructFile>(asBEHAVE_CONSTRUCT, "void f(const String& in) explicit"),
		    image.behaviour<&ConstructFileAlpha>(asBEHAVE_CONSTRUCT, "void f(const String& in, const String& in)"),
		    image.behaviour<&ConstructColorAlpha>(asBEHAVE_CONSTRUCT, "void f(const Color& in, const String& in)"),
		    image.behaviour<&ConstructEmoji>(asBEHAVE_CONSTRUCT, "void f(const Emoji& in) explicit"),
		    image.behaviour<&ConstructIcon>(asBEHAVE_CONSTRUCT, "void f(const Icon& in, int32)"),
		    image.behaviour<&ScriptImage::Destruct>(asBEHAVE_DESTRUCT, "void f()"),

		    image.method<&ScriptImage::Assign>("Image& opAssign(const Image& in)"),
		    image.method<OnHeld<int32 (Image::*)() const noexcept, &Image::width>>("int32 width() const"),
		    image.method<OnHeld<int32 (Image::*)() const noexcept, &Image::height>>("int32 height() const"),
		    image.method<OnHeld<Point (Image::*)() const noexcept, &Image::size>>("Point size() const"),
		    image.method<OnHeld<uint32 (Image::*)() const noexcept, &Image::stride>>("uint32 stride() const"),
		    image.method<OnHeld<uint32 (Image::*)() const noexcept, &Image::num_pixels>>("uint32 num_pixels() const"),
		    image.method<OnHeld<size_t (Image::*)() const noexcept, &Image::size_bytes>>("size_t size_bytes() const"),
		    image.method<OnHeld<bool (Image::*)() const noexcept, &Image::isEmpty>>("bool isEmpty() const"),
		    image.method<&ScriptImage::ImplConv>("bool opImplConv() const"),
		    image.method<OnHeld<void (Image::*)(), &Image::shrink_to_fit>>("void shrink_to_fit()"),
		    image.method<OnHeld<void (Image::*)() noexcept, &Image::clear>>("void clear()"),
		    image.method<OnHeld<void (Image::*)(), &Image::release>>("void release()"),
		    image.method<&ScriptImage::Swap>("void swap(Image& inout)"),
		    image.method<OnHeld<Image (Image::*)() const, &Image::cloned>>("Image cloned() const"),
		    image.method<&ScriptImage::At>("Color& opIndex(uint32 x, uint32 y)"),
		    image.method<&ScriptImage::At>("const Color& opIndex(uint32 x, uint32 y) const"),
		    image.method<&ScriptImage::AtPoint>("Color& opIndex(const Point& in)"),
		    image.method<&ScriptImage::AtPoint>("const Color& opIndex(const Point& in) const"),
		    image.method<OnHeld<void (Image::*)(Color) noexcept, &Image::fill, Parameters<Color>>>("void fill(Color)"),
		    image.method<OnHeld<void (Image::*)(size_t, size_t), &Image::resize>>("void resize(size_t x, size_t y)"),
		    image.method<OnHeld<void (Image::*)(Point), &Image::resize, Parameters<Point>>>("void resize(Point)"),
		    image.method<OnHeld<void (Image::*)(size_t, size_t, Color), &Image::resize>>("void resize(size_t x, size_t y, const Color& in)"),
		    image.method<OnHeld<void (Image::*)(Point, Color), &Image::resize, Parameters<Point, Color>>>("void resize(Point, Color)"),
		    image.method<OnHeld<void (Image::*)(size_t, Color), &Image::resizeRows, Parameters<size_t, Color>>>("void resizeRows(size_t, Color)"),
		    image.method<OnHeld<Image (Image::*)(const Rect&) const, &Image::clipped>>("Image clipped(const Rect& in) const"),
		    image.method<OnHeld<Image (Image::*)(int32, int32, int32, int32) const, &Image::clipped>>("Image clipped(int32 x, int32 y, int32 w, int32 h) const"),
		    image.method<OnHeld<Image (Image::*)(Point, int32, int32) const, &Image::clipped>>("Image clipped(const Point& in pos, int32 w, int32 h) const"),
		    image.method<OnHeld<Image (Image::*)(int32, int32, Point) const, &Image::clipped>>("Image clipped(int32 x, int32 y, const Point& in size) const"),
		    image.method<OnHeld<Image (Image::*)(Point, Point) const, &Image::clipped>>("Image clipped(const Point& in pos, const Point& in size) const"),
		    image.method<OnHeld<Image (Image::*)() const, &Image::squareClipped>>("Image squareClipped() const"),
		    image.method<OnHeld<Image& (Image::*)() noexcept, &Image::RGBAtoBGRA>>("Image& RGBAtoBGRA()"),
		    image.method<&ScriptImage::Save>("bool save(const String& in, ImageFormat format = ImageFormat::Unspecified) const"),
		    image.method<&SaveWithDialog>("bool saveWithDialog() const"),

		    // Processing: the in-place form changes the image and returns it, the participle gives a changed copy.
		    image.method<OnHeld<Image& (Image::*)(), &Image::negate>>("Image& negate()"),
		    image.method<OnHeld<Image (Image::*)() const, &Image::negated>>("Image negated() const"),
		    image.method<OnHeld<Image& (Image::*)(), &Image::grayscale>>("Image& grayscale()"),
		    image.method<OnHeld<Image (Image::*)() const, &Image::grayscaled>>("Image grayscaled() const"),
		    image.method<OnHeld<Image& (Image::*)(), &Image::sepia>>("Image& sepia()"),
		    image.method<OnHeld<Image (Image::*)() const, &Image::sepiaed>>("Image sepiaed() const"),
		    image.method<OnHeld<Image& (Image::*)(int32), &Image::posterize>>("Image& posterize(int32)"),
		    image.method<OnHeld<Image (Image::*)(int32) const, &Image::posterized>>("Image posterized(int32) const"),
		    image.method<OnHeld<Image& (Image::*)(int32), &Image::brighten>>("Image& brighten(int32)"),
		    image.method<OnHeld<Image (Image::*)(int32) const, &Image::brightened>>("Image brightened(int32) const"),
		    image.method<OnHeld<Image& (Image::*)(), &Image::mirror>>("Image& mirror()"),
		    image.method<OnHeld<Image (Image::*)() const, &Image::mirrored>>("Image mirrored() const"),
		    image.method<OnHeld<Image& (Image::*)(), &Image::flip>>("Image& flip()"),
		    image.method<OnHeld<Image (Image::*)() const, &Image::flipped>>("Image flipped() const"),
		    image.method<OnHeld<Image& (Image::*)(), &Image::rotate90>>("Image& rotate90()"),
		    image.method<OnHeld<Image (Image::*)() const, &Image::rotated90>>("Image rotated90() const"),
		    image.method<OnHeld<Image& (Image::*)(), &Image::rotate180>>("Image& rotate180()"),
		    image.method<OnHeld<Image (Image::*)() const, &Image::rotated180>>("Image rotated180() const"),
		    image.method<OnHeld<Image& (Image::*)(), &Image::rotate270>>("Image& rotate270()"),
		    image.method<OnHeld<Image (Image::*)() const, &Image::rotated270>>("Image rotated270() const"),
		    image.method<OnHeld<Image& (Image::*)(double), &Image::gammaCorrect>>("Image& gammaCorrect(double)"),
		    image.method<OnHeld<Image (Image::*)(double) const, &Image::gammaCorrected>>("Image gammaCorrected(double) const"),
		    image.method<OnHeld<Image& (Image::*)(uint8, InvertColor), &Image::threshold>>("Image& threshold(uint8, bool invertColor = InvertColor::No)"),
		    image.method<OnHeld<Image (Image::*)(uint8, InvertColor) const, &Image::thresholded>>("Image thresholded(uint8, bool invertColor = InvertColor::No) const"),
		    image.method<OnHeld<Image& (Image::*)(InvertColor), &Image::threshold_Otsu>>("Image& threshold_Otsu(bool invertColor = InvertColor::No)"),
		    image.method<OnHeld<Image (Image::*)(InvertColor) const, &Image::thresholded_Otsu>>("Image thresholded_Otsu(bool invertColor = InvertColor::No) const"),
		    image.method<&AdaptiveThreshold>("Image& adaptiveThreshold(AdaptiveThresholdMethod method, int32 blockSize, double c, bool invertColor = InvertColor::No)"),
		    image.method<&AdaptiveThresholded>("Image adaptiveThresholded(AdaptiveThresholdMethod method, int32 blockSize, double c, bool invertColor = InvertColor::No) const"),
		    image.method<OnHeld<Image& (Image::*)(int32), &Image::mosaic>>("Image& mosaic(int32)"),
		    image.method<OnHeld<Image& (Image::*)(int32, int32), &Image::mosaic>>("Image& mosaic(int32, int32)"),
		    image.method<OnHeld<Image (Image::*)(int32) const, &Image::mosaiced>>("Image mosaiced(int32) const"),
		    image.method<OnHeld<Image (Image::*)(int32, int32) const, &Image::mosaiced>>("Image mosaiced(int32, int32) const"),
		    image.method<OnHeld<Image& (Image::*)(int32), &Image::spread>>("Image& spread(int32)"),
		    image.method<OnHeld<Image& (Image::*)(int32, int32), &Image::spread>>("Image& spread(int32, int32)"),
		    image.method<OnHeld<Image (Image::*)(int32) const, &Image::spreaded>>("Image spreaded(int32) const"),
		    image.method<OnHeld<Image (Image::*)(int32, int32) const, &Image::spreaded>>("Image spreaded(int32, int32) const"),
		    image.method<OnHeld<Image& (Image::*)(int32, BorderType), &Image::blur>>("Image& blur(int32, BorderType borderType = BorderType::Reflect_101)"),
		    image.method<OnHeld<Image& (Image::*)(int32, int32, BorderType), &Image::blur>>("Image& blur(int32, int32, BorderType borderType = BorderType::Reflect_101)"),
		    image.method<OnHeld<Image (Image::*)(int32, BorderType) const, &Image::blurred>>("Image blurred(int32, BorderType borderType = BorderType::Reflect_101) const"),
		    image.method<OnHeld<Image (Image::*)(int32, int32, BorderType) const, &Image::blurred>>("Image blurred(int32, int32, BorderType borderType = BorderType::Reflect_101) const"),
		    image.method<OnHeld<Image& (Image::*)(int32), &Image::medianBlur>>("Image& medianBlur(int32)"),
		    image.method<OnHeld<Image (Image::*)(int32) const, &Image::medianBlurred>>("Image medianBlurred(int32) const"),
		    image.method<OnHeld<Image& (Image::*)(int32, BorderType), &Image::gaussianBlur>>("Image& gaussianBlur(int32, BorderType borderType = BorderType::Reflect_101)"),
		    image.method<OnHeld<Image& (Image::*)(int32, int32, BorderType), &Image::gaussianBlur>>("Image& gaussianBlur(int32, int32, BorderType borderType = BorderType::Reflect_101)"),
		    image.method<OnHeld<Image (Image::*)(int32, BorderType) const, &Image::gaussianBlurred>>("Image gaussianBlurred(int32, BorderType borderType = BorderType::Reflect_101) const"),
		    image.method<OnHeld<Image (Image::*)(int32, int32, BorderType) const, &Image::gaussianBlurred>>("Image gaussianBlurred(int32, int32, BorderType borderType = BorderType::Reflect_101) const"),
		    image.method<OnHeld<Image& (Image::*)(int32, double, double, BorderType), &Image::bilateralFilter>>("Image& bilateralFilter(int32 d, double sigmaColor, double sigmaSpace, BorderType borderType = BorderType::Reflect_101)"),
		    image.method<OnHeld<Image (Image::*)(int32, double, double, BorderType) const, &Image::bilateralFiltered>>("Image bilateralFiltered(int32 d, double sigmaColor, double sigmaSpace, BorderType borderType = BorderType::Reflect_101) const"),
		    image.method<OnHeld<Image& (Image::*)(int32), &Image::dilate>>("Image& dilate(int32 iterations = 1)"),
		    image.method<OnHeld<Image (Image::*)(int32) const, &Image::dilated>>("Image dilated(int32 iterations = 1) const"),
		    image.method<OnHeld<Image& (Image::*)(int32), &Image::erode>>("Image& erode(int32 iterations = 1)"),
		    image.method<OnHeld<Image (Image::*)(int32) const, &Image::eroded>>("Image eroded(int32 iterations = 1) const"),
		    image.method<&FloodFill>("Image& floodFill(const Point& in, const Color& in, FloodFillConnectivity connectivity = FloodFillConnectivity::Value4, int32 lowerDifference = 0, int32 upperDifference = 0)"),
		    image.method<&FloodFilled>("Image floodFilled(const Point& in, const Color& in, FloodFillConnectivity connectivity = FloodFillConnectivity::Value4, int32 lowerDifference = 0, int32 upperDifference = 0) const"),
		    image.method<OnHeld<Image& (Image::*)(int32, int32, InterpolationAlgorithm), &Image::scale>>("Image& scale(int32 width, int32 height, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto)"),
		    image.method<OnHeld<Image (Image::*)(int32, int32, InterpolationAlgorithm) const, &Image::scaled>>("Image scaled(int32 width, int32 height, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto) const"),
		    image.method<OnHeld<Image& (Image::*)(Point, InterpolationAlgorithm), &Image::scale>>("Image& scale(const Point& in, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto)"),
		    image.method<OnHeld<Image (Image::*)(Point, InterpolationAlgorithm) const, &Image::scaled>>("Image scaled(const Point& in, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto) const"),
		    image.method<OnHeld<Image& (Image::*)(double, InterpolationAlgorithm), &Image::scale>>("Image& scale(double scaling, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto)"),
		    image.method<OnHeld<Image (Image::*)(double, InterpolationAlgorithm) const, &Image::scaled>>("Image scaled(double scaling, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto) const"),
		    image.method<OnHeld<Image& (Image::*)(int32, int32, AllowScaleUp, InterpolationAlgorithm), &Image::fit>>("Image& fit(int32 width, int32 height, bool allowScaleUp = AllowScaleUp::Yes, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto)"),
		    image.method<OnHeld<Image (Image::*)(int32, int32, AllowScaleUp, InterpolationAlgorithm) const, &Image::fitted>>("Image fitted(int32 width, int32 height, bool allowScaleUp = AllowScaleUp::Yes, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto) const"),
		    image.method<OnHeld<Image& (Image::*)(Point, AllowScaleUp, InterpolationAlgorithm), &Image::fit>>("Image& fit(const Point& in, bool allowScaleUp = AllowScaleUp::Yes, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto)"),
		    image.method<OnHeld<Image (Image::*)(Point, AllowScaleUp, InterpolationAlgorithm) const, &Image::fitted>>("Image fitted(const Point& in, bool allowScaleUp = AllowScaleUp::Yes, InterpolationAlgorithm interpolation = InterpolationAlgorithm::Auto) const"),
		    image.method<OnHeld<Image& (Image::*)(int32, Color), &Image::border>>("Image& border(int32, const Color& in = Palette::White)"),
		    image.method<OnHeld<Image (Image::*)(int32, Color) const, &Image::bordered>>("Image bordered(int32, const Color& in = Palette::White) const"),
		    image.method<OnHeld<Image& (Image::*)(int32, int32, int32, int32, Color), &Image::border>>("Image& border(int32 top, int32 right, int32 bottom, int32 left, const Color& in = Palette::White)"),
		    image.method<OnHeld<Image (Image::*)(int32, int32, int32, int32, Color) const, &Image::bordered>>("Image bordered(int32 top, int32 right, int32 bottom, int32 left, const Color& in = Palette::White) const"),
		    image.method<OnHeld<Image (Image::*)(const Mat3x2&, Color) const, &Image::warpAffine>>("Image warpAffine(const Mat3x2& in, const Color& in = Color(0, 0)) const"),
		    image.method<OnHeld<Image (Image::*)(double, Color) const, &Image::rotated>>("Image rotated(double, const Color& in = Color(0, 0)) const"),
		    image.method<OnHeld<Image (Image::*)(const Quad&, Color) const, &Image::warpPerspective>>("Image warpPerspective(const Quad& in, const Color& in = Color(0, 0)) const"),

		    // Painting into another image.
		    image.method<PaintedInto<const Image& (Image::*)(Image&, int32, int32, Color) const, &Image::paint>>("void paint(Image& inout, int32, int32, const Color& in = Palette::White) const"),
		    image.method<PaintedInto<const Image& (Image::*)(Image&, Point, Color) const, &Image::paint>>("void paint(Image& inout, const Point& in, const Color& in = Palette::White) const"),
		    image.method<PaintedInto<const Image& (Image::*)(Image&, int32, int32, Color) const, &Image::stamp>>("void stamp(Image& inout, int32, int32, const Color& in = Palette::White) const"),
		    image.method<PaintedInto<const Image& (Image::*)(Image&, Point, Color) const, &Image::stamp>>("void stamp(Image& inout, const Point& in, const Color& in = Palette::White) const"),
		    image.method<PaintedInto<const Image& (Image::*)(Image&, int32, int32) const, &Image::overwrite>>("void overwrite(Image& inout, int32, int32) const"),
		    image.method<PaintedInto<const Image& (Image::*)(Image&, Point) const, &Image::overwrite, Parameters<Point>>>("void overwrite(Image& inout, Point) const"),
		    image.method<PaintedInto<const Image& (Image::*)(Image&, int32, int32, Color) const, &Image::paintAt>>("void paintAt(Image& inout, int32, int32, const Color& in = Palette::White) const"),
		    image.method<PaintedInto<const Image& (Image::*)(Image&, Point, Color) const, &Image::paintAt>>("void paintAt(Image& inout, const Point& in, const Color& in = Palette::White) const"),
		    image.method<PaintedInto<const Image& (Image::*)(Image&, int32, int32, Color) const, &Image::stampAt>>("void stampAt(Image& inout, int32, int32, const Color& in = Palette::White) const"),
		    image.method<PaintedInto<const Image& (Image::*)(Image&, Point, Color) const, &Image::stampAt>>("void stampAt(Image& inout, const Point& in, const Color& in = Palette::White) const"),
		    image.method<PaintedInto<const Image& (Image::*)(Image&, int32, int32) const, &Image::overwriteAt>>("void overwriteAt(Image& inout, int32, int32) const"),
		    image.method<PaintedInto<const Image& (Image::*)(Image&, Point) const, &Image::overwriteAt, Parameters<Point>>>("void overwriteAt(Image& inout, Point) const"),

		    // Outlines.
		    image.method<&TracePolygon<&Image::alphaToPolygon>>("Polygon alphaToPolygon(uint32 threshold = 160, bool allowHoles = AllowHoles::Yes) const"),
		    image.method<&TracePolygon<&Image::alphaToPolygonCentered>>("Polygon alphaToPolygonCentered(uint32 threshold = 160, bool allowHoles = AllowHoles::Yes) const"),
		    image.method<&TracePolygon<&Image::grayscaleToPolygon>>("Polygon grayscaleToPolygon(uint32 threshold = 160, bool allowHoles = AllowHoles::Yes) const"),
		    image.method<&TracePolygon<&Image::grayscaleToPolygonCentered>>("Polygon grayscaleToPolygonCentered(uint32 threshold = 160, bool allowHoles = AllowHoles::Yes) const"),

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
		    point.method<ShapePainted<const Point& (Point::*)(Image&, const Color&) const, &Point::paint>>("const Point& paint(Image& inout, const Color& in) const"),
		    point.method<ShapePainted<const Point& (Point::*)(Image&, const Color&) const, &Point::overwrite>>("const Point& overwrite(Image& inout, const Color& in) const"),
		    line.method<ShapePainted<const Line& (Line::*)(Image&, const Color&) const, &Line::paint>>("const Line& paint(Image& inout, const Color& in) const"),
		    line.method<ShapePainted<const Line& (Line::*)(Image&, int32, const Color&) const, &Line::paint>>("const Line& paint(Image& inout, int32, const Color& in) const"),
		    line.method<ShapePainted<const Line& (Line::*)(Image&, const Color&, bool) const, &Line::overwrite>>("const Line& overwrite(Image& inout, const Color& in, bool antialiased = Antialiased::Yes) const"),
		    line.method<ShapePainted<const Line& (Line::*)(Image&, int32, const Color&, bool) const, &Line::overwrite>>("const Line& overwrite(Image& inout, int32, const Color& in, bool antialiased = Antialiased::Yes) const"),
		    line.method<ShapePainted<const Line& (Line::*)(Image&, double, const Vec2&, const Color&) const, &Line::paintArrow>>("const Line& paintArrow(Image& inout, double, const Vec2& in, const Color& in) const"),
		    line.method<ShapePainted<const Line& (Line::*)(Image&, double, const Vec2&, const Color&) const, &Line::overwriteArrow>>("const Line& overwriteArrow(Image& inout, double, const Vec2& in, const Color& in) const"),
		    line.method<ShapePainted<const Line& (Line::*)(Image&, double, const Vec2&, const Color&) const, &Line::paintDoubleHeadedArrow>>("const Line& paintDoubleHeadedArrow(Image& inout, double, const Vec2& in, const Color& in) const"),
		    line.method<ShapePainted<const Line& (Line::*)(Image&, double, const Vec2&, const Color&) const, &Line::overwriteDoubleHeadedArrow>>("const Line& overwriteDoubleHeadedArrow(Image& inout, double, const Vec2& in, const Color& in) const"),
		    rect.method<ShapePainted<const Rect& (Rect::*)(Image&, const Color&) const, &Rect::paint>>("const Rect& paint(Image& inout, const Color& in) const"),
		    rect.method<ShapePainted<const Rect& (Rect::*)(Image&, const Color&) const, &Rect::overwrite>>("const Rect& overwrite(Image& inout, const Color& in) const"),
		    rect.method<ShapePainted<const Rect& (Rect::*)(Image&, int32, int32, const Color&) const, &Rect::paintFrame>>("const Rect& paintFrame(Image& inout, int32, int32, const Color& in) const"),
		    rect.method<ShapePainted<const Rect& (Rect::*)(Image&, int32, int32, const Color&) const, &Rect::overwriteFrame>>("const Rect& overwriteFrame(Image& inout, int32, int32, const Color& in) const"),
		    rectF.method<ShapePainted<const RectF& (RectF::*)(Image&, const Color&) const, &RectF::paint>>("const RectF& paint(Image& inout, const Color& in) const"),
		    rectF.method<ShapePainted<const RectF& (RectF::*)(Image&, const Color&) const, &RectF::overwrite>>("const RectF& overwrite(Image& inout, const Color& in) const"),
		    rectF.method<ShapePainted<const RectF& (RectF::*)(Image&, int32, int32, const Color&) const, &RectF::paintFrame>>("const RectF& paintFrame(Image& inout, int32, int32, const Color& in) const"),
		    rectF.method<ShapePainted<const RectF& (RectF::*)(Image&, int32, int32, const Color&) const, &RectF::overwriteFrame>>("const RectF& overwriteFrame(Image& inout, int32, int32, const Color& in) const"),
		    circle.method<ShapePainted<const Circle& (Circle::*)(Image&, const Color&, bool) const, &Circle::paint>>("const Circle& paint(Image& inout, const Color& in, bool antialiased = Antialiased::Yes) const"),
		    circle.method<ShapePainted<const Circle& (Circle::*)(Image&, const Color&, bool) const, &Circle::overwrite>>("const Circle& overwrite(Image& inout, const Color& in, bool antialiased = Antialiased::Yes) const"),
		    circle.method<ShapePainted<const Circle& (Circle::*)(Image&, double, double, const Color&, bool) const, &Circle::paintFrame>>("const Circle& paintFrame(Image& inout, double, double, const Color& in, bool antialiased = Antialiased::Yes) const"),
		    circle.method<ShapePainted<const Circle& (Circle::*)(Image&, double, double, const Color&, bool) const, &Circle::overwriteFrame>>("const Circle& overwriteFrame(Image& inout, double, double, const Color& in, bool antialiased = Antialiased::Yes) const"),
		    ellipse.method<ShapePainted<const Ellipse& (Ellipse::*)(Image&, const Color&) const, &Ellipse::paint>>("const Ellipse& paint(Image& inout, const Color& in) const"),
		    ellipse.method<ShapePainted<const Ellipse& (Ellipse::*)(Image&, const Color&) const, &Ellipse::overwrite>>("const Ellipse& overwrite(Image& inout, const Color& in) const"),
		    triangle.method<ShapePainted<const Triangle& (Triangle::*)(Image&, const Color&) const, &Triangle::paint>>("const Triangle& paint(Image& inout, const Color& in) const"),
		    triangle.method<ShapePainted<const Triangle& (Triangle::*)(Image&, const Color&, bool) const, &Triangle::overwrite>>("const Triangle& overwrite(Image& inout, const Color& in, bool antialiased = Antialiased::Yes) const"),
		    triangle.method<ShapePainted<const Triangle& (Triangle::*)(Image&, int32, const Color&) const, &Triangle::paintFrame>>("const Triangle& paintFrame(Image& inout, int32, const Color& in) const"),
		    triangle.method<ShapePainted<const Triangle& (Triangle::*)(Image&, int32, const Color&, bool) const, &Triangle::overwriteFrame>>("const Triangle& overwriteFrame(Image& inout, int32, const Color& in, bool antialiased = Antialiased::Yes) const"),
		    quad.method<ShapePainted<const Quad& (Quad::*)(Image&, const Color&) const, &Quad::paint>>("const Quad& paint(Image& inout, const Color& in) const"),
		    quad.method<ShapePainted<const Quad& (Quad::*)(Image&, const Color&, bool) const, &Quad::overwrite>>("const Quad& overwrite(Image& inout, const Color& in, bool antialiased = Antialiased::Yes) const"),
		    quad.method<ShapePainted<const Quad& (Quad::*)(Image&, int32, const Color&) const, &Quad::paintFrame>>("const Quad& paintFrame(Image& inout, int32, const Color& in) const"),
		    quad.method<ShapePainted<const Quad& (Quad::*)(Image&, int32, const Color&, bool) const, &Quad::overwriteFrame>>("const Quad& overwriteFrame(Image& inout, int32, const Color& in, bool antialiased = Antialiased::Yes) const"),
		    roundRect.method<ShapePainted<const RoundRect& (RoundRect::*)(Image&, const Color&) const, &RoundRect::paint>>("const RoundRect& paint(Image& inout, const Color& in) const"),
		    roundRect.method<ShapePainted<const RoundRect& (RoundRect::*)(Image&, const Color&, bool) const, &RoundRect::overwrite>>("const RoundRect& overwrite(Image& inout, const Color& in, bool antialiased = Antialiased::Yes) const"),
		    roundRect.method<ShapePainted<const RoundRect& (RoundRect::*)(Image&, int32, int32, const Color&) const, &RoundRect::paintFrame>>("const RoundRect& paintFrame(Image& inout, int32, int32, const Color& in) const"),
		    roundRect.method<ShapePainted<const RoundRect& (RoundRect::*)(Image&, int32, int32, const Color&, bool) const, &RoundRect::overwriteFrame>>("const RoundRect& overwriteFrame(Image& inout, int32, int32, const Color& in, bool antialiased = Antialiased::Yes) const"),
		    polygon.method<ShapePainted<const Polygon& (Polygon::*)(Image&, const Color&) const, &Polygon::paint>>("const Polygon& paint(Image& inout, const Color& in) const"),
		    polygon.method<ShapePainted<const Polygon& (Polygon::*)(Image&, double, double, const Color&) const, &Polygon::paint>>("const Polygon& paint(Image& inout, double, double, const Color& in) const"),
		    polygon.method<ShapePainted<const Polygon& (Polygon::*)(Image&, const Vec2&, const Color&) const, &Polygon::paint>>("const Polygon& paint(Image& inout, const Vec2& in, const Color& in) const"),
		    polygon.method<ShapePainted<const Polygon& (Polygon::*)(Image&, const Color&, bool) const, &Polygon::overwrite>>("const Polygon& overwrite(Image& inout, const Color& in, bool antialiased = Antialiased::Yes) const"),
		    polygon.method<ShapePainted<const Polygon& (Polygon::*)(Image&, double, double, const Color&, bool) const, &Polygon::overwrite>>("const Polygon& overwrite(Image& inout, double, double, const Color& in, bool antialiased = Antialiased::Yes) const"),
		    polygon.method<ShapePainted<const Polygon& (Polygon::*)(Image&, const Vec2&, const Color&, bool) const, &Polygon::overwrite>>("const Polygon& overwrite(Image& inout, const Vec2& in, const Color& in, bool antialiased = Antialiased::Yes) const"),
		    lineString.method<ShapePainted<const LineString& (LineString::*)(Image&, const Color&) const, &LineString::paint>>("const LineString& paint(Image& inout, const Color& in) const"),
		    lineString.method<ShapePainted<const LineString& (LineString::*)(Image&, int32, const Color&) const, &LineString::paint>>("const LineString& paint(Image& inout, int32, const Color& in) const"),
		    lineString.method<ShapePainted<const LineString& (LineString::*)(Image&, const Color&) const, &LineString::paintClosed>>("const LineString& paintClosed(Image& inout, const Color& in) const"),
		    lineString.method<ShapePainted<const LineString& (LineString::*)(Image&, int32, const Color&) const, &LineString::paintClosed>>("const LineString& paintClosed(Image& inout, int32, const Color& in) const"),
		    lineString.method<ShapePainted<const LineString& (LineString::*)(Image&, const Color&, bool) const, &LineString::overwrite>>("const LineString& overwrite(Image& inout, const Color& in, bool antialiased = Antialiased::Yes) const"),
		    lineString.method<ShapePainted<const LineString& (LineString::*)(Image&, int32, const Color&, bool) const, &LineString::overwrite>>("const LineString& overwrite(Image& inout, int32, const Color& in, bool antialiased = Antialiased::Yes) const"),
		    lineString.method<ShapePainted<const LineString& (LineString::*)(Image&, const Color&, bool) const, &LineString::overwriteClosed>>("const LineString& overwriteClosed(Image& inout, const Color& in, bool antialiased = Antialiased::Yes) const"),
		    lineString.method<ShapePainted<const LineString& (LineString::*)(Image&, int32, const Color&, bool) const, &LineString::overwriteClosed>>("const LineString& overwriteClosed(Image& inout, int32, const Color& in, bool antialiased = Antialiased::Yes) const"),
		    text.method<TextPainted<void (DrawableText::*)(Image&, double, double, const Color&) const, &DrawableText::paint>>("void paint(Image& inout, double, double, const Color& in = Palette::White) const"),
		    text.method<TextPainted<void (DrawableText::*)(Image&, const Vec2&, const Color&) const, &DrawableText::paint>>("void paint(Image& inout, const Vec2& in pos, const Color& in = Palette::White) const"),
		    text.method<TextPainted<void (DrawableText::*)(Image&, double, double, const Color&) const, &DrawableText::paintAt>>("void paintAt(Image& inout, double, double, const Color& in = Palette::White) const"),
		    text.method<TextPainted<void (DrawableText::*)(Image&, const Vec2&, const Color&) const, &DrawableText::paintAt>>("void paintAt(Image& inout, const Vec2& in pos, const Color& in = Palette::White) const"),
		    text.method<TextPainted<void (DrawableText::*)(Image&, double, double, const Color&) const, &DrawableText::stamp>>("void stamp(Image& inout, double, double, const Color& in = Palette::White) const"),
		    text.method<TextPainted<void (DrawableText::*)(Image&, const Vec2&, const Color&) const, &DrawableText::stamp>>("void stamp(Image& inout, const Vec2& in pos, const Color& in = Palette::White) const"),
		    text.method<TextPainted<void (DrawableText::*)(Image&, double, double, const Color&) const, &DrawableText::stampAt>>("void stampAt(Image& inout, double, double, const Color& in = Palette::White) const"),
		    text.method<TextPainted<void (DrawableText::*)(Image&, const Vec2&, const Color&) const, &DrawableText::stampAt>>("void stampAt(Image& inout, const Vec2& in pos, const Color& in = Palette::White) const"),
		    text.method<TextPainted<void (DrawableText::*)(Image&, double, double) const, &DrawableText::overwrite>>("void overwrite(Image& inout, double, double) const"),
		    text.method<TextPainted<void (DrawableText::*)(Image&, const Vec2&) const, &DrawableText::overwrite>>("void overwrite(Image& inout, const Vec2& in pos) const"),
		    text.method<TextPainted<void (DrawableText::*)(Image&, double, double) const, &DrawableText::overwriteAt>>("void overwriteAt(Image& inout, double, double) const"),
		    text.method<TextPainted<void (DrawableText::*)(Image&, const Vec2&) const, &DrawableText::overwriteAt>>("void overwriteAt(Image& inout, const Vec2& in pos) const"),
		};
		// The single step that changes the engine. The table is local and is needed only until
		// this call returns, whereas the functions its rows point to must last as long as scripts
		// can call them.
		Apply(engine, rows);
	}
}

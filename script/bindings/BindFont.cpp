/*
 * Gives scripts their font enums, text decoration and font handle, each registered by its own Bind
 * function from a table of rows. A script call lands on a free function in ScriptFont, which
 * checks enum numbers, brings the handle into aligned form and then calls the engine. Const engine
 * members that need no extra work go through OnView, which makes such a function from the member
 * pointer. Functions that work on an object take it last, after the script's arguments;
 * Font_opCall instead reads everything from the generic call.
 */
#include <algorithm>
#include <tuple>
#include <type_traits>
#include "script/bindings/AlignedCall.hpp"
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/DrawableTextHeld.hpp"
#include "script/bindings/FormatValue.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/Signature.hpp"
#include "script/bindings/WaveAccess.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/Font.hpp"
#include "zlv/FontMethod.hpp"
#include "zlv/TextStyle.hpp"
#include "zlv/Typeface.hpp"

// The font vocabulary: FontStyle, Typeface and FontMethod, the decoration value TextStyle with its factories, and the
// shared font handle Font.
//
// A script Font is the engine handle itself (its table pointer and the shared id wrapper): copies share the font.
// Script frames keep values in 4-byte steps, so the handle works in aligned storage (WaveAccess.hpp): the const
// members run on an aligned view of its bytes, the others on the handle moved there and back.
//
// Script enums are 32-bit; the engine's font enums are one byte and index the font component's tables. A style,
// typeface or method outside those tables gives the null font instead of a narrowed value.
namespace zlv::ScriptBinding
{
	namespace ScriptFont
	{
		// The aligned copies move the handle as bytes, so a change in its size should stop the
		// build here and have the bindings looked at again.
		static_assert(sizeof(Font) == 24);
		static_assert(sizeof(TextStyle) == 52);
		static_assert(alignof(TextStyle) == 4, "script frames hold a TextStyle at any 4-byte step");
		// A TextStyle owns nothing that needs cleaning up, so dropping one from a script frame
		// costs no work.
		static_assert(std::is_trivially_destructible_v<TextStyle>);

		constexpr int32 LastStyle = static_cast<int32>(FontStyle::BoldItalicBitmap);
		// The three limits are the highest accepted values. An enumerator added to the engine
		// beyond one of them gives the null font until the limit here is moved.
		constexpr int32 LastTypeface = static_cast<int32>(Typeface::Icon_MaterialDesign);
		constexpr int32 LastMethod = static_cast<int32>(FontMethod::MSDF);

		// Both ends are inclusive. The test has to run on the 32-bit value before any cast: 256
		// fails here, while a cast to a one-byte enum would turn it into 0 and silently select the
		// first entry.
		[[nodiscard]] constexpr bool InTable(const int32 value, const int32 last) noexcept
		{
			return (0 <= value) && (value <= last);
		}

		// ---- TextStyle ----

		void TextStyle_DefaultConstruct(void* memory)
		{
			// The memory is raw, so the value is built with placement new, not assigned. No
			// aligned detour is needed as with Font, because the alignment of 4 is what script
			// frames provide.
			new (memory) TextStyle{TextStyle::Default()};
		}

		// The factories read their colours and offsets from aligned copies (a ColorF or Vec2 in a script frame may sit
		// off its alignment).
		TextStyle TextStyle_Outline(const double thickness, const ColorF& color)
		{
			// A temporary made for the aligned colour lives until the end of the full expression,
			// so it is still there while the engine's factory reads it.
			return TextStyle::Outline(thickness, detail::AlignedArgument<const ColorF&>(color));
		}

		// Scripts see this as a second overload of Outline. The C++ names differ so that each
		// function's address can be a template argument without a cast.
		TextStyle TextStyle_OutlineInnerOuter(const double inner, const double outer, const ColorF& color)
		{
			return TextStyle::Outline(inner, outer, detail::AlignedArgument<const ColorF&>(color));
		}

		TextStyle TextStyle_Shadow(const Vec2& offset, const ColorF& color)
		{
			return TextStyle::Shadow(detail::AlignedArgument<const Vec2&>(offset),
			                         detail::AlignedArgument<const ColorF&>(color));
		}

		// The order is outline first, then shadow: thickness and outline colour, offset and shadow
		// colour. Both colours have the same type, so swapping them would still compile.
		TextStyle TextStyle_OutlineShadow(const double thickness, const ColorF& outlineColor, const Vec2& offset,
		                                  const ColorF& shadowColor)
		{
			return TextStyle::OutlineShadow(thickness, detail::AlignedArgument<const ColorF&>(outlineColor),
			                                detail::AlignedArgument<const Vec2&>(offset),
			                                detail::AlignedArgument<const ColorF&>(shadowColor));
		}

		// Same as TextStyle_OutlineShadow, but with separate inner and outer thickness. Both are
		// doubles, so the order in the script declaration must stay inner, then outer.
		TextStyle TextStyle_OutlineShadowInnerOuter(const double inner, const double outer, const ColorF& outlineColor,
		                                            const Vec2& offset, const ColorF& shadowColor)
		{
			return TextStyle::OutlineShadow(inner, outer, detail::AlignedArgument<const ColorF&>(outlineColor),
			                                detail::AlignedArgument<const Vec2&>(offset),
			                                detail::AlignedArgument<const ColorF&>(shadowColor));
		}

		// Gives scripts by name the same value that TextStyle_DefaultConstruct builds.
		TextStyle TextStyle_DefaultStyle()
		{
			return TextStyle::Default();
		}

		TextStyle TextStyle_CustomShader()
		{
			return TextStyle::CustomShader();
		}

		// ---- Font behaviours ----

		void Font_DefaultConstruct(void* memory)
		{
			// Without arguments this builds the null font, the same result the constructors below
			// give for an enum value outside its table.
			EmplaceInto<Font>(memory);
		}

		// The source may sit at any 4-byte step of a script frame, so it is read through a view
		// and never used directly as a Font. The new handle then shares that font.
		void Font_CopyConstruct(const Font& other, void* memory)
		{
			const AlignedView<Font> source(other);
			EmplaceInto<Font>(memory, source.get());
		}

		// Only the style is checked here; size and path go to the engine as given. The other
		// constructors follow the same pattern with more arguments.
		void Font_ConstructPath(const int32 fontSize, const String& path, const int32 style, void* memory)
		{
			if (!InTable(style, LastStyle))
			{
				// A handle must be built on this path too. The script regards the object as
				// constructed once this returns and later runs Font_Destruct on it, which would
				// otherwise work on raw bytes.
				EmplaceInto<Font>(memory);
				return;
			}
			// FilePathView refers to the script's string without copying it, so it is valid only
			// while this call runs.
			EmplaceInto<Font>(memory, fontSize, FilePathView{path}, static_cast<FontStyle>(style));
		}

		// The face index picks one face from a font file that holds several. Scripts declare it as
		// size_t, which arrives here as a uint64.
		void Font_ConstructPathFace(const int32 fontSize, const String& path, const uint64 faceIndex, const int32 style,
		                            void* memory)
		{
			if (!InTable(style, LastStyle))
			{
				EmplaceInto<Font>(memory);
				return;
			}
			EmplaceInto<Font>(memory, fontSize, FilePathView{path}, static_cast<size_t>(faceIndex),
			                  static_cast<FontStyle>(style));
		}

		// Both enums must pass, or the null font results. A script's Font(30) also ends up here,
		// because the declaration fills in Typeface::Regular and FontStyle::Default.
		void Font_ConstructTypeface(const int32 fontSize, const int32 typeface, const int32 style, void* memory)
		{
			if (!InTable(typeface, LastTypeface) || !InTable(style, LastStyle))
			{
				EmplaceInto<Font>(memory);
				return;
			}
			EmplaceInto<Font>(memory, fontSize, static_cast<Typeface>(typeface), static_cast<FontStyle>(style));
		}

		// The method comes before the size, which is what sets these overloads apart from the ones
		// without a method, both for scripts and for the engine's constructors.
		void Font_ConstructMethodPath(const int32 method, const int32 fontSize, const String& path, const int32 style,
		                              void* memory)
		{
			if (!InTable(method, LastMethod) || !InTable(style, LastStyle))
			{
				EmplaceInto<Font>(memory);
				return;
			}
			EmplaceInto<Font>(memory, static_cast<FontMethod>(method), fontSize, FilePathView{path},
			                  static_cast<FontStyle>(style));
		}

		void Font_ConstructMethodPathFace(const int32 method, const int32 fontSize, const String& path,
		                                  const uint64 faceIndex, const int32 style, void* memory)
		{
			if (!InTable(method, LastMethod) || !InTable(style, LastStyle))
			{
				EmplaceInto<Font>(memory);
				return;
			}
			EmplaceInto<Font>(memory, static_cast<FontMethod>(method), fontSize, FilePathView{path},
			                  static_cast<size_t>(faceIndex), static_cast<FontStyle>(style));
		}

		void Font_ConstructMethodTypeface(const int32 method, const int32 fontSize, const int32 typeface,
		                                  const int32 style, void* memory)
		{
			// Three enums are narrowed below, so all three are tested first; a single bad one is
			// enough for the null font.
			if (!InTable(method, LastMethod) || !InTable(typeface, LastTypeface) || !InTable(style, LastStyle))
			{
				EmplaceInto<Font>(memory);
				return;
			}
			EmplaceInto<Font>(memory, static_cast<FontMethod>(method), fontSize, static_cast<Typeface>(typeface),
			                  static_cast<FontStyle>(style));
		}

		// Runs once for each handle built above, null fonts included, and gives up this handle's
		// share of the font.
		void Font_Destruct(void* memory)
		{
			DestroyInPlace(static_cast<Font*>(memory));
		}

		// ---- Font methods ----

		Font& Font_opAssign(const Font& other, Font* self)
		{
			// For a = a the same bytes would be open as a view and moved out as the target at the
			// same time, so self-assignment skips the work.
			if (&other != self)
			{
				const AlignedView<Font> source(other);
				// The target leaves the script's memory here and goes back when this block ends.
				// That is why the return stands outside the block: by then *self holds the
				// assigned handle again.
				AlignedInPlace<Font> font(self);
				font.get() = source.get();
			}
			return *self;
		}

		// Releasing changes the handle itself, so it needs AlignedInPlace, which puts the changed
		// handle back. A view serves const members only.
		void Font_release(Font* self)
		{
			AlignedInPlace<Font> font(self);
			font.get().release();
		}

		// Lets a script write if (font): true for a loaded font, false for the null font. It must
		// stay the opposite of Font_isEmpty.
		bool Font_opImplConv(const Font* self)
		{
			const AlignedView<Font> font(*self);
			return !font.get().isEmpty();
		}

		bool Font_isEmpty(const Font* self)
		{
			const AlignedView<Font> font(*self);
			return font.get().isEmpty();
		}

		// Both sides are only read, so comparing a font with itself needs no special case, unlike
		// assignment and swap.
		bool Font_opEquals(const Font& other, const Font* self)
		{
			const AlignedView<Font> a(*self);
			const AlignedView<Font> b(other);
			return (a.get() == b.get());
		}

		// The fallback is attached through a const member, so a view of the handle is enough and
		// the script method can be const. The engine's result is dropped, since the script
		// declaration returns void.
		void Font_addFallback(const Font& other, const Font* self)
		{
			const AlignedView<Font> font(*self);
			const AlignedView<Font> fallback(other);
			(void)font.get().addFallback(fallback.get());
		}

		// The overload for a string; the one for a single char32 is bound directly through OnView.
		// The StringView borrows the script's string for the length of the call.
		bool Font_hasGlyph(const String& text, const Font* self)
		{
			const AlignedView<Font> font(*self);
			return font.get().hasGlyph(StringView{text});
		}

		// As with Font_hasGlyph, this handles a string, while the char32 overload goes through
		// OnView.
		GlyphIndex Font_getGlyphIndex(const String& text, const Font* self)
		{
			const AlignedView<Font> font(*self);
			return font.get().getGlyphIndex(StringView{text});
		}

		bool Font_preload(const String& text, const Font* self)
		{
			const AlignedView<Font> font(*self);
			return font.get().preload(StringView{text});
		}

		void Font_swap(Font& other, Font* self)
		{
			// Swapping a font with itself would move the same handle out twice and put it back
			// twice, so it ends here with nothing changed.
			if (&other == self)
			{
				return;
			}
			// Both handles must be in aligned storage before the swap. They return to the script's
			// memory when a and b go out of scope.
			AlignedInPlace<Font> a(self);
			AlignedInPlace<Font> b(&other);
			a.get().swap(b.get());
		}

		// "DrawableText opCall() const" and "DrawableText opCall(const String& in) const".
		DrawableTextBytes Font_opCallEmpty(const Font* self)
		{
			const AlignedView<Font> font(*self);
			// A script's font() is handled as a call with an empty text, so it still yields a
			// DrawableText.
			return HandText(font.get()(String{}));
		}

		DrawableTextBytes Font_opCallText(const String& text, const Font* self)
		{
			const AlignedView<Font> font(*self);
			// The engine gets its own copy of the text, which leaves the script's string
			// unchanged.
			return HandText(font.get()(String{text}));
		}

		// "DrawableText opCall(const ?&in, ...) const" with 1 to 10 values: their texts joined, as Print writes them.
		void Font_opCall(asIScriptGeneric* generic)
		{
			// Must match the longest opCall declaration in BindFont, which has ten values. A
			// longer one would need this raised as well, or its extra values would be left out of
			// the text.
			constexpr int MaxValues = 10;
			const void* values[MaxValues] = {};
			int typeIds[MaxValues] = {};
			// One function serves all ten declarations, so the number of values comes from the
			// call: font(a, b, c) gives 3, and slots 0 to 2 are filled. The upper limit keeps the
			// loop inside the two arrays.
			const int count = std::min(static_cast<int>(generic->GetArgCount()), MaxValues);
			for (int i = 0; i < count; ++i)
			{
				// For a ?&in parameter the address alone says nothing about the type, so the type
				// id of the value actually passed is kept at the same index.
				values[i] = generic->GetArgAddress(static_cast<asUINT>(i));
				typeIds[i] = generic->GetArgTypeId(static_cast<asUINT>(i));
			}
			String text = FormatValueByTypeId(values, typeIds, static_cast<size_t>(count));
			const AlignedView<Font> font(*static_cast<const Font*>(generic->GetObject()));
			// A generic call returns an object by building it in the memory AngelScript has
			// reserved for it. The joined text is not needed afterwards, so it is moved into the
			// call.
			BuildTextAt(generic->GetAddressOfReturnLocation(), font.get()(std::move(text)));
		}

		// A const engine member on an aligned view of the handle; a member that returns the font returns the script's
		// own object.
		template <class F, F Member, class Arguments = typename Signature<F>::Arguments>
		struct ConstMember;

		// Unpacks the member's argument tuple, so that Call has exactly the member's parameters
		// followed by the object. For setIndentSize that gives Call(int32, const Font*).
		template <class F, F Member, class... A>
		struct ConstMember<F, Member, std::tuple<A...>>
		{
			// A non-const member would make its changes on the view instead of the script's
			// handle, so such members are refused at compile time and need a function of their own
			// with AlignedInPlace.
			static_assert(Signature<F>::constant && std::is_same_v<typename Signature<F>::Class, Font>,
			              "a const member of Font");
			using R = typename Signature<F>::Result;

			static R Call(A... args, const Font* self)
			{
				const AlignedView<Font> font(*self);
				// The reference such a member returns would point at the view's font, which is
				// gone once Call returns. Returning *self instead lets scripts chain calls, as in
				// font.setIndentSize(4).setBufferThickness(2).
				if constexpr (std::is_same_v<R, const Font&>)
				{
					(font.get().*Member)(args...);
					return *self;
				}
				else
				{
					// The result is passed through unchanged. A member that returns a reference,
					// such as familyName or getTexture, must therefore refer to something that
					// outlives the view.
					return (font.get().*Member)(args...);
				}
			}
		};

		// Turns a member pointer into the address of its Call. An overloaded member, such as
		// hasGlyph or getGlyphIndex, needs a static_cast to the wanted signature first, because
		// its bare name is ambiguous.
		template <auto Member>
		constexpr auto OnView = &ConstMember<decltype(Member), Member>::Call;
	}

	void BindFontStyle(asIScriptEngine* engine)
	{
		constexpr const char* T = "FontStyle";
		// The numbers come from the engine's enumerators, so a style chosen in a script has the
		// value that InTable tests and the constructors cast back.
		const Row rows[] = {
		    EnumValue(T, "Default", static_cast<int32>(FontStyle::Default)),
		    EnumValue(T, "Bold", static_cast<int32>(FontStyle::Bold)),
		    EnumValue(T, "Italic", static_cast<int32>(FontStyle::Italic)),
		    EnumValue(T, "BoldItalic", static_cast<int32>(FontStyle::BoldItalic)),
		    EnumValue(T, "Bitmap", static_cast<int32>(FontStyle::Bitmap)),
		    EnumValue(T, "BoldBitmap", static_cast<int32>(FontStyle::BoldBitmap)),
		    EnumValue(T, "ItalicBitmap", static_cast<int32>(FontStyle::ItalicBitmap)),
		    EnumValue(T, "BoldItalicBitmap", static_cast<int32>(FontStyle::BoldItalicBitmap)),
		};
		Apply(engine, rows);
	}

	void BindTypeface(asIScriptEngine* engine)
	{
		constexpr const char* T = "Typeface";
		// Thin to Black are registered as names in their own right beside the Mplus ones. Regular
		// is needed by the default arguments in BindFont.
		const Row rows[] = {
		    EnumValue(T, "CJK_Regular_JP", static_cast<int32>(Typeface::CJK_Regular_JP)),
		    EnumValue(T, "CJK_Regular_KR", static_cast<int32>(Typeface::CJK_Regular_KR)),
		    EnumValue(T, "CJK_Regular_SC", static_cast<int32>(Typeface::CJK_Regular_SC)),
		    EnumValue(T, "CJK_Regular_TC", static_cast<int32>(Typeface::CJK_Regular_TC)),
		    EnumValue(T, "CJK_Regular_HK", static_cast<int32>(Typeface::CJK_Regular_HK)),
		    EnumValue(T, "MonochromeEmoji", static_cast<int32>(Typeface::MonochromeEmoji)),
		    EnumValue(T, "ColorEmoji", static_cast<int32>(Typeface::ColorEmoji)),
		    EnumValue(T, "Mplus_Thin", static_cast<int32>(Typeface::Mplus_Thin)),
		    EnumValue(T, "Mplus_Light", static_cast<int32>(Typeface::Mplus_Light)),
		    EnumValue(T, "Mplus_Regular", static_cast<int32>(Typeface::Mplus_Regular)),
		    EnumValue(T, "Mplus_Medium", static_cast<int32>(Typeface::Mplus_Medium)),
		    EnumValue(T, "Mplus_Bold", static_cast<int32>(Typeface::Mplus_Bold)),
		    EnumValue(T, "Mplus_Heavy", static_cast<int32>(Typeface::Mplus_Heavy)),
		    EnumValue(T, "Mplus_Black", static_cast<int32>(Typeface::Mplus_Black)),
		    EnumValue(T, "Icon_Awesome_Solid", static_cast<int32>(Typeface::Icon_Awesome_Solid)),
		    EnumValue(T, "Icon_Awesome_Brand", static_cast<int32>(Typeface::Icon_Awesome_Brand)),
		    EnumValue(T, "Icon_MaterialDesign", static_cast<int32>(Typeface::Icon_MaterialDesign)),
		    EnumValue(T, "Thin", static_cast<int32>(Typeface::Thin)),
		    EnumValue(T, "Light", static_cast<int32>(Typeface::Light)),
		    EnumValue(T, "Regular", static_cast<int32>(Typeface::Regular)),
		    EnumValue(T, "Medium", static_cast<int32>(Typeface::Medium)),
		    EnumValue(T, "Bold", static_cast<int32>(Typeface::Bold)),
		    EnumValue(T, "Heavy", static_cast<int32>(Typeface::Heavy)),
		    EnumValue(T, "Black", static_cast<int32>(Typeface::Black)),
		};
		Apply(engine, rows);
	}

	void BindFontMethod(asIScriptEngine* engine)
	{
		constexpr const char* T = "FontMethod";
		const Row rows[] = {
		    EnumValue(T, "Bitmap", static_cast<int32>(FontMethod::Bitmap)),
		    EnumValue(T, "SDF", static_cast<int32>(FontMethod::SDF)),
		    EnumValue(T, "MSDF", static_cast<int32>(FontMethod::MSDF)),
		};
		Apply(engine, rows);
	}

	void BindTextStyle(asIScriptEngine* engine)
	{
		using namespace ScriptFont;
		const ClassRows<TextStyle> textStyle{"TextStyle"};
		// Row order matters: Namespace("TextStyle") covers the factories after it, so scripts call
		// TextStyle::Outline, and the closing Namespace("") returns to the global namespace.
		// Without that last row, later registrations would end up inside TextStyle.
		const Row rows[] = {
		    textStyle.behaviour<&TextStyle_DefaultConstruct>(asBEHAVE_CONSTRUCT, "void f()"),
		    textStyle.copyConstructor("void f(const TextStyle& in)"),
		    textStyle.destructor("void f()"),

		    Namespace("TextStyle"),
		    Function<&TextStyle_DefaultStyle>("TextStyle Default()"),
		    Function<&TextStyle_CustomShader>("TextStyle CustomShader()"),
		    Function<&TextStyle_Outline>("TextStyle Outline(double, const ColorF& in)"),
		    Function<&TextStyle_OutlineInnerOuter>("TextStyle Outline(double, double, const ColorF& in)"),
		    Function<&TextStyle_Shadow>("TextStyle Shadow(const Vec2& in, const ColorF& in)"),
		    Function<&TextStyle_OutlineShadow>("TextStyle OutlineShadow(double, const ColorF& in, const Vec2& in, const ColorF& in)"),
		    Function<&TextStyle_OutlineShadowInnerOuter>("TextStyle OutlineShadow(double, double, const ColorF& in, const Vec2& in, const ColorF& in)"),
		    Namespace(""),
		};
		Apply(engine, rows);
	}

	void BindFont(asIScriptEngine* engine)
	{
		using namespace ScriptFont;
		const ClassRows<Font> font{"Font"};
		// These declarations use FontStyle, Typeface, FontMethod, DrawableText, GlyphIndex and
		// Texture, and AngelScript accepts only types it already knows, so those must be
		// registered before this runs. Each declaration has to agree with its C++ function in
		// parameter order and types, because scripts pass arguments by the text alone.
		const Row rows[] = {
		    font.behaviour<&Font_DefaultConstruct>(asBEHAVE_CONSTRUCT, "void f()"),
		    font.behaviour<&Font_CopyConstruct>(asBEHAVE_CONSTRUCT, "void f(const Font& in)"),
		    font.behaviour<&Font_ConstructPath>(asBEHAVE_CONSTRUCT, "void f(int32, const String& in path, FontStyle style = FontStyle::Default)"),
		    font.behaviour<&Font_ConstructPathFace>(asBEHAVE_CONSTRUCT, "void f(int32, const String& in path, size_t faceIndex, FontStyle style = FontStyle::Default)"),
		    font.behaviour<&Font_ConstructTypeface>(asBEHAVE_CONSTRUCT, "void f(int32, Typeface typeface = Typeface::Regular, FontStyle style = FontStyle::Default)"),
		    font.behaviour<&Font_ConstructMethodPath>(asBEHAVE_CONSTRUCT, "void f(FontMethod fontMethod, int32, const String& in path, FontStyle style = FontStyle::Default)"),
		    font.behaviour<&Font_ConstructMethodPathFace>(asBEHAVE_CONSTRUCT, "void f(FontMethod fontMethod, int32, const String& in path, size_t faceIndex, FontStyle style = "
		              "FontStyle::Default)"),
		    font.behaviour<&Font_ConstructMethodTypeface>(asBEHAVE_CONSTRUCT, "void f(FontMethod fontMethod, int32, Typeface typeface = Typeface::Regular, FontStyle style = "
		              "FontStyle::Default)"),
		    font.behaviour<&Font_Destruct>(asBEHAVE_DESTRUCT, "void f()"),

		    font.method<&Font_opAssign>("Font& opAssign(const Font& in)"),
		    font.method<&Font_release>("void release()"),
		    font.method<&Font_opImplConv>("bool opImplConv() const"),
		    font.method<&Font_isEmpty>("bool isEmpty() const"),
		    font.method<&Font_opEquals>("bool opEquals(const Font& in)"),
		    font.method<&Font_addFallback>("void addFallback(const Font& in) const"),
		    font.method<OnView<&Font::familyName>>("const String& familyName() const"),
		    font.method<OnView<&Font::styleName>>("const String& styleName() const"),
		    font.method<OnView<&Font::hasColor>>("bool hasColor() const"),
		    font.method<OnView<&Font::fontSize>>("int32 fontSize() const"),
		    font.method<OnView<&Font::ascender>>("int32 ascender() const"),
		    font.method<OnView<&Font::descender>>("int32 descender() const"),
		    font.method<OnView<&Font::height>>("int32 height() const"),
		    font.method<OnView<&Font::spaceWidth>>("double spaceWidth() const"),
		    font.method<OnView<&Font::indentSize>>("int32 indentSize() const"),
		    font.method<OnView<&Font::setIndentSize>>("const Font& setIndentSize(int32) const"),
		    font.method<OnView<&Font::setBufferThickness>>("const Font& setBufferThickness(int32) const"),
		    font.method<OnView<&Font::getBufferThickness>>("int32 getBufferThickness() const"),
		    font.method<OnView<static_cast<bool (Font::*)(char32) const>(&Font::hasGlyph)>>("bool hasGlyph(char32) const"),
		    font.method<&Font_hasGlyph>("bool hasGlyph(const String& in)"),
		    font.method<OnView<&Font::num_glyphs>>("uint32 num_glyphs() const"),
		    font.method<OnView<static_cast<GlyphIndex (Font::*)(char32) const>(&Font::getGlyphIndex)>>("GlyphIndex getGlyphIndex(char32) const"),
		    font.method<&Font_getGlyphIndex>("GlyphIndex getGlyphIndex(const String& in)"),
		    font.method<&Font_preload>("bool preload(const String& in)"),
		    font.method<OnView<&Font::getTexture>>("const Texture& getTexture() const"),
		    font.method<&Font_opCallEmpty>("DrawableText opCall() const"),
		    font.method<&Font_opCallText>("DrawableText opCall(const String& in) const"),
		    font.method<&Font_opCall>("DrawableText opCall(const ?&in) const"),
		    font.method<&Font_opCall>("DrawableText opCall(const ?&in, const ?&in) const"),
		    font.method<&Font_opCall>("DrawableText opCall(const ?&in, const ?&in, const ?&in) const"),
		    font.method<&Font_opCall>("DrawableText opCall(const ?&in, const ?&in, const ?&in, const ?&in) const"),
		    font.method<&Font_opCall>("DrawableText opCall(const ?&in, const ?&in, const ?&in, const ?&in, const ?&in) const"),
		    font.method<&Font_opCall>("DrawableText opCall(const ?&in, const ?&in, const ?&in, const ?&in, const ?&in, const ?&in) const"),
		    font.method<&Font_opCall>("DrawableText opCall(const ?&in, const ?&in, const ?&in, const ?&in, const ?&in, const ?&in, const "
		           "?&in) const"),
		    font.method<&Font_opCall>("DrawableText opCall(const ?&in, const ?&in, const ?&in, const ?&in, const ?&in, const ?&in, const "
		           "?&in, const ?&in) const"),
		    font.method<&Font_opCall>("DrawableText opCall(const ?&in, const ?&in, const ?&in, const ?&in, const ?&in, const ?&in, const "
		           "?&in, const ?&in, const ?&in) const"),
		    font.method<&Font_opCall>("DrawableText opCall(const ?&in, const ?&in, const ?&in, const ?&in, const ?&in, const ?&in, const "
		           "?&in, const ?&in, const ?&in, const ?&in) const"),
		    font.method<&Font_swap>("void swap(Font& inout)"),
		};
		Apply(engine, rows);
	}
}

/*
 * Registers the lifetime functions, properties, measuring and drawing of DrawableText with the
 * script engine. The measuring and drawing members pass through one template, ConstCall, which
 * brings the value and the arguments to aligned places and then calls the member. Writes through
 * set_font and set_text store the new part and then run Reshape, which makes the clusters anew.
 * The getters instead hand out references straight into the script's value. In the functions the
 * engine calls, the object or its memory is the last parameter.
 */
#include <tuple>
#include <type_traits>
#include "script/bindings/AlignedCall.hpp"
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/DrawableTextHeld.hpp"
#include "script/bindings/Signature.hpp"
#include "script/bindings/WaveAccess.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/DrawableText.hpp"

// DrawableText: a font and a text shaped once into glyphs, measured and drawn at a position or inside an area.
//
// Scripts read and write `font` and `text` through accessors: a new font or text is shaped again at once, so the
// glyphs always belong to the text they are drawn with (the glyphs index the text by their clusters) and the value
// measures like a fresh one. The font is also reachable as the handle itself (`t.font.release()` empties this
// value's font only, as for any copy of a handle).
//
// Every member runs on the value's bytes at an aligned place (DrawableTextHeld.hpp); colours, positions, areas and
// styles are read from aligned copies.
namespace zlv::ScriptBinding
{
	namespace ScriptDrawableText
	{
		// The engine is told a value type's size and sets aside that many bytes, so the layout is
		// part of the contract with it. A DrawableText of another size stops the build.
		static_assert(sizeof(DrawableText) == 80);

		void DrawableText_DefaultConstruct(void* memory)
		{
			BuildTextAt(memory);
		}

		// The source is a script value and may lie unaligned, so it is reached through a HeldText.
		// Its get() gives a writable reference, which the cast makes const again, as a source to
		// copy from.
		void DrawableText_CopyConstruct(const DrawableText& other, void* memory)
		{
			HeldText source(&other);
			BuildTextAt(memory, static_cast<const DrawableText&>(source.get()));
		}

		// The font is viewed at an aligned place and the text copied into a temporary; both last
		// until the value is built. No Reshape follows, because the constructor shapes the glyphs
		// itself.
		void DrawableText_Construct(const Font& font, const String& text, void* memory)
		{
			const AlignedView<Font> source(font);
			BuildTextAt(memory, source.get(), String{text});
		}

		void DrawableText_Destruct(void* memory)
		{
			DestroyTextAt(memory);
		}

		DrawableText& DrawableText_opAssign(const DrawableText& other, DrawableText* self)
		{
			// Self-assignment is skipped before either holder is made, so the same bytes are not
			// held twice at once. The whole value is assigned, which is why no Reshape is needed.
			// Both holders end with this block, and the reference returned afterwards is to the
			// script's own value.
			if (&other != self)
			{
				HeldText source(&other);
				HeldText target(self);
				target.get() = source.get();
			}
			return *self;
		}

		// The glyphs of the value's text with its font, as its constructor shapes them.
		void Reshape(DrawableText& value)
		{
			// Font and text are read from the value itself, so the caller must have stored its
			// change first. The other two arguments have to match what the constructor uses, or a
			// changed value would measure differently from a fresh one.
			value.clusters = value.font.getGlyphClusters(value.text, true, Ligature::Yes);
		}

		// Only the field's address is formed here and nothing is read, so no aligned holder is
		// needed. A reference into a local holder would also be left dangling on return.
		const Font& DrawableText_get_font_const(const DrawableText* self)
		{
			return self->font;
		}

		// Serves script values that are not const. The script gets the handle in place, so a call
		// such as release() acts on this value's own font; a change made this way does not pass
		// through set_font and runs no Reshape.
		Font& DrawableText_get_font(DrawableText* self)
		{
			return self->font;
		}

		// Runs for `t.font = f` in a script. The new font is stored before Reshape, which reads it
		// from the value; the text stays and only its glyphs are made anew.
		void DrawableText_set_font(const Font& font, DrawableText* self)
		{
			const AlignedView<Font> source(font);
			HeldText value(self);
			value.get().font = source.get();
			Reshape(value.get());
		}

		// Const even for a writable value, unlike the font: a script changes the text by assigning
		// it, which leads to set_text and so to new glyphs.
		const String& DrawableText_get_text(const DrawableText* self)
		{
			return self->text;
		}

		void DrawableText_set_text(const String& text, DrawableText* self)
		{
			// Copied before the value is held, so the argument may even be this value's own text,
			// as in `t.text = t.text`. The move below then avoids a second copy.
			String copy{text};
			HeldText value(self);
			value.get().text = std::move(copy);
			Reshape(value.get());
		}

		// The row takes the member's own parameters.
		template <class Arguments>
		struct ParametersOf;
		// Turns the tuple type of a member's arguments into a Parameters list: std::tuple<double,
		// double> becomes Parameters<double, double>. The primary template has no body, so a type
		// other than a tuple fails to compile.
		template <class... A>
		struct ParametersOf<std::tuple<A...>>
		{
			using type = Parameters<A...>;
		};

		// A const member on the value at an aligned place; S are the script's parameter types (a Vec2 the script
		// passes by value reaches a member that takes it by reference).
		template <class F, F Member, class RowParameters>
		struct ConstCall;

		// Taking the list apart here makes S a pack of the class and not of the function. Call is
		// then an ordinary function with an address to register, and the object pointer may follow
		// the pack because nothing has to be deduced.
		template <class F, F Member, class... S>
		struct ConstCall<F, Member, Parameters<S...>>
		{
			// The member is called on a const value, so a non-const one is refused here with a
			// readable message. So is a member inherited from a base, whose pointer type names
			// another class.
			static_assert(Signature<F>::constant && std::is_same_v<typename Signature<F>::Class, DrawableText>,
			              "a const member of DrawableText");

			// For the region row with Parameters<Vec2> this becomes RectF Call(Vec2, const
			// DrawableText*), although the member itself takes a const Vec2&. The result type is
			// taken from the member.
			static typename Signature<F>::Result Call(S... args, const DrawableText* self)
			{
				HeldText value(self);
				// Temporaries made for the arguments live until the end of this expression, so a
				// member that takes references can use them until it returns. The rows below
				// return RectF or bool by value, so nothing in the result points into the holder.
				return (static_cast<const DrawableText&>(value.get()).*Member)(detail::AlignedArgument<S>(args)...);
			}
		};

		// The entry of a row calling the const member of type F; a row whose declaration takes a position by value
		// names its parameters (Parameters<Vec2>).
		template <class F, F Member,
		          class RowParameters = typename ParametersOf<typename Signature<F>::Arguments>::type>
		constexpr auto OnText = &ConstCall<F, Member, RowParameters>::Call;

		// The type of a const member of DrawableText taking A... and returning R (to pick an overload).
		template <class R, class... A>
		using ConstMember = R (DrawableText::*)(A...) const;
	}

	// DrawableText itself and Font, String, Vec2, RectF, ColorF and TextStyle must be registered
	// before this runs, because the engine resolves type names when it parses a declaration.
	// Defaults such as Palette::White are kept as text and compiled where a script leaves the
	// argument out, so they may be registered later.
	void BindDrawableText(asIScriptEngine* engine)
	{
		using namespace ScriptDrawableText;
		using Style = const TextStyle&;
		using Color = const ColorF&;
		using Pos = const Vec2&;
		using Area = const RectF&;
		const ClassRows<DrawableText> text{"DrawableText"};
		// An OnText row states its call twice, as C++ types and as a script declaration, and the
		// two must agree. ConstMember picks the overload, including its return type: drawing at a
		// position gives RectF, drawing into an area gives bool. The member's parameters are also
		// what the script passes unless a Parameters list replaces them: region(Vec2 pos) receives
		// the vector itself and needs Parameters<Vec2>, while draw(const Vec2& in pos) receives a
		// reference and needs none.
		const Row rows[] = {
		    // The properties "Font font" and "String text", through accessors that shape a new value again.
		    text.method<&DrawableText_get_font_const>("const Font& get_font() const property"),
		    text.method<&DrawableText_get_font>("Font& get_font() property"),
		    text.method<&DrawableText_set_font>("void set_font(const Font& in) property"),
		    text.method<&DrawableText_get_text>("const String& get_text() const property"),
		    text.method<&DrawableText_set_text>("void set_text(const String& in) property"),

		    text.behaviour<&DrawableText_DefaultConstruct>(asBEHAVE_CONSTRUCT, "void f()"),
		    text.behaviour<&DrawableText_CopyConstruct>(asBEHAVE_CONSTRUCT, "void f(const DrawableText& in)"),
		    text.behaviour<&DrawableText_Construct>(asBEHAVE_CONSTRUCT, "void f(const Font& in, const String& in)"),
		    text.behaviour<&DrawableText_Destruct>(asBEHAVE_DESTRUCT, "void f()"),

		    text.method<&DrawableText_opAssign>("DrawableText& opAssign(const DrawableText& in)"),

		    text.method<OnText<ConstMember<RectF, double, double>, &DrawableText::region>>("RectF region(double x, double y) const"),
		    text.method<OnText<ConstMember<RectF, Pos>, &DrawableText::region, Parameters<Vec2>>>("RectF region(Vec2 pos = Vec2(0,0)) const"),
		    text.method<OnText<ConstMember<RectF, double, double, double>, &DrawableText::region>>("RectF region(double, double x, double y) const"),
		    text.method<OnText<ConstMember<RectF, double, Pos>, &DrawableText::region, Parameters<double, Vec2>>>("RectF region(double, Vec2 pos = Vec2(0,0)) const"),
		    text.method<OnText<ConstMember<RectF, double, double>, &DrawableText::regionBase>>("RectF regionBase(double x, double y) const"),
		    text.method<OnText<ConstMember<RectF, Pos>, &DrawableText::regionBase, Parameters<Vec2>>>("RectF regionBase(Vec2 pos = Vec2(0,0)) const"),
		    text.method<OnText<ConstMember<RectF, double, double, double>, &DrawableText::regionBase>>("RectF regionBase(double, double x, double y) const"),
		    text.method<OnText<ConstMember<RectF, double, Pos>, &DrawableText::regionBase, Parameters<double, Vec2>>>("RectF regionBase(double, Vec2 pos = Vec2(0,0)) const"),
		    text.method<OnText<ConstMember<RectF, double, double>, &DrawableText::regionAt>>("RectF regionAt(double x, double y) const"),
		    text.method<OnText<ConstMember<RectF, Pos>, &DrawableText::regionAt, Parameters<Vec2>>>("RectF regionAt(Vec2) const"),
		    text.method<OnText<ConstMember<RectF, double, double, double>, &DrawableText::regionAt>>("RectF regionAt(double, double x, double y) const"),
		    text.method<OnText<ConstMember<RectF, double, Pos>, &DrawableText::regionAt, Parameters<double, Vec2>>>("RectF regionAt(double, Vec2) const"),
		    text.method<OnText<ConstMember<RectF, double, double>, &DrawableText::regionBaseAt>>("RectF regionBaseAt(double x, double y) const"),
		    text.method<OnText<ConstMember<RectF, Pos>, &DrawableText::regionBaseAt, Parameters<Vec2>>>("RectF regionBaseAt(Vec2 pos = Vec2(0,0)) const"),
		    text.method<OnText<ConstMember<RectF, double, double, double>, &DrawableText::regionBaseAt>>("RectF regionBaseAt(double, double x, double y) const"),
		    text.method<OnText<ConstMember<RectF, double, Pos>, &DrawableText::regionBaseAt, Parameters<double, Vec2>>>("RectF regionBaseAt(double, Vec2 pos = Vec2(0,0)) const"),

		    text.method<OnText<ConstMember<RectF, double, double, Color>, &DrawableText::draw>>("RectF draw(double x, double y, const ColorF& in color = Palette::White) const"),
		    text.method<OnText<ConstMember<RectF, Pos, Color>, &DrawableText::draw>>("RectF draw(const Vec2& in pos = Vec2(0, 0), const ColorF& in color = Palette::White) const"),
		    text.method<OnText<ConstMember<RectF, double, double, double, Color>, &DrawableText::draw>>("RectF draw(double, double x, double y, const ColorF& in color = Palette::White) const"),
		    text.method<OnText<ConstMember<RectF, double, Pos, Color>, &DrawableText::draw>>("RectF draw(double, const Vec2& in pos = Vec2(0, 0), const ColorF& in color = Palette::White) const"),
		    text.method<OnText<ConstMember<RectF, Style, double, double, Color>, &DrawableText::draw>>("RectF draw(const TextStyle&in, double x, double y, const ColorF& in color = Palette::White) const"),
		    text.method<OnText<ConstMember<RectF, Style, Pos, Color>, &DrawableText::draw>>("RectF draw(const TextStyle&in, const Vec2& in pos = Vec2(0, 0), const ColorF& in color = "
		           "Palette::White) const"),
		    text.method<OnText<ConstMember<RectF, Style, double, double, double, Color>, &DrawableText::draw>>("RectF draw(const TextStyle&in, double, double x, double y, const ColorF& in color = Palette::White) "
		           "const"),
		    text.method<OnText<ConstMember<RectF, Style, double, Pos, Color>, &DrawableText::draw>>("RectF draw(const TextStyle&in, double, const Vec2& in pos = Vec2(0, 0), const ColorF& in color = "
		           "Palette::White) const"),
		    text.method<OnText<ConstMember<bool, Area, Color>, &DrawableText::draw>>("bool draw(const RectF& in area, const ColorF& in color = Palette::White) const"),
		    text.method<OnText<ConstMember<bool, double, Area, Color>, &DrawableText::draw>>("bool draw(double, const RectF& in area, const ColorF& in color = Palette::White) const"),
		    text.method<OnText<ConstMember<bool, Style, Area, Color>, &DrawableText::draw>>("bool draw(const TextStyle&in, const RectF& in area, const ColorF& in color = Palette::White) const"),
		    text.method<OnText<ConstMember<bool, Style, double, Area, Color>, &DrawableText::draw>>("bool draw(const TextStyle&in, double, const RectF& in area, const ColorF& in color = Palette::White) "
		           "const"),

		    text.method<OnText<ConstMember<RectF, double, double, Color>, &DrawableText::drawBase>>("RectF drawBase(double x, double y, const ColorF& in color = Palette::White) const"),
		    text.method<OnText<ConstMember<RectF, Pos, Color>, &DrawableText::drawBase>>("RectF drawBase(const Vec2& in pos = Vec2(0, 0), const ColorF& in color = Palette::White) const"),
		    text.method<OnText<ConstMember<RectF, double, double, double, Color>, &DrawableText::drawBase>>("RectF drawBase(double, double x, double y, const ColorF& in color = Palette::White) const"),
		    text.method<OnText<ConstMember<RectF, double, Pos, Color>, &DrawableText::drawBase>>("RectF drawBase(double, const Vec2& in pos = Vec2(0, 0), const ColorF& in color = Palette::White) "
		           "const"),
		    text.method<OnText<ConstMember<RectF, Style, double, double, Color>, &DrawableText::drawBase>>("RectF drawBase(const TextStyle&in, double x, double y, const ColorF& in color = Palette::White) "
		           "const"),
		    text.method<OnText<ConstMember<RectF, Style, Pos, Color>, &DrawableText::drawBase>>("RectF drawBase(const TextStyle&in, const Vec2& in pos = Vec2(0, 0), const ColorF& in color = "
		           "Palette::White) const"),
		    text.method<OnText<ConstMember<RectF, Style, double, double, double, Color>, &DrawableText::drawBase>>("RectF drawBase(const TextStyle&in, double, double x, double y, const ColorF& in color = "
		           "Palette::White) const"),
		    text.method<OnText<ConstMember<RectF, Style, double, Pos, Color>, &DrawableText::drawBase>>("RectF drawBase(const TextStyle&in, double, const Vec2& in pos = Vec2(0, 0), const ColorF& in color "
		           "= Palette::White) const"),
		    text.method<OnText<ConstMember<RectF, double, double, Color>, &DrawableText::drawAt>>("RectF drawAt(double x, double y, const ColorF& in color = Palette::White) const"),
		    text.method<OnText<ConstMember<RectF, Pos, Color>, &DrawableText::drawAt>>("RectF drawAt(const Vec2& in pos = Vec2(0, 0), const ColorF& in color = Palette::White) const"),
		    text.method<OnText<ConstMember<RectF, double, double, double, Color>, &DrawableText::drawAt>>("RectF drawAt(double, double x, double y, const ColorF& in color = Palette::White) const"),
		    text.method<OnText<ConstMember<RectF, double, Pos, Color>, &DrawableText::drawAt>>("RectF drawAt(double, const Vec2& in pos = Vec2(0, 0), const ColorF& in color = Palette::White) "
		           "const"),
		    text.method<OnText<ConstMember<RectF, Style, double, double, Color>, &DrawableText::drawAt>>("RectF drawAt(const TextStyle&in, double x, double y, const ColorF& in color = Palette::White) "
		           "const"),
		    text.method<OnText<ConstMember<RectF, Style, Pos, Color>, &DrawableText::drawAt>>("RectF drawAt(const TextStyle&in, const Vec2& in pos = Vec2(0, 0), const ColorF& in color = "
		           "Palette::White) const"),
		    text.method<OnText<ConstMember<RectF, Style, double, double, double, Color>, &DrawableText::drawAt>>("RectF drawAt(const TextStyle&in, double, double x, double y, const ColorF& in color = "
		           "Palette::White) const"),
		    text.method<OnText<ConstMember<RectF, Style, double, Pos, Color>, &DrawableText::drawAt>>("RectF drawAt(const TextStyle&in, double, const Vec2& in pos = Vec2(0, 0), const ColorF& in color "
		           "= Palette::White) const"),
		    text.method<OnText<ConstMember<RectF, double, double, Color>, &DrawableText::drawBaseAt>>("RectF drawBaseAt(double x, double y, const ColorF& in color = Palette::White) const"),
		    text.method<OnText<ConstMember<RectF, Pos, Color>, &DrawableText::drawBaseAt>>("RectF drawBaseAt(const Vec2& in pos = Vec2(0, 0), const ColorF& in color = Palette::White) const"),
		    text.method<OnText<ConstMember<RectF, double, double, double, Color>, &DrawableText::drawBaseAt>>("RectF drawBaseAt(double, double x, double y, const ColorF& in color = Palette::White) const"),
		    text.method<OnText<ConstMember<RectF, double, Pos, Color>, &DrawableText::drawBaseAt>>("RectF drawBaseAt(double, const Vec2& in pos = Vec2(0, 0), const ColorF& in color = Palette::White) "
		           "const"),
		    text.method<OnText<ConstMember<RectF, Style, double, double, Color>, &DrawableText::drawBaseAt>>("RectF drawBaseAt(const TextStyle&in, double x, double y, const ColorF& in color = Palette::White) "
		           "const"),
		    text.method<OnText<ConstMember<RectF, Style, Pos, Color>, &DrawableText::drawBaseAt>>("RectF drawBaseAt(const TextStyle&in, const Vec2& in pos = Vec2(0, 0), const ColorF& in color = "
		           "Palette::White) const"),
		    text.method<OnText<ConstMember<RectF, Style, double, double, double, Color>, &DrawableText::drawBaseAt>>("RectF drawBaseAt(const TextStyle&in, double, double x, double y, const ColorF& in color = "
		           "Palette::White) const"),
		    text.method<OnText<ConstMember<RectF, Style, double, Pos, Color>, &DrawableText::drawBaseAt>>("RectF drawBaseAt(const TextStyle&in, double, const Vec2& in pos = Vec2(0, 0), const ColorF& in color "
		           "= Palette::White) const"),
		};
		// The table only describes the rows; the engine first sees them here, with the script's
		// class name supplied by `text`.
		Apply(engine, rows);
	}
}

#include "script/bindings/AlignedCall.hpp"
#include "script/bindings/Bindings.hpp"
#include "script/bindings/DrawableTextHeld.hpp"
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
		static_assert(sizeof(DrawableText) == 80);

		void DrawableText_DefaultConstruct(void* memory)
		{
			BuildTextAt(memory);
		}

		void DrawableText_CopyConstruct(const DrawableText& other, void* memory)
		{
			HeldText source(&other);
			BuildTextAt(memory, static_cast<const DrawableText&>(source.get()));
		}

		void DrawableText_Construct(const Font& font, const String& text, void* memory)
		{
			const AlignedView<Font> source(font);
			BuildTextAt(memory, source.get(), String{text});
		}

		void DrawableText_Destruct(DrawableText* self)
		{
			DestroyTextAt(self);
		}

		DrawableText& DrawableText_opAssign(const DrawableText& other, DrawableText* self)
		{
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
			value.clusters = value.font.getGlyphClusters(value.text, true, Ligature::Yes);
		}

		const Font& DrawableText_get_font_const(const DrawableText* self)
		{
			return self->font;
		}

		Font& DrawableText_get_font(DrawableText* self)
		{
			return self->font;
		}

		void DrawableText_set_font(const Font& font, DrawableText* self)
		{
			const AlignedView<Font> source(font);
			HeldText value(self);
			value.get().font = source.get();
			Reshape(value.get());
		}

		const String& DrawableText_get_text(const DrawableText* self)
		{
			return self->text;
		}

		void DrawableText_set_text(const String& text, DrawableText* self)
		{
			String copy{text};
			HeldText value(self);
			value.get().text = std::move(copy);
			Reshape(value.get());
		}

		// One overload of a const member, chosen by its parameter types.
		template <class R, class... A>
		constexpr auto Pick(R (DrawableText::*member)(A...) const)
		{
			return member;
		}

		// A const member on the value at an aligned place; S are the script's parameter types (a Vec2 the script
		// passes by value reaches a member that takes it by reference).
		template <auto Member, class... S>
		struct Const
		{
			static auto Call(S... args, const DrawableText* self)
			{
				HeldText value(self);
				return (static_cast<const DrawableText&>(value.get()).*Member)(detail::AlignedArgument<S>(args)...);
			}
		};
	}

// The entry of a member whose parameters the script passes as the member takes them.
#define ZLV_TEXT_MEMBER(R, NAME, ...)                                                                                 \
	asFUNCTION((ScriptDrawableText::Const<ScriptDrawableText::Pick<R, __VA_ARGS__>(&DrawableText::NAME),           \
	                                      __VA_ARGS__>::Call))

// The entry of a member taking a position the script passes by value.
#define ZLV_TEXT_MEMBER_POS(R, NAME)                                                                                  \
	asFUNCTION((ScriptDrawableText::Const<ScriptDrawableText::Pick<R, const Vec2&>(&DrawableText::NAME), Vec2>::Call))

#define ZLV_TEXT_MEMBER_SIZE_POS(R, NAME)                                                                             \
	asFUNCTION((ScriptDrawableText::Const<ScriptDrawableText::Pick<R, double, const Vec2&>(&DrawableText::NAME),    \
	                                      double, Vec2>::Call))

	void BindDrawableText(asIScriptEngine* engine)
	{
		using namespace ScriptDrawableText;
		using Style = const TextStyle&;
		using Color = const ColorF&;
		using Pos = const Vec2&;
		using Area = const RectF&;
		constexpr const char* T = "DrawableText";
		constexpr asDWORD OBJLAST = asCALL_CDECL_OBJLAST;
		const Row rows[] = {
		    // The properties "Font font" and "String text", through accessors that shape a new value again.
		    Method(T, "const Font& get_font() const property",
		           asFUNCTIONPR(DrawableText_get_font_const, (const DrawableText*), const Font&), OBJLAST),
		    Method(T, "Font& get_font() property", asFUNCTIONPR(DrawableText_get_font, (DrawableText*), Font&),
		           OBJLAST),
		    Method(T, "void set_font(const Font& in) property",
		           asFUNCTIONPR(DrawableText_set_font, (const Font&, DrawableText*), void), OBJLAST),
		    Method(T, "const String& get_text() const property",
		           asFUNCTIONPR(DrawableText_get_text, (const DrawableText*), const String&), OBJLAST),
		    Method(T, "void set_text(const String& in) property",
		           asFUNCTIONPR(DrawableText_set_text, (const String&, DrawableText*), void), OBJLAST),

		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f()", asFUNCTIONPR(DrawableText_DefaultConstruct, (void*), void),
		              OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const DrawableText& in)",
		              asFUNCTIONPR(DrawableText_CopyConstruct, (const DrawableText&, void*), void), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Font& in, const String& in)",
		              asFUNCTIONPR(DrawableText_Construct, (const Font&, const String&, void*), void), OBJLAST),
		    Behaviour(T, asBEHAVE_DESTRUCT, "void f()", asFUNCTIONPR(DrawableText_Destruct, (DrawableText*), void),
		              OBJLAST),

		    Method(T, "DrawableText& opAssign(const DrawableText& in)",
		           asFUNCTIONPR(DrawableText_opAssign, (const DrawableText&, DrawableText*), DrawableText&), OBJLAST),

		    Method(T, "RectF region(double x, double y) const", ZLV_TEXT_MEMBER(RectF, region, double, double), OBJLAST),
		    Method(T, "RectF region(Vec2 pos = Vec2(0,0)) const", ZLV_TEXT_MEMBER_POS(RectF, region), OBJLAST),
		    Method(T, "RectF region(double, double x, double y) const",
		           ZLV_TEXT_MEMBER(RectF, region, double, double, double), OBJLAST),
		    Method(T, "RectF region(double, Vec2 pos = Vec2(0,0)) const", ZLV_TEXT_MEMBER_SIZE_POS(RectF, region),
		           OBJLAST),
		    Method(T, "RectF regionBase(double x, double y) const", ZLV_TEXT_MEMBER(RectF, regionBase, double, double),
		           OBJLAST),
		    Method(T, "RectF regionBase(Vec2 pos = Vec2(0,0)) const", ZLV_TEXT_MEMBER_POS(RectF, regionBase), OBJLAST),
		    Method(T, "RectF regionBase(double, double x, double y) const",
		           ZLV_TEXT_MEMBER(RectF, regionBase, double, double, double), OBJLAST),
		    Method(T, "RectF regionBase(double, Vec2 pos = Vec2(0,0)) const",
		           ZLV_TEXT_MEMBER_SIZE_POS(RectF, regionBase), OBJLAST),
		    Method(T, "RectF regionAt(double x, double y) const", ZLV_TEXT_MEMBER(RectF, regionAt, double, double),
		           OBJLAST),
		    Method(T, "RectF regionAt(Vec2) const", ZLV_TEXT_MEMBER_POS(RectF, regionAt), OBJLAST),
		    Method(T, "RectF regionAt(double, double x, double y) const",
		           ZLV_TEXT_MEMBER(RectF, regionAt, double, double, double), OBJLAST),
		    Method(T, "RectF regionAt(double, Vec2) const", ZLV_TEXT_MEMBER_SIZE_POS(RectF, regionAt), OBJLAST),
		    Method(T, "RectF regionBaseAt(double x, double y) const",
		           ZLV_TEXT_MEMBER(RectF, regionBaseAt, double, double), OBJLAST),
		    Method(T, "RectF regionBaseAt(Vec2 pos = Vec2(0,0)) const", ZLV_TEXT_MEMBER_POS(RectF, regionBaseAt),
		           OBJLAST),
		    Method(T, "RectF regionBaseAt(double, double x, double y) const",
		           ZLV_TEXT_MEMBER(RectF, regionBaseAt, double, double, double), OBJLAST),
		    Method(T, "RectF regionBaseAt(double, Vec2 pos = Vec2(0,0)) const",
		           ZLV_TEXT_MEMBER_SIZE_POS(RectF, regionBaseAt), OBJLAST),

		    Method(T, "RectF draw(double x, double y, const ColorF& in color = Palette::White) const",
		           ZLV_TEXT_MEMBER(RectF, draw, double, double, Color), OBJLAST),
		    Method(T, "RectF draw(const Vec2& in pos = Vec2(0, 0), const ColorF& in color = Palette::White) const",
		           ZLV_TEXT_MEMBER(RectF, draw, Pos, Color), OBJLAST),
		    Method(T, "RectF draw(double, double x, double y, const ColorF& in color = Palette::White) const",
		           ZLV_TEXT_MEMBER(RectF, draw, double, double, double, Color), OBJLAST),
		    Method(T, "RectF draw(double, const Vec2& in pos = Vec2(0, 0), const ColorF& in color = Palette::White) const",
		           ZLV_TEXT_MEMBER(RectF, draw, double, Pos, Color), OBJLAST),
		    Method(T, "RectF draw(const TextStyle&in, double x, double y, const ColorF& in color = Palette::White) const",
		           ZLV_TEXT_MEMBER(RectF, draw, Style, double, double, Color), OBJLAST),
		    Method(T,
		           "RectF draw(const TextStyle&in, const Vec2& in pos = Vec2(0, 0), const ColorF& in color = "
		           "Palette::White) const",
		           ZLV_TEXT_MEMBER(RectF, draw, Style, Pos, Color), OBJLAST),
		    Method(T,
		           "RectF draw(const TextStyle&in, double, double x, double y, const ColorF& in color = Palette::White) "
		           "const",
		           ZLV_TEXT_MEMBER(RectF, draw, Style, double, double, double, Color), OBJLAST),
		    Method(T,
		           "RectF draw(const TextStyle&in, double, const Vec2& in pos = Vec2(0, 0), const ColorF& in color = "
		           "Palette::White) const",
		           ZLV_TEXT_MEMBER(RectF, draw, Style, double, Pos, Color), OBJLAST),
		    Method(T, "bool draw(const RectF& in area, const ColorF& in color = Palette::White) const",
		           ZLV_TEXT_MEMBER(bool, draw, Area, Color), OBJLAST),
		    Method(T, "bool draw(double, const RectF& in area, const ColorF& in color = Palette::White) const",
		           ZLV_TEXT_MEMBER(bool, draw, double, Area, Color), OBJLAST),
		    Method(T, "bool draw(const TextStyle&in, const RectF& in area, const ColorF& in color = Palette::White) const",
		           ZLV_TEXT_MEMBER(bool, draw, Style, Area, Color), OBJLAST),
		    Method(T,
		           "bool draw(const TextStyle&in, double, const RectF& in area, const ColorF& in color = Palette::White) "
		           "const",
		           ZLV_TEXT_MEMBER(bool, draw, Style, double, Area, Color), OBJLAST),

#define ZLV_TEXT_DRAW_ROWS(NAME)                                                                                      \
	Method(T, "RectF " #NAME "(double x, double y, const ColorF& in color = Palette::White) const",                  \
	       ZLV_TEXT_MEMBER(RectF, NAME, double, double, Color), OBJLAST),                                             \
	    Method(T, "RectF " #NAME "(const Vec2& in pos = Vec2(0, 0), const ColorF& in color = Palette::White) const",  \
	           ZLV_TEXT_MEMBER(RectF, NAME, Pos, Color), OBJLAST),                                                    \
	    Method(T, "RectF " #NAME "(double, double x, double y, const ColorF& in color = Palette::White) const",       \
	           ZLV_TEXT_MEMBER(RectF, NAME, double, double, double, Color), OBJLAST),                                 \
	    Method(T,                                                                                                     \
	           "RectF " #NAME "(double, const Vec2& in pos = Vec2(0, 0), const ColorF& in color = Palette::White) "   \
	           "const",                                                                                               \
	           ZLV_TEXT_MEMBER(RectF, NAME, double, Pos, Color), OBJLAST),                                            \
	    Method(T,                                                                                                     \
	           "RectF " #NAME "(const TextStyle&in, double x, double y, const ColorF& in color = Palette::White) "    \
	           "const",                                                                                               \
	           ZLV_TEXT_MEMBER(RectF, NAME, Style, double, double, Color), OBJLAST),                                  \
	    Method(T,                                                                                                     \
	           "RectF " #NAME "(const TextStyle&in, const Vec2& in pos = Vec2(0, 0), const ColorF& in color = "       \
	           "Palette::White) const",                                                                               \
	           ZLV_TEXT_MEMBER(RectF, NAME, Style, Pos, Color), OBJLAST),                                             \
	    Method(T,                                                                                                     \
	           "RectF " #NAME "(const TextStyle&in, double, double x, double y, const ColorF& in color = "            \
	           "Palette::White) const",                                                                               \
	           ZLV_TEXT_MEMBER(RectF, NAME, Style, double, double, double, Color), OBJLAST),                          \
	    Method(T,                                                                                                     \
	           "RectF " #NAME "(const TextStyle&in, double, const Vec2& in pos = Vec2(0, 0), const ColorF& in color " \
	           "= Palette::White) const",                                                                             \
	           ZLV_TEXT_MEMBER(RectF, NAME, Style, double, Pos, Color), OBJLAST)

		    ZLV_TEXT_DRAW_ROWS(drawBase),
		    ZLV_TEXT_DRAW_ROWS(drawAt),
		    ZLV_TEXT_DRAW_ROWS(drawBaseAt),
#undef ZLV_TEXT_DRAW_ROWS
		};
		Apply(engine, rows);
	}

#undef ZLV_TEXT_MEMBER
#undef ZLV_TEXT_MEMBER_POS
#undef ZLV_TEXT_MEMBER_SIZE_POS
}

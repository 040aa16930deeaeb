#include <cstddef>
#include <vector>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/TextureRows.hpp"
#include "zlv/TextureRegion.hpp"
#include "zlv/TexturedCircle.hpp"
#include "zlv/TexturedQuad.hpp"
#include "zlv/TexturedRoundRect.hpp"

// A texture with the part of it to draw: TextureRegion and the textured quad, circle and rounded rectangle. Each
// holds a Texture handle, so every member runs on an aligned copy (TextureRows.hpp); the fields are script
// properties in field order.
namespace zlv::ScriptBinding
{
	namespace ScriptTextureRegion
	{
		static_assert(sizeof(TextureRegion) == 48);
		static_assert(sizeof(TexturedQuad) == 112);
		static_assert(sizeof(TexturedCircle) == 64);
		static_assert(sizeof(TexturedRoundRect) == 80);

		constexpr asDWORD OBJLAST = asCALL_CDECL_OBJLAST;
		constexpr asDWORD G = asCALL_GENERIC;

		template <class T>
		void AddHandleBehaviours(std::vector<Row>& rows, const char* object, const char* copyDeclaration)
		{
			rows.push_back(Behaviour(object, asBEHAVE_CONSTRUCT, "void f()", HandleDefaultConstructor<T>(), OBJLAST));
			rows.push_back(Behaviour(object, asBEHAVE_CONSTRUCT, copyDeclaration, HandleCopyConstructor<T>(), OBJLAST));
		}
	}

	void BindTextureRegion(asIScriptEngine* engine)
	{
		using namespace ScriptTextureRegion;
		using C = TextureRegion;
		constexpr const char* T = "TextureRegion";
		std::vector<Row> rows = {
		    ObjectProperty(T, "Texture texture", asOFFSET(C, texture)),
		    ObjectProperty(T, "FloatRect uvRect", asOFFSET(C, uvRect)),
		    ObjectProperty(T, "Float2 size", asOFFSET(C, size)),
		};
		AddHandleBehaviours<C>(rows, T, "void f(const TextureRegion& in)");
		rows.push_back(Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Texture& in)",
		                         HandleConstructor<C, const Texture&>(), G));
		rows.push_back(Behaviour(T, asBEHAVE_DESTRUCT, "void f()", HandleDestructor<C>(), OBJLAST));
		rows.push_back(Method(T, "TextureRegion& opAssign(const TextureRegion& in)", HandleAssignment<C>(), OBJLAST));
		const auto add = [&](const char* declaration, const asSFuncPtr& function) {
			rows.push_back(Method(T, declaration, function, G));
		};
#define ZLV_REGION_MEMBER(name, R, params) HandleMethod<static_cast<R(C::*) params const>(&C::name)>()
#define ZLV_REGION_NOEXCEPT(name, R, params) HandleMethod<static_cast<R(C::*) params const noexcept>(&C::name)>()
		using CF = const ColorF&;
		add("RectF region(double, double) const", ZLV_REGION_NOEXCEPT(region, RectF, (double, double)));
		add("RectF region(Vec2 pos = Vec2(0, 0)) const", ZLV_REGION_NOEXCEPT(region, RectF, (Vec2)));
		add("RectF regionAt(double, double) const", ZLV_REGION_NOEXCEPT(regionAt, RectF, (double, double)));
		add("RectF regionAt(Vec2) const", ZLV_REGION_NOEXCEPT(regionAt, RectF, (Vec2)));
		add("TextureRegion stretched(double, double) const", ZLV_REGION_MEMBER(stretched, C, (double, double)));
		add("TextureRegion stretched(Vec2) const", ZLV_REGION_MEMBER(stretched, C, (Vec2)));
		add("RectF draw(const ColorF& in color = Palette::White) const", ZLV_REGION_MEMBER(draw, RectF, (CF)));
		add("RectF draw(const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
		    ZLV_REGION_MEMBER(draw, RectF, (CF, CF, CF, CF)));
		add("RectF draw(double x, double y, const ColorF& in color = Palette::White) const",
		    ZLV_REGION_MEMBER(draw, RectF, (double, double, CF)));
		add("RectF draw(double x, double y, const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
		    ZLV_REGION_MEMBER(draw, RectF, (double, double, CF, CF, CF, CF)));
		add("RectF draw(const Vec2& in, const ColorF& in color = Palette::White) const",
		    ZLV_REGION_MEMBER(draw, RectF, (const Vec2&, CF)));
		add("RectF draw(const Vec2& in, const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
		    ZLV_REGION_MEMBER(draw, RectF, (const Vec2&, CF, CF, CF, CF)));
		add("RectF drawAt(double x, double y, const ColorF& in color = Palette::White) const",
		    ZLV_REGION_MEMBER(drawAt, RectF, (double, double, CF)));
		add("RectF drawAt(double x, double y, const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) "
		    "const",
		    ZLV_REGION_MEMBER(drawAt, RectF, (double, double, CF, CF, CF, CF)));
		add("RectF drawAt(const Vec2& in, const ColorF& in color = Palette::White) const",
		    ZLV_REGION_MEMBER(drawAt, RectF, (const Vec2&, CF)));
		add("RectF drawAt(const Vec2& in, const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
		    ZLV_REGION_MEMBER(drawAt, RectF, (const Vec2&, CF, CF, CF, CF)));
		add("RectF drawClipped(double x, double y, const RectF& in, const ColorF& in color = Palette::White) const",
		    ZLV_REGION_MEMBER(drawClipped, RectF, (double, double, const RectF&, CF)));
		add("RectF drawClipped(const Vec2& in, const RectF& in, const ColorF& in color = Palette::White) const",
		    ZLV_REGION_MEMBER(drawClipped, RectF, (const Vec2&, const RectF&, CF)));
		add("RectF drawAtClipped(double x, double y, const RectF& in, const ColorF& in color = Palette::White) const",
		    ZLV_REGION_MEMBER(drawAtClipped, RectF, (double, double, const RectF&, CF)));
		add("RectF drawAtClipped(const Vec2& in, const RectF& in, const ColorF& in color = Palette::White) const",
		    ZLV_REGION_MEMBER(drawAtClipped, RectF, (const Vec2&, const RectF&, CF)));
		add("TextureRegion mirrored() const", ZLV_REGION_MEMBER(mirrored, C, ()));
		add("TextureRegion mirrored(bool) const", ZLV_REGION_MEMBER(mirrored, C, (bool)));
		add("TextureRegion flipped() const", ZLV_REGION_MEMBER(flipped, C, ()));
		add("TextureRegion flipped(bool) const", ZLV_REGION_MEMBER(flipped, C, (bool)));
		add("TextureRegion scaled(double) const", ZLV_REGION_MEMBER(scaled, C, (double)));
		add("TextureRegion scaled(double, double) const", ZLV_REGION_MEMBER(scaled, C, (double, double)));
		add("TextureRegion scaled(Vec2) const", ZLV_REGION_MEMBER(scaled, C, (Vec2)));
		add("TextureRegion resized(double) const", ZLV_REGION_MEMBER(resized, C, (double)));
		add("TextureRegion resized(double, double) const", ZLV_REGION_MEMBER(resized, C, (double, double)));
		add("TextureRegion resized(Vec2) const", ZLV_REGION_MEMBER(resized, C, (Vec2)));
		add("TextureRegion fitted(double, double, bool scaleUp = AllowScaleUp::Yes) const",
		    ZLV_REGION_MEMBER(fitted, C, (double, double, AllowScaleUp)));
		add("TextureRegion fitted(Vec2, bool scaleUp = AllowScaleUp::Yes) const",
		    ZLV_REGION_MEMBER(fitted, C, (const Vec2&, AllowScaleUp)));
		add("TexturedQuad rotated(double) const", ZLV_REGION_MEMBER(rotated, TexturedQuad, (double)));
		add("TexturedQuad rotatedAt(double, double, double) const",
		    ZLV_REGION_MEMBER(rotatedAt, TexturedQuad, (double, double, double)));
		add("TexturedQuad rotatedAt(const Vec2& in, double) const",
		    ZLV_REGION_MEMBER(rotatedAt, TexturedQuad, (const Vec2&, double)));
		add("TexturedRoundRect rounded(double) const", ZLV_REGION_MEMBER(rounded, TexturedRoundRect, (double)));
#undef ZLV_REGION_NOEXCEPT
#undef ZLV_REGION_MEMBER
		Apply(engine, rows);
	}

	void BindTexturedQuad(asIScriptEngine* engine)
	{
		using namespace ScriptTextureRegion;
		using C = TexturedQuad;
		constexpr const char* T = "TexturedQuad";
		std::vector<Row> rows = {
		    ObjectProperty(T, "Quad quad", asOFFSET(C, quad)),
		    ObjectProperty(T, "Texture texture", asOFFSET(C, texture)),
		    ObjectProperty(T, "FloatRect uvRect", asOFFSET(C, uvRect)),
		    ObjectProperty(T, "Float2 center", asOFFSET(C, center)),
		};
		AddHandleBehaviours<C>(rows, T, "void f(const TexturedQuad& in)");
		rows.push_back(Behaviour(T, asBEHAVE_DESTRUCT, "void f()", HandleDestructor<C>(), OBJLAST));
		rows.push_back(Method(T, "TexturedQuad& opAssign(const TexturedQuad& in)", HandleAssignment<C>(), OBJLAST));
		using CF = const ColorF&;
		rows.push_back(Method(T, "const Quad& draw(const ColorF& in color = Palette::White) const",
		                      HandleMethod<static_cast<const Quad& (C::*)(CF) const>(&C::draw)>(), G));
		rows.push_back(Method(T, "Quad draw(double x, double y, const ColorF& in color = Palette::White) const",
		                      HandleMethod<static_cast<Quad (C::*)(double, double, CF) const>(&C::draw)>(), G));
		rows.push_back(Method(T, "Quad draw(const Vec2& in, const ColorF& in color = Palette::White) const",
		                      HandleMethod<static_cast<Quad (C::*)(const Vec2&, CF) const>(&C::draw)>(), G));
		rows.push_back(Method(T, "Quad drawAt(double x, double y, const ColorF& in color = Palette::White) const",
		                      HandleMethod<static_cast<Quad (C::*)(double, double, CF) const>(&C::drawAt)>(), G));
		rows.push_back(Method(T, "Quad drawAt(const Vec2& in, const ColorF& in color = Palette::White) const",
		                      HandleMethod<static_cast<Quad (C::*)(const Vec2&, CF) const>(&C::drawAt)>(), G));
		Apply(engine, rows);
	}

	void BindTexturedCircle(asIScriptEngine* engine)
	{
		using namespace ScriptTextureRegion;
		using C = TexturedCircle;
		constexpr const char* T = "TexturedCircle";
		std::vector<Row> rows = {
		    ObjectProperty(T, "Circle circle", asOFFSET(C, circle)),
		    ObjectProperty(T, "Texture texture", asOFFSET(C, texture)),
		    ObjectProperty(T, "FloatRect uvRect", asOFFSET(C, uvRect)),
		};
		AddHandleBehaviours<C>(rows, T, "void f(const TexturedCircle& in)");
		rows.push_back(Behaviour(T, asBEHAVE_CONSTRUCT,
		                         "void f(const Texture& in, float, float, float, float, const Circle& in)",
		                         HandleConstructor<C, const Texture&, float, float, float, float, const Circle&>(), G));
		rows.push_back(Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Texture& in, const FloatRect& in, const Circle& in)",
		                         HandleConstructor<C, const Texture&, const FloatRect&, const Circle&>(), G));
		rows.push_back(Behaviour(T, asBEHAVE_DESTRUCT, "void f()", HandleDestructor<C>(), OBJLAST));
		rows.push_back(Method(T, "TexturedCircle& opAssign(const TexturedCircle& in)", HandleAssignment<C>(), OBJLAST));
		using CF = const ColorF&;
		rows.push_back(Method(T, "const Circle& draw(const ColorF& in color = Palette::White) const",
		                      HandleMethod<static_cast<const Circle& (C::*)(CF) const>(&C::draw)>(), G));
		rows.push_back(Method(T, "Circle draw(double x, double y, const ColorF& in color = Palette::White) const",
		                      HandleMethod<static_cast<Circle (C::*)(double, double, CF) const>(&C::draw)>(), G));
		rows.push_back(Method(T, "Circle draw(const Vec2& in, const ColorF& in color = Palette::White) const",
		                      HandleMethod<static_cast<Circle (C::*)(const Vec2&, CF) const>(&C::draw)>(), G));
		Apply(engine, rows);
	}

	void BindTexturedRoundRect(asIScriptEngine* engine)
	{
		using namespace ScriptTextureRegion;
		using C = TexturedRoundRect;
		constexpr const char* T = "TexturedRoundRect";
		std::vector<Row> rows = {
		    ObjectProperty(T, "RoundRect rect", asOFFSET(C, rect)),
		    ObjectProperty(T, "Texture texture", asOFFSET(C, texture)),
		    ObjectProperty(T, "FloatRect uvRect", asOFFSET(C, uvRect)),
		};
		AddHandleBehaviours<C>(rows, T, "void f(const TexturedRoundRect& in)");
		rows.push_back(Behaviour(T, asBEHAVE_CONSTRUCT,
		                         "void f(const Texture& in, float, float, float, float, const RoundRect& in)",
		                         HandleConstructor<C, const Texture&, float, float, float, float, const RoundRect&>(), G));
		rows.push_back(Behaviour(T, asBEHAVE_CONSTRUCT,
		                         "void f(const Texture& in, const FloatRect& in, const RoundRect& in)",
		                         HandleConstructor<C, const Texture&, const FloatRect&, const RoundRect&>(), G));
		rows.push_back(Behaviour(T, asBEHAVE_DESTRUCT, "void f()", HandleDestructor<C>(), OBJLAST));
		rows.push_back(
		    Method(T, "TexturedRoundRect& opAssign(const TexturedRoundRect& in)", HandleAssignment<C>(), OBJLAST));
		using CF = const ColorF&;
		rows.push_back(Method(T, "const RoundRect& draw(const ColorF& in color = Palette::White) const",
		                      HandleMethod<static_cast<const RoundRect& (C::*)(CF) const>(&C::draw)>(), G));
		rows.push_back(Method(T, "RoundRect draw(double, double, const ColorF& in color = Palette::White) const",
		                      HandleMethod<static_cast<RoundRect (C::*)(double, double, CF) const>(&C::draw)>(), G));
		rows.push_back(Method(T, "RoundRect draw(const Vec2& in,const ColorF& in color = Palette::White) const",
		                      HandleMethod<static_cast<RoundRect (C::*)(const Vec2&, CF) const>(&C::draw)>(), G));
		rows.push_back(Method(T, "RoundRect drawAt(double x, double y, const ColorF& in color = Palette::White) const",
		                      HandleMethod<static_cast<RoundRect (C::*)(double, double, CF) const>(&C::drawAt)>(), G));
		rows.push_back(Method(T, "RoundRect drawAt(const Vec2& in, const ColorF& in color = Palette::White) const",
		                      HandleMethod<static_cast<RoundRect (C::*)(const Vec2&, CF) const>(&C::drawAt)>(), G));
		Apply(engine, rows);
	}
}

#pragma once
// The rows the texture-like handles share, each group written once: Texture, DynamicTexture and VideoTexture answer
// the same queries and draws, and TextureRegion draws and transforms as they do. The types hold a texture handle,
// so their members run on aligned views of their bytes (HeldCall.hpp, chosen by their CallPath).
#include <type_traits>
#include <vector>
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/HeldCall.hpp"
#include "zlv/Texture.hpp"
#include "zlv/TextureRegion.hpp"
#include "zlv/TexturedQuad.hpp"
#include "zlv/TexturedRoundRect.hpp"

namespace zlv::ScriptBinding
{
	namespace TextureAccess
	{
		// The 64-bit id of a handle held anywhere.
		[[nodiscard]] inline uint64 IdOf(const void* handle) noexcept
		{
			HeldAccess::Bytes<Texture> texture(handle);
			return texture.get().id().value();
		}
	}

	// The shared rows of the script type T, bound to the members of C (Texture for Texture and DynamicTexture,
	// VideoTexture and TextureRegion for their own), appended to `rows` group by group in registration order.
	template <class T, class C = T>
	class TextureRows
	{
	public:
		// A const member of C taking A... and returning R (the overloads need the signature spelt out).
		template <class R, class... A>
		using Const = R (C::*)(A...) const;

		TextureRows(const ClassRows<T>& type, std::vector<Row>& rows) noexcept : m_type{type}, m_rows{rows} {}

		// A row of the type's own.
		template <class F, F Member>
		void add(const char* declaration) const
		{
			m_rows.push_back(m_type.template method<F, Member>(declaration));
		}

		void add(const Row& row) const { m_rows.push_back(row); }

		void sizes() const
		{
			add<Const<int32>, &C::width>("int32 width() const");
			add<Const<int32>, &C::height>("int32 height() const");
			add<Const<Point>, &C::size>("Point size() const");
			add<Const<bool>, &C::isMipped>("bool isMipped() const");
		}

		// The queries only a texture answers.
		void textureQueries() const
		{
			add<Const<bool>, &C::srgbSampling>("bool srgbSampling() const");
			add<Const<bool>, &C::isSDF>("bool isSDF() const");
			add<Const<bool>, &C::hasDepth>("bool hasDepth() const");
		}

		void regions() const
		{
			add<Const<Rect, int32, int32>, &C::region>("Rect region(int32, int32) const");
			add<Const<Rect, Point>, &C::region>("Rect region(Point = Point(0, 0)) const");
			add<Const<RectF, double, double>, &C::region>("RectF region(double, double) const");
			add<Const<RectF, Vec2>, &C::region>("RectF region(Vec2) const");
			add<Const<RectF, double, double>, &C::regionAt>("RectF regionAt(double, double) const");
			add<Const<RectF, Vec2>, &C::regionAt>("RectF regionAt(Vec2) const");
		}

		void draws() const
		{
			using CF = const ColorF&;
			add<Const<RectF, CF>, &C::draw>("RectF draw(const ColorF& in color = Palette::White) const");
			add<Const<RectF, CF, CF, CF, CF>, &C::draw>(
			    "RectF draw(const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const");
			add<Const<RectF, double, double, CF>, &C::draw>(
			    "RectF draw(double x, double y, const ColorF& in color = Palette::White) const");
			add<Const<RectF, double, double, CF, CF, CF, CF>, &C::draw>(
			    "RectF draw(double x, double y, const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) "
			    "const");
			add<Const<RectF, const Vec2&, CF>, &C::draw>(
			    "RectF draw(const Vec2& in, const ColorF& in color = Palette::White) const");
			add<Const<RectF, const Vec2&, CF, CF, CF, CF>, &C::draw>(
			    "RectF draw(const Vec2& in, const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const");
			add<Const<RectF, double, double, CF>, &C::drawAt>(
			    "RectF drawAt(double x, double y, const ColorF& in color = Palette::White) const");
			add<Const<RectF, double, double, CF, CF, CF, CF>, &C::drawAt>(
			    "RectF drawAt(double x, double y, const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) "
			    "const");
			add<Const<RectF, const Vec2&, CF>, &C::drawAt>(
			    "RectF drawAt(const Vec2& in, const ColorF& in color = Palette::White) const");
			add<Const<RectF, const Vec2&, CF, CF, CF, CF>, &C::drawAt>(
			    "RectF drawAt(const Vec2& in, const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) "
			    "const");
			add<Const<RectF, double, double, const RectF&, CF>, &C::drawClipped>(
			    "RectF drawClipped(double x, double y, const RectF& in, const ColorF& in color = Palette::White) const");
			add<Const<RectF, const Vec2&, const RectF&, CF>, &C::drawClipped>(
			    "RectF drawClipped(const Vec2& in, const RectF& in, const ColorF& in color = Palette::White) const");
			add<Const<RectF, double, double, const RectF&, CF>, &C::drawAtClipped>(
			    "RectF drawAtClipped(double x, double y, const RectF& in, const ColorF& in color = Palette::White) const");
			add<Const<RectF, const Vec2&, const RectF&, CF>, &C::drawAtClipped>(
			    "RectF drawAtClipped(const Vec2& in, const RectF& in, const ColorF& in color = Palette::White) const");
		}

		// The parts of the texture as regions: by pixels and by uv.
		void parts() const
		{
			using TR = TextureRegion;
			add<Const<TR, double, double, double, double>, &C::operator()>(
			    "TextureRegion opCall(double, double, double, double) const");
			add<Const<TR, const Vec2&, double, double>, &C::operator()>(
			    "TextureRegion opCall(const Vec2& in, double, double) const");
			add<Const<TR, double, double, double>, &C::operator()>("TextureRegion opCall(double, double, double) const");
			add<Const<TR, double, double, const Vec2&>, &C::operator()>(
			    "TextureRegion opCall(double, double, const Vec2& in) const");
			add<Const<TR, const Vec2&, const Vec2&>, &C::operator()>(
			    "TextureRegion opCall(const Vec2& in, const Vec2& in) const");
			add<Const<TR, const RectF&>, &C::operator()>("TextureRegion opCall(const RectF& in) const");
			add<Const<TR, double, double, double, double>, &C::uv>("TextureRegion uv(double, double, double, double) const");
			add<Const<TR, const RectF&>, &C::uv>("TextureRegion uv(const RectF& in) const");
		}

		void transforms() const
		{
			using TR = TextureRegion;
			add<Const<TR>, &C::mirrored>("TextureRegion mirrored() const");
			add<Const<TR, bool>, &C::mirrored>("TextureRegion mirrored(bool) const");
			add<Const<TR>, &C::flipped>("TextureRegion flipped() const");
			add<Const<TR, bool>, &C::flipped>("TextureRegion flipped(bool) const");
			add<Const<TR, double>, &C::scaled>("TextureRegion scaled(double) const");
			add<Const<TR, double, double>, &C::scaled>("TextureRegion scaled(double, double) const");
			add<Const<TR, Vec2>, &C::scaled>("TextureRegion scaled(Vec2) const");
			add<Const<TR, double>, &C::resized>("TextureRegion resized(double) const");
			add<Const<TR, double, double>, &C::resized>("TextureRegion resized(double, double) const");
			add<Const<TR, Vec2>, &C::resized>("TextureRegion resized(Vec2) const");
		}

		// Repeated and mapped regions, and the region fitted into a size.
		void tiles() const
		{
			using TR = TextureRegion;
			add<Const<TR, double, double>, &C::repeated>("TextureRegion repeated(double, double) const");
			add<Const<TR, Vec2>, &C::repeated>("TextureRegion repeated(Vec2) const");
			add<Const<TR, double, double>, &C::mapped>("TextureRegion mapped(double, double) const");
			add<Const<TR, Vec2>, &C::mapped>("TextureRegion mapped(Vec2) const");
			add<Const<TR, double, double, AllowScaleUp>, &C::fitted>(
			    "TextureRegion fitted(double, double, bool scaleUp = AllowScaleUp::Yes) const");
			add<Const<TR, const Vec2&, AllowScaleUp>, &C::fitted>(
			    "TextureRegion fitted(const Vec2& in, bool scaleUp = AllowScaleUp::Yes) const");
		}

		void rotations() const
		{
			add<Const<TexturedQuad, double>, &C::rotated>("TexturedQuad rotated(double) const");
			add<Const<TexturedQuad, double, double, double>, &C::rotatedAt>(
			    "TexturedQuad rotatedAt(double, double, double) const");
			add<Const<TexturedQuad, const Vec2&, double>, &C::rotatedAt>(
			    "TexturedQuad rotatedAt(const Vec2& in, double) const");
			add<Const<TexturedRoundRect, double>, &C::rounded>("TexturedRoundRect rounded(double) const");
		}

		// Every shared row of Texture, DynamicTexture and VideoTexture; the texture's own queries on a texture's
		// members.
		void handleRows() const
		{
			sizes();
			if constexpr (std::is_same_v<C, Texture>)
			{
				textureQueries();
			}
			regions();
			draws();
			parts();
			transforms();
			tiles();
			rotations();
			add<Const<TexturedRoundRect, double, double, double, double, double>, &C::rounded>(
			    "TexturedRoundRect rounded(double, double, double, double, double) const");
		}

	private:
		const ClassRows<T>& m_type;
		std::vector<Row>& m_rows;
	};
}

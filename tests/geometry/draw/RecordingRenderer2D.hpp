/*
 * Captures what drawing code sends to the renderer so that a test can compare it with expected
 * values. Constructing the object replaces the engine's renderer; each shape slot then appends one
 * entry through a common helper and adds points, style, offset or texture where the slot has them.
 * Pointer and array input is copied, so entries stay valid after the draw returns, except for
 * textures, which are kept as addresses. State setters are ignored, and the getters return fixed
 * defaults or a value the test has set.
 */
#pragma once
// A 2D renderer that draws nothing and records every shape slot call with its arguments, installed in the
// engine's slot for one test. Scalars are kept in slot order (floats as they arrived, flags as 0 or 1).
#include <optional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "core/engine/EngineCore.hpp"
#include "renderer/renderer2d/IZelvoRenderer2D.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Color.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/Texture.hpp"

namespace zlv::test
{
	// One slot call. Fields that a slot does not use stay empty, so a test can also check that
	// something was not passed.
	struct RecordedCall
	{
		// Overloads share a name; the number of colours tells them apart, for example four or one
		// for addRect.
		std::string slot;
		std::vector<float> args;
		// Kept in argument order: inner before outer, top before bottom, begin before end.
		std::vector<Float4> colors;
		// Float positions are widened to double, which is exact, so a test should expect the float
		// value and not the double it came from.
		std::vector<Vec2> points;
		std::vector<TriangleIndex> triangles;
		std::vector<Vertex2D> vertices;
		// Stays empty for the line string overload that takes no style.
		std::optional<LineStyle> style;
		std::optional<Float2> offset;
		// The address of the texture passed in, not owned and not copied. It is for identity
		// checks and is valid only as long as that texture lives.
		const Texture* texture = nullptr;
	};

	class RecordingRenderer2D final : public IZelvoRenderer2D
	{
	public:
		// Grows with each shape call and is not cleared by flush or update, so a test that draws
		// twice must clear it in between or look at both entries.
		std::vector<RecordedCall> calls;
		// What getMaxScaling reports; a test changes it to see how drawing code reacts to scale.
		float maxScaling = 1.0f;

		// The previous renderer is remembered before this one takes the slot; recorders that
		// overlap must end in reverse order to restore it properly.
		RecordingRenderer2D()
		{
			EngineCore* core = detail::GetEngineCore();
			m_previous = core->pRenderer2D;
			core->pRenderer2D = this;
		}
		~RecordingRenderer2D() override { detail::GetEngineCore()->pRenderer2D = m_previous; }
		// The engine holds this object's address, so a copy would not be the installed renderer,
		// yet its destructor would reset the slot.
		RecordingRenderer2D(const RecordingRenderer2D&) = delete;
		RecordingRenderer2D& operator=(const RecordingRenderer2D&) = delete;

		// The one call a draw made; a failed expectation (and an empty call) when it made another number.
		[[nodiscard]] RecordedCall only() const
		{
			if (calls.size() != 1)
			{
				// Does not end the test by itself, so an empty call is returned and the caller's
				// own checks still run.
				ADD_FAILURE() << "expected one renderer call, got " << calls.size();
				return {};
			}
			// Returned by value, so the result outlives later changes to the list.
			return calls.front();
		}

		void init() override {}
		void update() override {}
		const Renderer2DStat& getStat() const noexcept override { return m_stat; }

		void addLine(const LineStyle& style, const Float2& begin, const Float2& end, float thickness,
		             const Float4 (&colors)[2]) override
		{
			// The reference points into the call list and stays valid until the next slot call, so
			// the rest is filled in at once.
			auto& c = add("addLine", {thickness}, {colors[0], colors[1]});
			c.style = style;
			c.points = {Vec2{begin}, Vec2{end}};
		}
		void addTriangle(const FloatTriangle& t, const Float4 (&colors)[3]) override
		{
			// The helper returns the new entry, which lets the points be set in the same
			// statement.
			add("addTriangle", {}, {colors[0], colors[1], colors[2]}).points = {Vec2{t.p0}, Vec2{t.p1}, Vec2{t.p2}};
		}
		void addTriangle(const FloatTriangle& t, const Float4& color) override
		{
			add("addTriangle", {}, {color}).points = {Vec2{t.p0}, Vec2{t.p1}, Vec2{t.p2}};
		}
		void addRect(const FloatRect& r, const Float4 (&colors)[4]) override
		{
			// The four scalars are edges (left, top, right, bottom), not position and size.
			add("addRect", {r.left, r.top, r.right, r.bottom}, {colors[0], colors[1], colors[2], colors[3]});
		}
		void addRect(const FloatRect& r, const Float4& color) override
		{
			add("addRect", {r.left, r.top, r.right, r.bottom}, {color});
		}
		void addRectFrame(const FloatRect& r, float thickness, const Float4& inner, const Float4& outer) override
		{
			// Thickness follows the edges, at index 4.
			add("addRectFrame", {r.left, r.top, r.right, r.bottom, thickness}, {inner, outer});
		}
		void addRectFrameTB(const FloatRect& r, float thickness, const Float4& top, const Float4& bottom) override
		{
			// Has its own slot name, because its two colours run from top to bottom and not from
			// inside to outside.
			add("addRectFrameTB", {r.left, r.top, r.right, r.bottom, thickness}, {top, bottom});
		}
		void addCircle(const Float2& c, float r, const Float4& inner, const Float4& outer) override
		{
			add("addCircle", {c.x, c.y, r}, {inner, outer});
		}
		void addCircleFrame(const Float2& c, float innerRadius, float thickness, const Float4& inner,
		                    const Float4& outer) override
		{
			// The third scalar is the inner radius, so the outer rim lies at innerRadius +
			// thickness.
			add("addCircleFrame", {c.x, c.y, innerRadius, thickness}, {inner, outer});
		}
		void addCirclePie(const Float2& c, float r, float startAngle, float angle, const Float4& inner,
		                  const Float4& outer) override
		{
			// The fourth scalar is where the pie starts and the fifth is its extent, not its end
			// angle.
			add("addCirclePie", {c.x, c.y, r, startAngle, angle}, {inner, outer});
		}
		void addCircleArc(const LineStyle& style, const Float2& c, float innerRadius, float startAngle, float angle,
		                  float thickness, const Float4& inner, const Float4& outer) override
		{
			add("addCircleArc", {c.x, c.y, innerRadius, startAngle, angle, thickness}, {inner, outer}).style = style;
		}
		void addEllipse(const Float2& c, float a, float b, const Float4& inner, const Float4& outer) override
		{
			add("addEllipse", {c.x, c.y, a, b}, {inner, outer});
		}
		void addEllipseFrame(const Float2& c, float a, float b, float thickness, const Float4& inner,
		                     const Float4& outer) override
		{
			add("addEllipseFrame", {c.x, c.y, a, b, thickness}, {inner, outer});
		}
		void addQuad(const FloatQuad& q, const Float4 (&colors)[4]) override
		{
			add("addQuad", {}, {colors[0], colors[1], colors[2], colors[3]}).points = {Vec2{q.p0}, Vec2{q.p1},
			                                                                             Vec2{q.p2}, Vec2{q.p3}};
		}
		void addQuad(const FloatQuad& q, const Float4& color) override
		{
			add("addQuad", {}, {color}).points = {Vec2{q.p0}, Vec2{q.p1}, Vec2{q.p2}, Vec2{q.p3}};
		}
		void addRoundRect(const FloatRect& r, float w, float h, float radius, const Float4& top,
		                  const Float4& bottom) override
		{
			// Width and height are kept although the edges imply them, so a test can check that
			// the caller passed matching values. The radius is at index 6.
			add("addRoundRect", {r.left, r.top, r.right, r.bottom, w, h, radius}, {top, bottom});
		}
		void addRoundRect(const FloatRect& r, float w, float h, float radius, const Float4& color) override
		{
			add("addRoundRect", {r.left, r.top, r.right, r.bottom, w, h, radius}, {color});
		}
		void addRoundRectFrame(const RoundRect& outer, const RoundRect& inner, const Float4& top,
		                       const Float4& bottom) override
		{
			// Ten scalars: x, y, w, h and r of the outer shape, then the same five of the inner
			// one.
			add("addRoundRectFrame", RoundRects(outer, inner), {top, bottom});
		}
		void addRoundRectFrame(const RoundRect& outer, const RoundRect& inner, const Float4& color) override
		{
			add("addRoundRectFrame", RoundRects(outer, inner), {color});
		}
		void addLineString(const Vec2* points, const ColorF* colors, size_t count, const Optional<Float2>& offset,
		                   float thickness, bool noSplit, bool closed) override
		{
			// Thickness is at index 0, noSplit at 1 and closed at 2; the colours are added below.
			auto& c = add("addLineString", {thickness, noSplit ? 1.0f : 0.0f, closed ? 1.0f : 0.0f}, {});
			c.points.assign(points, points + count);
			// Reads one colour per point, so the caller's colour array must hold at least count
			// entries.
			for (size_t i = 0; i < count; ++i)
			{
				c.colors.push_back(colors[i].toFloat4());
			}
			// Left empty when no offset was given, which a test can tell apart from an offset of
			// (0, 0).
			if (offset)
			{
				c.offset = *offset;
			}
		}
		void addLineString(const LineStyle& style, const Vec2* points, size_t count, const Optional<Float2>& offset,
		                   float thickness, bool noSplit, const Float4& color, bool closed) override
		{
			// Same scalar layout as the overload above, but with one colour for the whole line and
			// the style recorded.
			auto& c = add("addLineString", {thickness, noSplit ? 1.0f : 0.0f, closed ? 1.0f : 0.0f}, {color});
			c.style = style;
			c.points.assign(points, points + count);
			if (offset)
			{
				c.offset = *offset;
			}
		}
		void addPolygon(const Vertex2D* vertices, size_t vertexCount, const TriangleIndex* triangles,
		                size_t triangleCount) override
		{
			// The colours travel inside the vertices here, so the colour list stays empty.
			auto& c = add("addPolygon", {}, {});
			c.vertices.assign(vertices, vertices + vertexCount);
			c.triangles.assign(triangles, triangles + triangleCount);
		}
		void addPolygon(const Array<Float2>& vertices, const Array<TriangleIndex>& triangles,
		                const Optional<Float2>& offset, const Float4& color) override
		{
			// Bare positions go to points and not to vertices, which sets this overload apart from
			// the one above.
			auto& c = add("addPolygon", {}, {color});
			for (const Float2& v : vertices)
			{
				c.points.emplace_back(v);
			}
			c.triangles.assign(triangles.begin(), triangles.end());
			if (offset)
			{
				c.offset = *offset;
			}
		}
		void addPolygonTransformed(const Array<Float2>& vertices, const Array<TriangleIndex>& triangles, float s,
		                           float co, const Float2& offset, const Float4& color) override
		{
			// s and co are stored as they arrive, at indices 0 and 1. The vertices are recorded
			// before any transformation.
			auto& c = add("addPolygonTransformed", {s, co}, {color});
			for (const Float2& v : vertices)
			{
				c.points.emplace_back(v);
			}
			c.triangles.assign(triangles.begin(), triangles.end());
			// Not optional in this slot, so the field is set even for a zero offset.
			c.offset = offset;
		}
		void addPolygonFrame(const Float2* points, size_t count, float thickness, const Float4& color) override
		{
			auto& c = add("addPolygonFrame", {thickness}, {color});
			for (size_t i = 0; i < count; ++i)
			{
				c.points.emplace_back(points[i]);
			}
		}
		void addNullVertices(uint32 vertexCount) override
		{
			// The count is stored as a float, which is exact up to 16777216.
			add("addNullVertices", {static_cast<float>(vertexCount)}, {});
		}
		void addTextureRegion(const Texture& texture, const FloatRect& r, const FloatRect& uv,
		                      const Float4 (&colors)[4]) override
		{
			// The target edges fill indices 0 to 3 and the texture coordinates 4 to 7, both as
			// left, top, right, bottom.
			add("addTextureRegion", {r.left, r.top, r.right, r.bottom, uv.left, uv.top, uv.right, uv.bottom},
			    {colors[0], colors[1], colors[2], colors[3]})
			    .texture = &texture;
		}
		void addTextureRegion(const Texture& texture, const FloatRect& r, const FloatRect& uv,
		                      const Float4& color) override
		{
			add("addTextureRegion", {r.left, r.top, r.right, r.bottom, uv.left, uv.top, uv.right, uv.bottom}, {color})
			    .texture = &texture;
		}
		void addTexturedCircle(const Texture& texture, const Circle& circle, const FloatRect& uv,
		                       const Float4& color) override
		{
			// The circle's doubles need explicit casts, since a braced list does not allow
			// narrowing. Texture coordinates start at index 3.
			add("addTexturedCircle", {static_cast<float>(circle.x), static_cast<float>(circle.y),
			                          static_cast<float>(circle.r), uv.left, uv.top, uv.right, uv.bottom},
			    {color})
			    .texture = &texture;
		}
		void addTexturedQuad(const Texture& texture, const FloatQuad& q, const FloatRect& uv,
		                     const Float4& color) override
		{
			// The scalars are the texture coordinates alone; the corners are in points, in the
			// order p0 to p3.
			auto& c = add("addTexturedQuad", {uv.left, uv.top, uv.right, uv.bottom}, {color});
			c.points = {Vec2{q.p0}, Vec2{q.p1}, Vec2{q.p2}, Vec2{q.p3}};
			c.texture = &texture;
		}
		void addTexturedRoundRect(const Texture& texture, const FloatRect& r, float w, float h, float radius,
		                          const FloatRect& uv, const Float4& color) override
		{
			// The layout is that of addRoundRect with the texture coordinates appended, at indices
			// 7 to 10.
			add("addTexturedRoundRect",
			    {r.left, r.top, r.right, r.bottom, w, h, radius, uv.left, uv.top, uv.right, uv.bottom}, {color})
			    .texture = &texture;
		}
		void addTexturedVertices(const Texture& texture, const Vertex2D* vertices, size_t vertexCount,
		                         const TriangleIndex* triangles, size_t triangleCount) override
		{
			auto& c = add("addTexturedVertices", {}, {});
			c.vertices.assign(vertices, vertices + vertexCount);
			c.triangles.assign(triangles, triangles + triangleCount);
			c.texture = &texture;
		}
		void addTexturedParticles(const Texture& texture, const Array<Particle2D>& particles,
		                          std::function<float(float, float, float)>,
		                          std::function<Float4(Float4, float, float)>) override
		{
			// Only the number of particles is kept. The size and colour functions are unnamed and
			// not called, so their effect cannot be checked here.
			add("addTexturedParticles", {static_cast<float>(particles.size())}, {}).texture = &texture;
		}

		// Multiplying by one and adding zero leaves colours unchanged. The setters below do
		// nothing, so these values hold throughout a test.
		Float4 getColorMul() const override { return {1, 1, 1, 1}; }
		Float4 getColorAdd() const override { return {0, 0, 0, 0}; }
		void setColorMul(const Float4&) override {}
		void setColorAdd(const Float4&) override {}
		void setBlendState(const BlendState&) override {}
		void setRasterizerState(const RasterizerState&) override {}
		void setSamplerState(ShaderStage, uint32, const SamplerState&) override {}
		void setScissorRect(const Rect&) override {}
		Rect getScissorRect() const override { return {}; }
		void setViewport(const Optional<Rect>&) override {}
		Optional<Rect> getViewport() const override { return none; }
		void setSDFParameters(const Float4 (&)[3]) override {}
		void setInternalPSConstants(const Float4&) override {}
		void setCustomVS(const Optional<VertexShader>&) override {}
		void setCustomPS(const Optional<PixelShader>&) override {}
		// Stays identity whatever is set, so drawing code that reads the transform gets
		// coordinates unchanged.
		const Mat3x2& getLocalTransform() const noexcept override { return m_identity; }
		const Mat3x2& getCameraTransform() const noexcept override { return m_identity; }
		void setLocalTransform(const Mat3x2&) override {}
		void setCameraTransform(const Mat3x2&) override {}
		float getMaxScaling() const noexcept override { return maxScaling; }
		void setVSTexture(uint32, const Optional<Texture>&) override {}
		void setPSTexture(uint32, const Optional<Texture>&) override {}
		void setRenderTarget(const Optional<RenderTexture>&) override {}
		void setConstant(ShaderStage, uint32, const ConstantBufferCore&, const Float4*, uint32) override {}
		// Returns the same object as the accessor below, so a test can compare its address with
		// the recorded texture pointer.
		const Texture& getBoxShadowTexture() const override { return m_boxShadow; }
		void flush() override {}

		[[nodiscard]] const Texture& boxShadowTexture() const noexcept { return m_boxShadow; }

	private:
		IZelvoRenderer2D* m_previous = nullptr;
		Renderer2DStat m_stat;
		Mat3x2 m_identity = Mat3x2::Identity();
		// Default-constructed and used only for its address.
		Texture m_boxShadow;

		// The one place where entries are created, so a new slot should go through it to be
		// recorded in the same form.
		RecordedCall& add(std::string slot, std::vector<float> args, std::vector<Float4> colors)
		{
			// A later emplace_back may move the entries in memory, so the returned reference must
			// not be kept beyond the current slot.
			RecordedCall& c = calls.emplace_back();
			c.slot = std::move(slot);
			c.args = std::move(args);
			c.colors = std::move(colors);
			return c;
		}

		[[nodiscard]] static std::vector<float> RoundRects(const RoundRect& outer, const RoundRect& inner)
		{
			std::vector<float> v;
			// Iterating over pointers avoids copying the two shapes into the list, and their order
			// puts the outer one first.
			for (const RoundRect* r : {&outer, &inner})
			{
				for (const double d : {r->x, r->y, r->w, r->h, r->r})
				{
					v.push_back(static_cast<float>(d));
				}
			}
			return v;
		}
	};
}

// The widgets' drawing through the engine's shapes and the GUI font.
#include "core/engine/EngineCore.hpp"
#include "font/gui/IZelvoGUI.hpp"
#include "font/gui/WidgetBackend.hpp"
#include "renderer/renderer2d/IZelvoRenderer2D.hpp"
#include "zlv/DrawableText.hpp"
#include "zlv/Font.hpp"
#include "zlv/Shader.hpp"

namespace zlv::detail
{
	namespace
	{
		// The shapes' draw members arrive with the 2D renderer; until a shape has one, drawing it does nothing.
		template <class Shape>
		void Fill(const Shape& shape, const ColorF& color)
		{
			if constexpr (requires { shape.draw(color); })
			{
				shape.draw(color);
			}
		}

		template <class Shape>
		void Frame(const Shape& shape, const double inner, const double outer, const ColorF& color)
		{
			if constexpr (requires { shape.drawFrame(inner, outer, color); })
			{
				shape.drawFrame(inner, outer, color);
			}
		}

		template <class Shape>
		void Stroke(const Shape& shape, const double thickness, const ColorF& color)
		{
			if constexpr (requires { shape.draw(thickness, color); })
			{
				shape.draw(thickness, color);
			}
		}

		[[nodiscard]] const Font& GUIFont()
		{
			return ZELVO_ENGINE(GUI)->getDefaultFont();
		}

		class EngineWidgetCanvas final : public IWidgetCanvas
		{
		public:
			double textWidth(const StringView text) override { return GUIFont()(String{text}).region().w; }

			int32 fontHeight() override { return GUIFont().height(); }

			Array<double> xAdvances(const StringView text) override { return GUIFont()(String{text}).getXAdvances(); }

			void text(const StringView text, const Vec2& pos, const ColorF& color) override
			{
				GUIFont()(String{text}).draw(pos, color);
			}

			// Glyph by glyph from the atlas, so that the caret and the composition underline fall between glyphs.
			Array<double> glyphRun(const StringView text, double penX, const double top, const ColorF& color) override
			{
				const Font& font = GUIFont();
				const Array<Glyph> glyphs = font.getGlyphs(text, Ligature::No);
				Array<double> pens{penX};
				if (glyphs.empty())
				{
					return pens;
				}
				IZelvoRenderer2D& renderer = *ZELVO_ENGINE(Renderer2D);
				const ScopedCustomShader2D shader{
				    Font::GetPixelShader(font.method(), TextStyle::Type::Default, font.hasColor())};
				const Float4 color4 = color.toFloat4();
				for (const Glyph& glyph : glyphs)
				{
					const double x = penX + glyph.left - glyph.buffer;
					const double y = top + glyph.ascender - glyph.top - glyph.buffer;
					const TextureRegion& region = glyph.textureRegion;
					if (!region.texture.isEmpty())
					{
						renderer.addTextureRegion(region.texture,
						                          FloatRect{x, y, x + region.size.x, y + region.size.y}, region.uvRect,
						                          color4);
					}
					penX += glyph.xAdvance;
					pens.push_back(penX);
				}
				return pens;
			}

			void rect(const RectF& rect, const ColorF& color) override { Fill(rect, color); }

			void rectGradient(const RectF& rect, const ColorF& top, const ColorF& bottom) override
			{
				Fill(rect, top);
				static_cast<void>(bottom);
			}

			void rectFrame(const RectF& rect, const double inner, const double outer, const ColorF& color) override
			{
				Frame(rect, inner, outer, color);
			}

			void roundRect(const RoundRect& rect, const ColorF& color) override { Fill(rect, color); }

			void roundRectFrame(const RoundRect& rect, const double inner, const double outer,
			                    const ColorF& color) override
			{
				Frame(rect, inner, outer, color);
			}

			void circle(const Circle& circle, const ColorF& color) override { Fill(circle, color); }

			void circleFrame(const Circle& circle, const double inner, const double outer,
			                 const ColorF& color) override
			{
				Frame(circle, inner, outer, color);
			}

			void quad(const Quad& quad, const ColorF& color) override { Fill(quad, color); }

			void triangle(const Triangle& triangle, const ColorF& color) override { Fill(triangle, color); }

			void line(const Line& line, const double thickness, const ColorF& color) override
			{
				Stroke(line, thickness, color);
			}

			void colorWheel(const Circle&, const ColorF&) override {}
		};

		EngineWidgetCanvas g_engineCanvas;

		IWidgetCanvas* g_canvas = nullptr;
	}

	IWidgetCanvas& GetWidgetCanvas()
	{
		return g_canvas ? *g_canvas : g_engineCanvas;
	}

	void SetWidgetCanvas(IWidgetCanvas* canvas) noexcept
	{
		g_canvas = canvas;
	}
}

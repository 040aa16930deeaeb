// The widgets' drawing through the engine's shapes and the GUI font.
#include "core/engine/EngineCore.hpp"
#include "font/gui/IZelvoGUI.hpp"
#include "font/gui/WidgetBackend.hpp"
#include "renderer/renderer2d/IZelvoRenderer2D.hpp"
#include "zlv/DrawableText.hpp"
#include "zlv/Font.hpp"
#include "zlv/Shader.hpp"
#include "zlv/TexturedCircle.hpp"
#include "zlv/Texture.hpp"

namespace zlv::detail
{
	namespace
	{
		// Asked of the GUI component on each call, so a changed default font takes effect at the
		// next measure or draw. The component must already exist, because its pointer is followed
		// without a check.
		[[nodiscard]] const Font& GUIFont()
		{
			return ZELVO_ENGINE(GUI)->getDefaultFont();
		}

		// Holds no state of its own, so the one instance below can serve all widgets. Text is
		// shaped anew on each call.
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
				// Without ligatures characters are not merged into a joint glyph, so a caret
				// between them keeps a pen position of its own.
				const Array<Glyph> glyphs = font.getGlyphs(text, Ligature::No);
				// The start position goes in first, so an empty text still yields one entry. With
				// penX 10 and advances 8 and 6 the result is 10, 18, 24.
				Array<double> pens{penX};
				if (glyphs.empty())
				{
					return pens;
				}
				IZelvoRenderer2D& renderer = *ZELVO_ENGINE(Renderer2D);
				// Chosen from the font's method and colour, since the atlas texels need the
				// matching shader. It stays set until the function returns, so it covers the whole
				// loop.
				const ScopedCustomShader2D shader{
				    Font::GetPixelShader(font.method(), TextStyle::Type::Default, font.hasColor())};
				const Float4 color4 = color.toFloat4();
				for (const Glyph& glyph : glyphs)
				{
					// The atlas region has a margin of buffer pixels around the glyph, so the quad
					// starts that much further left and up. With penX 10, left 1 and buffer 2, x
					// is 9.
					const double x = penX + glyph.left - glyph.buffer;
					const double y = top + glyph.ascender - glyph.top - glyph.buffer;
					const TextureRegion& region = glyph.textureRegion;
					// A glyph without a texture draws nothing, but the pen below still moves on,
					// which keeps one entry per glyph.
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

			void rect(const RectF& rect, const ColorF& color) override { rect.draw(color); }

			void rectGradient(const RectF& rect, const ColorF& top, const ColorF& bottom) override
			{
				rect.draw(top, bottom);
			}

			void rectFrame(const RectF& rect, const double inner, const double outer, const ColorF& color) override
			{
				rect.drawFrame(inner, outer, color);
			}

			void roundRect(const RoundRect& rect, const ColorF& color) override { rect.draw(color); }

			void roundRectFrame(const RoundRect& rect, const double inner, const double outer,
			                    const ColorF& color) override
			{
				rect.drawFrame(inner, outer, color);
			}

			void circle(const Circle& circle, const ColorF& color) override { circle.draw(color); }

			void circleFrame(const Circle& circle, const double inner, const double outer,
			                 const ColorF& color) override
			{
				circle.drawFrame(inner, outer, color);
			}

			void quad(const Quad& quad, const ColorF& color) override { quad.draw(color); }

			void triangle(const Triangle& triangle, const ColorF& color) override { triangle.draw(color); }

			void line(const Line& line, const double thickness, const ColorF& color) override
			{
				line.draw(thickness, color);
			}

			void colorWheel(const Circle& circle, const ColorF& tint) override
			{
				circle(ZELVO_ENGINE(GUI)->getColorPickerTexture()).draw(tint);
			}
		};

		EngineWidgetCanvas g_engineCanvas;

		// Not owned: whoever installs a canvas keeps it alive until another one, or null, replaces
		// it.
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

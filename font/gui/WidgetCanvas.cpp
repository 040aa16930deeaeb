// The widgets' drawing through the engine's shapes and the GUI font.
#include "font/gui/WidgetBackend.hpp"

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

		class EngineWidgetCanvas final : public IWidgetCanvas
		{
		public:
			double textWidth(StringView) override { return 0.0; }

			int32 fontHeight() override { return 0; }

			Array<double> xAdvances(StringView) override { return {}; }

			void text(StringView, const Vec2&, const ColorF&) override {}

			Array<double> glyphRun(StringView, const double penX, double, const ColorF&) override { return {penX}; }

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

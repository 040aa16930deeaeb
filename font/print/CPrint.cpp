/*
 * Keeps the text a program prints and draws it over the scene, as running lines from the top left
 * and as texts placed at a position. The writing methods only store strings under the mutex; draw
 * later takes the same mutex, trims and shapes the lines, and renders everything with its own
 * graphics states. Lines persist until they are trimmed or cleared, whereas placed texts are
 * dropped after each drawn frame. Line strings, shaped texts and row counts are parallel arrays,
 * so they must be trimmed together. The font data is made by init, or on demand when a font is set
 * or read earlier.
 */
#include "font/print/CPrint.hpp"
#include "core/engine/EngineCore.hpp"
#include "font/print/PrintLayout.hpp"
#include "renderer/renderer2d/IZelvoRenderer2D.hpp"
#include "zlv/Graphics2D.hpp"
#include "zlv/Palette.hpp"
#include "zlv/Resource.hpp"
#include "zlv/Scene.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	namespace
	{
		// Empty parts are kept: "a\n" is "a" and an empty new line. An empty text has no parts.
		[[nodiscard]] Array<String> SplitLines(const String& text)
		{
			Array<String> parts;
			if (text.empty())
			{
				return parts;
			}
			size_t begin = 0;
			for (;;)
			{
				// For "a\n\nb" the search stops at 1 and 2, giving "a", an empty part and "b".
				// After a final newline begin equals the length, and substr there returns the
				// empty last part.
				const size_t end = text.find(U'\n', begin);
				if (end == String::npos)
				{
					parts.push_back(text.substr(begin));
					return parts;
				}
				parts.push_back(text.substr(begin, end - begin));
				begin = end + 1;
			}
		}

		// Treats the point as a row vector: the third row of the matrix is the translation.
		[[nodiscard]] Vec2 Apply(const Mat3x2& m, const Vec2& p) noexcept
		{
			return {m._11 * p.x + m._21 * p.y + m._31, m._12 * p.x + m._22 * p.y + m._32};
		}

		[[nodiscard]] PixelShader LoadPrintShader()
		{
			// The GLSL, ESSL and WGSL sources are given the constant buffer's slot by name here;
			// the HLSL and MSL ones take no such list.
			const Array<ConstantBufferBinding> bindings{{U"PSConstants2D", 0}};
			ShaderGroup group;
			group.hlsl = HLSL{Resource(U"engine/shader/d3d11/msdfprint.ps")};
			group.glsl = GLSL{Resource(U"engine/shader/glsl/msdfprint.frag"), bindings};
			group.essl = ESSL{Resource(U"engine/shader/essl/msdfprint.frag"), bindings};
			group.wgsl = WGSL{Resource(U"engine/shader/wgsl/msdfprint.frag.wgsl"), bindings};
			group.msl = MSL{U"PS_Shape"};
			return group.ps();
		}

		// The 2D renderer's blend, rasterizer and pixel-sampler-0 states for a scope; what was set before comes
		// back at its end.
		class ScopedGraphicsStates2D
		{
		public:
			// The old states are read in the initializer list, before the body overwrites them.
			ScopedGraphicsStates2D(const BlendState& blend, const RasterizerState& rasterizer,
			                       const SamplerState& sampler)
			    : m_blend{Graphics2D::GetBlendState()}, m_rasterizer{Graphics2D::GetRasterizerState()},
			      m_sampler{Graphics2D::GetSamplerState(ShaderStage::Pixel, 0)}
			{
				Graphics2D::Internal::SetBlendState(blend);
				Graphics2D::Internal::SetRasterizerState(rasterizer);
				Graphics2D::Internal::SetSamplerState(ShaderStage::Pixel, 0, sampler);
			}

			// A copy would restore the saved states a second time, at the end of its own life.
			ScopedGraphicsStates2D(const ScopedGraphicsStates2D&) = delete;
			ScopedGraphicsStates2D& operator=(const ScopedGraphicsStates2D&) = delete;

			~ScopedGraphicsStates2D()
			{
				Graphics2D::Internal::SetBlendState(m_blend);
				Graphics2D::Internal::SetRasterizerState(m_rasterizer);
				Graphics2D::Internal::SetSamplerState(ShaderStage::Pixel, 0, m_sampler);
			}

		private:
			BlendState m_blend;
			RasterizerState m_rasterizer;
			SamplerState m_sampler;
		};

		// Colour blends over the scene; the scene's alpha stays as it is.
		constexpr BlendState OverlayBlend{true,        Blend::SrcAlpha, Blend::InvSrcAlpha, BlendOp::Add,
		                                  Blend::Zero, Blend::One,      BlendOp::Add};

		// Clamping keeps samples at a texture's edge from wrapping round to the opposite side.
		[[nodiscard]] SamplerState OverlaySampler() noexcept
		{
			return SamplerState{TextureAddressMode::Clamp, TextureAddressMode::Clamp, TextureAddressMode::Clamp,
			                    TextureFilter::Linear,     TextureFilter::Linear,     TextureFilter::Linear, 1};
		}

		// The placement is the number of the anchor point.
		void DrawPlaced(const DrawableText& text, const TextStyle& style, const int32 placement, const Vec2& pos,
		                const ColorF& color)
		{
			// 1 to 8 run clockwise from the top-left corner to the middle of the left side. Any
			// other number, 0 included, centres the text on pos.
			switch (placement)
			{
			case 1:
				text.draw(style, Arg::topLeft = pos, color);
				break;
			case 2:
				text.draw(style, Arg::topCenter = pos, color);
				break;
			case 3:
				text.draw(style, Arg::topRight = pos, color);
				break;
			case 4:
				text.draw(style, Arg::rightCenter = pos, color);
				break;
			case 5:
				text.draw(style, Arg::bottomRight = pos, color);
				break;
			case 6:
				text.draw(style, Arg::bottomCenter = pos, color);
				break;
			case 7:
				text.draw(style, Arg::bottomLeft = pos, color);
				break;
			case 8:
				text.draw(style, Arg::leftCenter = pos, color);
				break;
			default:
				text.drawAt(style, pos, color);
				break;
			}
		}

		// Lines are laid out in areas this tall, so only the width wraps them.
		constexpr double AreaHeight = 65536.0;
	}

	CPrint::CPrint() = default;

	CPrint::~CPrint()
	{
		// The texts go before the fonts they were shaped with.
		m_lineTexts.clear();
		m_putTexts.clear();
		m_fontData.reset();
	}

	void CPrint::init()
	{
		// Filled in a local first, so m_fontData changes only once the fonts and the shader are
		// all in place.
		auto data = std::make_unique<PrintFontData>();
		data->font = Font{FontMethod::MSDF, 18, Typeface::CJK_Regular_JP, FontStyle::Default};
		data->font.setBufferThickness(2);
		// The emoji font is optional: without that typeface the main font simply gets no fallback.
		if (Font::IsAvailable(Typeface::MonochromeEmoji))
		{
			data->emojiFont = Font{FontMethod::MSDF, 18, Typeface::MonochromeEmoji};
			data->font.addFallback(data->emojiFont);
		}
		data->shader = LoadPrintShader();
		m_fontData = std::move(data);
	}

	void CPrint::write(const String& text)
	{
		// Split before locking, so that other threads wait only for the append itself.
		const Array<String> parts = SplitLines(text);
		std::lock_guard lock{m_mutex};
		appendUnlocked(parts);
	}

	void CPrint::writeln(const String& text)
	{
		const Array<String> parts = SplitLines(text);
		std::lock_guard lock{m_mutex};
		appendUnlocked(parts);
		// Opens the line the next write goes to. After plain write, the next text continues the
		// same last line instead.
		m_lines.emplace_back();
	}

	void CPrint::put(const String& text, const Vec2& pos, const int32 placement)
	{
		std::lock_guard lock{m_mutex};
		Vec2 screenPos = pos;
		// The transforms are applied now, local first and then camera, because they may have
		// changed by the time draw runs. Without a renderer the position is stored as given.
		if (const EngineCore* engine = detail::GetEngineCore(); engine && engine->pRenderer2D)
		{
			screenPos = Apply(engine->pRenderer2D->getCameraTransform(),
			                  Apply(engine->pRenderer2D->getLocalTransform(), pos));
		}
		m_putTexts.push_back(PutTextEntry{text, screenPos, placement});
	}

	// Called by draw with the mutex held and the font data present. Shaping is redone each frame,
	// so a new scene width or font takes effect at the next draw.
	void CPrint::updateLayout()
	{
		const Font& font = m_fontData->font;
		const size_t capacity = detail::PrintRowCapacity(Scene::Height(), font.height());

		// A first cut by line count alone, made before the costly shaping, removes the oldest
		// lines.
		if (const size_t drop = detail::PrintLinesOverCapacity(m_lines.size(), capacity, m_overflowed); drop > 0)
		{
			m_lines.erase(m_lines.begin(), m_lines.begin() + static_cast<std::ptrdiff_t>(drop));
		}

		const int32 wrapWidth = detail::PrintWrapWidth(Scene::Width());
		m_lineTexts.clear();
		m_lineTexts.reserve(m_lines.size());
		m_lineRows.assign(m_lines.size(), 0);
		for (size_t i = 0; i < m_lines.size(); ++i)
		{
			m_lineTexts.push_back(font(m_lines[i]));
			m_lineRows[i] = detail::PrintRowsOf(m_lineTexts[i].getXAdvances(), wrapWidth);
		}

		// The second cut needs the row counts, since a wrapped line can take several rows. All
		// three arrays lose the same leading entries, so an index still means the same line in
		// each.
		if (const size_t drop = detail::PrintLinesOverRows(m_lineRows, capacity, m_overflowed); drop > 0)
		{
			const auto count = static_cast<std::ptrdiff_t>(drop);
			m_lines.erase(m_lines.begin(), m_lines.begin() + count);
			m_lineTexts.erase(m_lineTexts.begin(), m_lineTexts.begin() + count);
			m_lineRows.erase(m_lineRows.begin(), m_lineRows.begin() + count);
		}
	}

	void CPrint::drawPutTexts(const TextStyle& style, const ColorF& color) const
	{
		const Font& font = m_fontData->font;
		for (const PutTextEntry& entry : m_putTexts)
		{
			DrawPlaced(font(entry.text), style, entry.placement, entry.pos, color);
		}
	}

	void CPrint::drawLines(const TextStyle& style, const ColorF& color) const
	{
		const int32 h = m_fontData->font.height();
		const double wrapWidth = detail::PrintWrapWidth(Scene::Width());
		// Once lines have overflowed, the top row starts half a font height above the screen: with
		// h 20, at -10 instead of 10.
		const int32 firstRowY = m_overflowed ? -(h / 2) : 10;
		size_t rowsBefore = 0;
		for (size_t i = 0; i < m_lineTexts.size(); ++i)
		{
			if (!m_lines[i].empty())
			{
				// Each line starts below all rows of those before it. With h 20 and a first line
				// of two rows, the second line starts at 10 + 20 * 2 = 50.
				const double y = firstRowY + h * static_cast<int32>(rowsBefore);
				m_lineTexts[i].draw(style, RectF{10, y, wrapWidth, AreaHeight}, color);
			}
			// Outside the condition, so that an empty line still takes up the rows counted for it.
			rowsBefore += m_lineRows[i];
		}
	}

	void CPrint::draw()
	{
		std::lock_guard lock{m_mutex};

		// A single empty line is what clearing leaves, so together with no placed texts it means
		// nothing has been printed.
		if ((m_lines.size() == 1) && m_lines.front().empty() && m_putTexts.empty())
		{
			return;
		}

		// Before start-up made the font there is nothing to draw with; the placed texts still last one frame.
		if (!m_fontData || !ZELVO_ENGINE(Renderer2D))
		{
			m_putTexts.clear();
			return;
		}

		updateLayout();

		{
			const ScopedGraphicsStates2D states{OverlayBlend, RasterizerState{FillMode::Solid, CullMode::None},
			                                    OverlaySampler()};
			const Font& font = m_fontData->font;

			// Bitmap fonts are drawn twice, shadow first so that the white copy lies on top. This
			// branch must place lines as drawLines does.
			if (font.method() == FontMethod::Bitmap)
			{
				// The shadow is a black copy under each text, offset down and right.
				const Vec2 shadow{0.85, 0.85};
				for (const PutTextEntry& entry : m_putTexts)
				{
					const DrawableText text = font(entry.text);
					DrawPlaced(text, TextStyle::Default(), entry.placement, entry.pos + shadow, Palette::Black);
					DrawPlaced(text, TextStyle::Default(), entry.placement, entry.pos, Palette::White);
				}
				const int32 h = font.height();
				const double wrapWidth = detail::PrintWrapWidth(Scene::Width());
				const int32 firstRowY = m_overflowed ? -(h / 2) : 10;
				size_t rowsBefore = 0;
				for (size_t i = 0; i < m_lineTexts.size(); ++i)
				{
					if (!m_lines[i].empty())
					{
						const double y = firstRowY + h * static_cast<int32>(rowsBefore);
						m_lineTexts[i].draw(RectF{10.85, y + 0.85, wrapWidth, AreaHeight}, Palette::Black);
						m_lineTexts[i].draw(RectF{10, y, wrapWidth, AreaHeight}, Palette::White);
					}
					rowsBefore += m_lineRows[i];
				}
			}
			else
			{
				// The print shader makes the shadow itself.
				const ScopedCustomShader2D shader{m_fontData->shader};
				drawPutTexts(TextStyle::CustomShader(), Palette::White);
				drawLines(TextStyle::CustomShader(), Palette::White);
			}

			if (!m_editingText.empty())
			{
				// Drawn last, so it covers the printed text in the corner, and after the print
				// shader's scope has ended. The white box behind it keeps the black text readable.
				const DrawableText text = font(m_editingText);
				text.region(Vec2{1, 1}).draw(Palette::White);
				text.draw(Vec2{1, 1}, Palette::Black);
			}
		}

		// Placed texts must be put again for every frame in which they should show; the lines
		// stay.
		m_putTexts.clear();
	}

	void CPrint::clear()
	{
		std::lock_guard lock{m_mutex};
		clearUnlocked();
	}

	void CPrint::setFont(const Font& font)
	{
		std::lock_guard lock{m_mutex};
		// The running lines are cleared along with the change, but placed texts stay, as they hold
		// plain strings that are shaped with the new font at the next draw.
		fontData().font = font;
		clearUnlocked();
	}

	const Font& CPrint::getFont() const
	{
		return fontData().font;
	}

	void CPrint::showUnhandledEditingText(const StringView text)
	{
		// Replaces the former text and stays until the next call; an empty text turns the box off.
		m_editingText.assign(text.begin(), text.end());
	}

	Array<String> CPrint::getLines() const
	{
		std::lock_guard lock{m_mutex};
		// Returns a copy made under the lock, so the caller can go through it while other threads
		// print.
		return m_lines;
	}

	Array<PutTextEntry> CPrint::getPutTexts() const
	{
		std::lock_guard lock{m_mutex};
		return m_putTexts;
	}

	bool CPrint::isOverflowed() const
	{
		std::lock_guard lock{m_mutex};
		return m_overflowed;
	}

	PrintFontData& CPrint::fontData() const
	{
		// Before start-up: null fonts and no shader, so that a font can be set or read at any time.
		if (!m_fontData)
		{
			m_fontData = std::make_unique<PrintFontData>();
		}
		return *m_fontData;
	}

	// The caller holds m_mutex, and m_lines must have at least one entry. With a last line "ab",
	// the parts "c" and "d" give "abc" and a new line "d".
	void CPrint::appendUnlocked(const Array<String>& parts)
	{
		if (parts.empty())
		{
			return;
		}
		m_lines.back().append(parts.front());
		for (size_t i = 1; i < parts.size(); ++i)
		{
			m_lines.push_back(parts[i]);
		}
	}

	void CPrint::clearUnlocked()
	{
		// One empty line remains rather than none, because appendUnlocked extends the last line.
		// Placed texts are not touched.
		m_lines.assign(1, String{});
		m_lineTexts.clear();
		m_lineRows.clear();
		m_overflowed = false;
	}
}

ZELVO_COMPONENT_CLASS(Print, CPrint)

/*
 * Counts the frames finished in each window of at least one second and gathers counters from the
 * renderer, texture, font and audio components. init opens the first window and has to run before
 * the first endFrame, which drives everything else: it updates the frame count and refreshes the
 * statistics record. The getters only hand out what endFrame stored, while the one-line summary
 * also asks the window and renderer for their current sizes. Small templates do the sampling, so
 * that a counter missing from an interface is left out at compile time.
 */
#include "engine/profiler/CProfiler.hpp"
#include "audio/audio/IZelvoAudio.hpp"
#include "core/assetmonitor/IZelvoAssetMonitor.hpp"
#include "core/engine/EngineCore.hpp"
#include "font/font/IZelvoFont.hpp"
#include "graphics/renderer/IZelvoRenderer.hpp"
#include "graphics/texture/IZelvoTexture.hpp"
#include "renderer/renderer2d/IZelvoRenderer2D.hpp"
#include "window/window/IZelvoWindow.hpp"
#include "zlv/Format.hpp"
#include "zlv/Time.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	namespace
	{
		// The counters come from components that grow their interfaces over time; a component that cannot
		// report a counter yet reports 0 rather than holding the profiler back.

		struct Size2
		{
			// Zero doubles as the value for a size that cannot be had, so the summary then shows
			// 0x0.
			int32 x = 0;
			int32 y = 0;
		};

		template <class Renderer2D>
		void SampleRenderer2D(Renderer2D* renderer2D, ProfilerStat& stat)
		{
			// This has to sit in a template: only there does a failed requires turn into false and
			// the discarded branch go uncompiled. Both counters are tested together, so if either
			// is missing neither is sampled. A null renderer leaves the previous values in place,
			// unlike the audio counters, which go to 0.
			if constexpr (requires {
				              renderer2D->getStat().drawCalls;
				              renderer2D->getStat().triangleCount;
			              })
			{
				if (renderer2D)
				{
					const auto& s = renderer2D->getStat();
					stat.drawCalls = static_cast<uint32>(s.drawCalls);
					stat.triangleCount = static_cast<uint32>(s.triangleCount);
				}
			}
		}

		template <class Texture>
		[[nodiscard]] uint32 TextureCount(Texture* texture)
		{
			if constexpr (requires { texture->getTextureCount(); })
			{
				return texture ? static_cast<uint32>(texture->getTextureCount()) : 0;
			}
			// Reached only when the interface lacks the counter; otherwise the branch above has
			// already returned.
			return 0;
		}

		template <class Font>
		[[nodiscard]] uint32 FontCount(Font* font)
		{
			if constexpr (requires { font->getFontCount(); })
			{
				return font ? static_cast<uint32>(font->getFontCount()) : 0;
			}
			return 0;
		}

		template <class Audio>
		void SampleAudio(Audio* audio, ProfilerStat& stat)
		{
			if constexpr (requires { audio->getAudioCount(); })
			{
				stat.audioCount = audio ? static_cast<uint32>(audio->getAudioCount()) : 0;
			}
			// Tested apart from the sound count, so an interface offering just one of the two
			// still fills that one.
			if constexpr (requires { audio->getActiveVoiceCount(); })
			{
				stat.activeVoiceCount = audio ? static_cast<uint32>(audio->getActiveVoiceCount()) : 0;
			}
		}

		template <class Window>
		[[nodiscard]] Size2 FrameBufferSize(Window* window)
		{
			// Only x is probed; y is taken to exist alongside it, and a type without y would fail
			// to compile.
			if constexpr (requires { window->getState().frameBufferSize.x; })
			{
				if (window)
				{
					const auto& size = window->getState().frameBufferSize;
					return {static_cast<int32>(size.x), static_cast<int32>(size.y)};
				}
			}
			return {};
		}

		template <class Window>
		[[nodiscard]] Size2 VirtualSize(Window* window)
		{
			if constexpr (requires { window->getState().virtualSize.x; })
			{
				if (window)
				{
					const auto& size = window->getState().virtualSize;
					return {static_cast<int32>(size.x), static_cast<int32>(size.y)};
				}
			}
			return {};
		}

		template <class Renderer>
		[[nodiscard]] Size2 SceneSize(Renderer* renderer)
		{
			if constexpr (requires { renderer->getSceneBufferSize().x; })
			{
				if (renderer)
				{
					const auto size = renderer->getSceneBufferSize();
					return {static_cast<int32>(size.x), static_cast<int32>(size.y)};
				}
			}
			return {};
		}
	}

	CProfiler::CProfiler() = default;

	CProfiler::~CProfiler() = default;

	void CProfiler::init()
	{
		m_fpsWindowStart = static_cast<int64>(Time::GetMillisec());
	}

	void CProfiler::endFrame()
	{
		const int64 now = static_cast<int64>(Time::GetMillisec());

		// The closing frame is not part of the published count but the first of the next window,
		// hence the restart at 1. With a window opened at 5000 ms by a counted frame and one more
		// every 20 ms, the count is 50 after 5980, and the frame at 6000 publishes 50. The count
		// is not scaled by the window's real length, so after a long stall it is simply the frames
		// seen.
		if ((now - m_fpsWindowStart) >= 1000)
		{
			m_fps = m_frameCount;
			m_fpsWindowStart = now;
			m_frameCount = 1;
		}
		else
		{
			++m_frameCount;
		}

		SampleRenderer2D(ZELVO_ENGINE(Renderer2D), m_stat);
		m_stat.textureCount = TextureCount(ZELVO_ENGINE(Texture));
		m_stat.fontCount = FontCount(ZELVO_ENGINE(Font));
		SampleAudio(ZELVO_ENGINE(Audio), m_stat);
	}

	void CProfiler::beginPresent() {}

	int32 CProfiler::getFPS() const
	{
		return m_fps;
	}

	String CProfiler::getSimpleStatistics() const
	{
		IZelvoRenderer* renderer = ZELVO_ENGINE(Renderer);
		IZelvoWindow* window = ZELVO_ENGINE(Window);
		// Without a renderer the name is empty and the line starts at the first separator.
		const StringView rendererName = renderer ? renderer->getName() : StringView{};
		const Size2 frameBuffer = FrameBufferSize(window);
		const Size2 virtualSize = VirtualSize(window);
		const Size2 scene = SceneSize(renderer);
		return Fmt(U"{} | {} FPS | F {}x{} | V {}x{} | S {}x{}", std::u32string_view{rendererName}, m_fps,
		           frameBuffer.x, frameBuffer.y, virtualSize.x, virtualSize.y, scene.x, scene.y);
	}

	// The reference is to the live record, which the next endFrame overwrites; copy it to compare
	// two frames.
	const ProfilerStat& CProfiler::getStat() const
	{
		return m_stat;
	}

	namespace Profiler
	{
		int32 FPS() noexcept
		{
			// Needs a live engine, as the component is used without a null check. The value
			// changes at most once a second.
			return ZELVO_ENGINE(Profiler)->getFPS();
		}

		void EnableAssetCreationWarning(const bool enabled)
		{
			// The switch is kept by the asset monitor; the profiler holds no state for it.
			ZELVO_ENGINE(AssetMonitor)->setWarningEnabled(enabled);
		}
	}
}

ZELVO_COMPONENT_CLASS(Profiler, CProfiler)

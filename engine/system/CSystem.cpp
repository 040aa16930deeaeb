/*
 * Starts the engine's components in two stages, runs one frame per update() call and logs the
 * shutdown. init() brings up the regex library, resources and profiler; init2() starts a fixed
 * sequence of further components and sets the phase that makes the next update() show the window.
 * update() presents what the program drew since the last call, then prepares input and scene state
 * for the next frame. Once m_ended is set, later calls return false at once.
 */
#include "engine/system/CSystem.hpp"
#include "platform/linux/RegexLibrary.hpp"

#include <ctime>
#include "core/banner/StartupBanner.hpp"
#include "core/engine/EngineCore.hpp"
#include "core/engine/EngineProcess.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/EngineOptions.hpp"
#include "zlv/Error.hpp"
#include "zlv/TextCodec.hpp"

#include "audio/audio/IZelvoAudio.hpp"
#include "audio/codec/IZelvoAudioCodec.hpp"
#include "audio/decoder/IZelvoAudioDecoder.hpp"
#include "audio/encoder/IZelvoAudioEncoder.hpp"
#include "audio/fft/IZelvoFFT.hpp"
#include "audio/soundfont/IZelvoSoundFont.hpp"
#include "audio/tts/IZelvoTextToSpeech.hpp"
#include "core/addon/IZelvoAddon.hpp"
#include "core/asset/IZelvoAsset.hpp"
#include "core/assetmonitor/IZelvoAssetMonitor.hpp"
#include "core/effect/IZelvoEffect.hpp"
#include "core/license/IZelvoLicenseManager.hpp"
#include "core/profiler/IZelvoProfiler.hpp"
#include "core/resource/IZelvoResource.hpp"
#include "core/scene/IZelvoScene.hpp"
#include "core/useraction/IZelvoUserAction.hpp"
#include "font/font/IZelvoFont.hpp"
#include "font/gui/IZelvoGUI.hpp"
#include "font/print/IZelvoPrint.hpp"
#include "graphics/renderer/IZelvoRenderer.hpp"
#include "graphics/screencapture/IZelvoScreenCapture.hpp"
#include "image/codec/IZelvoImageDecoder.hpp"
#include "image/codec/IZelvoImageEncoder.hpp"
#include "renderer/model/IZelvoModel.hpp"
#include "renderer/primitivemesh/IZelvoPrimitiveMesh.hpp"
#include "renderer/renderer2d/IZelvoRenderer2D.hpp"
#include "renderer/renderer3d/IZelvoRenderer3D.hpp"
#include "window/clipboard/IZelvoClipboard.hpp"
#include "window/cursor/IZelvoCursor.hpp"
#include "window/dragdrop/IZelvoDragDrop.hpp"
#include "window/gamepad/IZelvoGamepad.hpp"
#include "window/keyboard/IZelvoKeyboard.hpp"
#include "window/mouse/IZelvoMouse.hpp"
#include "window/pentablet/IZelvoPentablet.hpp"
#include "window/textinput/IZelvoTextInput.hpp"
#include "window/toast/IZelvoToastNotification.hpp"
#include "window/window/IZelvoWindow.hpp"
#include "window/xinput/IZelvoXInput.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	namespace
	{
		String LocalDateTimeText()
		{
			const std::time_t now = std::time(nullptr);
			// localtime_r fills this local struct, where localtime would share a static one
			// between threads.
			std::tm local{};
			::localtime_r(&now, &local);
			char buffer[32]{};
			std::strftime(buffer, sizeof(buffer), "%Y-%m-%d %H:%M:%S", &local);
			return TextCodec::FromUTF8(buffer);
		}
	}

	CSystem::CSystem() = default;

	CSystem::~CSystem()
	{
		// Set only after Initialize() succeeded, so a start-up that failed there does not end a
		// library that never started.
		if (m_regexInitialized)
		{
			Platform::RegexLibrary::End();
		}
		ZLV_LOG_INFO(U"✅ Zelvo engine has terminated");
		ZLV_LOG_INFO(U"ℹ️ " + LocalDateTimeText());
	}

	void CSystem::init()
	{
		WriteStartupBanner();

		if (!Platform::RegexLibrary::Initialize())
		{
			throw EngineError{U"onig_initialize() failed"};
		}
		m_regexInitialized = true;

		ZELVO_ENGINE(Resource)->init();
		ZELVO_ENGINE(Profiler)->init();
	}

	void CSystem::init2()
	{
		// Direct3D 11 would start its device on a task here, overlapping the steps below; the back ends built on
		// this platform (OpenGL 4 and headless) initialise in one step after them.
		ZELVO_ENGINE(ImageDecoder)->init();
		ZELVO_ENGINE(ImageEncoder)->init();
		ZELVO_ENGINE(Cursor)->init();
		ZELVO_ENGINE(Keyboard)->init();
		ZELVO_ENGINE(Mouse)->init();
		ZELVO_ENGINE(XInput)->init();
		ZELVO_ENGINE(Gamepad)->init();
		ZELVO_ENGINE(Pentablet)->init();
		ZELVO_ENGINE(Clipboard)->init();
		ZELVO_ENGINE(DragDrop)->init();
		ZELVO_ENGINE(ToastNotification)->init();
		ZELVO_ENGINE(SoundFont)->init();
		ZELVO_ENGINE(AudioCodec)->init();
		ZELVO_ENGINE(AudioDecoder)->init();
		ZELVO_ENGINE(AudioEncoder)->init();
		ZELVO_ENGINE(FFT)->init();
		ZELVO_ENGINE(Audio)->init();
		ZELVO_ENGINE(TextToSpeech)->init();

		// Creates the context and initialises the texture, shader and mesh components.
		ZELVO_ENGINE(Renderer)->init();

		ZELVO_ENGINE(Renderer2D)->init();
		ZELVO_ENGINE(Renderer3D)->init();
		ZELVO_ENGINE(ScreenCapture)->init();
		ZELVO_ENGINE(Model)->init();
		// Has to follow Renderer, whose init() brings up the shader component: Font's init()
		// builds its pixel shaders and throws if one comes out empty.
		ZELVO_ENGINE(Font)->init();
		ZELVO_ENGINE(GUI)->init();
		ZELVO_ENGINE(Print)->init();
		ZELVO_ENGINE(PrimitiveMesh)->init();
		ZELVO_ENGINE(Effect)->init();

		m_phase = Initialized;
		ZLV_LOG_INFO(U"✅ Zelvo engine has initialized");
	}

	bool CSystem::update()
	{
		if (m_ended)
		{
			return false;
		}

		// Showing the window waits for the first update(), so a size and title set before the loop
		// are in place by then. Moving the phase on makes this happen once.
		if (m_phase == Initialized)
		{
			ZELVO_ENGINE(Window)->show();
			m_phase = WindowShown;
		}

		// Checked before presenting, so the drawing of the last loop pass is dropped on
		// termination.
		if (ZELVO_ENGINE(UserAction)->terminationTriggered())
		{
			m_ended = true;
			return false;
		}

		// Present what the program drew since the previous call.
		ZELVO_ENGINE(Addon)->draw();
		ZELVO_ENGINE(Print)->draw();

		// Must follow both draw() calls above, or their output would miss this frame.
		ZELVO_ENGINE(Renderer)->flush();
		ZELVO_ENGINE(Profiler)->beginPresent();
		ZELVO_ENGINE(Renderer)->present();

		ZELVO_ENGINE(ScreenCapture)->update();
		ZELVO_ENGINE(Profiler)->endFrame();

		// Reads and clears the flag in one atomic step; a separate read and store could lose a
		// notification arriving in between. Several changes within a frame merge into one, and one
		// arriving after this point waits for the next update().
		const bool deviceChanged = m_deviceChanged.exchange(false);

		// A failure here is reported as an engine error, unlike the quiet endings by termination
		// or by an addon.
		if (!ZELVO_ENGINE(AssetMonitor)->update())
		{
			m_ended = true;
			detail::ReportLoopEndedByEngineError();
			return false;
		}

		// Prepare the next frame.
		ZELVO_ENGINE(Scene)->update();
		ZELVO_ENGINE(Window)->update();
		ZELVO_ENGINE(Renderer)->clear();
		ZELVO_ENGINE(Asset)->update();
		ZELVO_ENGINE(Cursor)->update();
		ZELVO_ENGINE(Keyboard)->update();
		ZELVO_ENGINE(Mouse)->update();
		ZELVO_ENGINE(XInput)->update(deviceChanged);
		ZELVO_ENGINE(Gamepad)->update();
		ZELVO_ENGINE(Pentablet)->update();
		ZELVO_ENGINE(TextInput)->update();
		ZELVO_ENGINE(DragDrop)->update();
		ZELVO_ENGINE(Effect)->update();

		// Comes after the input components, so addons run with their state already updated. A
		// false return also skips the license step.
		if (!ZELVO_ENGINE(Addon)->update())
		{
			m_ended = true;
			return false;
		}

		ZELVO_ENGINE(LicenseManager)->update();
		return true;
	}

	void CSystem::onDeviceChange() noexcept
	{
		m_deviceChanged.exchange(true);
	}
}

ZELVO_COMPONENT_CLASS(System, CSystem)

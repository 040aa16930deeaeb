#include "core/engine/EngineCore.hpp"

#include "core/addon/IZelvoAddon.hpp"
#include "script/script/IZelvoScript.hpp"
#include "core/effect/IZelvoEffect.hpp"
#include "core/asset/IZelvoAsset.hpp"
#include "renderer/primitivemesh/IZelvoPrimitiveMesh.hpp"
#include "font/print/IZelvoPrint.hpp"
#include "font/gui/IZelvoGUI.hpp"
#include "font/font/IZelvoFont.hpp"
#include "renderer/model/IZelvoModel.hpp"
#include "graphics/screencapture/IZelvoScreenCapture.hpp"
#include "renderer/renderer3d/IZelvoRenderer3D.hpp"
#include "renderer/renderer2d/IZelvoRenderer2D.hpp"
#include "graphics/mesh/IZelvoMesh.hpp"
#include "graphics/shader/IZelvoShader.hpp"
#include "graphics/texture/IZelvoTexture.hpp"
#include "graphics/renderer/IZelvoRenderer.hpp"
#include "audio/tts/IZelvoTextToSpeech.hpp"
#include "audio/audio/IZelvoAudio.hpp"
#include "audio/fft/IZelvoFFT.hpp"
#include "audio/encoder/IZelvoAudioEncoder.hpp"
#include "audio/decoder/IZelvoAudioDecoder.hpp"
#include "audio/codec/IZelvoAudioCodec.hpp"
#include "audio/soundfont/IZelvoSoundFont.hpp"
#include "core/network/IZelvoNetwork.hpp"
#include "window/toast/IZelvoToastNotification.hpp"
#include "window/dragdrop/IZelvoDragDrop.hpp"
#include "window/clipboard/IZelvoClipboard.hpp"
#include "window/textinput/IZelvoTextInput.hpp"
#include "window/pentablet/IZelvoPentablet.hpp"
#include "window/gamepad/IZelvoGamepad.hpp"
#include "window/xinput/IZelvoXInput.hpp"
#include "window/mouse/IZelvoMouse.hpp"
#include "window/keyboard/IZelvoKeyboard.hpp"
#include "window/cursor/IZelvoCursor.hpp"
#include "core/console/IZelvoConsole.hpp"
#include "core/scene/IZelvoScene.hpp"
#include "image/codec/IZelvoImageEncoder.hpp"
#include "image/codec/IZelvoImageDecoder.hpp"
#include "window/window/IZelvoWindow.hpp"
#include "core/useraction/IZelvoUserAction.hpp"
#include "core/assetmonitor/IZelvoAssetMonitor.hpp"
#include "core/profiler/IZelvoProfiler.hpp"
#include "core/resource/IZelvoResource.hpp"
#include "core/system/IZelvoSystem.hpp"
#include "core/logger/IZelvoLogger.hpp"
#include "core/license/IZelvoLicenseManager.hpp"
#include "core/empty/IZelvoEmpty.hpp"

namespace zlv
{
	namespace
	{
		template <class Interface>
		void DestroySlot(Interface*& slot) noexcept
		{
			delete slot;
			slot = nullptr;
		}
	}

	EngineCore::EngineCore() noexcept
	{
		// Each component is stored before the next one is made. The engine is not reachable yet, so component
		// constructors cannot call each other, and their log lines are dropped.
		pAddon = IZelvoAddon::Create();
		pScript = IZelvoScript::Create();
		pEffect = IZelvoEffect::Create();
		pAsset = IZelvoAsset::Create();
		pPrimitiveMesh = IZelvoPrimitiveMesh::Create();
		pPrint = IZelvoPrint::Create();
		pGUI = IZelvoGUI::Create();
		pFont = IZelvoFont::Create();
		pModel = IZelvoModel::Create();
		pScreenCapture = IZelvoScreenCapture::Create();
		pRenderer3D = IZelvoRenderer3D::Create();
		pRenderer2D = IZelvoRenderer2D::Create();
		pMesh = IZelvoMesh::Create();
		pShader = IZelvoShader::Create();
		pTexture = IZelvoTexture::Create();
		pRenderer = IZelvoRenderer::Create();
		pTextToSpeech = IZelvoTextToSpeech::Create();
		pAudio = IZelvoAudio::Create();
		pFFT = IZelvoFFT::Create();
		pAudioEncoder = IZelvoAudioEncoder::Create();
		pAudioDecoder = IZelvoAudioDecoder::Create();
		pAudioCodec = IZelvoAudioCodec::Create();
		pSoundFont = IZelvoSoundFont::Create();
		pNetwork = IZelvoNetwork::Create();
		pToastNotification = IZelvoToastNotification::Create();
		pDragDrop = IZelvoDragDrop::Create();
		pClipboard = IZelvoClipboard::Create();
		pTextInput = IZelvoTextInput::Create();
		pPentablet = IZelvoPentablet::Create();
		pGamepad = IZelvoGamepad::Create();
		pXInput = IZelvoXInput::Create();
		pMouse = IZelvoMouse::Create();
		pKeyboard = IZelvoKeyboard::Create();
		pCursor = IZelvoCursor::Create();
		pConsole = IZelvoConsole::Create();
		pScene = IZelvoScene::Create();
		pImageEncoder = IZelvoImageEncoder::Create();
		pImageDecoder = IZelvoImageDecoder::Create();
		pWindow = IZelvoWindow::Create();
		pUserAction = IZelvoUserAction::Create();
		pAssetMonitor = IZelvoAssetMonitor::Create();
		pProfiler = IZelvoProfiler::Create();
		pResource = IZelvoResource::Create();
		pSystem = IZelvoSystem::Create();
		pLogger = IZelvoLogger::Create();
		pLicenseManager = IZelvoLicenseManager::Create();
		pEmpty = IZelvoEmpty::Create();

		detail::g_engine.store(this, std::memory_order_release);
	}

	EngineCore::~EngineCore()
	{
		// Slot order: a destructor still reaches every later component (the logger outlives slots 1 to 44) and
		// finds every earlier slot empty.
		DestroySlot(pAddon);
		DestroySlot(pScript);
		DestroySlot(pEffect);
		DestroySlot(pAsset);
		DestroySlot(pPrimitiveMesh);
		DestroySlot(pPrint);
		DestroySlot(pGUI);
		DestroySlot(pFont);
		DestroySlot(pModel);
		DestroySlot(pScreenCapture);
		DestroySlot(pRenderer3D);
		DestroySlot(pRenderer2D);
		DestroySlot(pMesh);
		DestroySlot(pShader);
		DestroySlot(pTexture);
		DestroySlot(pRenderer);
		DestroySlot(pTextToSpeech);
		DestroySlot(pAudio);
		DestroySlot(pFFT);
		DestroySlot(pAudioEncoder);
		DestroySlot(pAudioDecoder);
		DestroySlot(pAudioCodec);
		DestroySlot(pSoundFont);
		DestroySlot(pNetwork);
		DestroySlot(pToastNotification);
		DestroySlot(pDragDrop);
		DestroySlot(pClipboard);
		DestroySlot(pTextInput);
		DestroySlot(pPentablet);
		DestroySlot(pGamepad);
		DestroySlot(pXInput);
		DestroySlot(pMouse);
		DestroySlot(pKeyboard);
		DestroySlot(pCursor);
		DestroySlot(pConsole);
		DestroySlot(pScene);
		DestroySlot(pImageEncoder);
		DestroySlot(pImageDecoder);
		DestroySlot(pWindow);
		DestroySlot(pUserAction);
		DestroySlot(pAssetMonitor);
		DestroySlot(pProfiler);
		DestroySlot(pResource);
		DestroySlot(pSystem);
		DestroySlot(pLogger);
		DestroySlot(pLicenseManager);
		DestroySlot(pEmpty);

		detail::g_engine.store(nullptr, std::memory_order_release);
	}
}

// One factory per component interface. Where a component exists per back end, the renderer option picks the
// class: Headless the null classes; every other value (Direct3D 11 is not built here) the OpenGL ones.
#include "core/addon/CAddon.hpp"
#include "script/script/CScript.hpp"
#include "core/effect/CEffect.hpp"
#include "core/asset/CAsset.hpp"
#include "renderer/primitivemesh/CPrimitiveMesh.hpp"
#include "font/print/CPrint.hpp"
#include "font/gui/CGUI.hpp"
#include "font/font/CFont_Headless.hpp"
#include "font/font/CFont.hpp"
#include "renderer/model/CModel.hpp"
#include "graphics/screencapture/CScreenCapture.hpp"
#include "renderer/null/CRenderer3D_Null.hpp"
#include "renderer/gl4/CRenderer3D_GL4.hpp"
#include "renderer/null/CRenderer2D_Null.hpp"
#include "renderer/gl4/CRenderer2D_GL4.hpp"
#include "graphics/null/CMesh_Null.hpp"
#include "graphics/null/CShader_Null.hpp"
#include "graphics/null/CTexture_Null.hpp"
#include "graphics/null/CRenderer_Null.hpp"
#include "graphics/BackEnd.hpp"
#include "graphics/gl4/CMesh_GL4.hpp"
#include "graphics/gl4/CRenderer_GL4.hpp"
#include "graphics/gl4/CShader_GL4.hpp"
#include "graphics/gl4/CTexture_GL4.hpp"
#include "audio/tts/CTextToSpeech.hpp"
#include "audio/audio/CAudio.hpp"
#include "audio/fft/CFFT.hpp"
#include "audio/encoder/CAudioEncoder.hpp"
#include "audio/decoder/CAudioDecoder.hpp"
#include "audio/codec/CAudioCodec.hpp"
#include "audio/soundfont/CSoundFont.hpp"
#include "core/network/CNetwork.hpp"
#include "window/toast/CToastNotification.hpp"
#include "window/dragdrop/CDragDrop.hpp"
#include "window/clipboard/CClipboard.hpp"
#include "window/textinput/CTextInput.hpp"
#include "window/pentablet/CPentablet.hpp"
#include "window/gamepad/CGamepad.hpp"
#include "window/xinput/CXInput.hpp"
#include "window/mouse/CMouse.hpp"
#include "window/keyboard/CKeyboard.hpp"
#include "window/cursor/CCursor_Null.hpp"
#include "window/cursor/CCursor.hpp"
#include "core/console/CConsole.hpp"
#include "core/scene/CScene.hpp"
#include "image/codec/CImageEncoder.hpp"
#include "image/codec/CImageDecoder.hpp"
#include "window/window/CWindow_Null.hpp"
#include "window/window/CWindow.hpp"
#include "core/useraction/CUserAction.hpp"
#include "core/assetmonitor/CAssetMonitor.hpp"
#include "engine/profiler/CProfiler.hpp"
#include "core/resource/CResource.hpp"
#include "engine/system/CSystem.hpp"
#include "core/logger/CLogger.hpp"
#include "core/license/CLicenseManager.hpp"
#include "core/empty/CEmpty.hpp"
#include "zlv/EngineOptions.hpp"

namespace zlv
{
	namespace
	{
		// Reads the option afresh on each call and caches nothing, so a factory's answer follows
		// the option as it stands at that moment. RunEngineProcess runs FixEngineOptions before it
		// starts the thread that builds the engine. The Font, Cursor and Window factories ask this
		// question; the graphics and renderer ones ask UseGL4Backend instead.
		bool IsHeadless() noexcept
		{
			return (GetEngineRendererOption() == EngineOption::Renderer::Headless);
		}
	}

	// As with each factory below, the caller gets a raw pointer to a new object and owns it. The
	// result needs no null check: plain new reports a failed allocation by throwing, and an
	// exception from the constructor frees the memory and passes on to the caller. Deleting
	// through the interface pointer relies on a virtual destructor in the interface.
	IZelvoAddon* IZelvoAddon::Create()
	{
		return new CAddon;
	}

	IZelvoScript* IZelvoScript::Create()
	{
		return new CScript;
	}

	IZelvoEffect* IZelvoEffect::Create()
	{
		return new CEffect;
	}

	IZelvoAsset* IZelvoAsset::Create()
	{
		return new CAsset;
	}

	IZelvoPrimitiveMesh* IZelvoPrimitiveMesh::Create()
	{
		return new CPrimitiveMesh;
	}

	IZelvoPrint* IZelvoPrint::Create()
	{
		return new CPrint;
	}

	IZelvoGUI* IZelvoGUI::Create()
	{
		return new CGUI;
	}

	// EngineCore's constructor makes its own choice, by UseGL4Backend from a pair of classes per
	// slot, so a class replaced in a factory here has to be kept in step with that table.
	IZelvoFont* IZelvoFont::Create()
	{
		if (IsHeadless())
		{
			return new CFont_Headless;
		}
		return new CFont;
	}

	IZelvoModel* IZelvoModel::Create()
	{
		return new CModel;
	}

	IZelvoScreenCapture* IZelvoScreenCapture::Create()
	{
		return new CScreenCapture;
	}

	IZelvoRenderer3D* IZelvoRenderer3D::Create()
	{
		// The fall-through is the null class here, whereas under IsHeadless it is the real one. A
		// new renderer option therefore has to be settled in both tests, or a real window could
		// end up beside null renderers.
		if (UseGL4Backend())
		{
			return new CRenderer3D_GL4;
		}
		return new CRenderer3D_Null;
	}

	IZelvoRenderer2D* IZelvoRenderer2D::Create()
	{
		if (UseGL4Backend())
		{
			return new CRenderer2D_GL4;
		}
		return new CRenderer2D_Null;
	}

	// Mesh, Shader, Texture and the renderers ask the same question, so while the option stays put
	// their objects belong to one back end. Changing the test in one factory alone would mix the
	// two families.
	IZelvoMesh* IZelvoMesh::Create()
	{
		if (UseGL4Backend())
		{
			return new CMesh_GL4;
		}
		return new CMesh_Null;
	}

	IZelvoShader* IZelvoShader::Create()
	{
		if (UseGL4Backend())
		{
			return new CShader_GL4;
		}
		return new CShader_Null;
	}

	IZelvoTexture* IZelvoTexture::Create()
	{
		if (UseGL4Backend())
		{
			return new CTexture_GL4;
		}
		return new CTexture_Null;
	}

	// MainThreadStages calls prepare on the renderer without asking which class it is, while the
	// window thread is still creating the window. Both classes must therefore accept that call
	// before a window exists.
	IZelvoRenderer* IZelvoRenderer::Create()
	{
		if (UseGL4Backend())
		{
			return new CRenderer_GL4;
		}
		return new CRenderer_Null;
	}

	IZelvoTextToSpeech* IZelvoTextToSpeech::Create()
	{
		return new CTextToSpeech;
	}

	// With no renderer test, a headless run gets this same class. Anything that has to differ
	// there must be decided inside the class.
	IZelvoAudio* IZelvoAudio::Create()
	{
		return new CAudio;
	}

	IZelvoFFT* IZelvoFFT::Create()
	{
		return new CFFT;
	}

	IZelvoAudioEncoder* IZelvoAudioEncoder::Create()
	{
		return new CAudioEncoder;
	}

	IZelvoAudioDecoder* IZelvoAudioDecoder::Create()
	{
		return new CAudioDecoder;
	}

	IZelvoAudioCodec* IZelvoAudioCodec::Create()
	{
		return new CAudioCodec;
	}

	IZelvoSoundFont* IZelvoSoundFont::Create()
	{
		return new CSoundFont;
	}

	IZelvoNetwork* IZelvoNetwork::Create()
	{
		return new CNetwork;
	}

	IZelvoToastNotification* IZelvoToastNotification::Create()
	{
		return new CToastNotification;
	}

	IZelvoDragDrop* IZelvoDragDrop::Create()
	{
		return new CDragDrop;
	}

	IZelvoClipboard* IZelvoClipboard::Create()
	{
		return new CClipboard;
	}

	IZelvoTextInput* IZelvoTextInput::Create()
	{
		return new CTextInput;
	}

	IZelvoPentablet* IZelvoPentablet::Create()
	{
		return new CPentablet;
	}

	IZelvoGamepad* IZelvoGamepad::Create()
	{
		return new CGamepad;
	}

	IZelvoXInput* IZelvoXInput::Create()
	{
		return new CXInput;
	}

	// Like the other input factories around it, this one makes the same class when the window is a
	// CWindow_Null, so the class cannot count on a real window behind the interface.
	IZelvoMouse* IZelvoMouse::Create()
	{
		return new CMouse;
	}

	IZelvoKeyboard* IZelvoKeyboard::Create()
	{
		return new CKeyboard;
	}

	// Uses the same test as the window factory, so a null cursor goes with a null window and a
	// real one with a real window.
	IZelvoCursor* IZelvoCursor::Create()
	{
		if (IsHeadless())
		{
			return new CCursor_Null;
		}
		return new CCursor;
	}

	IZelvoConsole* IZelvoConsole::Create()
	{
		return new CConsole;
	}

	IZelvoScene* IZelvoScene::Create()
	{
		return new CScene;
	}

	IZelvoImageEncoder* IZelvoImageEncoder::Create()
	{
		return new CImageEncoder;
	}

	IZelvoImageDecoder* IZelvoImageDecoder::Create()
	{
		return new CImageDecoder;
	}

	IZelvoWindow* IZelvoWindow::Create()
	{
		// RunEngineProcess checks the same option before it starts SDL's video early, so a CWindow
		// comes with that start and a CWindow_Null without it. Its later calls to init,
		// processMessages and destroyWindow go through the interface in both cases.
		if (IsHeadless())
		{
			return new CWindow_Null;
		}
		return new CWindow;
	}

	IZelvoUserAction* IZelvoUserAction::Create()
	{
		return new CUserAction;
	}

	IZelvoAssetMonitor* IZelvoAssetMonitor::Create()
	{
		return new CAssetMonitor;
	}

	IZelvoProfiler* IZelvoProfiler::Create()
	{
		return new CProfiler;
	}

	IZelvoResource* IZelvoResource::Create()
	{
		return new CResource;
	}

	// Construction is only the first step: the main thread then calls init, waits for the window
	// stage to end, and calls init2.
	IZelvoSystem* IZelvoSystem::Create()
	{
		return new CSystem;
	}

	IZelvoLogger* IZelvoLogger::Create()
	{
		return new CLogger;
	}

	IZelvoLicenseManager* IZelvoLicenseManager::Create()
	{
		return new CLicenseManager;
	}

	IZelvoEmpty* IZelvoEmpty::Create()
	{
		return new CEmpty;
	}
}

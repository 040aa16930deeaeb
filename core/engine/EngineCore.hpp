#pragma once
// The engine object: one owning pointer per component, in slot order (also the order of creation and of
// destruction). Include the interface header of a component to call it through ZELVO_ENGINE.
#include <atomic>
#include "zlv/String.hpp"

namespace zlv
{
	class IZelvoAddon;
	class IZelvoScript;
	class IZelvoEffect;
	class IZelvoAsset;
	class IZelvoPrimitiveMesh;
	class IZelvoPrint;
	class IZelvoGUI;
	class IZelvoFont;
	class IZelvoModel;
	class IZelvoScreenCapture;
	class IZelvoRenderer3D;
	class IZelvoRenderer2D;
	class IZelvoMesh;
	class IZelvoShader;
	class IZelvoTexture;
	class IZelvoRenderer;
	class IZelvoTextToSpeech;
	class IZelvoAudio;
	class IZelvoFFT;
	class IZelvoAudioEncoder;
	class IZelvoAudioDecoder;
	class IZelvoAudioCodec;
	class IZelvoSoundFont;
	class IZelvoNetwork;
	class IZelvoToastNotification;
	class IZelvoDragDrop;
	class IZelvoClipboard;
	class IZelvoTextInput;
	class IZelvoPentablet;
	class IZelvoGamepad;
	class IZelvoXInput;
	class IZelvoMouse;
	class IZelvoKeyboard;
	class IZelvoCursor;
	class IZelvoConsole;
	class IZelvoScene;
	class IZelvoImageEncoder;
	class IZelvoImageDecoder;
	class IZelvoWindow;
	class IZelvoUserAction;
	class IZelvoAssetMonitor;
	class IZelvoProfiler;
	class IZelvoResource;
	class IZelvoSystem;
	class IZelvoLogger;
	class IZelvoLicenseManager;
	class IZelvoEmpty;

	struct EngineCore
	{
		// Creates every component in slot order, then makes the engine reachable. A component that cannot be
		// created ends the process.
		EngineCore() noexcept;

		// Destroys the components from slot 1 to slot 47, emptying each slot right after; the engine stays
		// reachable until the last one is gone.
		~EngineCore();

		EngineCore(const EngineCore&) = delete;
		EngineCore& operator=(const EngineCore&) = delete;

		IZelvoAddon* pAddon = nullptr;                         // 1
		IZelvoScript* pScript = nullptr;                       // 2
		IZelvoEffect* pEffect = nullptr;                       // 3
		IZelvoAsset* pAsset = nullptr;                         // 4
		IZelvoPrimitiveMesh* pPrimitiveMesh = nullptr;         // 5
		IZelvoPrint* pPrint = nullptr;                         // 6
		IZelvoGUI* pGUI = nullptr;                             // 7
		IZelvoFont* pFont = nullptr;                           // 8
		IZelvoModel* pModel = nullptr;                         // 9
		IZelvoScreenCapture* pScreenCapture = nullptr;         // 10
		IZelvoRenderer3D* pRenderer3D = nullptr;               // 11
		IZelvoRenderer2D* pRenderer2D = nullptr;               // 12
		IZelvoMesh* pMesh = nullptr;                           // 13
		IZelvoShader* pShader = nullptr;                       // 14
		IZelvoTexture* pTexture = nullptr;                     // 15
		IZelvoRenderer* pRenderer = nullptr;                   // 16
		IZelvoTextToSpeech* pTextToSpeech = nullptr;           // 17
		IZelvoAudio* pAudio = nullptr;                         // 18
		IZelvoFFT* pFFT = nullptr;                             // 19
		IZelvoAudioEncoder* pAudioEncoder = nullptr;           // 20
		IZelvoAudioDecoder* pAudioDecoder = nullptr;           // 21
		IZelvoAudioCodec* pAudioCodec = nullptr;               // 22
		IZelvoSoundFont* pSoundFont = nullptr;                 // 23
		IZelvoNetwork* pNetwork = nullptr;                     // 24
		IZelvoToastNotification* pToastNotification = nullptr; // 25
		IZelvoDragDrop* pDragDrop = nullptr;                   // 26
		IZelvoClipboard* pClipboard = nullptr;                 // 27
		IZelvoTextInput* pTextInput = nullptr;                 // 28
		IZelvoPentablet* pPentablet = nullptr;                 // 29
		IZelvoGamepad* pGamepad = nullptr;                     // 30
		IZelvoXInput* pXInput = nullptr;                       // 31
		IZelvoMouse* pMouse = nullptr;                         // 32
		IZelvoKeyboard* pKeyboard = nullptr;                   // 33
		IZelvoCursor* pCursor = nullptr;                       // 34
		IZelvoConsole* pConsole = nullptr;                     // 35
		IZelvoScene* pScene = nullptr;                         // 36
		IZelvoImageEncoder* pImageEncoder = nullptr;           // 37
		IZelvoImageDecoder* pImageDecoder = nullptr;           // 38
		IZelvoWindow* pWindow = nullptr;                       // 39
		IZelvoUserAction* pUserAction = nullptr;               // 40
		IZelvoAssetMonitor* pAssetMonitor = nullptr;           // 41
		IZelvoProfiler* pProfiler = nullptr;                   // 42
		IZelvoResource* pResource = nullptr;                   // 43
		IZelvoSystem* pSystem = nullptr;                       // 44
		IZelvoLogger* pLogger = nullptr;                       // 45
		IZelvoLicenseManager* pLicenseManager = nullptr;       // 46
		IZelvoEmpty* pEmpty = nullptr;                         // 47
	};

	namespace detail
	{
		// Set from the end of the constructor to the end of the destructor.
		extern std::atomic<EngineCore*> g_engine;

		[[nodiscard]] inline EngineCore* GetEngineCore() noexcept
		{
			return g_engine.load(std::memory_order_acquire);
		}
	}

	// True while the engine object exists.
	[[nodiscard]] bool IsEngineActive() noexcept;

	// The engine notification box ("Engine notification"); returns when it is closed. Without a display the
	// text goes to standard error.
	void NotifyEngineError(StringView text);
}

// The component in the slot of that name, typed by its interface: ZELVO_ENGINE(Renderer).
#define ZELVO_ENGINE(COMPONENT) (::zlv::detail::GetEngineCore()->p##COMPONENT)

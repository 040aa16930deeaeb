#pragma once
// The engine's components, one row each, in slot order. The engine object's slots, the order in which they are made
// and the order in which they are destroyed (both slot order, see EngineCore) and each back end's choice of class all
// come from this list: a new component is one row here plus its own files.
//
// X(slot, class, null class): the slot p<slot> holds an IZelvo<slot>. <class> serves the OpenGL 4 back end, <null
// class> the Headless one; a component with one class for both names it twice. Each class makes its objects in its
// own source with ZELVO_COMPONENT_CLASS(slot, class).
#define ZELVO_COMPONENTS(X) \
	X(Addon,             CAddon,             CAddon) \
	X(Script,            CScript,            CScript) \
	X(Effect,            CEffect,            CEffect) \
	X(Asset,             CAsset,             CAsset) \
	X(PrimitiveMesh,     CPrimitiveMesh,     CPrimitiveMesh) \
	X(Print,             CPrint,             CPrint) \
	X(GUI,               CGUI,               CGUI) \
	X(Font,              CFont,              CFont_Null) \
	X(Model,             CModel,             CModel) \
	X(ScreenCapture,     CScreenCapture,     CScreenCapture) \
	X(Renderer3D,        CRenderer3D_GL4,    CRenderer3D_Null) \
	X(Renderer2D,        CRenderer2D_GL4,    CRenderer2D_Null) \
	X(Mesh,              CMesh_GL4,          CMesh_Null) \
	X(Shader,            CShader_GL4,        CShader_Null) \
	X(Texture,           CTexture_GL4,       CTexture_Null) \
	X(Renderer,          CRenderer_GL4,      CRenderer_Null) \
	X(TextToSpeech,      CTextToSpeech,      CTextToSpeech) \
	X(Audio,             CAudio,             CAudio) \
	X(FFT,               CFFT,               CFFT) \
	X(AudioEncoder,      CAudioEncoder,      CAudioEncoder) \
	X(AudioDecoder,      CAudioDecoder,      CAudioDecoder) \
	X(AudioCodec,        CAudioCodec,        CAudioCodec) \
	X(SoundFont,         CSoundFont,         CSoundFont) \
	X(Network,           CNetwork,           CNetwork) \
	X(ToastNotification, CToastNotification, CToastNotification) \
	X(DragDrop,          CDragDrop,          CDragDrop) \
	X(Clipboard,         CClipboard,         CClipboard) \
	X(TextInput,         CTextInput,         CTextInput) \
	X(Pentablet,         CPentablet,         CPentablet) \
	X(Gamepad,           CGamepad,           CGamepad) \
	X(XInput,            CXInput,            CXInput) \
	X(Mouse,             CMouse,             CMouse) \
	X(Keyboard,          CKeyboard,          CKeyboard) \
	X(Cursor,            CCursor,            CCursor_Null) \
	X(Console,           CConsole,           CConsole) \
	X(Scene,             CScene,             CScene) \
	X(ImageEncoder,      CImageEncoder,      CImageEncoder) \
	X(ImageDecoder,      CImageDecoder,      CImageDecoder) \
	X(Window,            CWindow,            CWindow_Null) \
	X(UserAction,        CUserAction,        CUserAction) \
	X(AssetMonitor,      CAssetMonitor,      CAssetMonitor) \
	X(Profiler,          CProfiler,          CProfiler) \
	X(Resource,          CResource,          CResource) \
	X(System,            CSystem,            CSystem) \
	X(Logger,            CLogger,            CLogger) \
	X(LicenseManager,    CLicenseManager,    CLicenseManager) \
	X(Empty,             CEmpty,             CEmpty)

namespace zlv
{
#define ZELVO_DECLARE_COMPONENT(SLOT, CLASS, NULL_CLASS) \
	class IZelvo##SLOT;                                  \
	class CLASS;                                         \
	class NULL_CLASS;
	ZELVO_COMPONENTS(ZELVO_DECLARE_COMPONENT)
#undef ZELVO_DECLARE_COMPONENT

	namespace detail
	{
		// One pair per class, picked by the type of a null tag: the engine object knows the classes by name only.
#define ZELVO_DECLARE_COMPONENT_FACTORY(SLOT, CLASS, NULL_CLASS)              \
	[[nodiscard]] IZelvo##SLOT* NewComponent(CLASS*);                         \
	void DeleteComponent(CLASS*, IZelvo##SLOT* component) noexcept;           \
	[[nodiscard]] IZelvo##SLOT* NewComponent(NULL_CLASS*);                    \
	void DeleteComponent(NULL_CLASS*, IZelvo##SLOT* component) noexcept;
		ZELVO_COMPONENTS(ZELVO_DECLARE_COMPONENT_FACTORY)
#undef ZELVO_DECLARE_COMPONENT_FACTORY
	}
}

// At the end of the source of a component class, outside any namespace: how the engine object makes and destroys
// one. A slot or class that is not in the table above does not compile.
#define ZELVO_COMPONENT_CLASS(SLOT, CLASS)                                                         \
	::zlv::IZelvo##SLOT* ::zlv::detail::NewComponent(::zlv::CLASS*)                              \
	{                                                                                              \
		return new ::zlv::CLASS;                                                                   \
	}                                                                                              \
	void ::zlv::detail::DeleteComponent(::zlv::CLASS*, ::zlv::IZelvo##SLOT* component) noexcept \
	{                                                                                              \
		delete component;                                                                          \
	}

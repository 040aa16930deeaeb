#pragma once
// The registration groups, one per script type or API family, in the order the script host runs them
// (BindingOrder.cpp). Each takes the script engine and applies its table; a rejected row throws EngineError.
#include <span>
#include "script/bindings/BindFunction.hpp"
#include "script/bindings/Registration.hpp"

namespace zlv::ScriptBinding
{
	void BindArray(asIScriptEngine* engine); // 1: the template type Array<T> and its funcdef less
	void BindGrid(asIScriptEngine* engine); // 2: the template type Grid<T>
	void BindAllTypes(asIScriptEngine* engine); // 3: every other type, enum and typedef, declared without members
	void BindYesNo(asIScriptEngine* engine); // 4: the yes/no flag namespaces
	void BindNamedParameter(asIScriptEngine* engine); // 5: the named parameters of namespace Arg
	void BindUtility(asIScriptEngine* engine); // 6: numeric utility functions and std::swap
	void BindChar32(asIScriptEngine* engine); // 7: char32 operators and character classification
	void BindString(asIScriptEngine* engine); // 8: the string factory and String
	void BindNone(asIScriptEngine* engine); // 9: None_t and the constants none and unspecified
	void BindOptional(asIScriptEngine* engine); // 10: Optional<T>
	void BindFloatingPoint(asIScriptEngine* engine); // 11: floating-point classification
	void BindBitCast(asIScriptEngine* engine); // 12: bit casts between floating-point and integer
	void BindParse(asIScriptEngine* engine); // 13: parsing functions
	void BindDuration(asIScriptEngine* engine); // 14: Duration
	void BindDate(asIScriptEngine* engine); // 15: Date
	void BindDateTime(asIScriptEngine* engine); // 16: DateTime
	void BindTime(asIScriptEngine* engine); // 17: namespace Time
	void BindStopwatch(asIScriptEngine* engine); // 18: Stopwatch
	void BindVariableSpeedStopwatch(asIScriptEngine* engine); // 19: VariableSpeedStopwatch
	void BindTimer(asIScriptEngine* engine); // 20: Timer
	void BindProfiler(asIScriptEngine* engine); // 21: namespace Profiler
	void BindMillisecClock(asIScriptEngine* engine); // 22: MillisecClock
	void BindMicrosecClock(asIScriptEngine* engine); // 23: MicrosecClock
	void BindRDTSCClock(asIScriptEngine* engine); // 24: RDTSCClock
	void BindTextEncoding(asIScriptEngine* engine); // 25: enum TextEncoding
	void BindOpenMode(asIScriptEngine* engine); // 26: enum OpenMode
	void BindTextReader(asIScriptEngine* engine); // 27: TextReader
	void BindTextWriter(asIScriptEngine* engine); // 28: TextWriter and TextWriterBuffer
	void BindINI(asIScriptEngine* engine); // 29: INI
	void BindSpecialFolder(asIScriptEngine* engine); // 30: enum SpecialFolder
	void BindCopyOption(asIScriptEngine* engine); // 31: enum CopyOption
	void BindFileSystem(asIScriptEngine* engine); // 32: namespace FileSystem
	void BindResource(asIScriptEngine* engine); // 33: the function Resource
	void BindMathConstants(asIScriptEngine* engine); // 34: mathematical constants
	void BindMath(asIScriptEngine* engine); // 35: namespace Math
	void BindEasing(asIScriptEngine* engine); // 36: easing functions
	void BindPeriodic(asIScriptEngine* engine); // 37: namespace Periodic
	void BindPrimeNumber(asIScriptEngine* engine); // 38: prime-number functions
	void BindColor(asIScriptEngine* engine); // 39: Color
	void BindColorF(asIScriptEngine* engine); // 40: ColorF
	void BindHSV(asIScriptEngine* engine); // 41: HSV
	void BindPalette(asIScriptEngine* engine); // 42: namespace Palette
	void BindPoint(asIScriptEngine* engine); // 43: Point
	void BindVec2(asIScriptEngine* engine); // 44: Vec2
	void BindFloat2(asIScriptEngine* engine); // 45: Float2
	void BindVec3(asIScriptEngine* engine); // 46: Vec3
	void BindFloat3(asIScriptEngine* engine); // 47: Float3
	void BindVec4(asIScriptEngine* engine); // 48: Vec4
	void BindFloat4(asIScriptEngine* engine); // 49: Float4
	void BindCircular(asIScriptEngine* engine); // 50: Circular
	void BindOffsetCircular(asIScriptEngine* engine); // 51: OffsetCircular
	void BindMat3x2(asIScriptEngine* engine); // 52: Mat3x2
	void BindTriangleIndex(asIScriptEngine* engine); // 53: TriangleIndex
	void BindBezier2(asIScriptEngine* engine); // 54: Bezier2
	void BindBezier3(asIScriptEngine* engine); // 55: Bezier3
	void BindLine(asIScriptEngine* engine); // 56: Line
	void BindRect(asIScriptEngine* engine); // 57: Rect
	void BindRectF(asIScriptEngine* engine); // 58: RectF
	void BindCircle(asIScriptEngine* engine); // 59: Circle
	void BindEllipse(asIScriptEngine* engine); // 60: Ellipse
	void BindTriangle(asIScriptEngine* engine); // 61: Triangle
	void BindQuad(asIScriptEngine* engine); // 62: Quad
	void BindRoundRect(asIScriptEngine* engine); // 63: RoundRect
	void BindPolygon(asIScriptEngine* engine); // 64: Polygon
	void BindLineString(asIScriptEngine* engine); // 65: LineString
	void BindSpline2D(asIScriptEngine* engine); // 66: Spline2D
	void BindLineStyleParameters(asIScriptEngine* engine); // 67: LineStyleParameters
	void BindLineStyle(asIScriptEngine* engine); // 68: LineStyle
	void BindShape2D(asIScriptEngine* engine); // 69: Shape2D
	void BindFloatRect(asIScriptEngine* engine); // 70: FloatRect
	void BindInterpolation(asIScriptEngine* engine); // 71: interpolation functions
	void BindInput(asIScriptEngine* engine); // 72: Input
	void BindKeyboard(asIScriptEngine* engine); // 73: namespace Keyboard
	void BindMouse(asIScriptEngine* engine); // 74: namespace Mouse
	void BindXInput(asIScriptEngine* engine); // 75: XInput
	void BindImageFormat(asIScriptEngine* engine); // 76: enum ImageFormat
	void BindImage(asIScriptEngine* engine); // 77: Image and its enums
	void BindTexturePixelFormat(asIScriptEngine* engine); // 78: enum TexturePixelFormat
	void BindTextureFormat(asIScriptEngine* engine); // 79: TextureFormat
	void BindTextureDesc(asIScriptEngine* engine); // 80: enum TextureDesc
	void BindTexture(asIScriptEngine* engine); // 81: Texture
	void BindTextureRegion(asIScriptEngine* engine); // 82: TextureRegion
	void BindTexturedQuad(asIScriptEngine* engine); // 83: TexturedQuad
	void BindTexturedCircle(asIScriptEngine* engine); // 84: TexturedCircle
	void BindTexturedRoundRect(asIScriptEngine* engine); // 85: TexturedRoundRect
	void BindDynamicTexture(asIScriptEngine* engine); // 86: DynamicTexture
	void BindVideoTexture(asIScriptEngine* engine); // 87: VideoTexture
	void BindFontStyle(asIScriptEngine* engine); // 88: enum FontStyle
	void BindTypeface(asIScriptEngine* engine); // 89: enum Typeface
	void BindFontMethod(asIScriptEngine* engine); // 90: enum FontMethod
	void BindTextStyle(asIScriptEngine* engine); // 91: TextStyle
	void BindFont(asIScriptEngine* engine); // 92: Font
	void BindDrawableText(asIScriptEngine* engine); // 93: DrawableText
	void BindTransformer2D(asIScriptEngine* engine); // 94: Transformer2D and enum Transformer2D::Target
	void BindScopedViewport2D(asIScriptEngine* engine); // 95: ScopedViewport2D
	void BindCamera2DParameters(asIScriptEngine* engine); // 96: Camera2DParameters
	void BindCameraControl(asIScriptEngine* engine); // 97: enum CameraControl
	void BindCamera2D(asIScriptEngine* engine); // 98: Camera2D
	void BindEmoji(asIScriptEngine* engine); // 99: Emoji
	void BindIcon(asIScriptEngine* engine); // 100: Icon
	void BindAudioFormat(asIScriptEngine* engine); // 101: enum AudioFormat
	void BindGMInstrument(asIScriptEngine* engine); // 102: enum GMInstrument
	void BindPianoKey(asIScriptEngine* engine); // 103: enum PianoKey
	void BindWaveSample(asIScriptEngine* engine); // 104: WaveSample
	void BindWave(asIScriptEngine* engine); // 105: Wave
	void BindMixBus(asIScriptEngine* engine); // 106: enum MixBus
	void BindAudio(asIScriptEngine* engine); // 107: Audio
	void BindGlobalAudio(asIScriptEngine* engine); // 108: namespace GlobalAudio
	void BindRandom(asIScriptEngine* engine); // 109: random-number functions
	void BindPrint(asIScriptEngine* engine); // 110: Print
	void BindPutText(asIScriptEngine* engine); // 111: PutText
	void BindThreading(asIScriptEngine* engine); // 112: namespace Threading
	void BindUserAction(asIScriptEngine* engine); // 113: namespace UserAction
	void BindSystem(asIScriptEngine* engine); // 114: namespace System
	void BindWindowStyle(asIScriptEngine* engine); // 115: enum WindowStyle
	void BindWindow(asIScriptEngine* engine); // 116: namespace Window
	void BindMonitor(asIScriptEngine* engine); // 117: monitor queries in namespace System
	void BindCursorStyle(asIScriptEngine* engine); // 118: enum CursorStyle
	void BindCursor(asIScriptEngine* engine); // 119: namespace Cursor
	void BindGraphics(asIScriptEngine* engine); // 120: namespace Graphics
	void BindGraphics2D(asIScriptEngine* engine); // 121: namespace Graphics2D
	void BindResizeMode(asIScriptEngine* engine); // 122: enum ResizeMode
	void BindScene(asIScriptEngine* engine); // 123: namespace Scene
	void BindTextInputMode(asIScriptEngine* engine); // 124: enum TextInputMode
	void BindTextInput(asIScriptEngine* engine); // 125: namespace TextInput
	void BindTextEditState(asIScriptEngine* engine); // 126: TextEditState
	void BindLicenseInfo(asIScriptEngine* engine); // 127: LicenseInfo
	void BindLicenseManager(asIScriptEngine* engine); // 128: namespace LicenseManager
	void BindSimpleGUI(asIScriptEngine* engine); // 129: namespace SimpleGUI
	void BindLanguageCode(asIScriptEngine* engine); // 130: enum LanguageCode
	void BindTextToSpeech(asIScriptEngine* engine); // 131: namespace TextToSpeech
	void BindSay(asIScriptEngine* engine); // 132: Say
	void BindDialog(asIScriptEngine* engine); // 133: namespace Dialog

	// Every group above, in registration order.
	[[nodiscard]] std::span<const BindFunction> RegistrationOrder() noexcept;
}

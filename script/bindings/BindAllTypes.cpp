#include "script/bindings/Bindings.hpp"
#include "script/bindings/CameraTypes.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/TriangleIndexTypes.hpp"
#include "zlv/DrawableText.hpp"
#include "zlv/Font.hpp"
#include "zlv/Graphics2D.hpp"
#include "zlv/LicenseManager.hpp"
#include "zlv/SimpleGUI.hpp"
#include "zlv/String.hpp"
#include "zlv/DynamicTexture.hpp"
#include "zlv/Emoji.hpp"
#include "zlv/Texture.hpp"
#include "zlv/TextureRegion.hpp"
#include "zlv/TexturedCircle.hpp"
#include "zlv/TexturedQuad.hpp"
#include "zlv/TexturedRoundRect.hpp"

// Declares the script types up front, without members, so that every later group can name any of them.
//
// A value type that is not plain data, and every reference type, is declared by the group that registers its
// behaviours: declared without them, the script engine rejects its whole configuration. The group adds its row here
// when it gets them; every such type has its row now.
namespace zlv::ScriptBinding
{
	void BindAllTypes(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    Namespace("Arg"),
		    PodType<Arg::topLeft_>("topLeft_"),
		    PodType<Arg::center_>("center_"),
		    PodType<Arg::sampleRate_>("sampleRate_"),
		    PodType<Arg::topLeft_Vec2>("topLeft_Vec2"),
		    PodType<Arg::center_Vec2>("center_Vec2"),
		    PodType<Arg::sampleRate_uint32>("sampleRate_uint32"),
		    Namespace(""),

		    // Markers.
		    PodType<Print_impl>("Print_impl"),
		    PodType<Say_impl>("Say_impl"),
		    PodType<XInput_helper>("XInput_helper"),

		    // Plain values of floating-point members.
		    PodType<Duration>("Duration"),
		    PodType<ColorF>("ColorF"),
		    PodType<HSV>("HSV"),
		    PodType<Float2>("Float2"),
		    PodType<Vec2>("Vec2"),
		    PodType<Float3>("Float3"),
		    PodType<Vec3>("Vec3"),
		    PodType<Float4>("Float4"),
		    PodType<Vec4>("Vec4"),
		    PodType<Circular>("Circular"),
		    PodType<OffsetCircular>("OffsetCircular"),
		    PodType<Mat3x2>("Mat3x2"),
		    PodType<Bezier2>("Bezier2"),
		    PodType<Bezier3>("Bezier3"),
		    PodType<Line>("Line"),
		    PodType<RectF>("RectF"),
		    PodType<Circle>("Circle"),
		    PodType<Ellipse>("Ellipse"),
		    PodType<Triangle>("Triangle"),
		    PodType<Quad>("Quad"),
		    PodType<RoundRect>("RoundRect"),
		    PodType<FloatRect>("FloatRect"),
		    PodType<WaveSample>("WaveSample"),
		    PodType<XInputVibration>("XInputVibration"),
		    // The camera's numbers and its control flags as a ninth double, with a constructor giving the defaults.
		    PodType<ScriptCamera2DParameters>("Camera2DParameters"),

		    // Plain values of integer members.
		    PodType<ScriptNone>("None_t"),
		    PodType<Date>("Date"),
		    PodType<DateTime>("DateTime"),
		    PodType<Color>("Color"),
		    PodType<Point>("Point"),
		    PodType<ScriptTriangleIndex>("TriangleIndex"),
		    PodType<Rect>("Rect"),
		    PodType<Input>("Input"),
		    PodType<TextureFormat>("TextureFormat"),
		    PodType<Icon>("Icon"),
		    PodType<AudioFileStreaming>("AudioFileStreaming"),

		    // The character type.
		    PodType<ScriptChar32>("char32"),

		    // Values owning memory, with their behaviours bound here.
		    ValueType<String>("String"),
		    ValueType<TextReader>("TextReader"),
		    ValueType<TextWriter>("TextWriter"),
		    ValueType<ScriptOptional>("Optional<class T>", asOBJ_TEMPLATE),
		    ValueType<INI>("INI"),
		    ValueType<Polygon>("Polygon"),
		    ValueType<LineString>("LineString"),
		    ValueType<Spline2D>("Spline2D"),
		    ValueType<Shape2D>("Shape2D"),

		    // Plain data of mixed members.
		    PodType<XInput_impl>("XInput_impl"),

		    // Stream buffers, with their behaviours in the TextWriter, Print and Say groups.
		    RefType("TextWriterBuffer"),
		    RefType("PrintBuffer"),
		    RefType("SayBuffer"),

		    // A scoped reference: scripts hold it only as a variable, released at the end of its scope.
		    RefType("Transformer2D", asOBJ_SCOPED),

		    // Time-keeping values with a constructor, a destructor and a copying assignment, bound by their groups.
		    ValueType<Stopwatch>("Stopwatch"),
		    ValueType<VariableSpeedStopwatch>("VariableSpeedStopwatch"),
		    // The engine's Timer needs a span to be built; scripts build one without (a zero span).
		    ValueType<Timer>("Timer", asOBJ_APP_CLASS_CONSTRUCTOR),
		    ValueType<MillisecClock>("MillisecClock"),
		    ValueType<MicrosecClock>("MicrosecClock"),
		    ValueType<RDTSCClock>("RDTSCClock"),

		    // Small values of mixed members that travel through memory, with their behaviours bound by their groups.
		    ValueType<ScriptLineStyle>("LineStyle"),
		    ValueType<ScriptLineStyleParameters>("LineStyleParameters"),

		    // Values owning memory, with their behaviours bound by their groups.
		    ValueType<TextEditState>("TextEditState"),
		    ValueType<LicenseInfo>("LicenseInfo"),
		    ValueType<Wave>("Wave"),
		    ValueType<Audio>("Audio"),
		    ValueType<Image>("Image"),
		    ValueType<Font>("Font"),

		    // A plain decoration value whose members start at their defaults.
		    ValueType<TextStyle>("TextStyle"),

		    // Texture handles and the values holding one, with their behaviours bound by the texture groups.
		    ValueType<Texture>("Texture"),
		    ValueType<TextureRegion>("TextureRegion"),
		    ValueType<TexturedQuad>("TexturedQuad"),
		    ValueType<TexturedCircle>("TexturedCircle"),
		    ValueType<TexturedRoundRect>("TexturedRoundRect"),
		    ValueType<DynamicTexture>("DynamicTexture"),
		    ValueType<VideoTexture>("VideoTexture"),
		    // A font and a text shaped with it, with its behaviours bound by the text group.
		    ValueType<DrawableText>("DrawableText"),
		    // A scoped state value: a constructor and a destructor, neither copy nor assignment.
		    ValueType<ScopedViewport2D>("ScopedViewport2D"),
		    // The 2D camera with its key tests: copied by its constructor only, never assigned (its group binds no
		    // assignment); declared here because the transformer group adds its createTransformer first.
		    ValueType<Camera2D>("Camera2D"),
		    // The code points of one emoji, with their behaviours bound by the emoji group.
		    ValueType<Emoji>("Emoji"),

		    // Enums; their values come with the group that owns each.
		    Enum("TextEncoding"),
		    Enum("OpenMode"),
		    Enum("SpecialFolder"),
		    Enum("CopyOption"),
		    Enum("WindowStyle"),
		    Enum("CursorStyle"),
		    Enum("ResizeMode"),
		    Enum("TextInputMode"),
		    Enum("LanguageCode"),
		    Enum("TextureDesc"),
		    Enum("TexturePixelFormat"),
		    Enum("FontStyle"),
		    Enum("Typeface"),
		    Enum("FontMethod"),
		    Enum("ImageFormat"),
		    Enum("AdaptiveThresholdMethod"),
		    Enum("BorderType"),
		    Enum("FloodFillConnectivity"),
		    Enum("InterpolationAlgorithm"),
		    Enum("AudioFormat"),
		    Enum("GMInstrument"),
		    Enum("PianoKey"),
		    Enum("MixBus"),
		    Enum("CameraControl"),

		    Typedef("size_t", "uint64"),
		    Typedef("GlyphIndex", "uint32"),
		};
		Apply(engine, rows);
	}
}

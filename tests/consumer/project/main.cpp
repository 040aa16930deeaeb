// A program outside the engine's tree, built with find_package(Zelvo) and <Zelvo.hpp> alone: it uses a name from
// every module, and draws Japanese text and an emoji with the engine's own fonts, which it never embedded itself.
#include <Zelvo.hpp>
#include <angelscript.h>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
	// Before start-up, as the engine requires: the text is drawn and read back from the window.
	[[maybe_unused]] const bool g_renderer = (zlv::SetEngineOption(zlv::EngineOption::Renderer::OpenGL), true);

	int g_failures = 0;

	void Check(const bool ok, const std::string& what)
	{
		if (!ok)
		{
			std::printf("consumer: FAILED %s\n", what.c_str());
			++g_failures;
		}
	}

	// Pixels of the rectangle the predicate accepts.
	template <class Predicate>
	int CountPixels(const zlv::Image& image, const zlv::Rect& area, Predicate predicate)
	{
		int count = 0;
		for (int y = area.y; y < (area.y + area.h); ++y)
		{
			for (int x = area.x; x < (area.x + area.w); ++x)
			{
				count += predicate(image[y][x]) ? 1 : 0;
			}
		}
		return count;
	}

	void CheckText()
	{
		using namespace zlv;
		const String text = TextCodec::FromUTF8("Zelvo \xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0");
		Check((text.size() == 9) && (TextCodec::ToUTF8(text) == "Zelvo \xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0"),
		      "TextCodec round trip");
		const String formatted = Format(U"answer=", ParseInt<int32>(U"42"), U" half=", ParseFloat<double>(U"0.5"));
		Check(formatted == U"answer=42 half=0.5", "Format/Parse gave " + formatted.toUTF8());
		bool threw = false;
		try
		{
			(void)ParseInt<int32>(U"12x");
		}
		catch (const ParseError&)
		{
			threw = true;
		}
		Check(threw, "ParseInt accepted trailing garbage");
		// The program's own embedded file, beside the engine's.
		TextReader reader{U"//assets/greeting.txt"};
		Check(reader.readAll() == U"a file of the program itself\n", "the program's own resource");
		Check(FileSystem::IsResource(U"//engine/font/min/zelvo-min.woff"), "the engine's fallback font resource");
	}

	// One name from each of the other modules, each doing a little real work.
	void CheckModules()
	{
		using namespace zlv;
		// geometry
		const Circle circle{Vec2{10, 10}, 5};
		Check(circle.intersects(Vec2{12, 10}) && !circle.intersects(Vec2{20, 10}), "Circle::intersects");
		const Mat4x4 view = Mat4x4::LookAt(Vec3{0, 0, -5}, Vec3{0, 0, 0});
		Check(!(view == Mat4x4::Identity()), "Mat4x4::LookAt");
		// image
		Image image{Point{4, 2}, Color{10, 20, 30}};
		Check((image.width() == 4) && (image[1][3] == Color{10, 20, 30}), "Image");
		// graphics
		const Texture texture{image};
		Check(!texture.isEmpty() && (texture.size() == Point{4, 2}), "Texture from an image");
		// renderer: a mesh and the 3D camera
		const Mesh mesh{MeshGeometry::Box(Float3{0, 0, 0}, Float3{1, 1, 1})};
		Check(!mesh.isEmpty(), "Mesh from MeshGeometry::Box");
		Graphics3D::SetCameraTransform(view * Mat4x4::PerspectiveFov(1.0, 4.0 / 3.0, 0.1, 100.0), Vec3{0, 0, -5});
		// window
		Window::SetTitle(U"Zelvo consumer");
		Check(Window::GetTitle() == U"Zelvo consumer", "Window::SetTitle");
		// audio: a tone through the mixer
		const Wave wave{Duration{0.1}, WaveSample{0.25f}};
		Check(wave.size() == (Wave::DefaultSampleRate / 10), "Wave of 0.1 s");
		const Audio audio{wave};
		Check(!audio.isEmpty() && (audio.samples() == wave.size()), "Audio from a wave");
		Check(GlobalAudio::GetVolume() == 1.0, "GlobalAudio::GetVolume");
	}

	// One call of each desktop, 3D and service header the engine exports beside the modules.
	void CheckServices()
	{
		using namespace zlv;
		Clipboard::SetText(U"consumer clip");
		String clip;
		Check(Clipboard::GetText(clip) && (clip == U"consumer clip"), "Clipboard round trip gave " + clip.toUTF8());
		Check(!DragDrop::HasNewFilePaths(), "DragDrop::HasNewFilePaths before any drop");
		ToastNotification::Clear();
		Check(!Pentablet::GetState().hasPressure, "Pentablet::GetState without a tablet");
		Check(PrimitiveMesh::Get(PrimitiveMeshType::Box).num_triangles() == 12, "PrimitiveMesh::Get(Box)");
		Check(Model{U"no-such-model.obj"}.isEmpty(), "Model of a missing file");
		Check(!Addon::IsRegistered(U"none"), "Addon::IsRegistered");
		Check(Effect{1.0}.num_effects() == 0, "Effect::num_effects");
		Check(!LicenseManager::EnumLicenses().empty(), "LicenseManager::EnumLicenses");
		Check(!ImageDecoder::Enum().empty(), "ImageDecoder::Enum");
		Check(!ScreenCapture::GetScreenshotDirectory().empty(), "ScreenCapture::GetScreenshotDirectory");
		Check(!Print.getFont().isEmpty(), "Print.getFont");
		(void)Profiler::GetStat();
		(void)Scene::GetTextureFilter();
	}

	void CheckEngineFonts()
	{
		using namespace zlv;
		Check(Font::IsAvailable(Typeface::CJK_Regular_JP), "Typeface::CJK_Regular_JP is not available");
		Check(Font::IsAvailable(Typeface::ColorEmoji), "Typeface::ColorEmoji is not available");
		// Kanji the engine's small fallback font does not hold.
		const String kanji = U"漢字語";
		const Font jp{FontMethod::Bitmap, 48, Typeface::CJK_Regular_JP};
		Check(jp.hasGlyph(U'漢') && jp.hasGlyph(U'語'), "the CJK font lacks kanji (the fallback font was used)");
		const Texture apple{Emoji{U"🍎"}};
		Check(!apple.isEmpty(), "the emoji texture is empty");

		Scene::SetBackground(ColorF{0, 0, 0});
		const std::string shot = std::string{std::getenv("XDG_CACHE_HOME") ? std::getenv("XDG_CACHE_HOME") : "/tmp"} +
		                         "/zelvo-consumer-shot.png";
		for (int frame = 0; frame < 3; ++frame)
		{
			jp(kanji).draw(20, 20, Palette::White);
			apple.resized(96).draw(300, 20);
			if (frame == 1)
			{
				ScreenCapture::SaveCurrentFrame(TextCodec::FromUTF8(shot));
			}
			if (!System::Update())
			{
				Check(false, "System::Update ended the loop");
				return;
			}
		}
		const Image frame{TextCodec::FromUTF8(shot)};
		Check(frame.width() >= 400, "no screenshot");
		if (frame.width() < 400)
		{
			return;
		}
		// Three 48-pixel kanji: many light pixels, and dark gaps between the strokes.
		const Rect textArea{20, 20, 3 * 48, 60};
		const int lit = CountPixels(frame, textArea, [](Color c) { return (c.r > 160) && (c.g > 160) && (c.b > 160); });
		const int dark = CountPixels(frame, textArea, [](Color c) { return (c.r < 60) && (c.g < 60) && (c.b < 60); });
		Check((lit > 800) && (dark > 2000), "Japanese text: " + std::to_string(lit) + " lit and " +
		                                        std::to_string(dark) + " dark pixels");
		// The apple is red: a colour emoji, not a monochrome outline.
		const Rect emojiArea{300, 20, 96, 96};
		const int red = CountPixels(frame, emojiArea, [](Color c) { return (c.r > 150) && (c.g < 90) && (c.b < 90); });
		Check(red > 1000, "emoji: " + std::to_string(red) + " red pixels");
		std::printf("consumer: text %d lit, %d dark; emoji %d red\n", lit, dark, red);
		const int outside = CountPixels(frame, Rect{500, 20, 96, 96}, [](Color c) { return (c.r + c.g + c.b) > 30; });
		Check(outside == 0, "pixels drawn where nothing was");
	}
}

namespace
{
	// A script compiled by the engine and run with the library's own API, which Zelvo::zelvo brings along.
	void CheckScript()
	{
		using namespace zlv;
		const ScriptID id = Script::CreateFromCode(U"int add(int a, int b) { return a + b; }");
		Check(Script::Compiled(id), "a script from code compiles");
		AngelScript::asIScriptFunction* add = Script::GetFunction(id, U"int add(int, int)");
		AngelScript::asIScriptContext* context = Script::GetModule(id)->context;
		Check((add != nullptr) && (context != nullptr), "the script's function and context");
		if ((add != nullptr) && (context != nullptr))
		{
			context->Prepare(add);
			context->SetArgDWord(0, 20);
			context->SetArgDWord(1, 22);
			const bool finished = (context->Execute() == AngelScript::asEXECUTION_FINISHED);
			Check(finished && (context->GetReturnDWord() == 42), "add(20, 22) in the script");
			context->Unprepare();
		}
		Script::Release(id);
	}
}

void Main()
{
	CheckText();
	CheckModules();
	CheckServices();
	CheckScript();
	CheckEngineFonts();
	if (g_failures == 0)
	{
		std::puts("consumer: ok");
	}
	std::fflush(stdout);
}

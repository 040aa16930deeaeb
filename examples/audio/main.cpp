// Audio: a tone synthesised sample by sample into a Wave, and notes of the engine's General MIDI sound font
// (GMInstrument). Keys A S D F G H J K (or a click on a key) play a C major scale on the chosen instrument; Space
// plays the tone again.
#include <Zelvo.hpp>
#include <cmath>
#include <cstdlib>

namespace
{
	// Half a second of 440 Hz with a little of its third harmonic, fading out so that it ends without a click.
	zlv::Wave MakeTone()
	{
		using namespace zlv;
		Wave wave{Duration{0.5}};
		for (size_t i = 0; i < wave.size(); ++i)
		{
			const double t = static_cast<double>(i) / wave.sampleRate();
			const double s = (0.4 * std::sin(Math::TwoPi * 440 * t)) + (0.15 * std::sin(Math::TwoPi * 1320 * t));
			wave[i] = WaveSample{static_cast<float>(s)};
		}
		wave.fadeOut(wave.size() / 2);
		return wave;
	}

	// One note per key of the scale. Each note is rendered from the sound font when it is made: make them when the
	// instrument changes, not every frame.
	zlv::Array<zlv::Audio> MakeNotes(const zlv::GMInstrument instrument)
	{
		using namespace zlv;
		const uint8 scale[] = {PianoKey::C4, PianoKey::D4, PianoKey::E4, PianoKey::F4,
		                       PianoKey::G4, PianoKey::A4, PianoKey::B4, PianoKey::C5};
		Array<Audio> notes;
		for (const uint8 key : scale)
		{
			notes.push_back(Audio{instrument, key, Duration{0.6}});
		}
		return notes;
	}
}

void Main()
{
	using namespace zlv;

	Window::Resize(640, 480);
	Window::SetTitle(U"Zelvo example: audio");
	Scene::SetBackground(ColorF{0.15, 0.16, 0.2});

	const Wave toneWave = MakeTone();
	const Audio tone{toneWave};
	tone.playOneShot();

	// The first 10 ms of the tone, drawn as a line across the panel.
	const Rect panel{20, 60, 600, 140};
	Array<Vec2> points;
	const size_t shown = toneWave.sampleRate() / 100;
	for (size_t i = 0; i < shown; ++i)
	{
		points.push_back(Vec2{panel.x + (panel.w * static_cast<double>(i) / shown),
		                      panel.centerY() - (toneWave[i].left * panel.h * 0.8)});
	}
	const LineString waveform{points};

	const Array<GMInstrument> instruments{GMInstrument::Piano1, GMInstrument::Marimba, GMInstrument::Violin};
	const Array<String> instrumentNames{U"Piano", U"Marimba", U"Violin"};
	size_t instrumentIndex = 0;
	Array<Audio> notes = MakeNotes(instruments[instrumentIndex]);

	const Input keys[] = {KeyA, KeyS, KeyD, KeyF, KeyG, KeyH, KeyJ, KeyK};
	const String labels = U"ASDFGHJK";
	const Font font{20};

	// ZELVO_EXAMPLE_SCREENSHOT=<file.png>: save the third frame there and quit (the README's pictures, the tests).
	const char* screenshot = std::getenv("ZELVO_EXAMPLE_SCREENSHOT");

	while (System::Update())
	{
		font(U"Space: the synthesised tone    A–K: notes of the sound font").draw(20, 20, Palette::White);
		panel.draw(Palette::Darkslategray);
		waveform.draw(2, Palette::Yellow);
		if (KeySpace.down())
		{
			tone.playOneShot();
		}

		if (SimpleGUI::HorizontalRadioButtons(instrumentIndex, instrumentNames, Vec2{20, 215}, 120))
		{
			notes = MakeNotes(instruments[instrumentIndex]);
		}

		for (size_t i = 0; i < notes.size(); ++i)
		{
			const Rect key{20 + static_cast<int32>(i) * 75, 280, 72, 180};
			if (keys[i].down() || key.leftClicked())
			{
				notes[i].playOneShot();
			}
			const bool held = keys[i].pressed() || (key.mouseOver() && MouseL.pressed());
			key.draw(held ? Palette::Skyblue : Palette::White);
			font(labels.substr(i, 1)).drawAt(key.centerX(), key.bottomY() - 20, Palette::Black);
		}

		if (screenshot && (Scene::FrameCount() == 3))
		{
			ScreenCapture::SaveCurrentFrame(FileSystem::FullPath(TextCodec::FromUTF8(screenshot)));
		}
		else if (screenshot && (Scene::FrameCount() > 3))
		{
			break;
		}
	}
}

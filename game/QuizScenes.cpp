/*
 * Sets up the window and implements the quiz's title and question scenes. The title plays a sound
 * on each press and asks the scene manager for the question when the press is on its button. The
 * question records the last answer and shows the pictures that go with it. The title font must be
 * registered by ConfigureWindowAndScene before either scene draws.
 */
#include "QuizScenes.hpp"
#include <zlv/Cursor.hpp>
#include <zlv/DrawableText.hpp>
#include <zlv/FontAsset.hpp>
#include <zlv/Mouse.hpp>
#include <zlv/Palette.hpp>
#include <zlv/Resource.hpp>
#include <zlv/Scene.hpp>
#include <zlv/SimpleGUI.hpp>
#include <zlv/TextureDesc.hpp>
#include <zlv/TextureRegion.hpp>
#include <zlv/Window.hpp>

namespace zlv::quiz
{
	// Registration and both lookups go through this one function, so the names cannot drift apart.
	String TitleFontName()
	{
		return Resource(U"TitleFont");
	}

	void ConfigureWindowAndScene()
	{
		Scene::SetResizeMode(ResizeMode::Keep);
		// Positions in both scenes are written for this 1200 by 800 area; the titles, for
		// instance, are centred on x = 600.
		Scene::Resize(1200, 800);
		Window::SetTitle(U"Morvaneゲーム");
		static_cast<void>(Window::Resize(1200, 800, Centering::Yes));
		Window::SetStyle(WindowStyle::Sizable);
		Scene::SetBackground(ColorF{0.8, 0.9, 1.0, 1.0});
		// Registered once; every frame that draws the title or the idiom looks it up by name.
		static_cast<void>(FontAsset::Register(TitleFontName(), 60, Typeface::Mplus_Heavy));
	}

	Opening::Opening(const SceneContext& context)
	    : App::Scene_t{context}, m_clickSound{Resource(U"example/Accent32-1.mp3")}
	{
	}

	void Opening::update()
	{
		if (not MouseL.down())
		{
			return;
		}

		// Every press clicks, on the button or not.
		m_clickSound.playOneShot(1.0, 0.0, 1.0, MixBus0);

		const Point pos = Cursor::Pos();
		// The right and bottom edges are excluded: x from 440 to 739 and y from 450 to 509 count
		// as the button.
		const bool onButton = (m_startButton.x <= pos.x) && (pos.x < (m_startButton.x + m_startButton.w)) &&
		                      (m_startButton.y <= pos.y) && (pos.y < (m_startButton.y + m_startButton.h));
		if (onButton)
		{
			// Without cross-fade the manager halves the time: 1000 ms fading out, then 1000 ms
			// fading in. The key must match the one registered in Main. During the fade update()
			// is not called, so further presses do nothing.
			changeScene(U"Game", 2000, false);
		}
	}

	void Opening::draw() const
	{
		FontAsset{TitleFontName()}(U"Morvaneゲーム").drawAt(Vec2{600, 80}, ColorF{Palette::Black});
		m_startButton.draw(ColorF{Palette::White});
		m_labelFont(U"スタート").draw(Vec2{490, 443}, ColorF{Palette::Black});
	}

	Game::Game(const SceneContext& context)
	    : App::Scene_t{context},
	      m_questionJingle{Resource(U"example/Quiz-Question03-1.mp3")},
	      m_correctSound{Resource(U"example/Quiz-Correct_Answer02-2.mp3")},
	      m_wrongBuzzer{Resource(U"example/Quiz-Wrong_Buzzer02-1.mp3")},
	      m_wrongPicture1{Resource(U"example/businessman_cry_man.png"), TextureDesc::Unmipped},
	      m_correctPicture{Resource(U"example/12979.png"), TextureDesc::Unmipped},
	      m_wrongPicture2{Resource(U"example/cooking_kitchen_paper.png"), TextureDesc::Unmipped}
	{
		// The jingle starts as the question is built, at the start of its fade-in.
		m_questionJingle.play(MixBus0);
	}

	// Called only while the scene is active, so the buttons are missing until the fade-in ends.
	void Game::update()
	{
		struct Answer
		{
			StringView label;
			Vec2 pos;
			bool right;
		};
		// Only 転 is right: it completes 本末転倒, which draw() shows with a circle in its place.
		static constexpr Answer Answers[]{
		    {U"店", Vec2{400, 500}, false},
		    {U"点", Vec2{500, 500}, false},
		    {U"天", Vec2{600, 500}, false},
		    {U"転", Vec2{700, 500}, true},
		};

		for (const Answer& answer : Answers)
		{
			if (SimpleGUI::Button(answer.label, answer.pos, none, true))
			{
				(answer.right ? m_correctSound : m_wrongBuzzer).playOneShot(1.0, 0.0, 1.0, MixBus0);
				// Nothing locks the buttons after an answer, so a later click replaces the result
				// and its pictures, which otherwise stay.
				m_result = (answer.right ? 2 : 1);
			}
		}

		// Drawn from the update, so the pictures lie over the buttons and under the texts.
		if (m_result == 1)
		{
			m_wrongPicture1.scaled(1.34).draw(Vec2{350, 450}, ColorF{Palette::White});
			m_wrongPicture2.scaled(0.16).draw(Vec2{570, 640}, ColorF{Palette::White});
		}
		else if (m_result == 2)
		{
			m_correctPicture.scaled(1.34).draw(Vec2{280, 130}, ColorF{Palette::White});
		}
	}

	// The manager calls this after update(), and also during the fades, when the texts appear
	// without buttons.
	void Game::draw() const
	{
		FontAsset{TitleFontName()}(U"本末○倒").drawAt(Vec2{600, 120}, ColorF{Palette::Black});
		m_questionFont(U"○の中に入る言葉は？？").draw(Vec2{380, 300}, ColorF{Palette::Black});
	}
}
